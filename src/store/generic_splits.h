// Generic left/right splits for players whose season data has only one combined line.
#pragma once

namespace bb {

struct Program;

// For every team in use, rebuilds each player's real lines against left- and
// right-handed opponents from his combined lines.
void ToolSumLeagueSplits(Program& p);

}  // namespace bb
