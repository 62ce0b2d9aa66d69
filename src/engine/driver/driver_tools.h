// Small tools the play driver's stages share: the players and teams of the two
// sides, base states and texts (the play's lines and notes are in engine/lines).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

struct TeamRecord;

// The game, its driver's state and the two sides' players and team numbers are
// asked for many times a pitch by every stage, so these are defined here: each is
// a load or two.
inline GameState& Game(Program& p) { return *p.game; }
inline PlayDriverState& Driver(Program& p) { return p.game->driver; }

// The player at `rosterIndex` (1..100) of the team playing for `side` (1 or 2).
inline PlayerRecord& SidePlayer(Program& p, int side, int rosterIndex) {
  return p.working->PlayerTable[static_cast<std::size_t>(std::clamp(side, 0, kSlotCount))]
                               [static_cast<std::size_t>(std::clamp(rosterIndex, 0, kRosterPlaces))];
}
// The team record of the team playing for `side`.
const TeamRecord& SideTeam(Program& p, int side);
// The team number playing for `side`.
inline int SideTeamNumber(Program& p, int side) {
  return p.working->SlotTeamNumber[static_cast<std::size_t>(std::clamp(side, 0, kSlotCount))];
}


// The bases with a runner on them.
Bases BaseStateOf(const GameState& g);
// BasesOccupied rebuilt from the runners.
void RebuildBasesOccupied(GameState& g);
// Runners on bases 1..3.
int RunnersOnBase(const GameState& g);

// The batting place of the side whose player is `rosterIndex`, 0 when none.
int BattingPlaceOf(const GameState& g, int side, int rosterIndex);
// The fielding position (1..10) the side's player holds, 0 when none.
int PositionOf(const GameState& g, int side, int rosterIndex);

// The player at the side's slot as a record; the roster index must be 1..100.
// The counts of today's game (kind 3) and the per-position helpers.
int PitcherOutsToday(Program& p, int side, int rosterIndex);
int PitcherEarnedRunsToday(Program& p, int side, int rosterIndex);
int PitcherBattersFacedToday(Program& p, int side, int rosterIndex);
// All three of them read at once: the relief decisions ask for all three of the
// same pitcher several times a plate appearance.
struct PitchingDay {
  int battersFaced = 0, outs = 0, earnedRuns = 0;
};
PitchingDay PitchingDayOf(Program& p, int side, int rosterIndex);
void CountBatterFaced(Program& p, int side, int rosterIndex);
// Outs at a position 1..9: today's (current game), or in a playoff game the
// playoff record's; and the pitcher's outs pitched counted the same way.
int OutsAtPositionToday(Program& p, int side, int rosterIndex, int position);
int PitcherOutsCounted(Program& p, int side, int rosterIndex);
// The outs added at positions 1..9 to the fielders fielders[1..9] (0 for nobody):
// the game's kind is asked and the side's table reached once for the nine.
void AddOutsAtPositions(Program& p, int side, const int* fielders, int outs);
void MarkPlayedPosition(Program& p, int side, int rosterIndex, int position);
void MarkPlayedDesignatedHitter(Program& p, int side, int rosterIndex);
void AddLeftOnBase(Program& p, int side, int rosterIndex, int runners);
// The pitcher entered in a save situation: his current-game holds mark.
void MarkSaveSituation(Program& p, int side, int rosterIndex);
// Manager tendency k (1..100) of the side's team.
int ManagerTendency(Program& p, int side, int k);
// The batter's name as the play lines use it (his trimmed last name).
std::string BatterNameText(Program& p);
// The ordinal of a whole number ("1st", "2nd", "3rd", "4th", "11th", "21st", "111st").
std::string OrdinalName(int n);
// The same written at `to`, which has room for kOrdinalNameRoom characters; returns
// the end of what was written.
inline constexpr int kOrdinalNameRoom = 16;
char* WriteOrdinalName(char* to, int n);
// Position abbreviations by field position 0..12 ("?", "P", "C", "1B", ... "PH", "PR").
std::string PositionAbbreviation(int position);

// The three-letter month name ("Jan".."Dec"); empty outside 1..12.
std::string ShortMonthName(int month);

// True when this game's film is kept, so its pages are worth filling: the game is
// watched or was resumed from a saved game, or it is a league game and the league
// keeps films ("Save Computer Games" or "Save Human Games"; which one applies is
// decided when the game is posted, and the pairing may change before then).
bool GameFilmKept(Program& p);

// "Y" when the text reads "Y".
inline bool IsYes(const std::string& flag) { return flag == "Y"; }

}  // namespace bb
