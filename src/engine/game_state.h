// The state of the game being played.
#pragma once

#include "engine/pitch_model_state.h"

namespace bb {

struct GameState {
  // ---- The pitch-by-pitch model: pitch data from team load, the pitch's chances.
  PitchModelState pitchModel;
};

}  // namespace bb
