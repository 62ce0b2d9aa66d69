// A batter stretching his hit: the single held, stretched safely into a double and
// thrown out at second, the computer's care with two outs, and the inside-the-park
// home run with the bases empty.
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

class Stretch : public testing::Test, public OutfieldGame {
 public:
  // The batter on `base` after his hit with the bases empty at the start; his cell
  // holds the hit's token and the handler's line announces the try.
  void Hit(const std::string& result, int base, int fielder, int zone, const std::string& cell) {
    Play(result, fielder, zone, "", 0, cell);
    PutRunner(base, g.BatterIndex);
    AppendTextLine(p, "Dalton takes a look at 2nd");
  }
  ScriptedCoach& PersonBats() {
    ScriptedCoach& coach = InstallCoach();
    Driver(p).BattingManagerKind = "H";
    return coach;
  }
  const StatLine& BatterLine(int kind) { return BattingLine(1, 4, g.BatterSplit, kind); }
};

TEST_F(Stretch, AHeldSingleKeepsItsToken) {
  PersonBats().Expect("Try for a double with Dalton?", false);
  Hit("S", 1, 8, 8, "S ");
  script.Calm(100);
  AdvanceOnDouble(p);
  EXPECT_EQ(g.play.runners.SafeChance[1], 45);
  EXPECT_EQ(Lines().front(), "Dalton holds at first");
  EXPECT_EQ(Cell(), "S ");
  EXPECT_EQ(Runner(1), 4);
  EXPECT_EQ(g.PlayResult, "S");
}

TEST_F(Stretch, TheQuestionCarriesTheSafeChanceWhenTheLeagueShowsIt) {
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 1;
  PersonBats().Expect("Try for a double with Dalton? Safe chance 45%.", false);
  Hit("S", 1, 8, 8, "S ");
  script.Calm(100);
  AdvanceOnDouble(p);
  EXPECT_EQ(g.play.BaseCoachChoice, "N");
}

TEST_F(Stretch, AStretchedSingleThatSucceedsBecomesADouble) {
  PersonBats().Expect("Try for a double with Dalton?", true);
  Hit("S", 1, 8, 8, "S ");
  script.Int(20, 20).Int(20, 20).Int(4, 4).Int(10, 10)  // 55, no weak arm, - 10
      .Int(1, 10)                                       // "Tolliver's throw"
      .Int(1, 100)                                      // safe
      .Calm(100);
  AdvanceOnDouble(p);
  EXPECT_TRUE(HasLine("he's trying for two"));
  EXPECT_TRUE(HasLine("safe!"));
  EXPECT_EQ(g.PlayResult, "D");
  EXPECT_EQ(g.InningResultCode.At(1, 1, 4), "D");
  EXPECT_EQ(Cell(), "D ");
  EXPECT_EQ(Runner(2), 4);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(BatterLine(kGameKind).Doubles, 1);
  EXPECT_EQ(BatterLine(kReplayKind).Doubles, 1);
  EXPECT_EQ(BatterLine(kGameKind).BaseHits, 0);
  EXPECT_EQ(Summary(), "Dalton doubled to center");
}

TEST_F(Stretch, AStretchedSingleThrownOutByTheRightFielderGoesToTheShortstop) {
  PersonBats().Expect("Try for a double with Dalton?", true);
  Hit("S", 1, 9, 9, "S ");
  g.ScoringSummaryText = "Dalton singled to right";
  script.Calm(200);
  AdvanceOnDouble(p);
  EXPECT_TRUE(HasLine("out!"));
  EXPECT_EQ(Cell(), "S/96 ");
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(g.PlayResult, "S");
  EXPECT_EQ(HomeFielding(6).Putouts, 1);
  EXPECT_EQ(HomeFielding(9).Assists, 1);
  EXPECT_EQ(HomePitcherOuts(), 1);
  EXPECT_EQ(Summary(), "Dalton singled to right, out at 2nd");
}

TEST_F(Stretch, TheComputerNeverTriesForThirdWithTwoOuts) {
  for (int seed = 1; seed <= 200; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    Hit("D", 2, 8, 78, "D ");
    g.Outs = 2;
    AdvanceOnTriple(p);
    EXPECT_EQ(g.play.BaseCoachChoice, "N") << seed;
    EXPECT_EQ(Runner(2), 4) << seed;
    EXPECT_LE(g.play.runners.SafeChance[2], 90) << seed;
  }
}

TEST_F(Stretch, AnInsideTheParkHomeRunWithTheBasesEmpty) {
  PersonBats().Expect("Try for a Home Run with Dalton?", true);
  Hit("T", 3, 8, 8, "T ");
  script.Int(20, 20).Int(20, 20).Int(4, 4)  // 60, no weak arm
      .Int(2, 2)                             // no relay man
      .Int(1, 10)                            // "Tolliver's throw"
      .Int(1, 100)                           // safe
      .Calm(200);
  AdvanceOnInsideParkHomer(p);
  EXPECT_TRUE(HasLine("he's trying for home"));
  EXPECT_TRUE(HasLine("Inside the park Home Run!"));
  EXPECT_EQ(g.PlayResult, "HR");
  EXPECT_EQ(Cell(), "HR ");
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(Summary(), "Dalton hit a solo inside the park homer to center");
  ASSERT_EQ(g.BoxNotes.HomeRunNotes[1].size(), 1u);
  const std::string& line = g.BoxNotes.HomeRunNotes[1][0];
  EXPECT_EQ(line.rfind("Dalton(1) off Mercer(1) in the ", 0), 0u) << line;
  EXPECT_NE(line.find(" with bases empty, inside park"), std::string::npos) << line;
  EXPECT_EQ(BatterLine(kGameKind).HomeRuns, 1);
  EXPECT_EQ(BatterLine(kGameKind).Triples, 0);
  EXPECT_EQ(Extra(1, 4).InsideParkHomeRuns[0], 1);
  EXPECT_EQ(g.HighlightMarked, "Y");
}

TEST_F(Stretch, TheTriplesTokenChangesEvenWithRunnerTokensBehindIt) {
  PersonBats().Expect("Try for a Home Run with Dalton?", true);
  Hit("T", 3, 8, 8, "T,3H,2H ");
  g.play.runners.HomeRunPlayedAsTriple = 0;
  script.Int(20, 20).Int(20, 20).Int(4, 4).Int(2, 2).Int(1, 10).Int(1, 100).Calm(200);
  AdvanceOnInsideParkHomer(p);
  EXPECT_EQ(Cell(), "HR,3H,2H ");
}

// A home run the result picker kept in the park is run out as the home run it was
// drawn: the computer sends the batter whoever manages, no chance is put to the
// person, and he comes home far more often than on the same try after a triple.
// The league's outfield throws (here twice as likely to retire a runner as the
// game's own) lean the triple's try, not the kept home run's: the real season
// counts that play as a home run, never as an outfield assist.
TEST_F(Stretch, AHomeRunKeptInTheParkIsSentAndMostlyComesHome) {
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 1;
  g.OutfieldAssistFactor = 2;
  ScriptedCoach& coach = PersonBats();
  const int plays = 400;
  int kept = 0, sent = 0;
  for (int seed = 1; seed <= plays; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    Hit("T", 3, 8, 8, "T ");
    g.play.runners.HomeRunPlayedAsTriple = 1;
    AdvanceOnInsideParkHomer(p);
    sent += g.play.BaseCoachChoice == "Y" ? 1 : 0;
    kept += g.PlayResult == "HR" ? 1 : 0;
    // The game's own chance: 60, 19 either way, and nothing for an arm of 5.
    EXPECT_GE(g.play.runners.SafeChance[3], 41) << seed;
    EXPECT_LE(g.play.runners.SafeChance[3], 79) << seed;
  }
  EXPECT_TRUE(coach.asked.empty()) << coach.asked.front().Question;
  EXPECT_EQ(sent, plays);
  EXPECT_GE(kept, plays * 4 / 5);

  // The same try after a plain triple, the person sending him every time: the race
  // is rolled from the chance alone.
  for (int seed = 1; seed <= plays; ++seed) coach.Expect("Try for a Home Run with Dalton?", true, true);
  int homers = 0;
  for (int seed = 1; seed <= plays; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    Hit("T", 3, 8, 8, "T ");
    AdvanceOnInsideParkHomer(p);
    homers += g.PlayResult == "HR" ? 1 : 0;
  }
  EXPECT_TRUE(coach.AllAsked());
  EXPECT_LT(homers, kept - plays / 10);
}

}  // namespace
}  // namespace bb::test
