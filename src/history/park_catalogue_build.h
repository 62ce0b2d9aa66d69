// The build step that ships the standard ballpark catalogue (PARKS) of the program
// folder, made from the public park tables: every historical major-league park with
// its name, city, seasons and identifier, and for each season a team played there the
// team's park factor. Park 1 stays the neutral park; the numbers no park takes are
// blank "No Name" parks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct Program;

// One park of the public tables.
struct SourcePark {
  std::string Key;   // the five-character park identifier
  std::string Name;  // UTF-8 as read
  std::string City;
  std::vector<std::string> Aliases;
  int FirstYear = 0;
  int LastYear = 0;  // 0 while the park is still in use
};

// The parks of "Parks.csv" (Lahman) with the seasons of "parkcode.txt" (Retrosheet),
// ordered by first season and then identifier; parks given up before 1876 are left
// out. Empty when a file cannot be read.
std::vector<SourcePark> ReadSourceParks(const std::filesystem::path& lahmanFolder,
                                        const std::filesystem::path& retrosheetFolder, std::string* problem);

// The parks of "Parks.csv" (Lahman) alone, in its order: identifiers, names, aliases
// and cities, without their seasons. Empty when the file cannot be read.
std::vector<SourcePark> ReadParkTable(const std::filesystem::path& lahmanFolder);

// A park name as the park and team tables compare it: letter case, punctuation, a
// note in parentheses, a trailing "in <city>" and the number of a rebuilding ("II")
// do not count, so "League Park I in Cincinnati" compares equal to "League Park".
std::string ComparableParkName(std::string_view name);

// Fills BallparkTable: park 1 neutral, the source parks from park 2 on (2..200, then
// 701..1000), and from "Teams.csv" the park factor of every team season played in a
// park (several teams of one season in one park: their mean), as the hit, double,
// triple and home-run factors of both hands. Returns the number of parks placed.
int FillParkCatalogue(Program& p, const std::vector<SourcePark>& parks, const std::filesystem::path& lahmanFolder);

// Builds PARKS in `programFolder` (and Parks-User when it is missing): the catalogue as
// FillParkCatalogue makes it, saved and then loaded until a load changes nothing, so
// that the program's first start rewrites neither file. Works in a scratch folder and
// replaces PARKS only when every step succeeded.
bool BuildParkCatalogueFile(const std::filesystem::path& lahmanFolder,
                            const std::filesystem::path& retrosheetFolder,
                            const std::filesystem::path& programFolder, std::string* problem);

}  // namespace bb
