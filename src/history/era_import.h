// The era data import: rebuilds the era table from league-level season tables of
// batting, pitching and fielding (one set of three CSV files per historical major
// league) and fills the seasons and leagues those tables do not cover.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace bb {

struct Program;

// One league's set of season tables: its file code, the era league it feeds and the
// league name written there.
struct EraFileLeague {
  std::string_view code;
  int league;
  std::string_view name;
};

// Read in this order; where two share an era league and season, the later one wins.
inline constexpr std::array<EraFileLeague, 6> kEraFileLeagues{{
    {"NL", 1, "National"},
    {"AL", 2, "American"},
    {"AA", 3, "American Association"},
    {"Federal", 3, "Federal League"},
    {"Union", 4, "Union Association"},
    {"Players", 4, "Player's League"},
}};

// "<folder>/<code> Batting.csv" and the like; kind is "Batting", "Pitching" or "Fielding".
std::filesystem::path EraInputFile(const std::filesystem::path& folder, std::string_view code,
                                   std::string_view kind);

// Rebuilds EraTable from the season tables in the era data folder (p.era->EraDataFolder)
// and writes the era file of the program folder. All eighteen files are read before
// anything changes: when one cannot be read, the table and the file stay as they were and
// `problem` says which file is missing. Also false (with `problem`) when the era file
// cannot be written; the table in memory then holds the import.
bool ImportEraData(Program& p, std::string* problem = nullptr);

// The import, then the load's repairs until they settle (SettleEraTable): the file then
// holds what a load would leave, the same bytes whatever table the import started from.
// The tools window and the build both import this way.
bool ImportAndSettleEraData(Program& p, std::string* problem = nullptr);

// The era data folder is the tools' era tables folder (history/tools/tool_folders.h),
// kept in the data root with the tools' other folders; an older setting file of its
// own, "Baseball-Era-Data-Folder.txt" (one quoted line), is still read when the
// tools' setting does not name it. Load reads it into p.era->EraDataFolder; Set
// changes it and keeps it (false when the setting cannot be written: the change then
// holds for this run only).
inline constexpr const char* kEraDataFolderFile = "Baseball-Era-Data-Folder.txt";
void LoadEraDataFolder(Program& p);
bool SetEraDataFolder(Program& p, const std::filesystem::path& folder);

// The tools-window button "Import Baseball Era Data": runs the settled import without a question
// and ends with "DONE!", or with a message naming what went wrong.
void BaseballEraDataFrameCommand(Program& p);

// The build step that ships the era table: a table as a first start-up makes it and the
// import over `eraFolder` (which stores the load's repairs and derived columns, so a
// first start rewrites nothing). The work is done in a scratch folder inside `programFolder`, and
// "Baseball-Era.dat" is replaced only when every step succeeded.
bool BuildEraTableFile(const std::filesystem::path& eraFolder,
                       const std::filesystem::path& programFolder, std::string* problem);

}  // namespace bb
