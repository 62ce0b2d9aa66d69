#include <ostream>

#include <gtest/gtest.h>

#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/grounder_support.h"

namespace bb {
namespace {

using test::GrounderGame;
using Lines = std::vector<std::string>;

// A grounder to short with a runner on third and fewer than two out: the handler
// leaves the continuation, then runner advancement's decision on the runner is
// given (`goes`) and the play by base state runs with the draws `script` sets up.
void SecondStage(GrounderGame& f, const std::string& bases, int outs, const std::string& goes) {
  f.g.QuickPlayMode = 0;
  f.g.SideManagerKind[1] = "H";  // a person manages: the play is left open for the screen
  f.Grounder("GB", 6, 6, bases, outs);
  f.script.Calm(200);
  ResolveGroundBall(f.p);
  ASSERT_EQ(f.g.PlayContinuation, "GB-CONTINUE");
  f.p.rng.ClearQueue();
  f.g.PlayContinuation = "N";
  ThirdRunnerGoesOf(f.p) = goes;
}

struct ThirdBaseCase {
  std::string name;
  std::string bases;
  int outs;
  std::string goes;
  std::vector<std::pair<int, int>> draws;  // before the calm rest
  Lines lines;
  std::string cell;
  int runs;
  int onFirst, onSecond, onThird;
};

void PrintTo(const ThirdBaseCase& c, std::ostream* os) { *os << c.name; }

class RunnerOnThird : public testing::TestWithParam<ThirdBaseCase> {};

TEST_P(RunnerOnThird, PlaysTheBatterAtFirstThenTheRunners) {
  const ThirdBaseCase& c = GetParam();
  GrounderGame f;
  f.Player(1, 9).BaseRunningRating = 9;
  SecondStage(f, c.bases, c.outs, c.goes);
  for (auto [k, n] : c.draws) f.script.Int(k, n);
  f.script.Calm(100);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.Lines(), c.lines) << c.name;
  EXPECT_EQ(f.Cell(), c.cell) << c.name;
  EXPECT_EQ(f.g.Outs, c.outs + 1) << c.name;
  EXPECT_EQ(f.g.RunsBySide[1], c.runs) << c.name;
  EXPECT_EQ(f.Runner(1), c.onFirst) << c.name;
  EXPECT_EQ(f.Runner(2), c.onSecond) << c.name;
  EXPECT_EQ(f.Runner(3), c.onThird) << c.name;
  EXPECT_EQ(f.Runner(4), 0) << c.name;
  EXPECT_EQ(f.HomeFielding(6).Assists, 1) << c.name;
  EXPECT_EQ(f.HomeFielding(3).Putouts, 1) << c.name;
  EXPECT_EQ(PlayedRunnerBaseOf(f.p), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerOnThird,
    testing::Values(
        // Sent home by the base coach: no "breaking" line, no "!".
        ThirdBaseCase{"sent", "3", 1, "Y", {}, {"easy hop to Radley at short", "Radley throws to first", "out", "Ingram scores"}, "G63,3H ", 1, 0, 0, 0},
        // Held: he stays and is said to hold.
        ThirdBaseCase{"held", "3", 1, "N", {}, {"easy hop to Radley at short", "he throws to first", "out", "Ingram holds at third"}, "G63 ", 0, 0, 0, 9},
        // Breaking on his own (draw 10 of 1, speed 9 at least 1 + 7) with nobody out.
        ThirdBaseCase{"breaks", "3", 0, "N", {{1, 3}, {1, 10}},
                      {"easy hop to Radley at short", "Radley throws to first", "out", "Ingram is breaking for home!", "Ingram scores!"}, "G63,3H ", 1,
                      0, 0, 0},
        // Runners on second and third, the runner sent: the runner from second takes third.
        ThirdBaseCase{"both sent", "23", 1, "Y", {},
                      {"easy hop to Radley at short", "Radley throws to first", "out", "Ingram scores", "Holloway goes to third"}, "G63,3H,23 ", 1, 0,
                      0, 8},
        // Runners on second and third, held: nobody moves and nothing is said.
        ThirdBaseCase{"both held", "23", 0, "N", {}, {"easy hop to Radley at short", "he throws to first", "out"}, "G63 ", 0, 0, 8, 9},
        // Breaking on his own with runners on second and third: told before the out.
        ThirdBaseCase{"both breaks", "23", 0, "N", {{1, 3}, {1, 10}},
                      {"easy hop to Radley at short", "Radley throws to first", "Ingram is breaking for home!", "out", "Ingram scores!",
                       "Holloway goes to third"},
                      "G63,3H,23 ", 1, 0, 0, 8}));

TEST(RunnerOnThird, TwoOutsEndTheInningBeforeAnyRunScores) {
  for (const std::string bases : {"3", "23"}) {
    GrounderGame f;
    f.Player(1, 9).BaseRunningRating = 9;
    f.Grounder("GB", 6, 6, bases, 2);
    // The handler's six draws and the announcer's 46 (the opening and the fielding
    // line), then the runner breaks on his own.
    f.script.Calm(6 + 46).Int(1, 3).Int(1, 10).Calm(100);
    ResolveGroundBall(f.p);
    EXPECT_EQ(f.g.Outs, 3) << bases;
    EXPECT_EQ(f.g.RunsBySide[1], 0) << bases;
    EXPECT_EQ(f.Cell(), "G63 ") << bases;
    EXPECT_EQ(f.Runner(3), 0) << bases;   // he had left for home ...
    EXPECT_EQ(f.Runner(4), 9) << bases;   // ... and does not score
    EXPECT_EQ(f.Runner(2), bases == "23" ? 8 : 0) << bases;
  }
}

// Two out, runner on third: the first baseman drops the throw (the 24th draw of the
// play after the announcer's 46), the batter is safe and the runner from third scores.
TEST(RunnerOnThird, TwoOutDroppedThrowScoresTheRunner) {
  GrounderGame f;
  f.Grounder("GB", 6, 6, "3", 2);
  f.script.Calm(23 + 46).Int(1, 10000).Calm(100);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.play.CatchErrorFlag, "Y");
  EXPECT_EQ(f.g.Outs, 2);
  EXPECT_EQ(f.g.RunsBySide[1], 1);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.g.Runners.slot[1].RunnerEarnedPitcher, 0);
  EXPECT_EQ(f.Runner(3), 0);
  EXPECT_EQ(f.Cell(), "G6,B1/e3,3H ");
  EXPECT_EQ(f.Lines(), (Lines{"easy hop to Radley at short", "he throws to first", "Osgood dropped it!",
                              "and Dalton is safe at first", "Ingram scores!"}));
  EXPECT_EQ(f.HomeFielding(3).FieldingErrors, 1);
  EXPECT_EQ(f.g.ErrorsBySide[2], 1);
  EXPECT_EQ(f.HomePitcherOuts(), 0);
  EXPECT_NE(f.g.ScoringSummaryText.find("Dalton grounded to short, safe on dropped throw by first baseman"),
            std::string::npos);
}

// A dropped throw with the bases empty (the 18th draw after the handler's six):
// the batter is on first as an unearned runner.
TEST(BasesEmpty, DroppedThrowPutsTheBatterOnFirst) {
  GrounderGame f;
  f.Grounder("GB", 6, 6, "", 0);
  // handler 6, the announcer's 46; the play at first: lots of time 2, join 1, throw
  // line 4, draw of 4, sidearm 1, knees 2, on the run 1, throwing error 3, scoop 2;
  // then the catch.
  f.script.Calm(6 + 46 + 2 + 1 + 4 + 1 + 1 + 2 + 1 + 3 + 2).Int(1, 10000).Calm(100);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.play.CatchErrorFlag, "Y");
  EXPECT_EQ(f.g.Outs, 0);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.g.Runners.slot[1].RunnerEarnedPitcher, 0);
  EXPECT_EQ(f.g.Runners.slot[1].RunnerPitcherOfRecord, 1);
  EXPECT_EQ(f.Cell(), "G6,B1/e3 ");
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded to short, safe on dropped throw by first baseman");
  EXPECT_EQ(f.g.play.CatchErrorCharged, 1);
}

// A throwing error with the bases empty: the batter's base is settled after the case.
TEST(BasesEmpty, ThrowingErrorIsChargedOnceAndTheBatterReaches) {
  GrounderGame f;
  f.Grounder("GB", 6, 6, "", 0);
  // handler 6, the announcer's 46; lots of time 2, join 1, throw line 4, draw of 4,
  // sidearm 1, knees 2, on the run 1, the throwing error's draws of 5 and 5, then
  // the error.
  f.script.Calm(6 + 46 + 2 + 1 + 4 + 1 + 1 + 2 + 1 + 2).Int(1, 10000).Calm(100);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.play.FieldingErrorFlag, "Y");
  EXPECT_EQ(f.g.Outs, 0);
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded to short, safe on throwing error");
  EXPECT_EQ(f.HomeFielding(6).FieldingErrors, 1);
  EXPECT_EQ(f.g.ErrorsBySide[2], 1);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.Cell().substr(0, 5), "G6/e6");
}

}  // namespace
}  // namespace bb
