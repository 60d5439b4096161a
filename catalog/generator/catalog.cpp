/*
 * Turns the text sources of a unit catalogue into the data files that generate() writes to an
 * output directory. Each area source is parsed into an AreaSource, checked by validateArea()
 * against the bibliography and the fixed rules of its area, and finally packed into records.
 * Problems are collected in one shared error list instead of stopping at the first, and generate()
 * writes nothing if the list is not empty once everything has been read. Text is converted from
 * UTF-8 to Windows-1252 while parsing, so the stored names, roles and citations are single-byte
 * text and messages convert them back. The bibliography has to be loaded before the areas, because
 * their citations are looked up in it.
 */
#include "catalog.h"
#include "directory.h"

#include "data/areas.h"
#include "data/countries.h"
#include "data/cp1252.h"
#include "data/datafile.h"
#include "data/fixedrates.h"
#include "data/nameorder.h"
#include "data/settings.h"
#include "data/textfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace catalog {
namespace {

// Ties a source key to the UnitSource string it fills and to the record slot that string is
// written to. The member pointer lets parser and writer handle the text fields in one loop instead
// of a branch for each.
struct TextKey {
    const char* key;
    std::string UnitSource::*field;
    data::TextSlot slot;
};

// parseAreaSource() checks a value's length against the slot given here and recordsOf() writes to
// the same slot, so a new text field needs only one more row and the array size raised.
const std::array<TextKey, 9> kTextKeys = {{
    {"unit", &UnitSource::name, data::slot::Name},
    {"symbol", &UnitSource::symbol, data::slot::Symbol},
    {"other", &UnitSource::other, data::slot::OtherNames},
    {"translation", &UnitSource::translation, data::slot::Translation},
    {"use", &UnitSource::use, data::slot::FieldOfUse},
    {"equivalent", &UnitSource::equivalent, data::slot::Equivalent},
    {"value", &UnitSource::value, data::slot::ApproxValue},
    {"place", &UnitSource::place, data::slot::Place},
    {"period", &UnitSource::period, data::slot::Period},
}};

// Returns a view into the caller's text, which must outlive the result. A carriage return is
// dropped at the end only; text made of blanks alone gives an empty view.
std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The fixed orders of the areas whose units are told apart by position (role names in UTF-8).
const std::map<std::string, std::vector<std::string>>& fixedOrders()
{
    // Built once, on first use. Celsius, Fahrenheit, Rankine and Kelvin occur more than once in
    // the first list, so a role alone does not identify a unit; its position does. The literal
    // "R\xE9" "aumur" is split because a \x escape takes in every hex digit after it, and the 'a'
    // of "aumur" is one.
    static const std::map<std::string, std::vector<std::string>> orders = {
        {std::string(data::kAreaTemperature),
         {"Celsius", "Celsius", "Fahrenheit", "Kelvin", "Rankine", "Celsius", "Fahrenheit", "Rankine",
          "R\xE9" "aumur", "Kelvin"}},
        {std::string(data::kAreaNumberSystems), {"bin\xE4r", "dezimal", "hexadezimal", "oktal", "r\xF6misch"}},
        {std::string(data::kAreaFractions), {"Bruch", "Dezimal"}},
    };
    return orders;
}

// Country entries from 21 on are countries and historic realms; 1 to 5 are the kinds of units.
constexpr int kFirstCountry = 21;

bool isFixedOrderArea(std::string_view name)
{
    return fixedOrders().count(std::string(name)) > 0;
}

// An empty value counts as no, so "regional:" with nothing behind it is accepted. On any other
// word the result is false and out keeps its value.
bool parseYesNo(std::string_view v, bool& out)
{
    if (v == "yes" || v == "1") {
        out = true;
        return true;
    }
    if (v == "no" || v == "0" || v.empty()) {
        out = false;
        return true;
    }
    return false;
}

// A zone name of the time-zone database: a relative path of letters, digits and "_+-", never "..".
bool isZoneName(std::string_view z)
{
    // The test for an empty name has to come first, since front() and back() need at least one
    // character.
    if (z.empty() || z.front() == '/' || z.back() == '/' || z.find("..") != std::string_view::npos ||
        z.find("//") != std::string_view::npos)
        return false;
    return std::all_of(z.begin(), z.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '+' ||
               c == '-' || c == '/';
    });
}

bool isPlainDataFileName(std::string_view f)
{
    // The four characters of ".DAT" are included in the limits, so 5 to 12 leaves a stem of 1 to
    // 8. Testing the size first also keeps f.size() - 4 from wrapping around for a name shorter
    // than the extension.
    if (f.size() < 5 || f.size() > 12 || f.substr(f.size() - 4) != ".DAT")
        return false;
    const auto stem = f.substr(0, f.size() - 4);
    return std::all_of(stem.begin(), stem.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

} // namespace

// Gives a pointer into the map, or null for an unknown key. It stays usable only as long as the
// Bibliography and that entry exist.
const std::string* Bibliography::find(std::string_view key) const
{
    const auto it = works.find(std::string(key));
    return it == works.end() ? nullptr : &it->second;
}

// Splits a source line at its semicolons into views of the given text, which must outlive them. "A
// 1; B 2" gives "A 1" and "B 2". An empty source gives no parts, and a semicolon at the very end
// adds none, but "A;;B" yields an empty middle part, which validateArea() reports as a citation
// without a key.
std::vector<std::string_view> sourceCitations(std::string_view source)
{
    std::vector<std::string_view> parts;
    while (!source.empty()) {
        const std::size_t end = source.find(';');
        parts.push_back(trimBlanks(source.substr(0, end)));
        source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
    }
    return parts;
}

// Takes the longest run of capitals, digits and '-' at the start, the same characters
// parseBibliography() allows in a key. "AB-2, p. 14" gives "AB-2"; a citation starting with a
// small letter gives an empty key.
std::string_view citationKey(std::string_view citation)
{
    std::size_t n = 0;
    while (n < citation.size() && ((citation[n] >= 'A' && citation[n] <= 'Z') ||
                                   (citation[n] >= '0' && citation[n] <= '9') || citation[n] == '-'))
        ++n;
    return citation.substr(0, n);
}

bool isHistoricOrRegional(const AreaSource& area, const UnitSource& unit)
{
    // Areas with a fixed order, currencies and world time are exempt whatever their units say.
    // Elsewhere one of three signs is enough: a country entry from 21 up to the last, the regional
    // flag or the temporal flag. A unit with country 3 and no flags is therefore not counted,
    // while the same unit with temporal set is.
    const bool special = isFixedOrderArea(area.name) || area.name == data::kAreaCurrencies ||
                         area.name == data::kAreaWorldTime;
    return !special && ((unit.country >= kFirstCountry && unit.country <= data::kCountryCount) || unit.regional ||
                        unit.temporal);
}

Bibliography parseBibliography(std::string_view utf8, const std::string& fileName, std::vector<SourceError>& errors)
{
    Bibliography b;
    const std::vector<std::string> lines = data::splitLines(utf8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i + 1);
        const std::string_view raw = trimBlanks(lines[i]);
        if (raw.empty() || raw.front() == '#')
            continue;
        // Only the first colon separates, so the citation itself may contain more. A line without
        // any colon becomes a key with empty text and is rejected below.
        const std::size_t colon = raw.find(':');
        const std::string_view key = colon == std::string_view::npos ? raw : trimBlanks(raw.substr(0, colon));
        const std::string_view text = colon == std::string_view::npos ? std::string_view{} : trimBlanks(raw.substr(colon + 1));
        const bool keyOk = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        });
        if (!keyOk || text.empty()) {
            errors.push_back({fileName, lineNo, "expected 'KEY: citation' (key of capitals, digits and '-')"});
            continue;
        }
        bool lossless = true;
        // A citation that does not convert cleanly is reported but still stored, so the units
        // citing it do not each add an unknown-source error.
        std::string citation = data::utf8ToCp1252(text, &lossless);
        if (!lossless)
            errors.push_back({fileName, lineNo, "a character that Windows-1252 cannot hold"});
        // emplace() leaves an existing entry alone: for a key given twice the first citation stays
        // and the second is only reported.
        if (!b.works.emplace(std::string(key), std::move(citation)).second)
            errors.push_back({fileName, lineNo, "the key '" + std::string(key) + "' twice"});
    }
    return b;
}

// Gives the factor as one divided by the fixed rate, or nothing for a country without one. The
// rate is printed and run through evaluateExpression(), the same route a "factor: 1/13.7603" line
// takes, because validateArea() compares the two doubles for exact equality; a plain division here
// could differ in the last bit.
std::optional<double> fixedEuroFactor(int country)
{
    const auto rate = data::fixedEuroRate(country);
    if (!rate)
        return std::nullopt;
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, *rate).ptr; // shortest: "13.7603"
    return evaluateExpression("1/" + std::string(digits, end));
}

std::string SourceError::text() const
{
    return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
}

// Reads line by line with two pieces of state: unit is null until the first "unit:" line, which
// separates header from units, and inDescription tells whether '|' lines are allowed. Faulty lines
// are reported and reading goes on, so the result may be incomplete whenever errors were added.
AreaSource parseAreaSource(std::string_view utf8, const std::string& fileName, std::vector<SourceError>& errors)
{
    AreaSource area;
    area.sourceFile = fileName;
    auto error = [&](int line, std::string reason) { errors.push_back({fileName, line, std::move(reason)}); };
    const std::vector<std::string> lines = data::splitLines(utf8);
    UnitSource* unit = nullptr;
    bool inDescription = false;
    std::set<std::string> keysSeen;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i + 1);
        const std::string_view raw = trimBlanks(lines[i]);
        if (raw.empty() || raw.front() == '#')
            continue;
        // Handled before the search for a colon, as description text may well contain one.
        if (raw.front() == '|') {
            if (!inDescription) {
                error(lineNo, "a '|' line outside a description");
                continue;
            }
            std::string_view text = raw.substr(1);
            // Drops one blank after the bar, so "|   text" keeps two blanks of indentation. A bar
            // alone gives an empty line of text.
            if (!text.empty() && text.front() == ' ')
                text.remove_prefix(1);
            bool lossless = true;
            std::string line = data::utf8ToCp1252(text, &lossless);
            if (!lossless)
                error(lineNo, "a character that Windows-1252 cannot hold");
            // The star is reserved: generate() puts a line holding only '*' after each area's text
            // to mark its end.
            if (line.find('*') != std::string::npos)
                error(lineNo, "an area text must not contain '*'");
            area.description.push_back(std::move(line));
            continue;
        }
        // Any keyed line ends the description. Blank lines and comments do not, since they were
        // skipped further up.
        inDescription = false;
        const std::size_t colon = raw.find(':');
        if (colon == std::string_view::npos) {
            error(lineNo, "expected 'key: value'");
            continue;
        }
        const std::string key(trimBlanks(raw.substr(0, colon)));
        const std::string_view valueUtf8 = trimBlanks(raw.substr(colon + 1));
        bool lossless = true;
        const std::string value = data::utf8ToCp1252(valueUtf8, &lossless);
        if (!lossless)
            error(lineNo, "a character that Windows-1252 cannot hold");

        // Growing the vector may move the units already there, so the pointer is taken anew after
        // each emplace_back(). Clearing keysSeen makes the check for repeated keys apply to one
        // unit at a time.
        if (key == "unit") {
            area.units.emplace_back();
            unit = &area.units.back();
            unit->line = lineNo;
            keysSeen.clear();
        }
        if (!unit) { // the header
            if (key == "area")
                area.name = value;
            else if (key == "file")
                area.file = value;
            else if (key == "base")
                area.base = value;
            else if (key == "description") {
                inDescription = true;
                if (!value.empty())
                    area.description.push_back(value);
            } else
                error(lineNo, "unknown key '" + key + "' in the area header");
            continue;
        }
        // "unit" itself passes through here too, right after the set was cleared, and is then
        // stored as the name through kTextKeys.
        if (!keysSeen.insert(key).second) {
            error(lineNo, "key '" + key + "' twice in one unit");
            continue;
        }
        const auto text = std::find_if(kTextKeys.begin(), kTextKeys.end(), [&](const TextKey& k) { return key == k.key; });
        if (text != kTextKeys.end()) {
            // The length is measured after conversion, when each character takes one byte, so an
            // umlaut counts once and not twice as in UTF-8. An overlong value is stored all the
            // same, but the error keeps generate() from writing it.
            if (value.size() > text->slot.capacity)
                error(lineNo, "'" + key + "' has " + std::to_string(value.size()) + " characters, the slot holds " +
                                  std::to_string(text->slot.capacity));
            (*unit).*(text->field) = value;
        } else if (key == "country") {
            // A country may be given by name or by number: when the name lookup yields 0 and the
            // value is all digits, "21" is taken as entry 21.
            int index = data::countryIndexOf(value);
            if (index == 0 && !value.empty() && std::all_of(value.begin(), value.end(), ::isdigit))
                index = std::stoi(value);
            if (!data::isValidCountry(index) || data::isFreeSlot(index))
                error(lineNo, "unknown country '" + std::string(valueUtf8) + "'");
            else if (index == static_cast<int>(data::UnitKind::Own))
                error(lineNo, "'Eigene Einheit' is for the user's own units");
            unit->country = index;
        } else if (key == "factor") {
            // The expression is evaluated here, so later steps see only the resulting number.
            // hasFactor is set even if that fails, so that validateArea() does not also complain
            // about a missing factor.
            std::string why;
            const auto f = evaluateExpression(valueUtf8, &why);
            if (!f)
                error(lineNo, "factor '" + std::string(valueUtf8) + "': " + why);
            else
                unit->factor = *f;
            unit->hasFactor = true;
        } else if (key == "regional" || key == "temporal") {
            // The conditional picks the field itself, not a copy, so parseYesNo() writes straight
            // into the unit.
            if (!parseYesNo(valueUtf8, key == "regional" ? unit->regional : unit->temporal))
                error(lineNo, "'" + key + "' must be yes or no");
        } else if (key == "role") {
            unit->role = value;
        } else if (key == "source") {
            unit->source = value;
            unit->sourceLine = lineNo;
        } else if (key == "zone") {
            unit->zone = value;
            unit->zoneLine = lineNo;
        } else {
            error(lineNo, "unknown key '" + key + "'");
        }
    }
    if (area.name.empty())
        error(0, "no 'area:' name");
    return area;
}

// Checks one area on its own; names and files shared between areas are compared in
// loadCatalogue(). With works null, citations must still start with a key but are not looked up.
void validateArea(const AreaSource& area, std::vector<SourceError>& errors, const Bibliography* works)
{
    auto error = [&](int line, std::string reason) { errors.push_back({area.sourceFile, line, std::move(reason)}); };
    const std::string nameUtf8 = data::cp1252ToUtf8(area.name);
    if (!isPlainDataFileName(area.file) || area.file == data::kTempDataFile)
        error(0, "file '" + area.file + "' must be up to 8 capitals, digits or '_' and '.DAT' (not TEMP.DAT)");
    if (area.units.empty())
        error(0, "area '" + nameUtf8 + "' has no units");

    const bool currency = area.name == data::kAreaCurrencies;
    const bool worldTime = area.name == data::kAreaWorldTime;
    // Positional areas follow other rules: their units need roles in the fixed order, while a
    // missing factor, a factor's range and the base unit are not checked.
    const auto fixed = fixedOrders().find(area.name);
    const bool positional = fixed != fixedOrders().end();

    std::set<std::string> names;
    bool baseFound = false;
    for (const UnitSource& u : area.units) {
        if (u.name.empty())
            error(u.line, "a unit without a name");
        if (!names.insert(u.name).second)
            error(u.line, "the name '" + data::cp1252ToUtf8(u.name) + "' twice in one area");
        if (u.country == 0)
            error(u.line, "no country");
        if (!positional && !u.role.empty())
            error(u.line, "'role' belongs to Temperatur, Zahlensysteme and Brüche only");
        if (!u.hasFactor && !positional)
            error(u.line, "no factor");
        if (isHistoricOrRegional(area, u) && u.source.empty())
            error(u.line, "a historic or regional unit needs a 'source:' line naming where its value comes from");
        for (const std::string_view citation : sourceCitations(u.source)) {
            const std::string_view key = citationKey(citation);
            if (key.empty())
                error(u.sourceLine, "the citation '" + std::string(citation) + "' does not start with a work's key");
            else if (works && !works->find(key))
                error(u.sourceLine, "the source '" + std::string(key) + "' is not in sources.txt");
        }
        // An absent zone has no line of its own, so the error then points to the line where the
        // unit starts.
        if (worldTime && !isZoneName(u.zone))
            error(u.zoneLine ? u.zoneLine : u.line,
                  u.zone.empty() ? "a Weltzeit unit needs a 'zone:' line (a zone of the time-zone database)"
                                 : "'" + u.zone + "' is no zone name of the time-zone database");
        if (!worldTime && !u.zone.empty())
            error(u.zoneLine, "'zone' belongs to Weltzeit only");
        if (u.hasFactor) {
            if (worldTime) {
                if (u.factor < -12.0 || u.factor > 14.0)
                    error(u.line, "a world-time offset must lie between -12 and +14 hours");
            } else if (currency) {
                // Written as a negation so that a factor that is not a number fails as well, since
                // every comparison with it is false. Zero is allowed here, unlike for ordinary
                // units further down.
                if (!(u.factor >= 0.0))
                    error(u.line, "a currency factor must be 0 (unknown rate) or positive");
                // Exact comparison is intended: the source must give the fixed rate as an
                // expression that evaluates to the very same double, such as 1/13.7603. A rounded
                // decimal like 0.0727 is refused.
                if (const auto factor = fixedEuroFactor(u.country); factor && u.factor != *factor)
                    error(u.line, "this country's currency has the fixed factor 1/" +
                                      std::to_string(*data::fixedEuroRate(u.country)));
            } else if (!positional && !(u.factor > 0.0)) {
                error(u.line, "the factor must be greater than 0");
            }
        }
        // World time counts in offsets, so its base has 0; for ordinary units and currencies the
        // base is the unit with factor 1.
        if (u.name == area.base) {
            baseFound = true;
            const double expected = worldTime ? 0.0 : 1.0;
            if (!positional && u.factor != expected)
                error(u.line, "the base unit must have factor " + std::to_string(static_cast<int>(expected)));
        }
    }
    if (!positional && !baseFound)
        error(0, "the base unit '" + data::cp1252ToUtf8(area.base) + "' is not among the units");
    if (positional) {
        const auto& roles = fixed->second;
        // The sizes are compared first and the loop stops at the first mismatch, so units[i] stays
        // within range. Role and expected name are both Windows-1252 bytes; only the message is
        // converted to UTF-8.
        bool ok = area.units.size() == roles.size();
        for (std::size_t i = 0; ok && i < roles.size(); ++i)
            ok = area.units[i].role == roles[i];
        if (!ok) {
            std::string want;
            for (const auto& r : roles)
                want += (want.empty() ? "" : ", ") + data::cp1252ToUtf8(r);
            error(0, "the units of '" + nameUtf8 + "' must have the roles " + want + " in this order");
        }
    }
}

namespace {

// Binary mode keeps the line ends as they are. A file that cannot be opened gives an empty string,
// not an error.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::vector<AreaSource> loadAreas(const std::filesystem::path& catalogDir, std::vector<SourceError>& errors)
{
    return loadCatalogue(catalogDir, errors).areas;
}

Catalogue loadCatalogue(const std::filesystem::path& catalogDir, std::vector<SourceError>& errors)
{
    Catalogue catalogue;
    // Without sources.txt the bibliography stays empty, but it is still passed to validateArea(),
    // so every citation with a key is then reported as unknown.
    if (const auto sources = catalogDir / "sources.txt"; std::filesystem::exists(sources))
        catalogue.works = parseBibliography(readFile(sources), "sources.txt", errors);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(catalogDir / "areas"))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    // A directory is listed in no particular order. Sorting the paths makes the order of the
    // errors repeatable, and also which of two clashing areas is named as the first owner.
    std::sort(files.begin(), files.end());

    std::vector<AreaSource>& areas = catalogue.areas;
    for (const auto& path : files) {
        const std::string shortName = "areas/" + path.filename().string();
        AreaSource area = parseAreaSource(readFile(path), shortName, errors);
        // Must come before the move below, which empties the area.
        validateArea(area, errors, &catalogue.works);
        areas.push_back(std::move(area));
    }
    std::map<std::string, std::string> fileOwners;
    std::map<std::string, std::string> nameOwners;
    for (const auto& a : areas) {
        // emplace() fails for a name already taken and keeps the first owner, which the message
        // then looks up.
        if (!fileOwners.emplace(a.file, a.sourceFile).second)
            errors.push_back({a.sourceFile, 0, "data file " + a.file + " also used by " + fileOwners[a.file]});
        if (!nameOwners.emplace(a.name, a.sourceFile).second)
            errors.push_back({a.sourceFile, 0, "area name also used by " + nameOwners[a.name]});
    }
    // This order decides the position of each area in the list and of its text in the text file.
    // Equal names stay in path order.
    std::stable_sort(areas.begin(), areas.end(), [](const AreaSource& x, const AreaSource& y) {
        return data::compareAreaNames(x.name, y.name) < 0;
    });
    return catalogue;
}

// The pointers refer to area.units, so the area must outlive them and its units must not be added
// to or moved meanwhile. Areas with a fixed order keep their source order, as sorting by name
// would break the meaning of the positions.
std::vector<const UnitSource*> unitsInFileOrder(const AreaSource& area)
{
    std::vector<const UnitSource*> order;
    for (const auto& u : area.units)
        order.push_back(&u);
    if (!isFixedOrderArea(area.name))
        std::stable_sort(order.begin(), order.end(), [](const UnitSource* a, const UnitSource* b) {
            return data::compareNames(a->name, b->name) < 0;
        });
    return order;
}

// Expects an area that passed validateArea(): the country is narrowed to one byte here without a
// further check. Every record starts out visible.
std::vector<data::UnitRecord> recordsOf(const AreaSource& area)
{
    const std::vector<const UnitSource*> order = unitsInFileOrder(area);
    std::vector<data::UnitRecord> records;
    records.reserve(order.size());
    for (const UnitSource* u : order) {
        data::UnitRecord r;
        r.setVisible(1);
        r.setCountry(static_cast<std::uint8_t>(u->country));
        for (const TextKey& k : kTextKeys)
            r.setText(k.slot, (*u).*(k.field));
        r.setFactor(u->factor);
        r.setRegionalDiff(u->regional ? 1 : 0);
        r.setTemporalDiff(u->temporal ? 1 : 0);
        records.push_back(r);
    }
    return records;
}

// Works in two stages. First everything is read, converted and checked; any error ends the run
// before the output directory is even created. Then all files are written, and a failed write is
// noted while the others are still attempted, so errors returned from this stage can go with a
// partly filled directory.
std::vector<SourceError> generate(const std::filesystem::path& catalogDir, const std::filesystem::path& outDir)
{
    std::vector<SourceError> errors;
    const Catalogue catalogue = loadCatalogue(catalogDir, errors);
    const std::vector<AreaSource>& areas = catalogue.areas;

    // Reference files: tab-separated text, comment lines dropped, written in Windows-1252.
    std::vector<std::pair<std::string, std::vector<std::string>>> references;
    const std::filesystem::path refDir = catalogDir / "reference";
    if (std::filesystem::is_directory(refDir)) {
        for (const auto& entry : std::filesystem::directory_iterator(refDir)) {
            if (entry.path().extension() != ".tsv")
                continue;
            const std::string text = readFile(entry.path());
            std::vector<std::string> lines;
            int lineNo = 0;
            for (const auto& line : data::splitLines(text)) {
                // Counted before comment lines are dropped, so that the number in a message
                // matches the source file.
                ++lineNo;
                if (!line.empty() && line.front() == '#')
                    continue;
                bool lossless = true;
                lines.push_back(data::utf8ToCp1252(line, &lossless));
                if (!lossless)
                    errors.push_back({"reference/" + entry.path().filename().string(), lineNo,
                                      "a character that Windows-1252 cannot hold"});
            }
            // The extension is in small letters except for one stem: STOFFW9.tsv becomes
            // STOFFW9.NFO, whereas abc.tsv would become abc.nfo.
            references.emplace_back(entry.path().stem().string() + (entry.path().stem() == "STOFFW9" ? ".NFO" : ".nfo"),
                                    std::move(lines));
        }
    }
    // The help file: its source with the unit directory in place of the marker line.
    std::string help = readFile(catalogDir / "help/QDL5.HLP");
    // This also catches a missing help file, since readFile() then returns empty text in which no
    // marker can be found.
    if (const auto at = help.find(kDirectoryMarker); at == std::string::npos)
        errors.push_back({"help/QDL5.HLP", 0, "no line '" + std::string(kDirectoryMarker) + "'"});
    else
        help.replace(at, kDirectoryMarker.size(), unitDirectoryHtml(catalogue));
    if (!errors.empty())
        return errors;

    std::filesystem::create_directories(outDir);
    auto check = [&](const data::Status& s) {
        if (!s)
            errors.push_back({s.error().file, 0, "could not be written"});
    };
    // List entries and texts are gathered in the same loop, so the n-th text belongs to the n-th
    // area. Two description lines "a" and "b" become "a", "b" and "*", each ended by CR LF; an
    // area without a description still contributes its "*", otherwise all later texts would shift
    // by one.
    std::vector<data::Typ_GruppenInfo> list;
    std::string texts;
    for (const auto& a : areas) {
        list.push_back({a.name, a.file, a.base});
        for (const auto& line : a.description)
            texts += line + "\r\n";
        texts += "*\r\n";
        check(data::writeDataFile(outDir, a.file, recordsOf(a)));
    }
    check(data::WriteAreaList(outDir, list));
    check(data::WriteAreaTexts(outDir, texts, static_cast<int>(areas.size())));
    for (const auto& [name, lines] : references)
        check(data::writeTextLines(outDir, name, lines));
    // The settings with their defaults: a new working directory starts without the warning
    // about a missing settings file.
    data::Settings defaults;
    // Area numbers in the settings start at 1, so this selects the first area of the sorted list.
    defaults.StartArea = 1;
    check(data::WriteSettings(outDir, defaults));
    if (const auto velmara = catalogDir / "reference/Velmara.rtf"; std::filesystem::exists(velmara))
        check(data::writeFileReplacing(outDir, "Velmara.rtf", readFile(velmara)));
    check(data::writeFileReplacing(outDir, "QDL5.HLP", help));
    return errors;
}

// Builds a UTF-8 summary: one line per area, then the totals, then the number of units for each
// country entry. It only counts and does not validate.
std::string report(const std::vector<AreaSource>& areas)
{
    std::ostringstream out;
    std::map<int, int> perCountry;
    int total = 0, tied = 0, factorUnits = 0, factorTied = 0, historic = 0, sourced = 0;
    for (const auto& a : areas) {
        int areaTied = 0, areaHistoric = 0, areaSourced = 0;
        for (const auto& u : a.units) {
            ++perCountry[u.country];
            areaTied += u.country >= kFirstCountry;
            if (isHistoricOrRegional(a, u)) {
                ++areaHistoric;
                areaSourced += !u.source.empty();
            }
        }
        // The same three groups that isHistoricOrRegional() exempts. Their historic count is
        // therefore 0, so the line says "special area" instead, and the totals for factor areas
        // leave them out.
        const bool special = isFixedOrderArea(a.name) || a.name == data::kAreaCurrencies ||
                             a.name == data::kAreaWorldTime;
        out << data::cp1252ToUtf8(a.name) << "\t" << a.file << "\t" << a.units.size() << " units, " << areaTied
            << " tied to a country";
        if (special)
            out << " (special area)";
        else
            out << ", " << areaHistoric << " historic or regional, " << areaSourced << " with a source";
        out << "\n";
        total += static_cast<int>(a.units.size());
        tied += areaTied;
        historic += areaHistoric;
        sourced += areaSourced;
        if (!special) {
            factorUnits += static_cast<int>(a.units.size());
            factorTied += areaTied;
        }
    }
    out << "\n" << areas.size() << " areas, " << total << " units, " << tied << " tied to a country\n";
    out << "factor areas: " << factorUnits << " units, " << factorTied << " tied to a country\n";
    out << "historic or regional units: " << historic << ", with a source: " << sourced << "\n\nunits per entry:\n";
    for (int i = 1; i <= data::kCountryCount; ++i) {
        // Free slots and the entry for the user's own units are refused by parseAreaSource(), so
        // listing them as having no units would mislead.
        if (data::isFreeSlot(i) || i == static_cast<int>(data::UnitKind::Own))
            continue;
        // Looking up an entry that no unit uses adds it to the map with 0, which gives the "none"
        // mark.
        out << "  " << i << " " << data::cp1252ToUtf8(data::countryText(i)) << ": " << perCountry[i]
            << (perCountry[i] == 0 ? "   <-- none" : "") << "\n";
    }
    return out.str();
}

} // namespace catalog
