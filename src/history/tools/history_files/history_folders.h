// The folder tree under the history root that the history builders fill: the
// history player file, the player catalog, the career files and one collection per
// threshold, debut decade and birth country, the collections named after the
// edition year so that each edition builds a set of its own.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct Program;
struct ToolFolders;

inline constexpr const char* kHistoryFolder = "ZTHistory";
inline constexpr const char* kCatalogFolder = "ZTPlayer-Catalog";
inline constexpr const char* kCareerFolder = "ZTPlayer-Career";
inline constexpr const char* kCareerSliceFolder = "ZTPlayer-CareerSlice";

// The birth countries with a collection of their own, in the order the tools walk them.
inline constexpr std::array<std::string_view, 12> kHistoryCountries{
    "USA",       "Canada", "Cuba",    "Dominican Republic", "Mexico",         "Puerto Rico",
    "Venezuela", "Germany", "Ireland", "Panama",             "United Kingdom", "Japan"};

// "ZTHistory<edition><suffix>", e.g. "ZTHistory2024-Debut-1950s".
std::string HistoryCollectionName(int editionYear, std::string_view suffix);

// Every folder of the tree in the order it is made: the four fixed folders, then the
// master and threshold collections, the debut collections and the country ones.
std::vector<std::string> HistoryFolderNames(int editionYear);

// A folder of the tree under the history root of `folders`.
std::filesystem::path HistoryPath(const ToolFolders& folders, std::string_view name);

// Makes each folder of the tree that is missing directly under `root` (never the root
// itself). Returns the names of those that could not be made; a folder already there
// is no failure.
std::vector<std::string> MakeHistoryFolders(const std::filesystem::path& root, int editionYear);

// The History Collection's first button: the tree made, "DONE!" always (a folder
// that could not be made is listed first).
void RunMkDirDebutSubFolders(Program& p);

}  // namespace bb
