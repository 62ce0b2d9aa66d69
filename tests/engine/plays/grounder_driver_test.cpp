#include <algorithm>
// Grounders forced through the forced-result entry and played by the play driver in
// a headless game between the fixture teams.
#include <string>

#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/conversions/forced_result.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/headless_game.h"
#include "engine/driver/play_driver.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class GrounderInGame : public ::testing::Test {
 protected:
  GrounderInGame() {
    test::LoadFixtureTeams(p());
    StartHeadlessGame(p());
  }
  Program& p() { return t_.p(); }
  GameState& g() { return *p().game; }
  void PutOnBase(int place, int base) {
    RunnerValues& v = g().Runners.slot[static_cast<std::size_t>(base)];
    v = RunnerValues{};
    v.RunnerOnBase = g().BattingOrder[1][static_cast<std::size_t>(place)];
    v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g().PlayerAtPosition[2][1]);
    v.RunnerEarnedPitcher = g().PlayerAtPosition[2][1];
    g().BasesOccupied.Clear();
    for (int b = 1; b <= 3; ++b) {
      if (g().Runners.RunnerOnBase(b) > 0) g().BasesOccupied.Add(b);
    }
  }

 private:
  test::TestProgram t_;
};

// Every infielder's grounder with the bases empty: the batter is out at first or
// safe on an error, and his cell opens with the fielder's number.
TEST_F(GrounderInGame, ForcedGrounderToEachInfielder) {
  for (int fielder = 1; fielder <= 6; ++fielder) {
    int place = g().CurrentBattingPlace[1];
    int batter = g().BattingOrder[1][static_cast<std::size_t>(place)];
    int cycle = g().BattingOrderCycle[1];
    g().Outs = 0;  // keep the visitors batting
    int outsBefore = 0;
    SetForcedResult(p(), "GB", fielder, 0, "M");
    PlayNextPlay(p());
    // The driver opens the cell with the pitch count ("1>"); the play's notation follows,
    // after two blanks when the batter came up with runners on.
    std::string cell = g().ScoresheetNotation.At(cycle, 1, batter);
    cell = cell.substr(cell.find('>') == std::string::npos ? 0 : cell.find('>') + 1);
    cell = cell.substr(std::min(cell.find_first_not_of(' '), cell.size()));
    ASSERT_GE(cell.size(), 3u) << fielder;
    EXPECT_EQ(cell.substr(0, 2), "G" + std::to_string(fielder)) << fielder << " " << cell;
    bool error = cell.find("/e") != std::string::npos;
    if (error) {
      EXPECT_EQ(g().Outs, outsBefore) << fielder;
      // An error may give him a second base; his cell says which.
      int reached = cell.find(",B2") != std::string::npos ? 2 : 1;
      EXPECT_EQ(g().Runners.RunnerOnBase(reached), batter) << fielder << " " << cell;
    } else {
      EXPECT_EQ(g().Outs, outsBefore + 1) << fielder << " " << cell;
      EXPECT_EQ(g().Runners.RunnerOnBase(1), 0) << fielder;
    }
    EXPECT_EQ(g().PlayContinuation, "N") << fielder;
    EXPECT_NE(g().ScoringSummaryText.find("grounded to " + FielderWordOf(fielder)), std::string::npos)
        << g().ScoringSummaryText;
    EXPECT_EQ(g().CurrentBattingPlace[1], place % 9 + 1) << fielder;
  }
}

// With a runner on third and nobody out the grounder's second stage runs at once in
// a game without display: the runner holds unless forced, the batter is played at first.
TEST_F(GrounderInGame, RunnerOnThirdIsResolvedAtOnceWithoutDisplay) {
  PutOnBase(9, 3);
  int runner = g().Runners.RunnerOnBase(3);
  SetForcedResult(p(), "GB", 6, 0, "M");
  PlayNextPlay(p());
  EXPECT_EQ(g().PlayContinuation, "N");
  bool scored = g().RunsBySide[1] == 1;
  EXPECT_EQ(g().Runners.RunnerOnBase(3) == runner, !scored);
  EXPECT_LE(g().Outs, 1);
}

// A whole game of grounders to every infielder, among singles that bring runners
// on, is played to its end.
TEST_F(GrounderInGame, GameOfForcedGroundersEnds) {
  int plays = 0;
  while (p().session.GameOver != "Y" && plays < 2000) {
    if (plays % 3 == 2) SetForcedResult(p(), "S");
    else SetForcedResult(p(), "GB", 1 + plays % 6, 0, plays % 2 == 0 ? "S" : "M");
    PlayNextPlay(p());
    ++plays;
  }
  EXPECT_EQ(p().session.GameOver, "Y");
  EXPECT_GE(g().Inning, 9);
  EXPECT_LT(plays, 2000);
}

}  // namespace
}  // namespace bb
