// The count and the pitch count of a plate appearance played in at-bat mode, and the
// game's running time.
#pragma once

namespace bb {

struct Program;

void SetCountAndPitchCount(Program& p);
void ComputeGameDuration(Program& p);

}  // namespace bb
