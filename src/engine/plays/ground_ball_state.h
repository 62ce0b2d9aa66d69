// The state of a ground ball, bunt or infield play being resolved, beside the
// engine's own per-play flags: who takes the throw, which throw and out wordings
// have been given, the error being drawn, and the names and texts the wordings
// share. Everything in GrounderPlayFlags lives for one play (it is part of the
// per-play flags, so the play-state reset clears it); GrounderGameCounters lives
// as long as the program.
#pragma once

#include <array>
#include <string>

#include "program/game_codes.h"

namespace bb {

struct GrounderPlayFlags {
  // The fielder charged if the grounder becomes a throwing error.
  int ErrorFielderPosition = 0;
  int ErrorFielderIndex = 0;
  // Which throw and out wordings have been given.
  int ThrowWordingDone = 0;
  int ThrowToFirstWorded = 0;
  int ThrowAcrossWorded = 0;
  std::string ThrowKind = "NORMAL";  // "NORMAL", "LOW", "WIDE", "HIGH"
  // The receiver at first: pulled off the bag, left it, or the first baseman racing
  // the batter to it.
  int PulledOffBag = 0;
  int LeftTheBag = 0;
  int RaceToBag = 0;
  // State of the force, double-play and runner-on-second resolutions.
  int ForcePlayErrorCounts = 0;
  int ThirdRunnerHeldOnForce = 0;
  int SlideTakeoutRemark = 0;
  int RunnerOnSecondStep = 0;  // the lone runner on second was looked back and holds
  // Lines told on a force or double play, the relay, and the slide at second.
  int OnlyPlayToFirstTold = 0;
  int FirstToSecondDoublePlay = 0;
  int DoublePlayCompleted = 0;
  int SlideEjectionFlag = 0;
  // A grounder with a lone runner on second: 0 no throw to third, 1 the runner
  // thrown out there, 2 the throw too late.
  int ThrowToThirdOutcome = 0;
  // The defence's choice on a runner from third who broke for home.
  Flag ThrowHomeChosen = "N";
  int ThrowHomeDeclined = 0;
  // A misplayed grounder: the throw into the outfield on a force try.
  int WildThrowErrorFlag = 0;
  // The first fielder and zone of a ball that got past him with the bases empty.
  int WackyFielderPosition = 0, WackyBallLocation = 0;
  std::array<int, 10> DoublePlayFielders{};
  // Texts the wordings share.
  std::string FielderWord;  // "the pitcher", "first", ... "right field"
  std::string RunnerName;
  std::string ThrowBaseText;  // "1st", "2nd", "3rd", "home"
  std::string BaseCoachPromptText;
  std::string BallMarkerText;
  // Rundowns and balls that hit a runner.
  int RundownBase = 0;
  int HitRunnerBase = 0;
  // Runner advancement holds it at 1 while it tells the throw home on a grounder
  // with the bases loaded.
  int LoadedForceAtPlate = 0;
  friend bool operator==(const GrounderPlayFlags&, const GrounderPlayFlags&) = default;
};

struct GrounderGameCounters {
  // Throwing and dropped-throw errors charged since the program started, in all and
  // by position 1..9 (a developer's statistics report reads them).
  int ErrorTally = 0;
  std::array<int, 10> ErrorTallyByPosition{};
  friend bool operator==(const GrounderGameCounters&, const GrounderGameCounters&) = default;
};

}  // namespace bb
