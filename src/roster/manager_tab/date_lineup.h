// A date's daily lineup and the lineup card: loading the shown date's stored lineup
// onto the card, keeping the card as that date's lineup, and assigning one of the
// team's saved lineups to a game of the daily-lineup list. Everything changes the
// in-memory records only; the team's save writes them.
#pragma once

#include <span>
#include <string>

#include "roster/manager_tab/card_rules.h"

namespace bb {

struct Program;
struct RosterScreenState;

// A fixed correction for one historical team-season: when the daily lineup of a
// team whose TeamCity and TeamSeasonYear match is loaded and the player at
// `rosterIndex` (with `lastName`, when given) is not batting, he takes the first
// empty place at `position` (only place 1 when `firstPlaceOnly`); `storeAsStarter`
// also writes him into the stored lineup of the date as the pitcher.
struct DailyLineupCorrection {
  const char* city;
  int seasonYear;
  int rosterIndex;
  const char* lastName;  // nullptr: any player there
  int position;
  bool firstPlaceOnly = false;
  bool storeAsStarter = false;
};
// The corrections the program ships: none.
std::span<const DailyLineupCorrection> ShippedDailyLineupCorrections();

// The scheduled games of `team` on a date (as visitor or home).
int TeamGamesOnDate(const Program& p, int team, int month, int day);

// RosterLoadDailyLineup: the shown date's lineup (game 1, or the game the person
// picks on a doubleheader) onto the card of `slot`.
CardChange RosterLoadDailyLineup(Program& p, int slot,
                                 std::span<const DailyLineupCorrection> corrections = ShippedDailyLineupCorrections());
// "Load Lineup For": the refusals, the load and the starter's warning.
CardChange LoadDateLineup(Program& p, int slot);
// RosterSaveDailyLineup: the card as the shown date's lineup (game 2 when asked on a
// doubleheader); cell 10 is the starting pitcher. False for a date it cannot hold.
bool RosterSaveDailyLineup(Program& p, int slot);

// "Assign Saved Lineup For Date": saved lineup `row` + 1 (the list entry `entry`)
// into the game picked in the daily-lineup games list. False when refused or
// answered No.
bool AssignSavedLineupToDate(Program& p, const RosterScreenState& s, int row, const std::string& entry);

}  // namespace bb
