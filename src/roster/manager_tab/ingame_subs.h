// The substitutions made from the roster window's player menu during a game ("Pinch
// Hit" for the side at bat, "Pitch" for the side in the field) and "Quit Game",
// which abandons the game in progress without a result. The window passes the side
// it shows and the player picked in its grid.
#pragma once

#include <string>

#include "roster/manager_tab/card_rules.h"

namespace bb {

struct Program;

// "Pinch Hit": `player` bats for the side's batter due up.
CardChange PinchHitFromRoster(Program& p, int side, int player);
// "Pitch": `player` relieves the side's pitcher (the relief and double-switch
// dialogs through the manager port).
CardChange PitchFromRoster(Program& p, int side, int player);

struct QuitGameResult {
  bool quit = false;
  std::string scheduleFault;  // the schedule file that could not be written (empty: none)
};
// "Quit Game": asked first; then the day's selected games go back to unplayed (the
// schedule is written) and the game is closed with no result. The window then hides
// itself and the game window.
QuitGameResult QuitGameFromRoster(Program& p);

}  // namespace bb
