/*
 * Checks that the league averages are summed per league, with a player's team number deciding
 * which league he counts for. One helper builds a player from a batting line and pitching totals,
 * and the test compares the averages with figures worked by hand.
 */
#include "store/league/league_replay_averages.h"

#include <gtest/gtest.h>

#include "records/player/player_record.h"

namespace bb {
namespace {

PlayerRecord Player(int team, int atBats, int hits, int homeRuns, int wins, int earnedRuns, int outs) {
  PlayerRecord r;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  StatLine& l = BlockLine(r.SplitBattingLines, 2, kReplayKind);
  l.AtBats = static_cast<std::int16_t>(atBats);
  l.BaseHits = static_cast<std::int16_t>(hits);
  l.HomeRuns = static_cast<std::uint8_t>(homeRuns);
  l.BasesOnBalls = 10;
  r.PitchingTotals[kReplayKind - 1].Wins = static_cast<std::uint8_t>(wins);
  r.PitchingTotals[kReplayKind - 1].EarnedRuns = static_cast<std::int16_t>(earnedRuns);
  r.PitchingTotals[kReplayKind - 1].OutsPitched = static_cast<std::int16_t>(outs);
  return r;
}

TEST(LeagueReplayAverages, EachLeagueOverItsOwnPlayers) {
  const std::vector<PlayerRecord> players{
      PlayerRecord{},
      Player(3, 100, 30, 5, 0, 0, 0),      // league 1
      Player(215, 100, 20, 0, 6, 20, 180),  // league 1
      Player(50, 200, 50, 0, 0, 10, 90),   // league 2, no wins: no batting averages
      Player(99, 500, 500, 0, 9, 0, 0),    // no league
  };
  // League 1 adds up to 50 hits, 200 at-bats, 20 walks and 5 homers, so on-base is (50 + 20) /
  // (200 + 20) and slugging is (50 + 3 * 5) / 200. Its earned run average is 20 * 27 / 180.
  const LeagueReplayAverages a = ComputeLeagueReplayAverages(players);
  EXPECT_DOUBLE_EQ(a.LeagueReplayAvg[1], 0.25);
  EXPECT_DOUBLE_EQ(a.LeagueReplayObp[1], 70.0 / 220);
  EXPECT_DOUBLE_EQ(a.LeagueReplaySlg[1], 65.0 / 200);
  EXPECT_DOUBLE_EQ(a.LeagueReplayEra[1], 3.0);
  EXPECT_EQ(a.LeagueReplayAvg[2], 0);
  EXPECT_DOUBLE_EQ(a.LeagueReplayEra[2], 3.0);
}

}  // namespace
}  // namespace bb
