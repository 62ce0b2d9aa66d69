// Whole seeded games between the fixture teams played headless: the relief
// decisions keep a pitcher on the mound at every pitch, starters leave by pitch
// count and runs, and the bullpens are used in plausible amounts.
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/driver/play_driver.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// A starter's figures as they stand after the last play, not copied at the moment he left the
// mound.
struct StarterExit {
  int outs = 0;
  int pitches = 0;
  int earnedRuns = 0;
  int estimate = 0;
};

// Eight seeds with two sides each give sixteen starts. The closing checks are wide bounds on
// totals, so other draws may shift the figures without a failure.
TEST(ReliefGames, SeededGamesNeverPitchFromAnEmptyMound) {
  int games = 0, starts = 0, relievers = 0, starterOuts = 0;
  int leftTired = 0, leftHit = 0;
  for (std::uint64_t seed : {3u, 11u, 19u, 27u, 35u, 43u, 51u, 59u}) {
    test::TestProgram t(seed);
    Program& p = t.p();
    test::LoadFixtureTeams(p);
    StartHeadlessGame(p);
    GameState& g = *p.game;
    int plays = 0;
    // The cap turns a game that never ends into a failed GameOver check below instead of a hang.
    while (p.session.GameOver != "Y" && plays < 5000) {
      PlayNextPlay(p);
      ++plays;
      ASSERT_GT(g.PlayStartPitcher, 0) << "seed " << seed << " play " << plays;
    }
    ASSERT_EQ(p.session.GameOver, "Y") << "seed " << seed;
    ++games;
    for (int side = 1; side <= 2; ++side) {
      const int used = g.PitchersUsedCount[side];
      ASSERT_GE(used, 1);
      // Place 1 of the used list is the starter, so a side that used four pitchers adds three
      // relievers.
      relievers += used - 1;
      ++starts;
      const int starter = g.PitchersUsedList[side][1];
      const PlayerRecord& r = p.working->PlayerTable[side][starter];
      StarterExit e{r.PitchingTotals[kGameKind - 1].OutsPitched, g.GamePitchCount[side][starter],
                    r.PitchingTotals[kGameKind - 1].EarnedRuns, p.working->EstimatedPitchCount[side][starter]};
      starterOuts += e.outs;
      if (used > 1) {
        // With an estimate of 95, a starter at 80 pitches or more counts as tired, even if he also
        // gave up three earned runs. A starter who was never relieved is in neither group.
        if (e.pitches >= e.estimate - 15) ++leftTired;
        else if (e.earnedRuns >= 3) ++leftHit;
      }
    }
  }
  // 288 outs over 16 starts would be 96 innings, or 6.00 a start.
  const double starterInnings = starterOuts / 3.0 / starts;
  const double relieversPerGame = static_cast<double>(relievers) / games;
  std::printf("[ relief ] %d games: starter innings per start %.2f, relievers per game %.2f, "
              "starters out tired %d, out after 3+ earned runs %d\n",
              games, starterInnings, relieversPerGame, leftTired, leftHit);
  EXPECT_GT(relievers, 0);
  EXPECT_GT(leftTired + leftHit, 0);
  EXPECT_GE(starterInnings, 3.0);
  EXPECT_LE(starterInnings, 9.0);
}

}  // namespace
}  // namespace bb
