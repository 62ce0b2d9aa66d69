#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Seeded headless games between the fixture teams play to the end with the singles,
// fly outs, line outs and pop outs at their handlers: every hit in the line score is
// a batter's hit, every out a pitcher's out.
class HitGames : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(HitGames, PlayToTheEndWithHitsAndOutsAccountedFor) {
  test::TestProgram t(GetParam());
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  std::map<std::string, int> results;
  int plays = 0;
  while (p.session.GameOver != "Y" && plays < 5000) {
    PlayNextPlay(p);
    ++plays;
    ++results[g.PlayResult];
  }
  ASSERT_EQ(p.session.GameOver, "Y");
  EXPECT_GT(results["S"] + results["FO"] + results["LO"] + results["PO"], 0);
  for (int side = 1; side <= 2; ++side) {
    int hits = 0, outs = 0;
    for (int idx = 1; idx <= kRosterSize; ++idx) {
      const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(idx)];
      for (int split = 1; split <= 2; ++split) hits += BlockLine(r.SplitBattingLines, split, kGameKind).BaseHits;
      outs += r.PitchingTotals[kGameKind - 1].OutsPitched;
    }
    EXPECT_EQ(hits, g.HitsBySide[static_cast<std::size_t>(side)]) << "side " << side;
    // The side that batted last may have won before its third out.
    EXPECT_GE(outs, 3 * (g.Inning - 1)) << "side " << side;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HitGames, ::testing::Values(3u, 11u, 58u, 777u, 4242u, 90001u));

}  // namespace
}  // namespace bb
