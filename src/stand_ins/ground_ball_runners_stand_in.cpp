// Stand-in for the bang-bang play ruled safe until it is built: an infield single
// that forces the runners along.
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

}  // namespace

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
