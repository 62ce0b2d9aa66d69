#include <gtest/gtest.h>

#include <map>
#include <set>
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

// Forced results for some plays: grounders, misplayed grounders, bang-bang plays,
// and the wacky play when the bases are empty.
void ForceSome(GameState& g, int play, bool forcing) {
  g.ForcedResult = ForcedResultEntry{};
  if (!forcing) return;
  std::string code;
  if (play % 3 == 0) code = "GB";
  if (play % 7 == 0) code = "GBE";
  if (play % 11 == 0) code = "BANG";
  if (play % 5 == 0 && g.BasesOccupied.Empty()) code = "WACKY-EMPTY-SORGB";
  if (code.empty()) return;
  g.ForcedResult.Armed = true;
  g.ForcedResult.ResultCode = code;
}

// No runner stands on two bases, and every runner is a player of the batting side.
void ExpectRunnersSound(const GameState& g, int play) {
  std::set<int> seen;
  for (int base = 1; base <= 3; ++base) {
    int who = g.Runners.RunnerOnBase(base);
    if (who == 0) continue;
    EXPECT_GE(who, 1) << "play " << play;
    EXPECT_LE(who, kRosterSize) << "play " << play;
    EXPECT_TRUE(seen.insert(who).second) << "play " << play << ": runner " << who << " on two bases";
  }
}

struct GameCase {
  std::uint64_t seed;
  bool forcing;
};

class GrounderGames : public ::testing::TestWithParam<GameCase> {};

// Seeded headless games between the fixture teams play to the end, with or without
// grounders, errors and wacky plays forced: every hit in the line score is a
// batter's, every error a fielder's, every run a runner's, every out a pitcher's.
TEST_P(GrounderGames, PlayToTheEndWithEverythingAccountedFor) {
  const GameCase& c = GetParam();
  test::TestProgram t(c.seed);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  std::map<std::string, int> results;
  int plays = 0;
  while (p.session.GameOver != "Y" && plays < 5000) {
    ForceSome(g, plays, c.forcing);
    PlayNextPlay(p);
    ++plays;
    ++results[g.PlayResult];
    ExpectRunnersSound(g, plays);
    if (HasFailure()) break;
  }
  ASSERT_EQ(p.session.GameOver, "Y");
  EXPECT_GT(results["GB"], 0);
  if (c.forcing) { EXPECT_GT(results["GBE"], 0); }
  for (int side = 1; side <= 2; ++side) {
    int hits = 0, outs = 0, runs = 0, errors = 0;
    for (int idx = 1; idx <= kRosterSize; ++idx) {
      const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(idx)];
      for (int split = 1; split <= 2; ++split) hits += BlockLine(r.SplitBattingLines, split, kGameKind).BaseHits;
      outs += r.PitchingTotals[kGameKind - 1].OutsPitched;
      runs += r.BattingExtrasByKind[kGameKind - 1].BatterRuns;
      for (int pos = 1; pos <= 9; ++pos) {
        errors += r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))].FieldingErrors;
      }
    }
    std::size_t s = static_cast<std::size_t>(side);
    EXPECT_EQ(hits, g.HitsBySide[s]) << "side " << side;
    EXPECT_EQ(runs, g.RunsBySide[s]) << "side " << side;
    EXPECT_EQ(errors, g.ErrorsBySide[s]) << "side " << side;
    // The side that batted last may have won before its third out.
    EXPECT_GE(outs, 3 * (g.Inning - 1)) << "side " << side;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GrounderGames,
                         ::testing::Values(GameCase{3, false}, GameCase{58, false}, GameCase{4242, false},
                                           GameCase{7, true}, GameCase{99, true}, GameCase{2718, true},
                                           GameCase{31337, true}));

}  // namespace
}  // namespace bb
