// The game list of the team reports: every played game of the team shown, one
// fixed-width line each, then a dashed line and the games still to play with the
// starting pitchers of the stored daily lineups; the box score of a played game;
// and the list as a text report.
//
// Everything is read from what is in memory (the played games, the schedule, the
// team and manager tables, the league's player table); no team is loaded into a
// working slot, so the teams the other screens hold stay where they are.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct TeamReportsState;

// One row of the starters grid: the scheduled game it belongs to.
struct DailyStartRow {
  int month = 0, day = 0;
  int scheduleIndex = 0;
  int opponent = 0;
  int gameOfDay = 0;
};

struct TeamGameList {
  std::string HeaderCaption;
  std::vector<std::string> BoxList;
  // Entry k (from 0) is the played-games index of line k; only the played games'
  // lines, which come first, have one.
  std::vector<int> GameLineResults;
  // The starters grid (never shown): "Date", "Starter", " Opp", "Opp Starter".
  TextGrid DailyStartGrid;
  std::vector<DailyStartRow> rows;
  std::array<int, 101> StarterStartCount{};
};

// The starting pitcher of a team's stored lineup of a date and game of the day: the
// first of the ten places whose position is 1 and whose roster index is 1..100; 0
// when there is none.
int LineupStarter(const Program& p, int team, int month, int day, int gameOfDay);

// The starters grid of `team`: one row per scheduled game of the team, in schedule
// order, with its starter and his count of starts so far, and the opponent's
// starter. Refused while a game is in progress (a beep; the grid left empty).
void TeamReportsDisplayDailyStartGrid(Program& p, TeamGameList& list, int team);

// The list, header and line entries of CurrentTeam rebuilt (the played games are
// read first). Newest first or oldest first by the game-log order setting.
void BuildBoxList(Program& p, TeamGameList& list);

// The box-score text of played game `resultIndex`: an older set's text lines, or the
// set's box lines with the score sheet and play-by-play the settings ask for; empty
// when the set has no text. nullopt when it cannot be shown (no such game, a stored
// name that is no bare file name, a set that cannot be read, or a game in progress,
// which also beeps). The working slots, the current team and the tables are as
// before afterwards. A current set without its extended records has no text unless
// `shortLinesWithoutRecords` asks for the header's short box lines in that case.
std::optional<std::vector<std::string>> TeamBoxViewLines(Program& p, int resultIndex, bool shortLinesWithoutRecords = false);

// A double click on line `line` (from 0): the played game's box score presented as
// a "BOX" report. False when the line stands for no played game or nothing could
// be shown.
bool ShowTeamBoxScore(Program& p, const TeamGameList& list, int line);

// "View/Print Game Scores": the header and every line of the list as a "TEAM"
// report; afterwards the team is shown again and its list rebuilt.
std::vector<std::string> GameScoresText(const TeamGameList& list);
void ViewPrintGameScores(Program& p, TeamReportsState& s, TeamGameList& list);

}  // namespace bb
