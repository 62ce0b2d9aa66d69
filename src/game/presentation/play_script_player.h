// Plays a shown play's script on the game screen's display list, one timed step at
// a time: the window calls PlayScriptSteps on its timer and waits the answer.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/session/presentation_state.h"

namespace bb {

class GameScreenModel;

struct ScriptPlayer {
  PlayScript script;
  std::size_t next = 0;
  int blinkPhase = 0;  // 0: not blinking; 1..6 the hidden and shown halves of a blink
  int frame = 0;       // the frames of the current Animate step drawn so far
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
