// "Seamheads Park Tool": the park factors of the last completed season and the
// seating capacity of every park, from the park files' folder, into the catalogue.
//
// "SeamHeads-Park-Update-<season>.csv": a header of 12 items, then records of 12
// (season, park id, team, a count, then hits, doubles, triples and home-run factors,
// each for left- and right-handed batters). A record counts when its season is the
// one updated and its count is above 20; each factor is held to 25..250.
// "Seam-ParkConfig.csv": a header of 26 items, then records of 26, of which the park
// id (1), the configuration's season (3) and its capacity (4) are used; the latest
// season's configuration gives the capacity, the later of one season.
//
// Both files are read whole and checked before the catalogue changes; the infield
// error values are in neither, so the tool ends by asking for them.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

struct ParkFactorRun {
  int season = 0;            // the season updated
  int factorRecords = 0;     // update records that counted
  int parksUpdated = 0;      // parks that took factors
  int capacitiesSet = 0;     // parks that took a capacity
};

inline constexpr const char* kParkConfigFile = "Seam-ParkConfig.csv";
// The bounds every factor the update writes is held to.
inline constexpr int kLowestParkFactor = 25;
inline constexpr int kHighestParkFactor = 250;
std::string ParkUpdateFileName(int season);

// The update of `season` from `folder` into the catalogue files. False (with
// `problem`, nothing written) when a file is missing, ends inside a record, holds more
// than 4000 update records or the season has no factor column.
bool UpdateParkFactors(Program& p, const std::filesystem::path& folder, int season, ParkFactorRun& run,
                       std::string* problem);

// The button: the park files' folder and the edition year less one.
void RunSeamheadsParkTool(Program& p);

}  // namespace bb
