// One player's game-by-game batting and pitching for the games his team has played,
// as the Game Logs report window shows them: no log file exists, so the log is
// rebuilt each time from the played games and the header record of each game's box
// score. Rows carry running totals through each game (in date order, whatever the
// display order), notes on remarkable games, and hide games outside the chosen
// dates or below the minimums typed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "program/game_log_filters.h"
#include "roster/player_card/game_logs/game_log_builder.h"

namespace bb {

struct Program;

// What the window's controls choose. The boxes read as numbers (text that is no
// number counts as 0, and 0 is no filter). In this window the pitching boxes for
// hits, runs and earned runs are maximums; innings, walks and strikeouts minimums.
struct GameLogFilter {
  bool regular = true;    // "Regular Season"
  bool playoffs = false;  // "Playoffs"
  int firstMonth = 1, firstDay = 1, lastMonth = 12, lastDay = 31;
  int sortOrder = 0;  // GameLogSortOrder: 1 oldest game first, anything else newest first
  double AB = 0, R = 0, H = 0, RBI = 0, W = 0, K = 0, D = 0, T = 0, HR = 0, SB = 0;
  double IP = 0;                             // minimum innings as whole + outs / 10
  double MaxH = 0, MaxR = 0, MaxER = 0;      // maximums
  double PitchW = 0, PitchK = 0;             // minimums
};

// The sixteen box texts of a minimum frame, in the order AB, H, R, RBI, W, K, 2B,
// 3B, HR, SB, then IP, pitching H, R, ER, W, K.
using GameLogBoxTexts = std::array<std::string, 16>;
// The boxes in that order: their labels in the search filter and their names.
struct GameLogBoxControl {
  const char* label;
  const char* name;
};
inline constexpr std::array<GameLogBoxControl, 16> kGameLogBoxControls{{{"AB", "ABText"},
                                                                       {"H", "HText"},
                                                                       {"R", "RText"},
                                                                       {"RBI", "RBIText"},
                                                                       {"W", "WText"},
                                                                       {"K", "KText"},
                                                                       {"2B", "DText"},
                                                                       {"3B", "TText"},
                                                                       {"HR", "HRText"},
                                                                       {"SB", "SBText"},
                                                                       {"IP", "IPText"},
                                                                       {"H", "PITCHHText"},
                                                                       {"R", "PITCHRtext"},
                                                                       {"ER", "PITCHERtext"},
                                                                       {"W", "PITCHWText"},
                                                                       {"K", "PITCHKText"}}};
// The boxes read into a filter's numbers (dates, kinds and order left as they are).
void ReadGameLogBoxes(const GameLogBoxTexts& texts, GameLogFilter& filter);
// The same boxes as the player card's minimums: every box a minimum; a fraction
// asks for the next whole count (a count below 2.5 is below 3).
GameLogFilters GameLogMinimumsOf(const GameLogBoxTexts& texts);

struct PlayerGameLog {
  TextGrid BatGrid;          // 27 columns; column 0 the game's record number
  TextGrid PitchGrid;        // 22 columns
  TextGrid BatHeaderGrid;    // the data grids' headings, kept in view over them
  TextGrid PitchHeaderGrid;
  std::vector<int> games, pitchedGames;  // record numbers in row order
  std::string nameLabel;                 // city, " - ", first and last name
  // Empty when games were listed; else the message the window shows (and the grids
  // are left as they were).
  std::string noGamesMessage;
  int headerReads = 0;  // box headers read from disk by this build
};

// The team's roster places 1..100 whose player belongs to `team`, or is the record
// a former player of the team left behind (team + 100), with the list's texts, by
// last and first name. Loads the team into slot 1 first.
struct GameLogPlayerEntry {
  int rosterIndex = 0;
  std::string name;  // "Last,First", trimmed
};
std::vector<GameLogPlayerEntry> GameLogPlayers(Program& p, int team);

// Every team in use (1..80, 201..240), by the 15-character city; equal cities keep
// number order.
std::vector<int> GameLogTeams(const Program& p);

// The log of the player at `rosterIndex` of slot 1 (which holds `team`). Loads the
// played games; headers come through `headers`, so an unchanged box file is read
// only once over the cache's life.
PlayerGameLog BuildGameLog(Program& p, int team, int rosterIndex, const GameLogFilter& filter,
                           GameLogHeaderCache& headers);

// A click on a heading: columns above 1 sort the data rows descending (numbers as
// numbers, texts as texts); the running-total cells move with their rows.
void SortGameLogColumn(TextGrid& grid, int column);

// The printed log of the grid shown: the title from column 9, an empty line, the
// headings and every row not hidden, each cell right-aligned in its column's width.
std::vector<std::string> GameLogPrintLines(const PlayerGameLog& log, bool pitching);

}  // namespace bb
