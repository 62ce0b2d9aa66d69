// The outfield line drive: the dive that catches a liner with the bases empty, the
// runner doubled off, the liner that falls in front of the fielder, and the hits it
// becomes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runners/outfield/outfield_support.h"
#include "engine/runners/runner_advancement.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"

namespace bb::test {
namespace {

class LineDrive : public testing::Test, public OutfieldGame {
 public:
  // A liner to `fielder` at `zone`; the handler charged the at-bat and told the
  // opening (no charge, so the dive line draws nothing).
  void Liner(int fielder, int zone, const std::string& bases, int outs) {
    Play("OF-CHANCE", fielder, zone, bases, outs, "");
    g.play.ChargingPlayFlag = 1;
    Player(2, fielder).FieldingRange[static_cast<std::size_t>(fielder - 1)] = 10;
  }
  // The draws of a dive with a catch chance of 60 that the computer takes.
  void DiveAt60() {
    script.U(0.5).Int(10, 10).Int(5, 10).Int(5, 10).Int(3, 6).Int(3, 6)  // 50 + 0.5 * 5 * 4
        .Int(1, 20);                                                       // 60 > 41: dive
  }
};

TEST_F(LineDrive, ADivingCatchWithTheBasesEmptyRobsTheBatter) {
  Liner(8, 8, "", 0);
  DiveAt60();
  script.Int(1, 100)  // caught
      .Int(1, 10)     // "and he makes the catch!"
      .Int(10, 10)    // no spectacular badge (range 5 below 10)
      .Int(1, 5)      // the robbed remark
      .Int(50, 100);  // of a base hit
  ResolveOutfieldLineDrive(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_EQ(g.PlayResult, "LO");
  EXPECT_EQ(g.play.DivingPlayFlag, 1);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Cell(), "L8 ");
  EXPECT_EQ(g.play.runners.SafeChance[0], 60);
  EXPECT_TRUE(HasLine("and he makes the catch!"));
  EXPECT_TRUE(HasLine("he robbed Dalton of a base hit"));
  EXPECT_EQ(HomeFielding(8).GreatPlays, 1);
  EXPECT_EQ(HomeFielding(8).Putouts, 1);
  EXPECT_EQ(HomePitcherOuts(), 1);
  EXPECT_EQ(g.InningResultCode.At(1, 1, 4), "LO");
  EXPECT_EQ(Summary(), "Dalton lined to center");
  EXPECT_EQ(g.play.BattedOutRemark, "");
}

TEST_F(LineDrive, ARunnerDoubledOffFirstEndsTheCellWithTheReceiverAndDp) {
  Liner(9, 90, "1", 0);
  DiveAt60();
  script.Int(1, 100)  // caught
      .Int(1, 10)     // "and he makes the catch!"
      .Int(10, 10)    // no spectacular badge
      .Int(1, 2)      // they try to double him off: down the line, first base
      .Int(6, 10)     // "throws to 1st"
      .Int(1, 2)      // out
      .Int(6, 10)     // "to double up Garrick!"
      .Int(2, 2);     // not told as the outfielder's throw
  ResolveOutfieldLineDrive(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_EQ(Cell(), "L93/dp ");
  EXPECT_EQ(g.Outs, 2);
  EXPECT_EQ(Runner(1), 0);
  std::vector<std::string> lines = Lines();
  std::vector<std::string> tail(lines.end() - 2, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"throws to 1st", "to double up Garrick!"}));
  EXPECT_EQ(Summary(), "Dalton lined down the right field line, Garrick caught off 1st");
  // The inning's recall tells his trip by these words.
  EXPECT_EQ(g.play.BattedOutRemark, "lined into a double play");
  EXPECT_EQ(g.SideDoublePlays[2], 1);
  EXPECT_EQ(HomeFielding(9).Assists, 1);
  EXPECT_EQ(HomeFielding(9).DoublePlaysTurned, 1);
  EXPECT_EQ(HomeFielding(9).GreatPlays, 2);
  EXPECT_EQ(HomeFielding(3).Putouts, 1);
  EXPECT_EQ(HomeFielding(3).DoublePlaysTurned, 1);
  EXPECT_EQ(HomePitcherOuts(), 2);
}

TEST_F(LineDrive, APersonIsAskedTheDiveWithTheBatterAsTheRunner) {
  ScriptedCoach& coach = InstallCoach();
  Driver(p).FieldingManagerKind = "H";
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 1;
  coach.Expect("Tolliver dive? Out chance 60%.", false);
  Liner(8, 8, "", 0);
  script.U(0.5).Int(10, 10).Int(5, 10).Int(5, 10).Int(3, 6).Int(3, 6).Calm(100);
  ResolveOutfieldLineDrive(p);
  EXPECT_TRUE(coach.AllAsked());
  ASSERT_EQ(coach.asked.size(), 1u);
  EXPECT_EQ(coach.asked[0].Runner, 4);
  EXPECT_EQ(coach.asked[0].DecidingSide, 2);
  EXPECT_EQ(g.PlayResult, "S");
  EXPECT_EQ(Runner(1), 4);
}

TEST_F(LineDrive, ACatchWithARunnerOnThirdPlaysTheTagUpsAsAShallowFly) {
  for (int seed = 1; seed <= 200; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    Liner(8, 8, "3", 0);
    ResolveOutfieldLineDrive(p);
    if (g.PlayResult != "LO") continue;
    EXPECT_EQ(g.HitDepth, "S") << seed;
    EXPECT_EQ(g.play.ResolvingContinuation, "FO-CONTINUE") << seed;
  }
}

TEST_F(LineDrive, ALinerAtTheFielderHeDoesNotDiveForIsASingle) {
  int singles = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    g.HitsBySide = {};
    Liner(7, 7, "", 1);
    Player(2, 7).FieldingRange[6] = 0;  // a poor fielder: his catch chance stays low
    ResolveOutfieldLineDrive(p);
    if (g.play.BaseCoachChoice == "Y") continue;
    ++singles;
    EXPECT_EQ(g.PlayResult, "S") << seed;
    EXPECT_EQ(Cell(), "S ") << seed;
    EXPECT_EQ(Runner(1), 4) << seed;
    EXPECT_EQ(g.HitsBySide[1], 1) << seed;
  }
  EXPECT_GT(singles, 0);
}

TEST_F(LineDrive, EveryHitIsCreditedAndTheBatterStandsOnItsBase) {
  int seen[5] = {};
  for (int seed = 1; seed <= 1500; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    g.HitsBySide = {};
    g.RunsBySide = {};
    g.BoxNotes = BoxNoteLists{};
    Liner(8, seed % 2 == 0 ? 78 : 89, "123", 0);
    int doublesBefore = BattingLine(1, 4, g.BatterSplit, kGameKind).Doubles;
    ResolveOutfieldLineDrive(p);
    const std::string& r = g.PlayResult;
    if (r == "LO") continue;
    EXPECT_EQ(g.HitsBySide[1], 1) << seed;
    if (r == "T") {
      ++seen[3];
      EXPECT_EQ(Cell(), "T,3H,2H,1H ") << seed;
      EXPECT_EQ(Runner(3), 4) << seed;
      EXPECT_EQ(g.RunsBySide[1], 3) << seed;
    } else if (r == "HR") {
      ++seen[4];
      EXPECT_EQ(g.RunsBySide[1], 4) << seed;
      EXPECT_EQ(g.play.InsideParkHomeRun, 1) << seed;
      ASSERT_EQ(g.BoxNotes.HomeRunNotes[1].size(), 1u) << seed;
      EXPECT_NE(g.BoxNotes.HomeRunNotes[1][0].find("with bases full, inside park"), std::string::npos);
      EXPECT_NE(Summary().find("grand slam inside the park homer"), std::string::npos) << seed;
    } else if (r == "D") {
      ++seen[2];
      EXPECT_EQ(Cell(), "D,3H,2H,13 ") << seed;
      EXPECT_EQ(Runner(2), 4) << seed;
      EXPECT_EQ(Runner(3), 7) << seed;
      EXPECT_EQ(BattingLine(1, 4, g.BatterSplit, kGameKind).Doubles, doublesBefore + 1) << seed;
    } else {
      ++seen[1];
      EXPECT_EQ(r, "S") << seed;
      EXPECT_EQ(Cell().rfind("S,3H", 0), 0u) << Cell() << " " << seed;
    }
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

}  // namespace
}  // namespace bb::test
