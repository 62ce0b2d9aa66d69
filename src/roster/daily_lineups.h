// The club's scheduled games and the lineups planned for them, as the manager tab
// lists them: the starters grid (own and opposing starting pitchers of every game),
// the list of games to pick a daily lineup from, the picked game's daily lineup with
// each player's starts, and one pre-set lineup.
//
// The club is the team of the working slot (SlotTeamNumber[TeamSlot]); its lineups
// are those of CurrentTeam. An opponent's planned starter is read from the league's
// files without touching the team, manager or slot tables: the records read are kept
// until a team is saved, so a redraw after almost every action on the window reads
// no file twice.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "records/manager_record.h"
#include "roster/roster_screen_state.h"

namespace bb {

struct Program;

// The cell of the daily lineups that holds (month, day, game, place): the players'
// or the positions' byte of whichever block keeps the month; nullptr for a date,
// game or place no block holds.
std::uint8_t* DailyLineupPlayerByte(ManagerRecord& m, ManagerLineupRecord& l, int month, int day, int game, int place);
std::uint8_t* DailyLineupPositionByte(ManagerRecord& m, ManagerLineupRecord& l, int month, int day, int game,
                                      int place);

// The club's games in schedule order (any status) into `t`, with OpponentListed.
void CollectTeamGames(const Program& p, int club, TeamGameTables& t);

// ListTeamGames: DailyStartGrid with a heading row ("Date", "Starter", " Opp",
// "Opp Starter") and one row per game of the club. `gridWidth` is the grid's width
// in twips. False when it drew nothing: the window is hidden, the slot is not 1 or
// 2, CurrentTeam is not the slot's team, an exhibition game is under way, or the
// one-shot SkipNextTeamGamesList was set (it is cleared).
bool ListTeamGames(Program& p, RosterScreenState& s, bool windowVisible, int gridWidth, TextGrid& grid);

// The opponents' records kept for the starters grid are dropped (the next listing
// reads them again from the files). The roster window drops them when it is
// shown and whenever it saves a team; the kept records also go when a team, player
// or manager file of the league changes its size or time.
void DropOpponentLineups(RosterScreenState& s);

// ListDailyLineupGames: the lines of DailyLineupGameList, whether the daily-lineup
// lists are enabled (no game under way) and LoadLineupForDateLabel's caption.
struct DailyLineupGameList {
  bool drawn = false;
  std::vector<std::string> lines;
  bool listsEnabled = true;
  std::string loadLabel;  // empty: left as it is
};
DailyLineupGameList ListDailyLineupGames(Program& p, RosterScreenState& s, bool windowVisible);

// CountStartsByPosition: every place of the daily lineups of CurrentTeam over the
// club's scheduled dates (planned ones too); place 10 counts as the pitcher's.
StartCounts CountStartsByPosition(const Program& p);

// ListDailyStarters: the ten lines of DailyLineupList for the picked game
// (DailyLineupMonth, DailyLineupDay, DailyLineupGame). A place naming a player who is
// not the club's has its position cell cleared. Empty (and nothing changed) while
// SuppressDailyGameList is set.
std::vector<std::string> ListDailyStarters(Program& p, RosterScreenState& s);

// ListPresetLineup: the lines of PresetLineupList for pre-set lineup `number` (1..10);
// none for another number.
std::vector<std::string> ListPresetLineup(const Program& p, int number);

}  // namespace bb
