// What the engine shows of a game goes through this view. The default view does
// nothing, so whole games play headless; the game screen implements it.
#pragma once

#include <string>

namespace bb {

class GameView {
 public:
  virtual ~GameView() = default;
  // The view is shown (a game screen is up); headless play has no screen.
  virtual bool Shown() const { return false; }
};

}  // namespace bb
