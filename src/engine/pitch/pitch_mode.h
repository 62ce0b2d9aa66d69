// Pitch-by-pitch or at-bat mode for the coming plate appearance.
#pragma once

namespace bb {

struct Program;

// Rebuilds BasesOccupied and, once per plate appearance, chooses pitch-by-pitch or
// at-bat mode for the batter coming up from the game preferences or, when the
// league's rule overrides them, the league's limits. A game played without display
// and the client of an internet game keep their mode.
void TogglePitchByPitchMode(Program& p);

// The limits of one set (the preferences or the league's): from which inning a
// plate appearance with the bases empty or with runners on is played pitch by pitch
// (0 never), and the largest margin at which it still is (0 any margin).
struct PitchModeLimits {
  int basesEmptyInning = 0;
  int runnersOnInning = 0;
  int scoreWithin = 0;
};
// 1 when a plate appearance in `inning` with `runnersOn` and the given run margin is
// played pitch by pitch under the limits.
int PitchModeUnderLimits(const PitchModeLimits& limits, bool runnersOn, int inning, int margin);

}  // namespace bb
