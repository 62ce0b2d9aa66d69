// The crowd heard through a game on the screen: a crowd loop on two media players
// that take turns and cross-fade, its loudness following the score and the inning,
// a stadium vendor now and then, the home crowd while the home team bats, and very
// rarely a public-address page. One tick every five seconds; nothing here waits.
#pragma once

#include <array>
#include <string>

namespace bb {

struct Program;
class MediaPort;
class RandomSource;

// The timer's own state; the crowd background's files, the rally count and the
// effects' volume factor are the game's sound state (GameSoundState), which the
// sound routines share.
struct CrowdAmbienceState {
  double AmbienceLevel = 0.7;
  int ActiveAmbiencePlayer = 0;
  int NextAmbiencePlayer = 1;
  // Ticks since the last vendor; a new game starts it high so that the first may
  // come early.
  int VendorTicks = 9999;
  std::string VendorSoundFile;
  bool TimerRunning = true;  // the tick stops the timer at the end of the game
};

// Whether the window is on view, for the first step.
struct CrowdTickContext {
  bool windowShown = true;
};

// The crowd loop's loudness share for the score and the inning.
double CrowdLoudness(int inning, int regulationInnings, int visitorRuns, int homeRuns, int battingSide);

// One tick of the ambience timer. Draws come from `rng` (the presentation's own).
void CrowdAmbienceTick(Program& p, MediaPort& media, CrowdAmbienceState& s, RandomSource& rng, const CrowdTickContext& at);

}  // namespace bb
