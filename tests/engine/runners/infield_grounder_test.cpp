// The infield chance: the computer's risky play only with the bases loaded, the
// question to a person with the out chance, the throwing error on the single, and
// the walk-off single's cell.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runners/runner_advancement.h"
#include "engine/runners/runner_support.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb::test {
namespace {

// Chance sets up a soft grounder with the given runners, and ResolveInfieldGrounder then plays it
// to the end. The fielding manager's answer lands in BaseCoachChoice: "N" gives the batter a
// single, while "Y" brings a throw to first judged by the out chance in SafeChance[0]. One test
// runs many seeds to show what holds for each of them; others script the draws to fix every line
// and token. Where a person decides, FieldingManagerKind is "H" and a ScriptedCoach supplies the
// answer.
class InfieldGrounder : public testing::Test, public RunnerGame {
 public:
  void Chance(const std::string& bases, int fielder, int outs = 0) {
    g.Runners.Clear();
    Grounder("GB", fielder, fielder, bases, outs);
    g.BallHardness = "S";
    // An empty cell and no lines let the tests compare the whole text that the resolver writes.
    BatterCell(p).clear();
    g.PlayLineCount = 0;
    g.PlayContinuation = "IF-CHANCE-CONTINUE";
    // Every fielder of both sides gets the same range, so the out chance does not hang on who
    // takes the ball. Positions count from 1 and the array from 0.
    for (int side = 1; side <= 2; ++side) {
      for (int pos = 1; pos <= 9; ++pos) Player(side, pos).FieldingRange[static_cast<std::size_t>(pos - 1)] = 5;
    }
  }
};

TEST_F(InfieldGrounder, TheComputerTriesTheRiskyPlayOnlyWithTheBasesLoaded) {
  struct Case {
    const char* bases;
    int inning;
    bool always;  // the risky play is always tried
    bool never;
  };
  // Each row sets exactly one of the two flags; a row with neither would check nothing. Runners on
  // first and second in the 9th still give no try, so a late inning alone is not enough.
  const Case cases[] = {{"", 3, false, true},   {"1", 3, false, true},  {"13", 9, false, true},
                        {"12", 9, false, true}, {"123", 9, true, false}, {"123", 10, true, false}};
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 40; ++seed) {
      p.rng.Seed(static_cast<std::uint64_t>(seed));
      // Inning, score and GameOver are set again for every seed, because the play before may have
      // scored runs.
      Bat(1, 4, c.inning);
      g.RunsBySide = {};
      p.session.GameOver = "N";
      Chance(c.bases, 5, 1);
      ResolveInfieldGrounder(p);
      int oc = g.play.runners.SafeChance[0];
      if (c.never) {
        EXPECT_EQ(g.play.BaseCoachChoice, "N") << c.bases << " " << seed;
        // With no attempt the out chance stays at 0; an attempt must give one from 1 to 39.
        EXPECT_EQ(oc, 0);
        EXPECT_EQ(g.PlayResult, "S");
      }
      if (c.always) {
        EXPECT_EQ(g.play.BaseCoachChoice, "Y") << c.bases << " " << seed;
        EXPECT_GE(oc, 1);
        EXPECT_LE(oc, 39);
      }
    }
  }
}

TEST_F(InfieldGrounder, WithNoRiskyPlayEveryRunnerMovesUpOneBase) {
  ScriptedCoach& coach = InstallCoach();
  Driver(p).FieldingManagerKind = "H";
  coach.Expect("Attempt a Risky play?", false, true);
  Chance("123", 5, 1);
  p.rng.Seed(7);
  ResolveInfieldGrounder(p);
  ASSERT_EQ(g.play.BaseCoachChoice, "N");
  EXPECT_EQ(g.PlayResult, "S");
  EXPECT_EQ(Runner(3), 8);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(Runner(1), 4);
  EXPECT_EQ(g.RunsBySide[1], 1);
  // Tokens run from the lead runner back: third to home, second to third, first to second. The
  // batter's own base needs none, as "S" already tells it.
  EXPECT_EQ(Cell(), "S,3H,23,12 ");
  EXPECT_EQ(g.ScoringSummaryText, "Dalton singled on the infield, Ingram scored");
  EXPECT_EQ(g.InningResultCode.At(g.Inning, 1, 4), "S");
}

TEST_F(InfieldGrounder, AThrowingErrorOnTheSingleTakesTheBatterToSecond) {
  ScriptedCoach& coach = InstallCoach();
  Driver(p).FieldingManagerKind = "H";
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 1;
  coach.Expect("Attempt a Risky play? Out chance 16%.", true);
  Chance("12", 6);
  script.U(0.5);                         // 15 + 1.5: 16
  script.Int(7, 10).Int(3, 5).Int(3, 5);  // the spread of 5
  script.Int(3, 5).Int(3, 5);
  // 50 is above the out chance of 16, so the batter is safe and the result stays a single.
  script.Int(50, 100);                   // the batter beats it
  script.Int(1, 10).Int(4, 4);           // "fires to first"
  script.Int(1, 10).Int(5, 5).Int(9, 9);  // a throwing error
  script.Int(4, 10);                     // "wild throw!"
  script.Phrase();                       // "scores"
  script.Int(4, 10);                     // "Dalton with an infield single"
  ResolveInfieldGrounder(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_TRUE(coach.AllAsked());
  EXPECT_EQ(coach.asked[0].Runner, 4) << "the batter is shown with the question";
  std::vector<std::string> want = {"fires to first",       "wild throw!",
                                   "Holloway scores",      "Garrick to third",
                                   "Dalton with an infield single", "Dalton ends up at 2nd on the error"};
  EXPECT_EQ(Lines(), want);
  // The error hangs on the last runner's token as "+e6". Both runners gain two bases, from second
  // to home and from first to third.
  EXPECT_EQ(Cell(), "S,2H,13+e6 ");
  EXPECT_EQ(Runner(3), 7);
  EXPECT_EQ(Runner(2), 4);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_EQ(g.ErrorsBySide[2], 1);
  EXPECT_EQ(HomeFielding(6).FieldingErrors, 1);
  EXPECT_EQ(g.play.FieldingErrorFlag, "Y");
  EXPECT_EQ(g.Runners.slot[2].RunnerMisplayBases, 1) << "the batter's base on the error";
  EXPECT_EQ(g.Runners.slot[3].RunnerMisplayBases, 0) << "third base at normal depth";
  EXPECT_EQ(g.play.grounder.BaseCoachPromptText, "Dalton grounded to short");
}

TEST_F(InfieldGrounder, AZoneOutsideTheTableGivesNoDirectionWords) {
  ScriptedCoach& coach = InstallCoach();
  Driver(p).FieldingManagerKind = "H";
  coach.Expect("Attempt a Risky play?", false, true);
  Chance("", 6);
  // Stale text is planted to show that the prompt is built afresh. Zone 12 has no direction words,
  // so the sentence stops after "grounded" with its blank.
  g.play.grounder.BaseCoachPromptText = "left over";
  // Set after Chance, so that the set-up cannot put another zone over it.
  g.BallLocation = 12;
  ResolveInfieldGrounder(p);
  EXPECT_EQ(coach.asked.at(0).PromptText, "Dalton grounded ");
}

TEST_F(InfieldGrounder, AWalkOffInfieldSingleEndsTheCellWithASecondSingle) {
  Bat(2, 4, 9);
  g.BatterName = "Pruitt";
  // The score is tied at 3 in the last of the 9th, so the runner from third ends the game with the
  // fourth run.
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 3;
  Chance("3", 5);
  script.U(0.5).Calm(12).Phrase();
  ResolveInfieldGrounder(p);
  EXPECT_FALSE(script.Unused());
  EXPECT_EQ(p.session.GameOver, "Y");
  std::vector<std::string> want = {"Ellison won't make a throw", "Underhill scores"};
  EXPECT_EQ(Lines(), want);
  // An ordinary single closes the cell after the runners' tokens; the winning run adds another "S"
  // behind "3H".
  EXPECT_EQ(Cell(), "S,3H S ");
  EXPECT_EQ(Runner(1), 0) << "the batter is not placed after the winning run";
}

}  // namespace
}  // namespace bb::test
