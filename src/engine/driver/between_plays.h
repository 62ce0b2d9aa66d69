// Between plays, while the game goes on: the computer manager's substitutions
// (injured runners, lineup holes, the mound, pinch hitters in an instant game, late
// pinch runners and defensive replacements), the bullpen, the save situation, the
// autosave and the defensive alignment.
#pragma once

#include <string>

namespace bb {

struct Program;

// Runs the stage. An instant game's pinch hitter ends it early: the next play then
// starts with the change made.
void PrepareNextPlay(Program& p);

// The leading side's pitcher in line for a save, and his save-situation mark.
void CheckSaveSituation(Program& p);

// The name the game in progress is saved under ("Jun-20 Boston at Chicago-7th.hal"
// at the start of the top of an inning, "... Current Play.hal" otherwise).
std::string AutosaveName(Program& p);

// The late pinch runner a computer offence may send for its runner on first (or on
// second) in a close late game; true when one was sent.
bool SendLatePinchRunner(Program& p);

// Timing of a manager tendency read as an inning gate: 0 never, 1 from the last
// regulation inning on, 2..7 from inning RegulationInnings - (value - 1) on, above 7
// any inning.
bool TendencyTimingHasCome(int tendency, int inning, int regulationInnings);

}  // namespace bb
