#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/driver/play_driver.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Seeded headless games between the fixture teams, pitch by pitch so that fouls
// come up, play to the end with the extra-base hits, fouls and dropped balls at
// their handlers: the line score's hits and errors are the players' own, every
// double, triple and home run drawn is credited once, and the box score lists
// every home run.
class ExtraBaseGames : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ExtraBaseGames, PlayToTheEndWithEveryHitAndErrorAccountedFor) {
  test::TestProgram t(GetParam());
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(p, slot);
  p.settings->record.Set(setting::ComputerGameSpeed, 2);
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  rules.LeaguePitchByPitchMode = 1;
  rules.LeaguePitchByPitchBasesEmpty = 1;
  rules.LeaguePitchByPitchRunnersOn = 1;
  rules.LeaguePitchByPitchScoreWithin = 0;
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
  EXPECT_GT(results["FOUL"], 0);
  EXPECT_GT(results["D"] + results["T"] + results["HR"], 0);
  int doubles = 0, triples = 0, homers = 0, logged = 0;
  for (int side = 1; side <= 2; ++side) {
    int hits = 0, errors = 0;
    for (int idx = 1; idx <= kRosterSize; ++idx) {
      const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(idx)];
      StatLine today = CombinedLine(r.SplitBattingLines, kGameKind);
      hits += today.BaseHits;
      doubles += today.Doubles;
      triples += today.Triples;
      homers += today.HomeRuns;
      for (int pos = 1; pos <= 9; ++pos) {
        errors += r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))].FieldingErrors;
      }
    }
    EXPECT_EQ(hits, g.HitsBySide[static_cast<std::size_t>(side)]) << "side " << side;
    // A side's errors are charged to its own fielders.
    EXPECT_EQ(errors, g.ErrorsBySide[static_cast<std::size_t>(side)]) << "side " << side;
    logged += static_cast<int>(g.BoxNotes.HomeRunNotes[static_cast<std::size_t>(side)].size());
  }
  EXPECT_EQ(doubles, results["D"]);
  EXPECT_EQ(homers, results["HR"]);
  EXPECT_EQ(logged, results["HR"]);
  EXPECT_EQ(triples, results["T"]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExtraBaseGames, ::testing::Values(3u, 11u, 58u, 777u, 4242u, 90001u));

}  // namespace
}  // namespace bb
