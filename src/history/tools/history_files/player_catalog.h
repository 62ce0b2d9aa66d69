// The player catalog: every player record of every season package the program
// ships, one record per player and package, each tagged with his team's
// abbreviation in that season and his team's home park.
//
// A package is "ZT<year>[suffix].zip" in the season-package folder. Only its two
// members "Teamdata" and "ZTPLAYER" are taken, by their exact names at the top of
// the archive, into a work folder of the tool's own under the history root, where
// the package's teams are loaded and saved (so the catalog holds the records as a
// team load leaves them). A package that is damaged, holds an unsafe or a second
// copy of a member, or unpacks to more than a season can hold, is told and skipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/zip_archive.h"

namespace bb {

struct Program;
struct ToolFolders;

inline constexpr const char* kCatalogFile = "ZTPlayer-Catalog";
inline constexpr const char* kCatalogWorkFolder = "TEMP-ZTPLAYER";
inline constexpr const char* kCatalogAbbreviationsFile = "Catalog Abbreviations.txt";
// The mark the tool leaves in the work folder it made: a folder without it is never emptied.
inline constexpr const char* kCatalogWorkMark = "Made-By-The-Catalog-Tool";

// The team abbreviation the catalog uses for a team of a season (the franchise
// spellings of the older cities), from its trimmed abbreviation and its city.
std::string CatalogAbbreviation(int team, std::string_view abbreviation, std::string_view city, int seasonYear);

// The packages a run takes, in order: for each year from 1880 to editionYear - 1 the
// season's own package, then the year's other major leagues.
std::vector<std::string> CatalogPackageNames(int editionYear);

struct CatalogRun {
  std::int64_t records = 0;           // CatalogCt
  std::vector<std::string> packages;  // the packages catalogued
  std::vector<std::string> problems;  // one line per package skipped, saying why
};

// Builds the catalog from the packages in `folders`; the catalog, the emptied career
// file and the abbreviations list are written only once every package has been read.
// False (with `problem`, nothing written) when the work folder is not the tool's
// own or an output cannot be written.
bool BuildPlayerCatalog(Program& p, const ToolFolders& folders, CatalogRun& run, std::string* problem,
                        const ZipLimits& limits = ZipLimits{32ull << 20, 64ull << 20, 20000, 200, 16ull << 20});

// The History Collection's third button.
void RunCreatePlayerCatalog(Program& p);

}  // namespace bb
