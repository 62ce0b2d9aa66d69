// "Old Daily Lineups": every team's daily lineup calendar of an older season filled
// from a text file of game-by-game starting lineups ("LUF-<year>.txt"), matching each
// loosely written name to a roster player through ever looser tests, and the league
// switched to daily lineups and transaction dates. Its progress stays in its button's
// caption.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

inline constexpr const char* kOldLineupsButton = "LineupTextCommand";

// The league (1 or 2) a team name of the file belongs to after its league mark is
// cut and a club code is written out; 0 when no list holds it. `name` becomes the
// name the team is found by.
int OldLineupLeague(std::string& name);

struct OldLineupsResult {
  bool done = false;
  int games = 0;
  int scheduleCount = 0;
};
OldLineupsResult ImportOldDailyLineups(Program& p, const std::filesystem::path& folder);
// The button, on the old lineups folder of the tool setting; its closing message.
void RunOldDailyLineups(Program& p);

}  // namespace bb
