/*
 * Copies the live game state into a BuntPlay, lets ResolveBuntAttemptOn settle the attempt on that
 * copy, and writes back two values, PlayResult and BuntHitCall. The ratings and fielding ranges
 * are looked up before the call, so everything taken from the records sits in the copy.
 */
#include "engine/plays/bunt_outcome.h"

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/conversions/rare_conversions.h"
#include "program/working_set.h"

namespace bb {

namespace {

// The range of the fielding side's player at a position, at that position.
int RangeAt(Program& p, int side, int position) {
  // A side outside 1 to 2, or a position with no rostered player, gives range 0 instead of
  // indexing outside the tables. The position itself must be valid; the callers pass 2, 3 and 5.
  if (side < 1 || side > 2) return 0;
  const GameState& g = *p.game;
  int player = g.PlayerAtPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
  if (player < 1 || player > kRosterSize) return 0;
  return p.working->PositionRange[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)]
                                 [static_cast<std::size_t>(position)];
}

}  // namespace

void ResolveBuntAttempt(Program& p) {
  GameState& g = *p.game;
  BuntPlay b;
  b.PlayResult = g.PlayResult;
  b.BasesOccupied = g.BasesOccupied;
  b.Outs = g.Outs;
  b.Balls = g.Balls;
  b.Strikes = g.Strikes;
  b.BallsForWalk = g.BallsForWalk;
  b.StrikesForStrikeout = g.StrikesForStrikeout;
  b.PitchByPitch = g.PitchByPitchMode == 1;
  b.BuntCall = g.driver.BuntCall;
  b.SqueezeOn = g.driver.SqueezeOn;
  b.InfieldDefense = g.InfieldDefense;
  b.MatchupBatterYear = g.picker.MatchupBatterYear;
  // With no batter record, both ratings keep the defaults BuntPlay gives them.
  if (const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
    b.BuntSacRating = batter->BuntSacRating;
    b.BuntHitRating = batter->BuntHitRating;
  }
  if (const PlayerRecord* third = GamePlayer(p, g.BattingSide, g.Runners.RunnerOnBase(3)))
    b.ThirdRunnerSpeed = third->BaseRunningRating;
  b.CatcherRange = RangeAt(p, g.FieldingSide, 2);
  b.FirstBaseRange = RangeAt(p, g.FieldingSide, 3);
  b.ThirdBaseRange = RangeAt(p, g.FieldingSide, 5);
  ResolveBuntAttemptOn(p, b);
  g.PlayResult = b.PlayResult;
  g.pitchModel.BuntHitCall = b.BuntHitCall;
}

}  // namespace bb
