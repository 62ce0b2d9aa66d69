// The kinds of the combined team report that other report screens write: the
// fielding report and the two real-versus-replay comparisons, each for the team
// shown (slot 1, CurrentTeam) and the statistics set of the window, as the lines
// the run appends to its report file.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct TeamReportsState;

std::vector<std::string> DisplayFielding(Program& p, TeamReportsState& s);
std::vector<std::string> DisplayBattingRealVsComp(Program& p, TeamReportsState& s);
std::vector<std::string> DisplayPitchingRealVsComp(Program& p, TeamReportsState& s);

}  // namespace bb
