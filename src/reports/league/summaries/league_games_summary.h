// Every game the league has played, one line each with its date, extra innings, both
// teams with their records and runs and the pitchers of record, grouped by date with
// a dashed line between dates, newest or oldest first by the game-log order
// setting; a game's box score; and the list as a text report.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

struct LeagueGamesSummary {
  // "Win", "Loss" and "Save" over the pitchers' columns.
  std::string HeaderLabel;
  std::vector<std::string> BoxList;
  // For each line of BoxList the played-games index of its game; 0 for a separator.
  std::vector<int> LeagueGameLineResults;
};

// The played games are read from the league's file first.
LeagueGamesSummary BuildLeagueGamesSummary(Program& p);

// One game's line (without the separators).
std::string LeagueGameLine(const Program& p, int resultIndex);

// A double click on line `line` (from 0): the game's box score presented as a "BOX"
// report. False, and nothing shown, for a separator, a short line, a line without a
// game, or a box score that cannot be shown (see TeamBoxViewLines: during a game it
// beeps). A current box score without its extended records shows its short lines.
bool ShowLeagueGameBox(Program& p, const LeagueGamesSummary& s, int line);

// "View/Print": the heading, then every line with the separators.
std::vector<std::string> LeagueGamesSummaryText(const LeagueGamesSummary& s);

}  // namespace bb
