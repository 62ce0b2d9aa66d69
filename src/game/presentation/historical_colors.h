// Colours of historical franchises from the colour file beside the program: a
// club takes the colours of the last record that names it (or its franchise)
// and covers its season.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kHistoricalColorsFileName = "ZTHistoricalColors.txt";

struct HistoricalColorRecord {
  std::string Franchise;  // compared in capitals, trimmed
  int FirstYear = 0;
  int LastYear = 0;  // 9999 while the colours are still in use
  // Home background, home text, road background, road text and the third
  // colour.
  std::array<int, 5> Colors{};
};

// Every record of the file's text, 18 values each; a last record cut short
// keeps what was read.
std::vector<HistoricalColorRecord> ParseHistoricalColors(const std::string& text);
// The whole file, or nothing when it is missing or shorter than 500 bytes.
std::optional<std::vector<HistoricalColorRecord>> ReadHistoricalColors(const std::filesystem::path& file);

// The franchise key a stored club name stands for ("New York (Y)" -> "NEW
// YORK(A)"), or an empty text when the name has no alias.
std::string HistoricalColorAlias(const std::string& storedName);
// The last record for the club `name` (as stored) in `season`, by its own name
// first and then by its alias; null when none covers it.
const HistoricalColorRecord* FindHistoricalColors(const std::vector<HistoricalColorRecord>& records,
                                                  const std::string& name, int season);

// The import menu's action: colours every club in use from the colour file,
// saves every club and the team directory, and says how many clubs were
// updated. Returns that count, or -1 when the file was missing or short
// (nothing is changed then).
int ApplyHistoricalTeamColors(Program& p);

}  // namespace bb
