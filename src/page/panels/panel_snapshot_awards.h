// The award races under the "Snapshot" panel's team lists: the all-star team of the
// vote over the shown leagues, the vote's most valuable player and best pitcher, and
// the manager whose team's record beats its runs the most.
#pragma once

#include <vector>

namespace bb {

class PanelFrame;
struct Program;

// A team's standing in the manager-of-the-year race.
struct ManagerRaceEntry {
  int team = 0;
  double pct = 0;   // wins / decisions
  double luck = 0;  // half of how far pct beats the runs' expectation
  double key = 0;   // (pct + luck) x 1000 + wins
};

// Every team in use (1..80, then 201..240) ordered by key, highest first; equal keys
// keep team-number order. Teams of a league `shown` does not hold (elements for
// leagues 1 and 2), and teams without a decision, keep pct, luck and key 0.
std::vector<ManagerRaceEntry> ManagerOfTheYearRace(const Program& p, const int (&shown)[2]);

// The block, from the frame's last label on, in the panel's third column: "All-Stars"
// with one row per position voted, "MVP", "Cy Young" and "Manager Of The Year" in
// one frame. With real statistics (`statSet` 1) only "All-Stars" and " No Games
// Played". `teamsListed` is the count the "Team Fielding" list ended with: when it is
// exactly 1 and the leaders are highlighted, the award rows take their teams' colours.
// Writes the vote's report into the league's report file.
void DisplaySnapshotAwards(PanelFrame& f, int statSet, int teamsListed);

}  // namespace bb
