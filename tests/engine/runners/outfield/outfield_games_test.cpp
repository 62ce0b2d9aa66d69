// Seeded headless games with the outfield resolvers at work: tag-ups, the runner
// home on a double and the stretched hits. Each game plays to its end with the
// runners sound and each side's runs and hits equal to its players' after every
// play.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/driver/play_driver.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class OutfieldGames : public ::testing::TestWithParam<std::uint64_t> {};

// No runner stands on two bases, and the outs of a half-inning never pass three.
void ExpectSoundBases(const GameState& g, int play) {
  std::set<int> seen;
  for (int base = 1; base <= 3; ++base) {
    int runner = g.Runners.RunnerOnBase(base);
    if (runner == 0) continue;
    EXPECT_TRUE(seen.insert(runner).second) << "runner " << runner << " twice, play " << play;
  }
  EXPECT_LE(g.Outs, 3) << "play " << play;
}

TEST_P(OutfieldGames, PlayToTheEndWithRunsHitsAndOutsAccountedFor) {
  test::TestProgram t(GetParam());
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(p, slot);
  p.settings->record.Set(setting::ComputerGameSpeed, 2);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  std::map<std::string, int> left, results;
  auto runsOf = [&](int side) {
    int runs = 0;
    for (int idx = 1; idx <= kRosterSize; ++idx) {
      runs += p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(idx)]
                  .BattingExtrasByKind[static_cast<std::size_t>(kGameKind - 1)]
                  .BatterRuns;
    }
    return runs;
  };
  auto hitsOf = [&](int side) {
    int hits = 0;
    for (int idx = 1; idx <= kRosterSize; ++idx) {
      hits += CombinedLine(p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(idx)].SplitBattingLines, kGameKind).BaseHits;
    }
    return hits;
  };
  bool reported = false;
  int plays = 0;
  while (p.session.GameOver != "Y" && plays < 5000) {
    PlayNextPlay(p);
    ++plays;
    // Between computer managers a continuation is resolved within the play.
    ++left[g.play.ResolvingContinuation != "N" ? g.play.ResolvingContinuation : g.PlayContinuation];
    ++results[g.PlayResult];
    ExpectSoundBases(g, plays);
    for (int side = 1; side <= 2 && !reported; ++side) {
      if (runsOf(side) == g.RunsBySide[static_cast<std::size_t>(side)] && hitsOf(side) == g.HitsBySide[static_cast<std::size_t>(side)]) continue;
      reported = true;
      ADD_FAILURE() << "side " << side << ": runs or hits differ from the players' after play " << plays << ", "
                    << g.ScoringSummaryText;
    }
  }
  ASSERT_EQ(p.session.GameOver, "Y");
  EXPECT_GT(left["FO-CONTINUE"], 0);
  EXPECT_GT(results["FO"], 0);
  EXPECT_FALSE(reported);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OutfieldGames, ::testing::Values(5u, 17u, 99u, 2024u, 31337u, 70707u, 123456u, 8u));

}  // namespace
}  // namespace bb
