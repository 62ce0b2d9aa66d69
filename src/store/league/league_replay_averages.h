// The league's own averages of its replay season, by league 1..2: batting, on-base
// and slugging averages over the replay batting lines of the league's players, and
// the earned run average over their replay pitching. The opening page works them out
// each time its data is prepared; the player card's plus-ratings read them.
#pragma once

#include <array>
#include <vector>

namespace bb {

struct PlayerRecord;

struct LeagueReplayAverages {
  // Index 1 and 2 the leagues (0 unused); 0 where the league has no figures.
  std::array<double, 3> LeagueReplayAvg{}, LeagueReplayObp{}, LeagueReplaySlg{}, LeagueReplayEra{};
};

// Over the league's players (by record number, element 0 unused), each counted in the
// league of his team (1..40 and 201..220 league 1, 41..80 and 221..240 league 2).
// The batting averages are set only for a league whose summed replay at-bats and
// summed replay wins are above 0.
LeagueReplayAverages ComputeLeagueReplayAverages(const std::vector<PlayerRecord>& players);

}  // namespace bb
