// Shared set-up of the lineup tests: the two fixture teams loaded and a game being
// set up between them, with nobody placed yet.
#pragma once

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/fixture_league.h"

namespace bb::test {

// Fixture roster places: 1..8 catcher to right field, 9 designated hitter,
// 10..13 bench, 14..18 starting pitchers, 19..25 relievers.
inline constexpr int kCatcherPlace = 1;
inline constexpr int kDesignatedHitterPlace = 9;
inline constexpr int kFirstBenchPlace = 10;
inline constexpr int kFirstStarterPlace = 14;
inline constexpr int kFirstRelieverPlace = 19;

inline void SetUpGame(Program& p, const std::string& dh = "N") {
  LoadFixtureTeams(p);
  GameState& g = *p.game;
  p.session.GameKind = "L";
  g.ScheduleMonth = 6;
  g.ScheduleDay = 15;
  InitGameSession(p);
  // The day limits a team load works out: ten days in a row, catchers without limit.
  for (int side = 1; side <= 2; ++side) {
    for (int r = 1; r <= kRosterPlaces; ++r) {
      p.working->ConsecutiveDaysLimit[side][r] = 10;
      p.working->CatchingStreakLimit[side][r] = 199;
    }
  }
  g.DhInUse = dh;
  g.SideUsesDh = {"", dh, dh};
  g.PitcherBattingSlot = {0, dh == "Y" ? 10 : 9, dh == "Y" ? 10 : 9};
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  p.session.GameInProgress = "Y";
  p.session.GameUnderway = "N";
}

inline PlayerRecord& Player(Program& p, int side, int r) { return p.working->PlayerTable[side][r]; }
// A real season changes only with a roster load, which the counter marks: what was
// kept of the old one in the game is worked out again.
inline void SetRealGamesAt(Program& p, int side, int r, int pos, int games) {
  Player(p, side, r).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition =
      static_cast<std::uint8_t>(games);
  ++p.working->RosterLoads;
}

// Every position 1..9 (and 10 with a designated hitter) and every batting place 1..9
// holds a player, nobody twice, and each place's position holds its player.
inline void ExpectCompleteLineup(Program& p, int side, bool dh) {
  const GameState& g = *p.game;
  std::set<int> fielders, batters;
  int last = dh ? 10 : 9;
  for (int pos = 1; pos <= last; ++pos) {
    int who = g.PlayerAtPosition[side][pos];
    EXPECT_GT(who, 0) << "side " << side << " position " << pos;
    EXPECT_TRUE(fielders.insert(who).second) << "side " << side << " player " << who << " at two positions";
  }
  for (int place = 1; place <= 9; ++place) {
    int who = g.BattingOrder[side][place];
    int pos = g.BattingOrderPosition[side][place];
    EXPECT_GT(who, 0) << "side " << side << " place " << place;
    EXPECT_TRUE(batters.insert(who).second) << "side " << side << " player " << who << " bats twice";
    ASSERT_GE(pos, 1) << "side " << side << " place " << place;
    ASSERT_LE(pos, 10) << "side " << side << " place " << place;
    EXPECT_EQ(g.PlayerAtPosition[side][pos], who) << "side " << side << " place " << place;
  }
}

}  // namespace bb::test
