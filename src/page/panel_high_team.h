// The "High - Team" panel of the opening page: the season's most remarkable single
// games by team (most runs, hits, home runs and errors by one team and by both, the
// lowest-scoring games, the longest games), each row a link to its box score.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace bb {

class PanelFrame;
struct GameResultRecord;

// One row of a list: the played-games record number, the side (1 visitor, 2 home;
// 0 for a row about both teams) and the value listed.
struct HighTeamEntry {
  int record = 0;
  int side = 0;
  int value = 0;
  friend bool operator==(const HighTeamEntry&, const HighTeamEntry&) = default;
};

// The eleven lists, in the panel's order.
enum class HighTeamList : int {
  RunsOne, HitsOne, HomeRunsOne, ErrorsOne,
  RunsBoth, HitsBoth, HomeRunsBoth, ErrorsBoth,
  LowRuns, LowHits, LongGames,
};
inline constexpr int kHighTeamListCount = 11;

// The entries of one list over records 1..count of `games`: values inside the
// list's range only, by value (highest first; lowest first in the two low lists),
// then the newest record, then the visitor before the home side; at most the
// list's length. `shown` (elements for leagues 1 and 2) says which teams count: a
// one-team row needs its own team shown, a both-teams row either team.
std::vector<HighTeamEntry> HighTeamEntries(HighTeamList list, const std::vector<GameResultRecord>& games, int count,
                                           const std::array<int, 2>& shown);

}  // namespace bb
