// Plays a shown play's script on the game screen's display list, one timed step at
// a time: the window calls PlayScriptSteps on its timer and waits the answer.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/session/presentation_state.h"

namespace bb {

class GameScreenModel;

// What a `Marker` step puts up, by its code: the ball marker of its `text`; the
// play's milestone marker (worked out when the script reaches it); the milestone
// banner and the post-play card that marker built, shown and hidden at their times
// (a card shown with `number` 1 is pinned by its "X").
enum MarkerStepCode : int {
  kBallMarker = 0,
  kMilestoneMarker = 1,
  kBannerShow = 2,
  kBannerHide = 3,
  kCardShow = 4,
  kCardHide = 5,
};

struct ScriptPlayer {
  PlayScript script;
  std::size_t next = 0;
  int blinkPhase = 0;  // 0: not blinking; 1..6 the hidden and shown halves of a blink
  // The steps that read the program (the ball marker, the milestone marker): the
  // hook carries them out and answers the milliseconds to wait (0 for none); it may
  // insert further steps at `next`. Without a hook a marker shows its word.
  std::function<int(const ScriptStep&)> programStep;
  // The home-run banner's step: the owner of the banner's clock starts it. Without
  // a hook the banner is shown once and stays up.
  std::function<void(const ScriptStep&)> bannerStep;
  // 1 once the play's ball marker is placed: later markers of the play do nothing.
  int markerPlaced = 0;
  int frame = 0;       // the frames of the current Animate step drawn so far
  // The video replay of the last play: its frames also show and hide the sprites'
  // parts as they were recorded.
  bool replay = false;
  // The pointer is the hourglass while a post-play card waits out its close delay.
  bool busyPointer = false;
  bool Done() const { return next >= script.steps.size(); }
};

// One step's effect on the display list (rows, list, icons, markers, lamps, banner).
// Sounds, speech, animations, notices and the spectator pause change nothing here.
void ApplyScriptStep(GameScreenModel& m, const ScriptStep& step);
// Applies the steps from the player's place up to the next timed one; `media` gets
// each sound, speech, animation, notice and spectator-pause step. An animation with
// frames draws one frame a call and waits the frame's delay. Returns the
// milliseconds to wait before the next call, or -1 once the script is played.
int PlayScriptSteps(GameScreenModel& m, ScriptPlayer& player, const std::function<void(const ScriptStep&)>& media = {});

}  // namespace bb
