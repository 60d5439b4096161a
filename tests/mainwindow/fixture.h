#pragma once
// A small working directory for the window tests, written fresh for every test:
//   1 "Länge"        LAENGE.DAT, 40 units "Einheit 00" .. "Einheit 39"; unit i has the factor
//                    i + 1 and the country kCountryCycle[i % 4] (28, 1, 36, 3)
//   2 "Währungen"    WAEHR.DAT, "Euro" 1, "Mark" 0.5, "Taler" 0 (rate unknown)
//   3 "Weltzeit"     ZEIT.DAT, "London" 0, "Berlin" 1
//   4 "Brüche"       BRUCH.DAT, the fraction unit and the decimal unit
//   5 "Zahlensysteme" ZAHLEN.DAT, binary, decimal, hexadecimal, octal, Roman
//   6 "Verborgen"    HIDDEN.DAT, two hidden units
//   7 "Fehlt"        FEHLT.DAT, which does not exist
//   8 "Draußen"      "../AUSSEN.DAT", a name outside the working directory (the file exists)
// Gebiet.nfo has one block per area: "Text <n>". No QDL5.INI unless a test writes one.

#include "qtprint.h"

#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline constexpr std::array<int, 4> kCountryCycle{28, 1, 36, 3};
inline constexpr int kLengthUnits = 40;

enum FixtureArea { Length = 1, Currencies, WorldTime, Fractions, NumberSystems, Hidden, Missing, Outside };

class WindowFixture {
public:
    WindowFixture();

    const std::filesystem::path& dir() const { return m_work; }
    // QDL5.INI with the given area number, sort and display lines and all countries shown.
    void writeSettings(const std::string& area, const std::string& sort = "0", const std::string& display = "0") const;
    std::vector<std::string> settingsLines() const;
    void writeFile(std::string_view name, std::string_view bytes) const;

private:
    QTemporaryDir m_root;
    std::filesystem::path m_work;
};

// UTF-8 text as the Windows-1252 bytes of the files.
std::string W(const char* utf8);

} // namespace testing_support
