// The runner from first going home on a double: the certain run, the runner a
// person holds, the throw relayed through the shortstop, the cut-off at third, the
// runner judged by his safe chance whatever the thrower's season and the fielding
// manager who never throws.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runners/outfield/double_home.h"
#include "engine/runners/outfield/outfield_support.h"
#include "engine/runners/runner_advancement.h"
#include "program/program.h"

namespace bb::test {
namespace {

class DoubleHome : public testing::Test, public OutfieldGame {
 public:
  // A double that left the runner from first (roster 7) on third and the batter on
  // second, with the ball in the gap.
  void Double(int outs, int fielder = 8, int zone = 78) {
    Play("D", fielder, zone, "", outs, "D,13 ");
    g.RunnerAtPlayStart[1] = 7;
    PutRunner(3, 7);
    PutRunner(2, g.BatterIndex);
    g.play.DeepDoubleFlag = "Y";
    g.play.BallFlightKind = "LINEDRIVE";
  }
};

TEST_F(DoubleHome, TwoOutsMakeTheRunCertain) {
  Double(2);
  script.Calm(200);
  SendRunnerHomeOnDouble(p);
  EXPECT_EQ(g.play.runners.SafeChance[3], 100);
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(Cell(), "D,1H ");
  EXPECT_EQ(Lines(), std::vector<std::string>{"Garrick scores"});
  EXPECT_EQ(CurrentLineData(p).LineAnimationCode, 406);
  EXPECT_EQ(Runner(2), 4);
  EXPECT_EQ(g.PlayContinuation, "N");
}

TEST_F(DoubleHome, APersonHoldsTheRunner) {
  ScriptedCoach& coach = InstallCoach();
  Driver(p).BattingManagerKind = "H";
  coach.Expect("Send Garrick home?", false);
  Double(0);
  script.Calm(200);
  SendRunnerHomeOnDouble(p);
  EXPECT_TRUE(coach.AllAsked());
  EXPECT_EQ(g.play.runners.SafeChance[3], 76);  // 16 + 50, then * 1.15
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Garrick holds up at third", "Dalton with a double"}));
  EXPECT_EQ(Cell(), "D,13 ");
  EXPECT_EQ(Runner(3), 7);
  EXPECT_EQ(Runner(2), 4);
  EXPECT_EQ(g.RunsBySide[1], 0);
}

TEST_F(DoubleHome, TheCentreFieldersThrowRelayedByTheShortstopGetsTheRunnerAtHome) {
  Double(0, 8, 78);
  g.play.hits.OffTheWallFlag = 1;
  RunnerAdvanceFlags& r = g.play.runners;
  r.BallFielder = 8;
  r.SafeChance[3] = 80;
  FielderNameOf(p) = "Tolliver";
  script.Int(1, 10)     // "Tolliver's throw"
      .Int(2, 2)        // "Radley with the relay"
      .Int(100, 100)    // out
      .Int(5, 5)        // no weak-arm rescue
      .Int(3, 3)        // no strong-arm check
      .Calm(300);
  PlayThrowHomeOnDouble(p);
  EXPECT_EQ(r.RelayFielder, 6);
  EXPECT_TRUE(HasLine("Tolliver's throw"));
  EXPECT_TRUE(HasLine("Radley with the relay"));
  EXPECT_EQ(Cell(), "D,13/862 ");
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(HomeFielding(8).Assists, 1);
  EXPECT_EQ(HomeFielding(6).Assists, 1);
  EXPECT_EQ(HomeFielding(2).Putouts, 1);
  EXPECT_NE(Summary().find(", Garrick out at home"), std::string::npos);
}

TEST_F(DoubleHome, ARunnerWhoScoresOnTheThrowGetsHisOwnTokenHome) {
  Double(1, 8, 8);
  RunnerAdvanceFlags& r = g.play.runners;
  r.BallFielder = 8;
  r.SafeChance[3] = 80;
  FielderNameOf(p) = "Tolliver";
  script.Int(1, 10).Int(1, 100).Calm(300);
  PlayThrowHomeOnDouble(p);
  EXPECT_EQ(r.RelayFielder, 0);
  EXPECT_EQ(Cell(), "D,1H ");
  EXPECT_EQ(g.RunsBySide[1], 1);
}

TEST_F(DoubleHome, AfterTheCutTheBatterOutAtThirdIsNotedAndTheRunCountsWithFewerThanTwoOuts) {
  Double(0);
  RunnerAdvanceFlags& r = g.play.runners;
  r.BallFielder = 8;
  r.SafeChance[2] = 40;
  script.Int(3, 10)     // "it's cut off by Radley"
      .Int(100, 100)    // the batter is out at third
      .Calm(300);
  PlayCutoffToThird(p);
  EXPECT_TRUE(HasLine("it's cut off by Radley"));
  EXPECT_TRUE(HasLine("Garrick scores from third"));
  EXPECT_EQ(Cell(), "D,13/85,3H ");
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Runner(2), 0);
  EXPECT_EQ(HomeFielding(5).Putouts, 1);
  EXPECT_EQ(HomeFielding(8).Assists, 1);
  EXPECT_EQ(HomeFielding(6).Assists, 0);
}

// The runner's safe chance decides the throw home, whatever the centre fielder's replay
// assists against his real ones (none, 5 or 10 in 20 replay games against 10 in 20 in
// life): safe at 99 in 100, he is out about once in 100.
TEST_F(DoubleHome, ARunnerSafeAt99In100IsSafeWhateverTheThrowersSeason) {
  for (int replayAssists : {0, 5, 10}) {
    int outs = 0;
    for (int seed = 1; seed <= 100; ++seed) {
      p.rng.Seed(static_cast<std::uint64_t>(seed));
      g.Outs = 0;
      Double(0, 8, 8);
      SetHomeAssists(8, 20, 10, 20, replayAssists);
      g.play.runners.BallFielder = 8;
      g.play.runners.SafeChance[3] = 99;
      PlayThrowHomeOnDouble(p);
      outs += g.Outs;
    }
    EXPECT_LT(outs, 6) << replayAssists;
  }
}

// In a league whose real outfielders threw out twice the game's own share of runners,
// the runner sent home on a double has twice the out chance the same double gives
// elsewhere, and the computer, weighing it against the league's throws, sends the same
// runners.
TEST_F(DoubleHome, TheLeaguesThrowsDoubleTheOutChanceAtThePlate) {
  // The automatic send (90 and up) and the mishaps read the chance itself.
  ExpectTheLeaguesThrowsDoubleTheOutChance(g, [&](int seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    g.RunsBySide = {};
    Double(seed % 2);
    SendRunnerHomeOnDouble(p);
    return std::pair<int, bool>(g.play.runners.SafeChance[3], g.play.BaseCoachChoice == "Y");
  }, 90);
}

TEST_F(DoubleHome, AFieldingManagerWhoNeverThrowsLetsTheRunScore) {
  p.directory->ManagerTable[2].ManagerTendencies[11] = 0;
  int sent = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    g.RunsBySide = {};
    Double(seed % 2);
    SendRunnerHomeOnDouble(p);
    if (!HasLine("he's going for home")) continue;
    ++sent;
    EXPECT_FALSE(g.play.runners.ThrowAtLeadRunner) << seed;
    EXPECT_EQ(g.RunsBySide[1], 1) << seed;
    EXPECT_EQ(Cell(), "D,1H ") << seed;
  }
  EXPECT_GT(sent, 0);
}

}  // namespace
}  // namespace bb::test
