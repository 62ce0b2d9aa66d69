// What the game window's commands remember between two of them: the play-call
// box's once-per-call and once-per-game marks, the undo's flags, the plate-music
// clock and the kind of game being played. The window holds one for the game on it
// (tests make their own) and starts it afresh with each game. The sides handed to
// the computer for one call and whether a zoom is playing innings are the game's
// own (GameState::ComputerTakeover and ZoomStopped), since the driver reads them.
#pragma once

#include <string>

namespace bb {

struct GameControlState {
  int QuickCallMade = 0;                  // a person handed this play over (quick or computer call)
  int PitcherBatsWarned = 0;              // the warning was given for the call now due
  int ShortRestQuestionAsked = 0;         // the game's first call passed the short-rest question
  int UndoReloadActive = 0;               // 1 while the last play is taken back
  int ScreenRefreshSuppressed = 0;
  int CrossLeagueExhibition = 0;          // exhibition between teams of two league folders
  std::string GameAbandoned = "N";        // the person ended the game from its window
};

// A new game on the window: the marks of the last one are forgotten (the kind of
// game is set by whoever starts it).
inline void NewGameControl(GameControlState& c) {
  const int cross = c.CrossLeagueExhibition;
  c = GameControlState{};
  c.CrossLeagueExhibition = cross;
}

}  // namespace bb
