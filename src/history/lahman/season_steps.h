// The steps of building one season of the historical season import, in the order
// the import runs them: the teams and league files, the players of every team, and
// the closing steps (position averages, ratings, era row, strikeouts, schedule).
// Each works on the season folder that is the active league while it runs and
// throws std::runtime_error when a file cannot be written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "history/lahman/lahman_tables.h"
#include "history/lahman/retrosheet_schedule.h"
#include "history/lahman/season_import.h"

namespace bb {

struct Program;

struct SeasonBuild {
  const LahmanSeason& season;
  const std::vector<LahmanTeamRow>& teamRows;
  const LahmanTables& tables;
  const std::vector<RetrosheetGame>& schedule;
  std::filesystem::path folder;  // the folder the season is built in
  std::vector<int> teams;        // team numbers in use, in order
  int players = 0;
  int games = 0;
};

// Stops the build when the active league is no longer the season's folder (a store
// routine that could not use it fell back to another one).
void RequireSeasonFolder(Program& p, const SeasonBuild& b);

// Teams from the teams table, each saved without players, then the league files.
void BuildSeasonTeams(Program& p, SeasonBuild& b);
// The players of every team, their splits and the team's manager defaults.
void BuildSeasonPlayers(Program& p, SeasonBuild& b);
// Position averages, ratings, era row, strikeouts, schedule.
void CloseSeason(Program& p, SeasonBuild& b);

// Text of the tables (UTF-8) as the records keep it: Windows-1252, cut to `width`.
std::string RecordText(const std::string& utf8, std::size_t width);

}  // namespace bb
