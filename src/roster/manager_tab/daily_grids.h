// Editing the daily lineups game by game: the "Daily Starters" grid (a double click
// enters the held player as a game's starter, the right button clears one, a button
// clears them all), the "Daily Lineups" lists (the game picked, a player entered in
// a cell, a cell's position), and the Manager menu's three clearings of the whole
// store. Starter entries and clearings write both manager records at once; the rest
// waits for the team's save.
#pragma once

#include <string>

#include "platform/grid/text_grid.h"
#include "roster/manager_tab/role_placing.h"

namespace bb {

struct Program;
struct RosterScreenState;

// The team uses the designated hitter in its daily lineups: its own league's rule.
bool TeamUsesDh(const Program& p, int team);
// The game of the day a starters-grid row stands for: 2 when the row above carries
// the same date.
int StarterRowGame(const TextGrid& grid, int row);

// A double click on `grid` (the starters grid as drawn, its rows the games of
// s.TeamGames). True when a starter was entered (and written).
bool EnterDailyStarter(Program& p, RosterScreenState& s, TextGrid& grid, int held, int row, int column);
// The right button on a game row outside the "Date" column: that game's starter
// cleared and written.
bool ClearDailyStarter(Program& p, RosterScreenState& s, TextGrid& grid, int row, int column, ChartButton button);
// "Clear Starter Grid": after the question, every listed game's starter.
bool ClearStarterGrid(Program& p, RosterScreenState& s, const TextGrid& grid);

// The daily-lineup games list clicked on `row` (entry text `entry`): the game picked
// for editing; the caption of the assign label (empty: unchanged).
std::string ChooseDailyGame(Program& p, RosterScreenState& s, int row, const std::string& entry);
// A double click on cell `cell` (1..10) of the picked game with the held player.
bool EnterDailyCell(Program& p, RosterScreenState& s, int held, int cell);
// The position list clicked: position `position` (1..10) for cell `cell` (0: none).
bool SetDailyCellPosition(Program& p, RosterScreenState& s, int cell, int position);

enum class DailyClearing { PositionPlayers, Pitchers, All };
// The Manager menu's clearings, after their two questions; the in-memory records only.
bool ClearDailyLineups(Program& p, DailyClearing what);

}  // namespace bb
