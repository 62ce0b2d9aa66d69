// The league's current injuries: every injured (not suspended) player of the teams
// in use, with his main position, team, return date and injury.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// The report's lines, title first. Each team's record and its players' records are
// read straight from the league files: no working slot is loaded or changed.
std::vector<std::string> InjuryReport(Program& p);

}  // namespace bb
