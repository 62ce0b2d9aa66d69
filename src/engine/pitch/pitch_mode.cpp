/*
 * Picks the mode from inning, baserunners and run margin, at most once until PitchModeSetForBatter
 * is cleared.
 */
#include "engine/pitch/pitch_mode.h"

#include <cstdlib>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"

namespace bb {

int PitchModeUnderLimits(const PitchModeLimits& limits, bool runnersOn, int inning, int margin) {
  int from = runnersOn ? limits.runnersOnInning : limits.basesEmptyInning;
  // The zero test comes first, since any inning would otherwise satisfy a limit of 0.
  if (from == 0 || inning < from) return 0;
  if (limits.scoreWithin != 0 && margin > limits.scoreWithin) return 0;
  return 1;
}

void TogglePitchByPitchMode(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  // Done before the early returns, so the bases are current even when the mode is kept.
  RebuildBasesOccupied(g);
  if (g.QuickPlayMode == 1 || IsYes(p.session.InternetClientFlag)) return;
  if (g.PitchModeSetForBatter == 1) return;
  g.PitchModeSetForBatter = 1;
  // Inning 0 would fall short of a limit of 1; the change stays in the game state.
  if (g.Inning == 0) g.Inning = 1;
  bool runnersOn = !g.BasesOccupied.Empty();
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  PitchModeLimits limits{o.PitchModeBasesEmptyInning, o.PitchModeRunnersOnInning, o.PitchModeScoreWithin};
  if (o.LeaguePitchModeRule) {
    // All three limits are replaced together, so a league 0 overrides a nonzero preference.
    limits = {o.LeaguePitchModeBasesEmptyInning, o.LeaguePitchModeRunnersOnInning, o.LeaguePitchModeScoreWithin};
  }
  g.PitchByPitchMode = PitchModeUnderLimits(limits, runnersOn, g.Inning, margin);
}

}  // namespace bb
