// The conversions a drawn result passes through inside the result picker: park foul
// balls, repeat hit batsmen turned into walks, the pitchout, rare plays, hidden-ball
// tricks, the catcher's pickoff throw, a hurt catcher, the hit-and-run foul and miss,
// the walk-off corrections and the miscellaneous delay, with the neighbouring
// conversions (clock, bunts, battery miscues, rain, errors) called at their places.
#pragma once

#include <string>

#include "engine/runners/bases.h"

namespace bb {

struct Program;
struct BallparkRecord;
struct BattedBallContext;

// The hit-and-run miss percentage by the batter's rating (0..10; others miss 70 in 100).
int HitAndRunMissPercent(int hitAndRunRating);

// The base runner ratings the catcher's pickoff throw reads: for bases 1..3, whether
// a runner is there, his base-running rating and his real steals plus caught stealing.
struct PickoffRunners {
  bool On[4] = {false, false, false, false};
  int Rating[4] = {0, 0, 0, 0};
  int StealAttempts[4] = {0, 0, 0, 0};
};
// The base the catcher throws to (0 = the throw is called off).
int CatcherPickoffTarget(Program& p, const PickoffRunners& r);

// A triple or double the home side cannot use in the last innings becomes the hit
// that brings the winning run home.
std::string WalkOffCorrection(const std::string& code, int battingSide, int inning, int battingRuns,
                              int fieldingRuns, Bases bases);

// How many times the slots past third base make room for runners the result can
// bring home.
int RunnerSlotShifts(const std::string& code, Bases bases, int outs, const std::string& hitDepth);

// The conversions right after the plate-appearance draw (not for a pitch drawn alone
// or a clock violation), then the final conversions every played pitch passes.
void ApplyPostDrawConversions(Program& p);
void ApplyFinalConversions(Program& p);
// Runners past the plate on a play: a home run clears their misplayed bases, a
// grounder that moves them adds one.
void ShiftRunnerSlotsForResult(Program& p);
// The batted-ball detail of the play drawn for PlayResult: FielderPosition,
// BallLocation, BallHardness, HitDepth (a handler redraws it while placing its ball).
void PickBattedBallDetailForPlay(Program& p);
// The same drawn in a context gathered beforehand (GatherBattedBallContext, with the
// result to draw for in its PlayResult): a handler redrawing its ball in a loop
// that changes nothing the context reads gathers it once.
void PickBattedBallDetailWith(Program& p, const BattedBallContext& c);
// The game's ballpark (nullptr when the catalogue has none) and its foul territory
// (1 "Very Small" .. 5 "Very Large"; 0 unknown).
const BallparkRecord* GameBallpark(Program& p);
int FoulTerritoryOf(Program& p);

}  // namespace bb
