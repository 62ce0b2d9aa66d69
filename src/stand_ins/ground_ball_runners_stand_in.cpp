// Stand-in for the grounder plays with runners on first or second only, the
// double-play chance and the bang-bang play ruled safe, until the rest of the
// ground-ball subsystem is built: the batter is played at first as with the bases
// empty, the runners he forces move up one base, no double play is tried, and a
// close play ruled safe is an infield single that forces the runners along.
#include "program/program.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring.h"
#include "program/working_set.h"

namespace bb {
namespace {

bool Occupied(const GameState& g, int base) { return g.Runners.slot[static_cast<std::size_t>(base)].RunnerOnBase != 0; }

// The runners the batter forces move up one base; the one forced home waits at the
// plate. Returns the notation of the moves.
std::string ForceRunnersAlong(Program& p) {
  GameState& g = GameOf(p);
  bool first = Occupied(g, 1), second = first && Occupied(g, 2), third = second && Occupied(g, 3);
  std::string notation;
  if (third) AdvanceRunnerOneBase(p, 3);
  if (second) {
    AdvanceRunnerOneBase(p, 2);
    notation += ",23 ";
  }
  if (first) {
    AdvanceRunnerOneBase(p, 1);
    notation += ",12 ";
  }
  return notation;
}

void AppendMoves(Program& p, const std::string& notation) {
  for (std::size_t at = 0; at < notation.size(); at += 4) AppendBatterNotation(p, notation.substr(at, 4));
}

void ScoreRunnerAtPlate(Program& p) {
  GameState& g = GameOf(p);
  int who = g.Runners.slot[4].RunnerOnBase;
  if (who == 0 || who == g.BatterIndex) return;
  if (g.Outs < 3) {
    AppendBatterNotation(p, ",3H ");
    ScoreRunner(p, 4);
  } else {
    ClearRunnerSlot(p, 4);
  }
}

// After the case: the batter safe on a throwing error, and a runner who ran on contact.
void SettleAfterCase(Program& p) {
  GameState& g = GameOf(p);
  if (g.play.FieldingErrorFlag == "Y" && g.Outs < 3) {
    PutBatterOnFirst(p, false);
    AppendBatterNotation(p, ",B1 ");
    ChargeFieldingError(p);
  }
  int startedOnThird = g.RunnerAtPlayStart[3];
  if (g.Outs < 3 && g.play.RunnersGoOnContact == 1 && startedOnThird != 0 &&
      g.Runners.slot[3].RunnerOnBase == startedOnThird) {
    AdvanceRunnerOneBase(p, 3);
    ScoreRunnerAtPlate(p);
  }
}

}  // namespace

void ResolveGroundBallRunners(Program& p) {
  GameState& g = GameOf(p);
  if (g.play.DeflectedOffPitcher == "Y" && g.play.FieldingErrorFlag != "Y") CreditAssist(p, 1);
  const std::string& bases = g.BasesOccupied;
  if (bases.empty()) {
    ResolveGrounderBasesEmpty(p);
  } else if (bases == "3") {
    ResolveGrounderRunnerOnThird(p);
  } else if (bases == "23") {
    ResolveGrounderRunnersOnSecondAndThird(p);
  } else {
    std::string moves = ForceRunnersAlong(p);
    ResolveGrounderBasesEmpty(p);
    AppendMoves(p, moves);
    ScoreRunnerAtPlate(p);
  }
  SettleAfterCase(p);
}

void ComputeDoublePlayChance(Program& p) {
  p.working->RosterIndex = FielderIndexAt(p, GameOf(p).play.FielderPosition);
}

void ResolveBangBangSafe(Program& p) {
  GameState& g = GameOf(p);
  g.PlayResult = g.BuntOn == "Y" ? "S" : "BANGS";
  CreditGrounderBaseHit(p);
  AppendTextLine(p, "safe!");
  CurrentLineData(p).LineUmpireSound = 40;
  if (g.QuickPlayMode != 1) CueCrowdNoiseForLine(p);
  AppendMoves(p, ForceRunnersAlong(p));
  ScoreRunnerAtPlate(p);
  PutBatterOnFirst(p, true);
}

}  // namespace bb
