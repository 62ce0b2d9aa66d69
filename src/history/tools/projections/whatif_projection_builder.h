// "Create What If Season or PROJECTION": every player of the active league becomes
// the weighted mean of his records in the last four installed seasons, the latest
// weighing most. In a what-if league (a short season stretched to 162 games) the
// short season's games also set each player's weight and playing time. The players
// without a match are listed in a report; the daily grids are emptied and the rules
// set to a 162-game season without daily lineups or transaction dates, in one commit.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

// The one-off cases of the builder, kept as rows of "Projection-Season-Cases.txt" in
// the program folder; each key the file names replaces its built-in rows.
inline constexpr const char* kProjectionSeasonCasesFile = "Projection-Season-Cases.txt";
struct ProjectionSeasonCases {
  // The short season: its year, its games, and the suffix of the folder its
  // stretched copy is read from.
  int shortSeasonYear = 2020;
  int shortSeasonGames = 60;
  std::string shortSeasonFolderSuffix = "-WHAT-IF";
  // A projection into this year weighs the older seasons by this factor.
  int reducedProjectionYear = 2020;
  double reducedProjectionFactor = 0.75;
  // Source records whose full name (first, a blank, last) takes another last name.
  std::vector<std::pair<std::string, std::string>> nameCorrections;
  // Players of a what-if league whose short season weighs 0.2 and sets no playing time.
  std::vector<std::string> reducedWeightNames;
  // Last names whose missing innings at the fielding positions the year correction
  // of a projection league fills from his games there.
  std::vector<std::string> inningsFillNames;
};
ProjectionSeasonCases ParseProjectionSeasonCases(const std::string& text);
ProjectionSeasonCases LoadProjectionSeasonCases(const Program& p);

// The four source seasons by default, E - 4 .. E - 1: "ZT" and the year in the
// Seasons folder, the short season's stretched copy in place of the short season.
std::array<std::filesystem::path, 4> DefaultSourceSeasonFolders(const Program& p, int editionYear,
                                                                const ProjectionSeasonCases& cases);

// A league whose folder name ends with "WHAT-IF".
bool IsWhatIfLeague(const std::filesystem::path& folder);

struct WhatIfBuildResult {
  bool built = false;
  std::vector<std::string> unmatched;  // Trim(last),Trim(first) of league-team players without a match
};

// The whole job with the given source seasons (oldest first) and edition year; the
// report is presented, then the commit. Nothing is written when a folder does not
// exist (the person is told).
WhatIfBuildResult BuildWhatIfOrProjection(Program& p, const std::array<std::filesystem::path, 4>& sources,
                                          int editionYear, const ProjectionSeasonCases& cases);
// The button: the question, the four folders (the defaults above offered), the job
// and its message.
void RunCreateWhatIfOrProjection(Program& p);

}  // namespace bb
