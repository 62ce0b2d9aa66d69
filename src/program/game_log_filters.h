// The minimums of the "Game Log Search Filter" window: what the person last typed
// there, read by the player card's game logs whether or not the window is shown
// (0 = no minimum; a field that does not read as a number counts as 0).
#pragma once

namespace bb {

struct GameLogFilters {
  int AB = 0, R = 0, H = 0, RBI = 0, W = 0, K = 0, D = 0, T = 0, HR = 0, SB = 0;
  double IP = 0;  // innings as x.y
  int PitchH = 0, PitchR = 0, PitchER = 0, PitchW = 0, PitchK = 0;
};

}  // namespace bb
