// Lineups of a computer-managed side: the bench available at each position, the
// lineup builder, the batting order, the starting pitcher, saved and daily lineups,
// filling holes during a game, and keeping the fielding side's lineup consistent.
// Every routine takes the side (1 visitors, 2 home) it works on; what it leaves for
// the decisions after it is in the game's ManagerScratch.
#pragma once

#include "engine/session/manager_scratch.h"

namespace bb {

struct Program;

// Takes stock of the side's bench and bullpen (and the game's blowout state); the
// result stays in the scratch until the side is rated again.
const SubstituteCounts& RateAvailableSubstitutes(Program& p, int side);

// Exchanges fielders whose ranges fit each other's positions better.
void SwapFieldersToBetterPositions(Program& p, int side);
// A side taking the field gives its unplaced batters open positions they can play.
void FillOpenFieldingPositions(Program& p, int side);
// Fills every open fielding position 2..9 and the designated hitter.
void ChooseComputerLineupPlayers(Program& p, int side);
// Fills the empty batting places from the fielders.
void SetComputerBattingOrder(Program& p, int side);

// Saved lineup PresetLineupNumber: usable today (SavedLineupValid), all ten marked,
// and put in place.
void CheckSavedLineup(Program& p, int side);
void MarkUsableSavedLineups(Program& p, int side);
void ApplySavedLineup(Program& p, int side);
// The saved lineup to use against the opposing starter; `fallback` when none is usable
// (the start is first raised to at least 1 or 6 when `raiseStart`).
int ChooseSavedLineupNumber(Program& p, int side, int fallback, bool raiseStart);
// The day's stored lineup, when the league uses daily lineups.
void ApplyDailyLineup(Program& p, int side);

// The starting pitcher and, once the opposing starter is known, the lineup.
void ChooseComputerStartingPitcher(Program& p, int side);
// The starter the side would choose, without placing anybody (0 when none).
int ProbableStartingPitcher(Program& p, int side);
// Both sides before the first pitch: both starters, then both lineups.
void SetBothComputerLineups(Program& p);
// One side's lineup from its saved lineups, completed by the builder.
void SetComputerLineupsFromSaved(Program& p, int side);

void MakeDefensiveReplacement(Program& p, int side);
// Brings the fielding side's lineup into order before the pitch and notes the moves.
void AnnounceDefensiveMoves(Program& p);

}  // namespace bb
