// The first data vendor's season: six comma-separated files of one year (players'
// biographies, batting, pitching, the two left/right split files and fielding), how
// they are read, and which column of each fills which field of the player records.
// The column maps are tables, one row per column, so the importers and their tests
// walk the same rows.
//
// Every file starts with a header row of as many items as a data row, never looked
// at. Rows are read as a stream of items, not as lines (platform/files/csv_items.h): a row
// is simply the next n items. A file that ends inside a row is cut short and refused.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/csv_items.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;
struct StatLine;

enum class SisFile : std::size_t { Players, Batting, Pitching, BattingLR, PitchingLR, Fielding };
inline constexpr std::size_t kSisFileCount = 6;

struct SisFileInfo {
  SisFile file;
  std::string_view baseName;  // the name is base name, four-digit year, ".csv"
  std::size_t columns;        // items per row, the header's too
  std::string_view holds;
};

inline constexpr std::array<SisFileInfo, kSisFileCount> kSisFiles{{
    {SisFile::Players, "Players_", 9, "one player's biography (height, weight, hands, role)"},
    {SisFile::Batting, "Batting_", 32, "one player's batting line for one team, or his combined line"},
    {SisFile::Pitching, "Pitching_", 34, "one player's pitching line for one team, or his combined line"},
    {SisFile::BattingLR, "BattingLR_", 24, "one player's batting against left- or right-handed pitchers"},
    {SisFile::PitchingLR, "PitchingLR_", 24, "one player's pitching against left- or right-handed batters"},
    {SisFile::Fielding, "Fielding_", 19, "one player's fielding at one position for one team"},
}};

const SisFileInfo& SisInfoOf(SisFile file);
// "Batting_2023.csv".
std::string SisFileName(SisFile file, int year);

// The player key of the four statistics files and the fielding file.
inline constexpr std::size_t kSisFirstNameColumn = 2;
inline constexpr std::size_t kSisLastNameColumn = 3;
inline constexpr std::size_t kSisTeamColumn = 4;  // a team abbreviation, or kSisCombinedTeam
inline constexpr std::size_t kSisUniformColumn = 5;
inline constexpr std::size_t kSisAgeColumn = 6;
inline constexpr std::string_view kSisCombinedTeam = "TOT";
// The split files name their split here: exactly "Vs R" is against right-handers.
inline constexpr std::size_t kSisSplitColumn = 10;
// The fielding file's position 1..9.
inline constexpr std::size_t kSisPositionColumn = 9;

// A number column and where it goes. Each store converts the cell's number to the
// field's width and saturates at the field's limits; it returns true when the value
// did not fit (the importer lists those).
using SisRecordStore = bool (*)(PlayerRecord&, double);
struct SisRecordColumn {
  std::size_t column;
  std::string_view statistic;
  SisRecordStore store;
};
using SisLineStore = bool (*)(StatLine&, double);
struct SisLineColumn {
  std::size_t column;
  std::string_view statistic;
  SisLineStore store;
};
using SisFieldingStore = bool (*)(PlayerRecord&, int position, double);
struct SisFieldingColumn {
  std::size_t column;
  std::string_view statistic;
  SisFieldingStore store;
};
// The biography columns: text cells into the player and his second record.
using SisPlayersStore = void (*)(PlayerRecord&, PlayerExtraRecord&, std::string_view);
struct SisPlayersColumn {
  std::size_t column;
  std::string_view contents;
  SisPlayersStore store;
};

// "Batting_": the real combined line and the real batting extras.
extern const std::array<SisRecordColumn, 17> kSisBattingColumns;
// "Pitching_": the real pitching totals and the combined line allowed.
extern const std::array<SisRecordColumn, 24> kSisPitchingColumns;
// "BattingLR_" and "PitchingLR_": the real line of the row's split.
extern const std::array<SisLineColumn, 11> kSisSplitColumns;
// "Fielding_": the real fielding line of the row's position (passed balls only on a
// catcher's row).
extern const std::array<SisFieldingColumn, 8> kSisFieldingColumns;
// "Players_", matched on first and last name alone (columns 2 and 3).
extern const std::array<SisPlayersColumn, 5> kSisPlayersColumns;

// The conversions the maps make.
// Innings as a decimal number of innings: outs = whole part of (3 x innings + 0.5).
int SisOutsFromInnings(double innings);
// A fielding line's decimal innings: whole part of (innings + 0.5).
int SisWholeInnings(double innings);
// 1 against left-handers, 2 against right-handers (only the exact text "Vs R").
int SisSplitOf(std::string_view text);
// The batting hand as stored: "B" (both) is kept as "S"; a blank cell gives a blank.
char SisBats(std::string_view text);
// Inches into feet and inches.
void SetHeightFromInches(PlayerExtraRecord& x, double inches);

// One file read whole: its data rows (the header dropped), each of the file's
// column count.
struct SisFileRows {
  bool found = false;     // the file could be read
  bool cutShort = false;  // it ended inside a row (the rows before are kept)
  std::vector<CsvRecord> rows;
};
SisFileRows ReadSisFile(const std::filesystem::path& file, std::size_t columns);

// A statistics row's numbers into its record (batting, pitching, either split file
// or fielding). Returns the columns whose value did not fit its field; a fielding row
// of no position 1..9 stores nothing.
std::vector<std::size_t> ApplySisStatisticsRow(SisFile file, const CsvRecord& row, PlayerRecord& r);
// A biography row into a player's records.
void ApplySisPlayersRow(const CsvRecord& row, PlayerRecord& r, PlayerExtraRecord& x);

// A name or code from a vendor file as a record field holds it: converted to the
// records' 8-bit text and cut to the field's width.
std::string VendorFieldText(std::string_view text, std::size_t width);

// Counts stored the way the column maps store them: the nearest whole number, kept
// within the field; true when the value did not fit.
bool StoreVendorCount(std::uint8_t& field, double v);
bool StoreVendorCount(std::int16_t& field, double v);

// Available all season (1/1 to 12/31) with no inactive period.
void AvailableAllSeason(PlayerRecord& r);

// A photo file name made from a player's name: separators, drive colons and ".." taken
// out, ".jpg" added; empty when what is left is no bare file name.
std::string BarePhotoFile(std::string_view stem);

// ---- The vendor tools' settings.

// The years and the amount the vendor tools are run with, one setting file in the
// data root ("key,value" lines; a missing file or line keeps the default).
struct VendorToolSettings {
  int FeedSeason = 2020;               // the season the player feed is converted into
  int SalaryRosterFileYear = 2020;     // the year in the second vendor's salary and roster file names
  int PlayersFileYear = 2021;          // the biography file the height and hand repair reads
  std::int32_t LeagueMinimumSalary = 720000;
  // 1: the schedule builder takes an afternoon game ("A") as a day game, as the
  // day-game list always does; 0 (the default): as a night game.
  int AfternoonIsDay = 0;
};
inline constexpr const char* kVendorToolSettingsFile = "Vendor-Tool-Settings.txt";
// Each setting: its key in the file, what the tools window calls it, its field.
struct VendorToolSettingInfo {
  std::string_view key;
  std::string_view label;
  int VendorToolSettings::*field;
};
inline constexpr std::array<VendorToolSettingInfo, 5> kVendorToolSettingInfo{{
    {"FeedSeason", "Player feed: season converted into", &VendorToolSettings::FeedSeason},
    {"SalaryRosterFileYear", "Salary and roster lists: year in their names", &VendorToolSettings::SalaryRosterFileYear},
    {"PlayersFileYear", "Height repair: year of the biography file", &VendorToolSettings::PlayersFileYear},
    {"LeagueMinimumSalary", "Real salaries: league minimum", &VendorToolSettings::LeagueMinimumSalary},
    {"AfternoonIsDay", "Schedules: afternoon games are day games (1)", &VendorToolSettings::AfternoonIsDay},
}};
VendorToolSettings LoadVendorToolSettings(const Program& p);
// False when the file cannot be written.
bool SaveVendorToolSettings(const Program& p, const VendorToolSettings& s);

}  // namespace bb
