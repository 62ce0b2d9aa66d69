// The starts-by-position reports of the team shown: the replay games each player
// started at every position, and the starts the stored daily lineups schedule.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// "Replay Starts By Position": positions 1..10 (10 the designated hitter's), each
// with its starters from most starts down. Players of the team and its farm team
// (the team's number + 100) are listed.
std::vector<std::string> ReplayStartsLines(const Program& p);
void ShowReplayStarts(Program& p);  // kind "LEAGUE"

// "View Starts By Position": the scheduled daily starts by position, then by player.
std::vector<std::string> ScheduledStartsLines(const Program& p);
void ShowScheduledStarts(Program& p);  // kind "DATA"

}  // namespace bb
