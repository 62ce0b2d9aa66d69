// The Negro-league data set as the season tools read it: seven tables of cells, one
// per source file, each a grid [column 1..N][row 1..count], and the checks made
// before a season is built from them.
//
// A file is a stream of comma-separated items (platform/files/csv_items.h) cut into rows of
// exactly N items. Where a row does not end at its line end, or the file ends inside
// a row, the file is refused (a stray item would otherwise shift every later row).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct Program;

struct SourceTable {
  std::vector<std::vector<std::string>> rows;  // row r at r - 1, column c at c - 1 (UTF-8 as read)
  std::size_t Count() const { return rows.size(); }
  std::string_view Cell(std::size_t column, std::size_t row) const;
  // The cell's leading number (0 for text).
  double Number(std::size_t column, std::size_t row) const;
  void Clear() { rows.clear(); }
};

struct NegroLeagueSourceFile {
  const char* name;
  std::size_t fields;
};
inline constexpr NegroLeagueSourceFile kNegroTeamsFile{"2.2.9_NeLgTeams_1923_1945.csv", 56};
inline constexpr NegroLeagueSourceFile kNegroMasterFile{"2.1_Master_1923_1945.csv", 49};
inline constexpr NegroLeagueSourceFile kNegroBattingFile{"2.2.1_NeLgBatting_1923_1945.csv", 23};
inline constexpr NegroLeagueSourceFile kNegroPitchingFile{"2.2.5_NeLgPitching_1923_1945.csv", 34};
inline constexpr NegroLeagueSourceFile kNegroFieldingFile{"2.2.3_NeLgFielding_1923_1945.csv", 22};
inline constexpr NegroLeagueSourceFile kNegroManagersFile{"2.2.7_NeLgManagers_1923_1945.csv", 12};
inline constexpr NegroLeagueSourceFile kNegroScheduleFile{"Schedules_Scores_1923_1945.csv", 13};
inline constexpr NegroLeagueSourceFile kNegroMaster1920File{"2.1_Master_1920_1922.csv", 82};
inline constexpr NegroLeagueSourceFile kNegroPitching1920File{"2.2.5_NeLgPitching_1920_1922.csv", 34};
inline constexpr NegroLeagueSourceFile kNegroSwitchMasterFile{"Negro-League-Master.csv", 77};

// The batting-hand column of the master files.
inline constexpr std::size_t kMasterBatsColumn = 25;

enum class MasterHands { AsRead, SwitchAsS };

// Reads `file` into `table` (emptied first), N fields a row. With `header`, the first
// N items are read and dropped. With MasterHands::SwitchAsS a batting hand "B" is
// stored as "S". False (with `problem`, the table left empty) when the file cannot
// be read or its rows are not N fields each.
bool ReadSourceTable(const std::filesystem::path& file, std::size_t fields, SourceTable& table,
                     std::string* problem, bool header = false, MasterHands hands = MasterHands::AsRead);

// What the data window keeps while it exists.
struct NegroLeagueSources {
  std::filesystem::path SourceFolder;
  SourceTable SourceTeams, SourceMaster, SourceBatting, SourcePitching, SourceFielding, SourceManagers,
      SourceSchedule;
  void Clear();
};

// The load step of the season builder: the seven tables of 1923-1945 read in order and
// every schedule date checked (its last four characters a year of 1900..1950). False
// when a file is unusable or a date is not (`problem` holds the message: for a date,
// "DX---- <row>-<date>"); the tables read so far stay filled.
bool LoadNegroLeagueSources(NegroLeagueSources& s, std::string* problem);

// The data window's Form_Load: the Negro-league files' folder of the tool settings.
std::filesystem::path NegroLeagueSourceFolder(const Program& p);

}  // namespace bb
