/*
 * Reads the score, the bases and a fielder's arm for the outfield plays without changing the game;
 * AddShownLine alone acts, by writing a line and showing it. A base slot of 0 means nobody is
 * there. The plays ask GameEnded between runs, so they can stop once the game is decided.
 */
#include "engine/runners/outfield/outfield_tools.h"

#include <cstdlib>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {


void AddShownLine(Program& p, const std::string& text) {
  AppendTextLine(p, text);
  ShowPlayByPlayLine(p);
}

bool GameEnded(Program& p) { return IsYes(p.session.GameOver); }

int OutfieldArmAt(Program& p, int position) {
  const PlayerRecord* fielder = FielderAt(p, position);
  return fielder != nullptr ? fielder->OutfieldArm : 0;
}

int BattingLead(const GameState& g) { return g.RunsBySide[At(g.BattingSide)] - g.RunsBySide[At(g.FieldingSide)]; }

bool HomeBatsTiedLate(const GameState& g) {
  return g.BattingSide == 2 && g.Inning >= g.RegulationInnings && BattingLead(g) == 0;
}

int RunnersOn(const GameState& g) {
  int n = 0;
  for (int base = 1; base <= 3; ++base) n += g.Runners.RunnerOnBase(base) != 0 ? 1 : 0;
  return n;
}

// A base left empty since the start also counts as changed.
bool RunnerMovedUpTo(const GameState& g, int base) {
  return g.Runners.RunnerOnBase(base) != g.RunnerAtPlayStart[At(base)];
}

}  // namespace bb
