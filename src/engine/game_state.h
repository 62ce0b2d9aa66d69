// The state of the game being played.
#pragma once

namespace bb {

struct GameState {
};

}  // namespace bb
