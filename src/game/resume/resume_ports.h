// What a resumed game hands to the windows: the game preferences to confirm and
// the game screen to open.
#pragma once

namespace bb {

struct Program;

// Shows the game preferences for the resumed game (modal).
void ConfirmResumedGamePreferences(Program& p);
// Opens the game screen on the resumed game: caption, park layout and photo,
// the play box, its play-by-play list refilled from the film pages in memory.
void ShowResumedGameScreen(Program& p);

}  // namespace bb
