// The game preferences other areas read while a game is played.
#pragma once

namespace bb {

struct Program;

// "Limit Video Extras (foul balls, mound trips, fights, etc.)".
bool LimitVideoExtrasOn(Program& p);

}  // namespace bb
