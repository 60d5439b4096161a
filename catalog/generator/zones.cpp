// The Weltzeit zones against the compiled time-zone database.

#include "zones.h"

#include "data/cp1252.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

namespace catalog::zones {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kYear = 365 * kDay;
constexpr std::size_t kTranslationSlot = 32;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month, day;
};

Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {era * 400 + yoe + (m <= 2), m, d};
}

int weekdayOf(std::int64_t days) // 0 = Sunday; 1970-01-01 was a Thursday
{
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

std::int64_t ruleDay(const ChangeRule& r, std::int64_t year)
{
    const std::int64_t first = daysFromCivil(year, r.month, 1);
    std::int64_t day = first + (r.weekday - weekdayOf(first) + 7) % 7 + 7 * (r.week - 1);
    const std::int64_t next = r.month == 12 ? daysFromCivil(year + 1, 1, 1) : daysFromCivil(year, r.month + 1, 1);
    while (day >= next)
        day -= 7;
    return day;
}

struct Change {
    std::int64_t at;
    int offset;
    bool operator==(const Change&) const = default;
};

// The changes of a rule in (from, to].
std::vector<Change> ruleChanges(const PosixZone& z, std::int64_t from, std::int64_t to)
{
    std::vector<Change> all;
    if (!z.hasDst)
        return all;
    const std::int64_t firstYear = civilFromDays(floorDiv(from, kDay)).year - 1;
    const std::int64_t lastYear = civilFromDays(floorDiv(to, kDay)).year + 1;
    for (std::int64_t y = firstYear; y <= lastYear; ++y) {
        all.push_back({ruleDay(z.toDst, y) * kDay + z.toDst.seconds - z.standardOffset, z.dstOffset});
        all.push_back({ruleDay(z.toStandard, y) * kDay + z.toStandard.seconds - z.dstOffset, z.standardOffset});
    }
    std::sort(all.begin(), all.end(), [](const Change& a, const Change& b) { return a.at < b.at; });
    std::vector<Change> in;
    std::copy_if(all.begin(), all.end(), std::back_inserter(in), [&](const Change& c) { return c.at > from && c.at <= to; });
    return in;
}

int ruleOffsetAt(const PosixZone& z, std::int64_t t)
{
    const auto before = ruleChanges(z, t - 2 * kYear, t);
    return before.empty() ? z.standardOffset : before.back().offset;
}

int offsetAt(const ZoneData& z, std::int64_t t)
{
    if (z.changeTimes.empty() || t >= z.changeTimes.back())
        if (z.rule)
            return ruleOffsetAt(*z.rule, t);
    if (z.changeTimes.empty() || t < z.changeTimes.front())
        return z.initialOffset;
    const auto it = std::upper_bound(z.changeTimes.begin(), z.changeTimes.end(), t);
    return z.offsetAfter[static_cast<std::size_t>(it - z.changeTimes.begin() - 1)];
}

// The changes of the UTC offset in (from, to]: the zone's table, then its rule.
std::vector<Change> offsetChanges(const ZoneData& z, std::int64_t from, std::int64_t to)
{
    std::vector<Change> out;
    int previous = offsetAt(z, from);
    auto add = [&](const Change& c) {
        if (c.offset != previous)
            out.push_back(c);
        previous = c.offset;
    };
    for (std::size_t i = 0; i < z.changeTimes.size(); ++i)
        if (z.changeTimes[i] > from && z.changeTimes[i] <= to)
            add({z.changeTimes[i], z.offsetAfter[i]});
    if (z.rule) {
        const std::int64_t start = z.changeTimes.empty() ? from : std::max(from, z.changeTimes.back());
        for (const Change& c : ruleChanges(*z.rule, start, to))
            add(c);
    }
    return out;
}

const std::array<const char*, 7> kWeekdays = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
const std::array<const char*, 13> kMonths = {"",     "Jan.", "Feb.", "M\xE4rz", "Apr.", "Mai", "Juni",
                                             "Juli", "Aug.", "Sept.", "Okt.",   "Nov.", "Dez."};

// The local day of a change: "letzt. So. März", "2. So. März". A change at a time past midnight
// of the following day, or before midnight, falls on another weekday: it is named as that weekday
// on or after the first day it can fall on ("Fr. ab 23. März" for the Friday after the fourth
// Thursday). A change at 24 o'clock belongs to the day it ends.
std::string dayText(const ChangeRule& r)
{
    static const int kMonthDays[13] = {0, 31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const std::string month = kMonths[static_cast<std::size_t>(r.month)];
    const std::string base = (r.week == 5 ? std::string("letzt.") : std::to_string(r.week) + ".") + " " +
                             kWeekdays[static_cast<std::size_t>(r.weekday)] + " " + month;
    const std::int64_t shift = r.seconds == kDay ? 0 : floorDiv(r.seconds, kDay);
    if (shift == 0)
        return base;
    const int firstDay = (r.week == 5 ? kMonthDays[r.month] - 6 : 7 * (r.week - 1) + 1) + static_cast<int>(shift);
    const int weekday = static_cast<int>(((r.weekday + shift) % 7 + 7) % 7);
    if (shift < -6 || shift > 6 || r.month == 2 || firstDay < 1 || firstDay + 6 > kMonthDays[r.month])
        return base + " " + std::to_string(r.seconds / 3600) + " Uhr";
    return std::string(kWeekdays[static_cast<std::size_t>(weekday)]) + " ab " + std::to_string(firstDay) + ". " + month;
}

// "letzt. So. März-letzt. So. Okt.": from the day the clocks go forward to the day they go back.
std::string ruleText(const PosixZone& z)
{
    const bool forward = z.dstOffset > z.standardOffset;
    std::string text = dayText(forward ? z.toDst : z.toStandard) + "-" + dayText(forward ? z.toStandard : z.toDst);
    const int amount = std::abs(z.dstOffset - z.standardOffset);
    if (amount == 1800)
        text = "+\xBD Std.: " + text;
    else if (amount != 3600)
        text = "+" + std::to_string(amount / 3600) + " Std.: " + text;
    if (text.size() > kTranslationSlot) { // the short form drops the blank after each period
        std::string compact;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == ' ' && i > 0 && text[i - 1] == '.'))
                compact += text[i];
        text = compact;
    }
    return text;
}

std::string localDate(const Change& c, int offsetBefore)
{
    const Civil d = civilFromDays(floorDiv(c.at + offsetBefore, kDay));
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

// The raised period of an irregular year: "durchgehend bis 7.11.2027", "15.2.2026-22.3.2026",
// "ab 1.4.2027".
std::string irregularText(const std::vector<Change>& changes, int current, int winter)
{
    int offset = current;
    if (current > winter) {
        for (const Change& c : changes)
            if (c.offset == winter)
                return "durchgehend bis " + localDate(c, offset);
        return "durchgehend";
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].offset > winter) {
            const std::string from = localDate(changes[i], offset);
            for (std::size_t j = i + 1; j < changes.size(); ++j)
                if (changes[j].offset == winter)
                    return from + "-" + localDate(changes[j], changes[j - 1].offset);
            return "ab " + from;
        }
        offset = changes[i].offset;
    }
    return {};
}

std::string utcText(int offset)
{
    const int minutes = std::abs(offset) / 60;
    std::string text = std::string("UTC") + (offset < 0 ? "-" : "+") + std::to_string(minutes / 60);
    if (minutes % 60)
        text += (minutes % 60 < 10 ? ":0" : ":") + std::to_string(minutes % 60);
    return text;
}

std::string hoursText(int offset)
{
    if (offset == 0)
        return "0 Std.";
    const int minutes = std::abs(offset) / 60;
    std::string text = std::string(offset < 0 ? "-" : "+") + std::to_string(minutes / 60);
    if (const int rest = minutes % 60) { // quarter hours: ",25", ",5", ",75"
        std::string fraction = std::to_string(rest * 100 / 60);
        if (fraction.size() < 2)
            fraction = "0" + fraction;
        while (fraction.back() == '0')
            fraction.pop_back();
        text += "," + fraction;
    }
    return text + " Std.";
}

// Parsers of the POSIX TZ string.
class TzReader {
public:
    explicit TzReader(std::string_view s) : m_s(s) {}
    bool atEnd() const { return m_i >= m_s.size(); }
    bool peek(char c) const { return m_i < m_s.size() && m_s[m_i] == c; }
    bool take(char c)
    {
        if (!peek(c))
            return false;
        ++m_i;
        return true;
    }
    bool startsOffset() const
    {
        return m_i < m_s.size() && (std::isdigit(static_cast<unsigned char>(m_s[m_i])) || m_s[m_i] == '+' ||
                                    m_s[m_i] == '-');
    }
    bool name()
    {
        if (take('<')) {
            const auto end = m_s.find('>', m_i);
            if (end == std::string_view::npos)
                return false;
            m_i = end + 1;
            return true;
        }
        const std::size_t start = m_i;
        while (m_i < m_s.size() && std::isalpha(static_cast<unsigned char>(m_s[m_i])))
            ++m_i;
        return m_i - start >= 3;
    }
    // [+|-]hh[:mm[:ss]] in seconds.
    std::optional<int> time()
    {
        int sign = 1;
        if (take('-'))
            sign = -1;
        else
            take('+');
        int parts[3] = {0, 0, 0};
        for (int p = 0; p < 3; ++p) {
            if (p > 0 && !take(':'))
                break;
            const std::size_t start = m_i;
            while (m_i < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_i])) && m_i - start < 3)
                parts[p] = parts[p] * 10 + (m_s[m_i++] - '0');
            if (m_i == start)
                return std::nullopt;
        }
        return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
    }
    std::optional<int> number()
    {
        const std::size_t start = m_i;
        int v = 0;
        while (m_i < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_i])) && m_i - start < 2)
            v = v * 10 + (m_s[m_i++] - '0');
        return m_i == start ? std::nullopt : std::optional<int>(v);
    }
    std::optional<ChangeRule> rule()
    {
        ChangeRule r;
        const auto m = take('M') ? number() : std::nullopt;
        const auto w = m && take('.') ? number() : std::nullopt;
        const auto d = w && take('.') ? number() : std::nullopt;
        if (!d || *m < 1 || *m > 12 || *w < 1 || *w > 5 || *d > 6)
            return std::nullopt;
        r.month = *m;
        r.week = *w;
        r.weekday = *d;
        if (take('/')) {
            const auto t = time();
            if (!t)
                return std::nullopt;
            r.seconds = *t;
        }
        return r;
    }

private:
    std::string_view m_s;
    std::size_t m_i = 0;
};

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::optional<PosixZone> parsePosixZone(std::string_view text)
{
    TzReader r(text);
    PosixZone z;
    if (!r.name())
        return std::nullopt;
    const auto std = r.time();
    if (!std)
        return std::nullopt;
    z.standardOffset = -*std;
    if (r.atEnd())
        return z;
    if (!r.name())
        return std::nullopt;
    z.hasDst = true;
    z.dstOffset = z.standardOffset + 3600;
    if (r.startsOffset()) {
        const auto dst = r.time();
        if (!dst)
            return std::nullopt;
        z.dstOffset = -*dst;
    }
    const auto toDst = r.take(',') ? r.rule() : std::nullopt;
    const auto toStandard = toDst && r.take(',') ? r.rule() : std::nullopt;
    if (!toStandard || !r.atEnd())
        return std::nullopt;
    z.toDst = *toDst;
    z.toStandard = *toStandard;
    return z;
}

std::optional<ZoneData> parseTzif(std::string_view b)
{
    struct Counts {
        std::size_t isut, isstd, leap, time, type, chars;
    };
    auto be = [&](std::size_t p, int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | static_cast<unsigned char>(b[p + static_cast<std::size_t>(i)]);
        if (bytes == 4)
            return static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
        return static_cast<std::int64_t>(v);
    };
    auto header = [&](std::size_t p) -> std::optional<Counts> {
        if (b.size() < p + 44 || b.substr(p, 4) != "TZif")
            return std::nullopt;
        auto n = [&](int k) { return static_cast<std::size_t>(be(p + 20 + 4 * static_cast<std::size_t>(k), 4)); };
        return Counts{n(0), n(1), n(2), n(3), n(4), n(5)};
    };
    auto size = [](const Counts& c, std::size_t timeSize) {
        return c.time * timeSize + c.time + c.type * 6 + c.chars + c.leap * (timeSize + 4) + c.isstd + c.isut;
    };
    auto counts = header(0);
    if (!counts)
        return std::nullopt;
    std::size_t p = 44;
    std::size_t timeSize = 4;
    const bool v2 = b[4] >= '2';
    if (v2) {
        p += size(*counts, 4);
        counts = header(p);
        if (!counts)
            return std::nullopt;
        p += 44;
        timeSize = 8;
    }
    const Counts c = *counts;
    if (c.type == 0 || b.size() < p + size(c, timeSize))
        return std::nullopt;
    ZoneData z;
    const std::size_t indexStart = p + c.time * timeSize;
    const std::size_t typeStart = indexStart + c.time;
    auto typeOffset = [&](std::size_t t) { return static_cast<int>(be(typeStart + 6 * t, 4)); };
    z.initialOffset = typeOffset(0);
    for (std::size_t i = 0; i < c.time; ++i) {
        const std::size_t type = static_cast<unsigned char>(b[indexStart + i]);
        if (type >= c.type)
            return std::nullopt;
        z.changeTimes.push_back(be(p + i * timeSize, static_cast<int>(timeSize)));
        z.offsetAfter.push_back(typeOffset(type));
    }
    const std::size_t footer = p + size(c, timeSize);
    if (v2 && footer < b.size() && b[footer] == '\n') {
        const std::size_t end = b.find('\n', footer + 1);
        if (end != std::string_view::npos) {
            z.ruleText = std::string(b.substr(footer + 1, end - footer - 1));
            if (!z.ruleText.empty())
                z.rule = parsePosixZone(z.ruleText);
        }
    }
    return z;
}

ZoneFacts zoneFacts(const ZoneData& zone, std::int64_t now)
{
    const std::int64_t to = now + kYear;
    const std::vector<Change> changes = offsetChanges(zone, now, to);
    const int current = offsetAt(zone, now);
    int winter = current;
    int summer = current;
    for (const Change& c : changes) {
        winter = std::min(winter, c.offset);
        summer = std::max(summer, c.offset);
    }
    ZoneFacts f;
    f.winterOffset = winter;
    if (!changes.empty()) {
        const bool regular = zone.rule && zone.rule->hasDst && changes == ruleChanges(*zone.rule, now, to);
        f.summerTime = regular ? ruleText(*zone.rule) : irregularText(changes, current, winter);
    }
    f.equivalent = utcText(winter) + (summer > winter ? ", Sommerzeit " + utcText(summer) : "");
    f.value = hoursText(winter);
    return f;
}

std::vector<std::string> compareZones(const AreaSource& worldTime, const std::filesystem::path& zoneinfoDir,
                                      std::int64_t now)
{
    std::vector<std::string> lines;
    for (const UnitSource& u : worldTime.units) {
        const std::string where = worldTime.sourceFile + ":" + std::to_string(u.zoneLine ? u.zoneLine : u.line) +
                                  ": " + data::cp1252ToUtf8(u.name) + " (" + u.zone + "): ";
        const auto zone = u.zone.empty() ? std::nullopt : parseTzif(readFile(zoneinfoDir / u.zone));
        if (!zone) {
            lines.push_back(where + "no such zone in " + zoneinfoDir.string());
            continue;
        }
        const ZoneFacts f = zoneFacts(*zone, now);
        auto differs = [&](const char* what, const std::string& ours, const std::string& theirs) {
            if (ours != theirs)
                lines.push_back(where + what + ": '" + data::cp1252ToUtf8(ours) + "' -> '" +
                                data::cp1252ToUtf8(theirs) + "'");
        };
        const double hours = f.winterOffset / 3600.0;
        if (std::fabs(u.factor - hours) > 1e-9) {
            char ours[32], theirs[32];
            std::snprintf(ours, sizeof ours, "%g", u.factor);
            std::snprintf(theirs, sizeof theirs, "%g", hours);
            differs("factor", ours, theirs);
        }
        differs("translation", u.translation, f.summerTime);
        differs("equivalent", u.equivalent, f.equivalent);
        differs("value", u.value, f.value);
    }
    return lines;
}

std::string databaseVersion(const std::filesystem::path& zoneinfoDir)
{
    const std::string text = readFile(zoneinfoDir / "tzdata.zi");
    const std::string marker = "# version ";
    if (text.compare(0, marker.size(), marker) != 0)
        return {};
    return text.substr(marker.size(), text.find('\n') - marker.size());
}

std::optional<std::int64_t> parseDate(std::string_view t)
{
    if (t.size() != 10 || t[4] != '-' || t[7] != '-')
        return std::nullopt;
    auto num = [&](std::size_t from, std::size_t n) -> int {
        int v = 0;
        for (std::size_t i = from; i < from + n; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(t[i])))
                return -1;
            v = v * 10 + (t[i] - '0');
        }
        return v;
    };
    const int y = num(0, 4), m = num(5, 2), d = num(8, 2);
    if (y < 0 || m < 1 || m > 12 || d < 1 || d > 31)
        return std::nullopt;
    return daysFromCivil(y, m, d) * kDay;
}

} // namespace catalog::zones
