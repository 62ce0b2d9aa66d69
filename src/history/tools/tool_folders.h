// Where the author's tools read and write: one setting, kept in the data root, with
// every fixed input folder the tools name, the history root the history builders
// write under, a writable folder for the tools' side files, and the edition year the
// history collections are named by.
//
// Input folders are only ever read. A tool writes into the active league, the
// history root or the output folder, never into an input folder or the program
// folder.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace bb {

struct Program;

enum class ToolFolder : std::size_t {
  Lahman,            // the Lahman tables (people, batting, pitching, fielding, teams, ...)
  Schedules,         // the Retrosheet schedule files ("<year>SKED.txt")
  EraTables,         // the league season tables of the era data import
  SeamheadsParks,    // park identifiers and factors
  SeamheadsSplits,   // left/right splits
  SeamheadsLineups,  // daily lineups
  NegroLeagues,      // the Negro-league data sets
  SisVendor,         // the first vendor's season, lineup, transaction and salary files
  StatsVendor,       // the second vendor's feeds and salary files
  OldLineups,        // old daily lineup text files
  TransactionLists,  // the text lists of a season's transactions and the old seasons' master list
  ProjectionLists,   // the spring-training lists a projection is brought up to date with
  SeasonPackages,    // the season packages ("ZT<year>....zip") the catalog reads
  HistoryRoot,       // the history collections and the catalog are built under it
  ToolOutput,        // side files of the tools (written)
  kCount
};
inline constexpr std::size_t kToolFolderCount = static_cast<std::size_t>(ToolFolder::kCount);

struct ToolFolderInfo {
  ToolFolder folder;
  std::string_view key;    // its name in the setting file
  std::string_view label;  // what the tools window calls it
  bool written;            // the tools write into it (else it is an input)
};

// In the order the tools window lists them.
inline constexpr std::array<ToolFolderInfo, kToolFolderCount> kToolFolderInfo{{
    {ToolFolder::Lahman, "Lahman", "Lahman tables", false},
    {ToolFolder::Schedules, "Schedules", "Retrosheet schedules", false},
    {ToolFolder::EraTables, "EraTables", "League era tables", false},
    {ToolFolder::SeamheadsParks, "SeamheadsParks", "Park files", false},
    {ToolFolder::SeamheadsSplits, "SeamheadsSplits", "Split files", false},
    {ToolFolder::SeamheadsLineups, "SeamheadsLineups", "Lineup files", false},
    {ToolFolder::NegroLeagues, "NegroLeagues", "Negro-league files", false},
    {ToolFolder::SisVendor, "SisVendor", "First vendor's files", false},
    {ToolFolder::StatsVendor, "StatsVendor", "Second vendor's files", false},
    {ToolFolder::OldLineups, "OldLineups", "Old daily lineups", false},
    {ToolFolder::TransactionLists, "TransactionLists", "Transaction lists", false},
    {ToolFolder::ProjectionLists, "ProjectionLists", "Spring-training lists", false},
    {ToolFolder::SeasonPackages, "SeasonPackages", "Season packages", false},
    {ToolFolder::HistoryRoot, "HistoryRoot", "History root", true},
    {ToolFolder::ToolOutput, "ToolOutput", "Tools output", true},
}};

const ToolFolderInfo& InfoOf(ToolFolder folder);

// The setting file in the data root: one line a folder, `key,"folder"`, and a line
// `EditionYear,<year>`. Lines it does not know are ignored, so a later tool can add
// its own folder without breaking an older file.
inline constexpr const char* kToolFoldersFile = "Tool-Folders.txt";

struct ToolFolders {
  std::array<std::filesystem::path, kToolFolderCount> folders;
  int EditionYear = 0;

  std::filesystem::path& operator[](ToolFolder f) { return folders[static_cast<std::size_t>(f)]; }
  const std::filesystem::path& operator[](ToolFolder f) const { return folders[static_cast<std::size_t>(f)]; }
};

// The folders the program was built with (the public data sets beside the checkout
// for the Lahman tables, schedules and era tables; folders of the data root for the
// rest) and the program's edition year.
ToolFolders DefaultToolFolders(const Program& p);

// The setting as kept: each folder the file names, else the one an older setting
// file names (the era data folder, the season import's two folders), else the
// default. A file that cannot be read counts as missing.
ToolFolders LoadToolFolders(const Program& p);

// Keeps the setting in the data root (a whole-file replace). False when it cannot be
// written; nothing else is changed then.
bool SaveToolFolders(const Program& p, const ToolFolders& folders);

// One folder changed and kept; false when the setting cannot be written.
bool SetToolFolder(const Program& p, ToolFolder folder, const std::filesystem::path& path);

// A file of one of the folders.
std::filesystem::path ToolFile(const ToolFolders& folders, ToolFolder folder, std::string_view name);

// The output folder, made when missing. Throws std::runtime_error when it cannot be.
std::filesystem::path ToolOutputFolder(const ToolFolders& folders);

}  // namespace bb
