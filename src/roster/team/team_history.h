// The roster window's "Team History" tab: the team's seasons kept in the league's
// encyclopedia team file, in one of four views, with the all-time record. The
// record number behind each row stands in a hidden last column, so a row still
// finds its record after the grid is sorted.
#pragma once

#include <filesystem>
#include <string>

#include "platform/grid/text_grid.h"
#include "records/team_record.h"

namespace bb {

struct Program;

struct TeamHistoryChoice {
  std::string view = "General";  // the caption of the inner tab: "General", "Batting", "Pitching", "Fielding"
  bool previousSeasonsOnly = false;  // "Previous Seasons"
  bool playoffs = false;             // "Playoff History"
  double fontSize = 9;               // the grid's font size
};

struct TeamHistory {
  bool shown = false;
  TextGrid grid;
  std::string allTimeLabel;  // empty: hidden
  int allTimeWins = 0, allTimeLosses = 0;
};

// The league's encyclopedia team file (DataRootFolder, the current encyclopedia's
// name and "-Team").
std::filesystem::path EncyclopediaTeamFile(const Program& p);

// The history of CurrentTeam (nothing for a number outside 1..240).
TeamHistory ShowTeamHistory(Program& p, const TeamHistoryChoice& choice);

// The record number behind a data row of the grid (0 for the heading row or a row
// without one).
int HistoryRecordNumber(const TextGrid& grid, int row);

// The record behind a clicked row, read from the encyclopedia team file; false when
// the row has none or it cannot be read.
bool ReadHistoryRecord(const Program& p, const TextGrid& grid, int row, TeamRecord& out);

}  // namespace bb
