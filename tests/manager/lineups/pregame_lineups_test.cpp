/*
 * Drives lineup making through its outer entry points and checks the result in GameState: before
 * the game, from a saved lineup, through the manager port, and at a change of sides in mid-game.
 * The tests ready a fresh TestProgram first, either with SetUpGame or by loading the fixture teams
 * and calling StartHeadlessGame. BattingOrder and PlayerAtPosition are then read by side and by
 * place or position, counted from 1, and a 0 there means nobody.
 */
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/play_driver.h"
#include "engine/session/headless_game.h"
#include "manager/computer_lineups.h"
#include "manager/computer_manager.h"
#include "manager/lineups/lineup_test_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::ExpectCompleteLineup;
using test::SetUpGame;

// Looks at places 1 to 9 only, so a starter who stands in place 10 while a designated hitter bats
// gives 0, the same as a man who is not in the order.
int PlaceOf(const GameState& g, int side, int r) {
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrder[side][place] == r) return place;
  return 0;
}

// Every fielder at positions 2..9 has real games there.
void ExpectFieldersPlayedThere(Program& p, int side) {
  for (int pos = 2; pos <= 9; ++pos) {
    int who = p.game->PlayerAtPosition[side][pos];
    // An empty position ends this helper before 0 can be used as a roster place. A fatal assertion
    // returns from the helper alone, so the calling test carries on.
    ASSERT_GT(who, 0);
    EXPECT_GT(test::Player(p, side, who).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))]
                  .GamesAtPosition,
              0)
        << "side " << side << " position " << pos;
  }
}

class PreGameTest : public ::testing::TestWithParam<std::tuple<std::uint64_t, bool>> {};

TEST_P(PreGameTest, BothSidesTakeTheFieldComplete) {
  auto [seed, dh] = GetParam();
  test::TestProgram t(seed);
  Program& p = t.p();
  SetUpGame(p, dh ? "Y" : "N");
  SetBothComputerLineups(p);
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    ExpectCompleteLineup(p, side, dh);
    ExpectFieldersPlayedThere(p, side);
    int starter = g.PlayerAtPosition[side][1];
    EXPECT_GE(starter, test::kFirstStarterPlace) << "a starting pitcher, not a reliever";
    EXPECT_LT(starter, test::kFirstRelieverPlace);
    // Place 10 holds the pitcher under either rule; without the designated hitter he also bats in
    // place 9.
    EXPECT_EQ(g.BattingOrder[side][10], starter);
    EXPECT_EQ(g.PitchersUsedCount[side], 1);
    EXPECT_EQ(g.PitchersUsedList[side][1], starter);
    if (dh) {
      EXPECT_EQ(test::Player(p, side, g.PlayerAtPosition[side][10]).PitchingTotals[kRealKind - 1].GamesPitched, 0);
      EXPECT_EQ(PlaceOf(g, side, starter), 0);
    } else {
      EXPECT_EQ(g.BattingOrder[side][9], starter);
    }
  }
  EXPECT_EQ(p.working->TeamSlot, 3);
}

// Four seeds, each without and with the designated hitter, give eight games.
INSTANTIATE_TEST_SUITE_P(Seeds, PreGameTest,
                         ::testing::Combine(::testing::Values(1u, 7u, 42u, 2024u), ::testing::Bool()));

TEST(SetBothComputerLineups, TeamWithoutACatcherStillFillsEveryPosition) {
  test::TestProgram t(5);
  Program& p = t.p();
  SetUpGame(p);
  // With no real games at position 2 on the whole roster, whoever catches would fail
  // ExpectFieldersPlayedThere, so only completeness is checked below.
  for (int r = 1; r <= 25; ++r) test::SetRealGamesAt(p, 1, r, 2, 0);
  SetBothComputerLineups(p);
  ExpectCompleteLineup(p, 1, false);
  ExpectCompleteLineup(p, 2, false);
}

TEST(SetComputerLineupsFromSaved, CompleteLineupWithoutPreferenceStays) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  SetBothComputerLineups(p);
  // A copy, not a reference: the call below works on the live game, which would otherwise be
  // compared with itself.
  GameState before = *p.game;
  SetComputerLineupsFromSaved(p, 1);
  EXPECT_EQ(p.game->BattingOrder[1], before.BattingOrder[1]);
  EXPECT_EQ(p.game->PlayerAtPosition[1], before.PlayerAtPosition[1]);
  EXPECT_EQ(p.game->manager.LineupReady[1], 1);
}

// Records the port's calls and leaves the choice to the computer.
class RecordingPort : public ComputerManager {
 public:
  // The vector stays the caller's and must outlive every call made through the port.
  explicit RecordingPort(std::vector<std::pair<std::string, int>>* calls) : calls_(calls) {}
  void ChooseStartingPitcher(Program& p, int side) override {
    calls_->push_back({"starter", side});
    ComputerManager::ChooseStartingPitcher(p, side);
  }
  void ChooseLineup(Program& p, int side) override {
    calls_->push_back({"lineup", side});
    ComputerManager::ChooseLineup(p, side);
  }

 private:
  std::vector<std::pair<std::string, int>>* calls_;
};

TEST(SetBothComputerLineups, HumanSideChoosesThroughThePort) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  std::vector<std::pair<std::string, int>> calls;
  p.SetManagerPort(std::make_unique<RecordingPort>(&calls));
  p.game->SideManagerKind[2] = "H";
  SetBothComputerLineups(p);
  // Exact equality also shows that the starter is asked for before the lineup, each once, and that
  // side 1 never goes through the port.
  std::vector<std::pair<std::string, int>> expected = {{"starter", 2}, {"lineup", 2}};
  EXPECT_EQ(calls, expected);
  // The default answers as the computer would: the human side is ready to play.
  ExpectCompleteLineup(p, 2, false);
  EXPECT_TRUE(p.Manager().AllowComputerChange(p, 1, ComputerChange::PitchingChange, "Allow Sam Abbott to pitch?"));
}

// Pinch hitters or runners for the players in places 2 and 6 of the batting side,
// taken from its bench.
void ForceSubstitutes(Program& p, bool runners) {
  GameState& g = *p.game;
  int side = g.BattingSide;
  int bench = 0;
  for (int place : {2, 6}) {
    int old = g.BattingOrder[side][place];
    int pos = g.BattingOrderPosition[side][place];
    int sub = 0;
    // `bench` advances together with `r`, even on the pass that finds a man, so the search for
    // place 6 starts after the one taken for place 2. If the first bench man is taken, `bench` is
    // 1 and he is not looked at again.
    for (int r = test::kFirstBenchPlace + bench; r < test::kFirstStarterPlace && sub == 0; ++r, ++bench) {
      if (g.LineupSpotCode[side][r] == 0 && PlaceOf(g, side, r) == 0) sub = r;
    }
    ASSERT_GT(sub, 0);
    // The replaced man leaves the field only if he still holds his position; codes 11 and 12,
    // given to pinch hitters and runners below, are no fielding positions.
    if (pos >= 1 && pos <= 10 && g.PlayerAtPosition[side][pos] == old) g.PlayerAtPosition[side][pos] = 0;
    g.BattingOrder[side][place] = sub;
    g.BattingOrderPosition[side][place] = runners ? 12 : 11;
    int& entered = g.BattingSlotPlayerCount[side][place];
    ++entered;
    // `entered` refers to the count in the game state and is already raised here. With one earlier
    // man in place 6, the substitute is the second and his code is 6 * 20 + 2 = 122.
    g.LineupSpotCode[side][sub] = place * 20 + entered;
    g.SubstitutionMark[side][sub] = runners ? "PR" : "PH";
  }
}

class RefillTest : public ::testing::TestWithParam<std::tuple<std::uint64_t, bool>> {};

TEST_P(RefillTest, ChangeOfSidesRefillsTheFieldNobodyTwice) {
  auto [seed, runners] = GetParam();
  test::TestProgram t(seed);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  GameState& g = *p.game;
  ExpectCompleteLineup(p, 1, false);
  ExpectCompleteLineup(p, 2, false);
  // Play into the top of the third, then send in substitutes for the visitors.
  while (!(g.Inning == 3 && g.BattingSide == 1) && p.session.GameOver != "Y") PlayNextPlay(p);
  ASSERT_NE(p.session.GameOver, "Y");
  ForceSubstitutes(p, runners);
  int plays = 0;
  // The cap of 500 plays keeps a half inning that never ends from hanging the test; the assertion
  // on FieldingSide then fails instead.
  while (g.BattingSide == 1 && p.session.GameOver != "Y" && plays < 500) {
    PlayNextPlay(p);
    ++plays;
  }
  ASSERT_EQ(g.FieldingSide, 1);
  // Batting places 2 and 6 are the ones ForceSubstitutes changed; the last condition looks at
  // fielding position 2.
  if (g.BattingOrder[1][2] == 0 || g.BattingOrder[1][6] == 0 || g.PlayerAtPosition[1][2] == 0) {
    PlayNextPlay(p);  // the holes are filled before the first play of the bottom half
  }
  ExpectCompleteLineup(p, 1, false);
  ExpectFieldersPlayedThere(p, 1);
}

// Three seeds, each with pinch hitters (false) and pinch runners (true), give six games.
INSTANTIATE_TEST_SUITE_P(Seeds, RefillTest,
                         ::testing::Combine(::testing::Values(3u, 11u, 2026u), ::testing::Bool()));

TEST(StartHeadlessGame, SeededGamesStartTheSame) {
  // Each call builds its own program, so two calls share nothing but the seed. The tables are
  // returned by value because the program is gone when the lambda returns.
  auto lineups = [](std::uint64_t seed) {
    test::TestProgram t(seed);
    test::LoadFixtureTeams(t.p());
    StartHeadlessGame(t.p());
    return std::make_pair(t.p().game->BattingOrder, t.p().game->PlayerAtPosition);
  };
  EXPECT_EQ(lineups(77), lineups(77));
}

}  // namespace
}  // namespace bb
