// Whole seeded games between the fixture teams played headless, with and without the
// designated hitter: pinch hitters bat for pitchers and, late, for weak batters, and
// the fielding side takes the field complete at every half-inning.
#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

struct PinchHitTally {
  int games = 0;
  int pinchHitters = 0;
  int forPitchers = 0;
  int lateForBatters = 0;  // from the 7th inning on, for a batter outside the pitcher's place
};

// The fielding side as it takes the field for a half-inning: nine fielders, nobody
// twice, each batting place's position holding its batter.
void ExpectFieldingLineupComplete(const GameState& g, std::uint64_t seed) {
  const int side = g.FieldingSide;
  std::set<int> fielders;
  for (int pos = 1; pos <= 9; ++pos) {
    const int who = g.PlayerAtPosition[side][pos];
    EXPECT_GT(who, 0) << "seed " << seed << " inning " << g.Inning << " position " << pos;
    EXPECT_TRUE(fielders.insert(who).second) << "seed " << seed << " inning " << g.Inning << " player " << who;
  }
  for (int place = 1; place <= 9; ++place) {
    const int who = g.BattingOrder[side][place];
    const int pos = g.BattingOrderPosition[side][place];
    EXPECT_GT(who, 0) << "seed " << seed << " inning " << g.Inning << " place " << place;
    EXPECT_GE(pos, 1) << "seed " << seed << " inning " << g.Inning << " place " << place;
    EXPECT_LE(pos, 10) << "seed " << seed << " inning " << g.Inning << " place " << place;
    if (pos >= 1 && pos <= 10) {
      EXPECT_EQ(g.PlayerAtPosition[side][pos], who) << "seed " << seed << " inning " << g.Inning << " place " << place;
    }
  }
}

PinchHitTally PlayGames(bool designatedHitter) {
  PinchHitTally tally;
  for (std::uint64_t seed : {5u, 13u, 21u, 29u, 37u, 45u, 53u, 61u}) {
    test::TestProgram t(seed);
    Program& p = t.p();
    test::LoadFixtureTeams(p);
    p.rules->LeagueRules.UseDhLeague1 = designatedHitter ? 1 : 0;
    StartHeadlessGame(p);
    GameState& g = *p.game;
    EXPECT_EQ(g.DhInUse, designatedHitter ? "Y" : "N");
    int plays = 0, lastHalf = -1, logSeen = g.PlayLogCount;
    while (p.session.GameOver != "Y" && plays < 5000) {
      const int half = g.FieldingSide * 100 + g.Inning;
      if (half != lastHalf) {
        ExpectFieldingLineupComplete(g, seed);
        lastHalf = half;
      }
      PlayNextPlay(p);
      ++plays;
      for (; logSeen < g.PlayLogCount; ++logSeen) {
        const std::string& text = g.PlayLogTable[static_cast<std::size_t>(logSeen + 1)].LogText;
        if (text.size() < 8 || text.compare(text.size() - 7, 7, "batting") != 0) continue;
        // The pinch hitter stands in the place due up; the place's position when the
        // half-inning began tells whom he hit for.
        const int side = g.BattingSide;
        const int place = g.CurrentBattingPlace[side];
        ++tally.pinchHitters;
        if (g.picker.HalfInningStartPositions[side][static_cast<std::size_t>(place)] == 1) ++tally.forPitchers;
        else if (g.Inning >= 7) ++tally.lateForBatters;
      }
    }
    EXPECT_EQ(p.session.GameOver, "Y") << "seed " << seed;
    ++tally.games;
  }
  std::printf("[ pinch ] %s: %d games, %.2f pinch hitters per game (%d for pitchers, %d late for batters)\n",
              designatedHitter ? "designated hitter" : "pitchers bat", tally.games,
              static_cast<double>(tally.pinchHitters) / tally.games, tally.forPitchers, tally.lateForBatters);
  return tally;
}

TEST(PinchHitGames, PitchersAreHitForWithoutTheDesignatedHitter) {
  PinchHitTally t = PlayGames(false);
  EXPECT_GT(t.forPitchers, 0);
  EXPECT_GT(t.pinchHitters, 0);
  EXPECT_LT(t.pinchHitters, t.games * 8);
}

TEST(PinchHitGames, WeakBattersAreHitForLateWithTheDesignatedHitter) {
  PinchHitTally t = PlayGames(true);
  EXPECT_EQ(t.forPitchers, 0);
  EXPECT_GT(t.lateForBatters, 0);
  EXPECT_LT(t.pinchHitters, t.games * 8);
}

}  // namespace
}  // namespace bb
