// Whole games between the fixture teams with the pitch-outcome handlers at work.
#include "support/test_paths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/driver/play_driver.h"
#include "engine/lines/handler_frame.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/catalog/era_table.h"
#include "records/settings/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The order matters: the era file must be in the program's folder before LoadEraTable reads it,
// the teams are loaded before their pitch count data is set, and the settings and league rules are
// in place before the game starts. Without pitchByPitch the speed and the rules stay as the test
// program has them.
void SetUpGame(Program& p, bool pitchByPitch) {
  std::filesystem::copy_file(bb::test::ProgramFolder() / kEraFileName, p.ProgramFile(kEraFileName));
  LoadEraTable(p);
  test::LoadFixtureTeams(p);
  for (int slot = 1; slot <= 2; ++slot) SetPitchCountData(p, slot);
  if (pitchByPitch) {
    p.settings->record.Set(setting::ComputerGameSpeed, 2);
    LeagueRulesRecord& r = p.rules->LeagueRules;
    r.LeaguePitchByPitchMode = 1;
    r.LeaguePitchByPitchBasesEmpty = 1;
    r.LeaguePitchByPitchRunnersOn = 1;
  }
  StartHeadlessGame(p);
}

bool Awarded(const std::string& r) { return r == "W" || r == "IBB" || r == "HBP" || r == "CATCHERINT"; }

// The batter awarded first base, or the pinch runner the manager sent in for him
// before the next play.
bool BatterOrHisRunnerOnFirst(const GameState& g) {
  int runner = g.Runners.RunnerOnBase(1);
  if (runner == g.PlayStartBatter) return true;
  // The test for a runner above 0 comes first, so an empty base is never used to look up a
  // substitution mark.
  return runner > 0 && g.SubstitutionMark[g.PlayStartBattingSide][runner] == "PR";
}

struct GameCase {
  std::uint64_t seed;
  bool pitchByPitch;
};

class PitchEventGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(PitchEventGame, AwardsPutTheBatterOnFirstAndStrikeoutsAreOuts) {
  test::TestProgram t(GetParam().seed);
  Program& p = t.p();
  SetUpGame(p, GetParam().pitchByPitch);
  GameState& g = *p.game;
  int plays = 0, awards = 0, strikeouts = 0;
  // The cap on plays turns a game that never ends into a failed assertion after the loop instead
  // of a hang.
  while (p.session.GameOver != "Y" && plays < 20000) {
    // With sides 1 and 2 this gives each half inning its own number: the third inning is 7 and 8,
    // and the fourth starts at 9.
    int outs = g.Outs, half = g.Inning * 2 + g.BattingSide;
    PlayNextPlay(p);
    ++plays;
    if (p.session.GameOver == "Y") break;
    const std::string& r = g.PlayResult;
    bool sameHalf = g.Inning * 2 + g.BattingSide == half;
    if (Awarded(r)) {
      ++awards;
      // An award makes no out, so it cannot end the half. One that wins the game does not get
      // here, because the loop has already been left.
      ASSERT_TRUE(sameHalf) << r;
      EXPECT_TRUE(BatterOrHisRunnerOnFirst(g)) << "play " << plays << " " << r << ": runner " << g.Runners.RunnerOnBase(1)
                                               << ", batter " << g.PlayStartBatter;
      EXPECT_EQ(g.Outs, outs) << r;
    }
    // After a third out the half has changed and g.Outs no longer belongs to it, so the outs are
    // compared only within the same half. From no outs, 1 or 2 is accepted.
    if (r == "K") {
      ++strikeouts;
      // The batter is out; a runner going on the pitch may be thrown out with him.
      EXPECT_TRUE(!sameHalf || g.Outs == outs + 1 || g.Outs == outs + 2) << "play " << plays << ": outs " << outs << " -> " << g.Outs << ", " << g.PlayLines[1] << " / " << g.PlayLines[2] << " / " << g.PlayLines[3];
    }
  }
  ASSERT_EQ(p.session.GameOver, "Y") << plays << " plays";
  // Without these two counts the test would pass on a game in which nothing was checked.
  EXPECT_GT(awards, 0);
  EXPECT_GT(strikeouts, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PitchEventGame,
                         ::testing::Values(GameCase{20240601, true}, GameCase{7, true}, GameCase{20240601, false},
                                           GameCase{99, false}));

bool InLineup(const GameState& g, int side, int idx) {
  // The loop runs to 10 because position 10 is the designated hitter, who holds no fielding
  // position from 1 to 9.
  for (int i = 1; i <= 10; ++i) {
    if (g.BattingOrder[side][i] == idx || g.PlayerAtPosition[side][i] == idx) return true;
  }
  return false;
}

TEST(PitchEventGameEjection, AGameGoesOnWithLegalSubstitutesAfterEjections) {
  test::TestProgram t(4242);
  Program& p = t.p();
  SetUpGame(p, false);
  GameState& g = *p.game;
  int plays = 0;
  while (p.session.GameOver != "Y" && !(g.Inning == 4 && g.BattingSide == 1) && plays < 5000) {
    PlayNextPlay(p);
    ++plays;
  }
  ASSERT_EQ(g.Inning, 4);
  // A batter of the side at bat and the fielding side's shortstop are thrown out.
  int place = g.CurrentBattingPlace[1] == 9 ? 1 : g.CurrentBattingPlace[1] + 1;
  // The choice is the next place in the order, passing over the pitcher at position 1 and wrapping
  // after 9. With place 8 up it is 9, or 1 if the pitcher bats ninth.
  if (g.BattingOrderPosition[1][place] == 1) place = place == 9 ? 1 : place + 1;
  int batter = g.BattingOrder[1][place];
  int shortstop = g.PlayerAtPosition[2][6];
  ASSERT_GT(batter, 0);
  ASSERT_GT(shortstop, 0);
  RemoveEjectedPlayer(p, 1, batter);
  RemoveEjectedPlayer(p, 2, shortstop);
  // One play is enough for the manager to fill both gaps, which the four checks below rely on.
  PlayNextPlay(p);
  EXPECT_GT(g.BattingOrder[1][place], 0);
  EXPECT_NE(g.BattingOrder[1][place], batter);
  EXPECT_GT(g.PlayerAtPosition[2][6], 0);
  EXPECT_NE(g.PlayerAtPosition[2][6], shortstop);
  while (p.session.GameOver != "Y" && plays < 10000) {
    PlayNextPlay(p);
    ++plays;
    ASSERT_FALSE(InLineup(g, 1, batter)) << "play " << plays;
    ASSERT_FALSE(InLineup(g, 2, shortstop)) << "play " << plays;
    ASSERT_FALSE(g.PlayStartBattingSide == 1 && g.PlayStartBatter == batter) << "play " << plays;
    // No place of the side at bat may be left at 0 after a play.
    for (int q = 1; q <= 9; ++q) ASSERT_GT(g.BattingOrder[g.BattingSide][q], 0) << "place " << q << " play " << plays;
  }
  EXPECT_EQ(p.session.GameOver, "Y");
}

}  // namespace
}  // namespace bb
