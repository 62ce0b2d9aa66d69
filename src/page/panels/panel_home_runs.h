// The home-run panel: the home-run leaders; the teams' home runs, the parks' home
// runs and the players' grand slams; the teams' home runs allowed, the pitchers'
// and the teams' grand slams.
#pragma once

#include <vector>

namespace bb {

class PanelFrame;
struct Program;

// The teams a team list shows, in order: each team 1..80, then 201..240, of a shown
// league whose figure is 1..`highest`, by figure descending and, where figures are
// equal, by that team order; at most `rows`.
std::vector<int> RankedTeams(const Program& p, const std::vector<long long>& figureByTeam, long long highest, int rows);

// By team number: the home runs hit in the league's own home games by and against
// the present players of each team of a shown league.
std::vector<long long> ParkHomeRunTotals(const Program& p);

void DisplaySnapShotHomeRuns(PanelFrame& frame);

}  // namespace bb
