// What a resumed game hands to the windows: the game preferences to confirm and
// the game screen to open.
#pragma once

#include <functional>

namespace bb {

struct Program;

// The windows a resumed game opens. The application fills them when the person
// resumes a game; headless (tests, tools) they stay empty and nothing is shown.
struct ResumeWindows {
  std::function<void()> confirmPreferences;  // the game preferences, modal
  std::function<void()> showGameScreen;      // the game screen, not modal
};

// Shows the game preferences for the resumed game (modal).
void ConfirmResumedGamePreferences(Program& p);
// Readies the park and the play box of the resumed game and opens the game screen
// on it.
void ShowResumedGameScreen(Program& p);

}  // namespace bb
