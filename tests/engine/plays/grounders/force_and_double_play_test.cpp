// Grounders with a runner on first: the double-play draw, forces, double plays,
// the error step of the second stage, and the lone runner on second.
#include <ostream>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/grounders/grounder_plays.h"

namespace bb {
namespace {

using test::GrounderGame;
using Lines = std::vector<std::string>;

// A grounder ready for its second stage: the handler's first notation written, the
// chance of a double play given.
void Ready(GrounderGame& f, int fielder, int zone, const std::string& bases, int outs, int chance) {
  f.Grounder("GB", fielder, zone, bases, outs);
  f.g.play.InitialFielderPosition = fielder;
  f.g.play.DoublePlayChance = chance;
  f.g.play.ErrorBases = 1;
  f.g.play.ErrorRunnerBase = 1;
  SetBatterNotation(f.p, "G" + std::to_string(fielder) + " ");
}

int Errors(GrounderGame& f) { return f.g.ErrorsBySide[2]; }

// ---- The double-play draw.

struct DrawCase {
  std::string name;
  int chance, outs, firstFielder, draw;
  bool turned;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
class DoublePlayDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(DoublePlayDraw, TurnsOnlyWithinTheChanceWithFewerThanTwoOutAndAnInfielder) {
  const DrawCase& c = GetParam();
  GrounderGame f;
  Ready(f, 6, 6, "1", c.outs, c.chance);
  f.g.play.InitialFielderPosition = c.firstFielder;
  f.script.Int(c.draw, 100).Calm(200);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.g.play.grounder.DoublePlayCompleted == 1, c.turned) << c.name;
  EXPECT_EQ(f.g.Outs, c.outs + (c.turned ? 2 : 1)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoublePlayDraw,
    testing::Values(DrawCase{"within the chance", 40, 0, 6, 40, true}, DrawCase{"above the chance", 40, 0, 6, 41, false},
                    DrawCase{"no chance computed", -99, 0, 6, 1, false}, DrawCase{"two out", 98, 2, 6, 1, false},
                    DrawCase{"fielded by an outfielder", 98, 0, 8, 1, false},
                    DrawCase{"one out", 60, 1, 6, 1, true}));

// ---- Forces.

// Everything calm: the force at second, the relay too late.
TEST(ForcePlay, CalmGrounderToShortForcesTheRunnerAtSecond) {
  GrounderGame f;
  Ready(f, 6, 6, "1", 0, 0);
  f.script.Calm(200);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(PlayedRunnerBaseOf(f.p), 2);
  EXPECT_EQ(f.Lines(), (Lines{"he throws to 2nd for one", "throws to first", "not in time"}));
  EXPECT_EQ(f.Cell(), "G64/fo,B1 ");
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded to short, forcing Garrick at second");
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.Runner(2), 0);
  EXPECT_EQ(f.HomeFielding(4).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(6).Assists, 1);
  EXPECT_EQ(f.g.play.ForcePlayResolved, "Y");
}

// With two out and the bases loaded the runner on third never goes before the out,
// so the force ends the inning and no run scores.
TEST(ForcePlay, TwoOutForceWithTheBasesLoadedEndsTheInningWithoutARun) {
  GrounderGame f;
  Ready(f, 6, 6, "123", 2, -99);
  f.script.Calm(200);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.g.Outs, 3);
  EXPECT_EQ(f.g.RunsBySide[1], 0);
  EXPECT_EQ(f.Runner(4), 0);
  EXPECT_EQ(f.g.play.SacrificeCredit, 0);
}

struct FieldedCase {
  std::string name;
  int fielder;
  std::string bases;
  int base;
  int forcedOut;  // roster index of the runner put out
};
void PrintTo(const FieldedCase& c, std::ostream* os) { *os << c.name; }
class ForceByOutfielder : public testing::TestWithParam<FieldedCase> {};

// A grounder first fielded by the centre fielder is played at second, by the left
// fielder at third, whatever the earlier rules said (here: a slow roller would go to
// first).
TEST_P(ForceByOutfielder, PlaysTheOutWhereTheOutfielderStands) {
  const FieldedCase& c = GetParam();
  GrounderGame f;
  Ready(f, c.fielder, c.fielder, c.bases, 0, -99);
  f.g.BallHardness = "S";
  f.script.Calm(1).Int(1, 10).Calm(200);  // the double-play draw; the slow roller's draw says first
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(PlayedRunnerBaseOf(f.p), c.base) << c.name;
  EXPECT_EQ(f.g.Outs, 1) << c.name;
  EXPECT_EQ(f.Runner(1), 4) << c.name;
  for (int b = 1; b <= 3; ++b) EXPECT_NE(f.Runner(b), c.forcedOut) << c.name;
  EXPECT_EQ(f.g.Runners.RunnersPastPlate.size(), 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceByOutfielder,
                         testing::Values(FieldedCase{"centre fielder", 8, "1", 2, 7},
                                         FieldedCase{"left fielder", 7, "12", 3, 8}));

// The runner on first forced out at second while the runner on third, sent, scores.
TEST(ForcePlay, RunnerSentFromThirdScoresOnTheForceAtSecond) {
  GrounderGame f;
  Ready(f, 6, 6, "13", 0, 0);
  ThirdRunnerGoesOf(f.p) = "Y";
  f.script.Calm(200);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.g.RunsBySide[1], 1);
  EXPECT_EQ(f.Runner(3), 0);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.Cell(), "G64/fo,B1,3H ");
  EXPECT_EQ(f.Lines().back(), "Ingram scores");
}

// ---- Double plays.

TEST(DoublePlay, SixFourThreeIsCreditedToEveryoneInIt) {
  GrounderGame f;
  Ready(f, 6, 6, "1", 0, 98);
  f.Player(2, 4).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, 4))].DoublePlaysTurned = 252;
  f.script.Int(1, 100).Calm(200);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.g.Outs, 2);
  EXPECT_EQ(f.Cell(), "G643/dp ");
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded to short, second to first double play");
  EXPECT_EQ(f.g.play.BattedOutRemark, "grounded into a double play");
  EXPECT_EQ(f.Lines().back(), "double play!");
  EXPECT_EQ(f.Runner(1), 0);
  EXPECT_EQ(f.g.SideDoublePlays[2], 1);
  EXPECT_EQ(f.HomePitcherOuts(), 2);
  EXPECT_EQ(f.HomeFielding(4).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(4).Assists, 1);
  EXPECT_EQ(f.HomeFielding(6).Assists, 1);
  EXPECT_EQ(f.HomeFielding(3).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(6).DoublePlaysTurned, 1);
  EXPECT_EQ(f.HomeFielding(3).DoublePlaysTurned, 1);
  // A count above 250 is set back to 250 before the double play is added.
  EXPECT_EQ(f.HomeFielding(4).DoublePlaysTurned, 251);
  EXPECT_EQ(f.Player(1, 4).BattingExtrasByKind[kGameKind - 1].GroundedIntoDoublePlays, 1);
  EXPECT_EQ(f.Pitching(2, 1, kGameKind).PitcherGidpInduced, 1);
}

// An error on the relay: the lead out stands, no double play is credited, the
// notation keeps the receiver's digit without "/dp ", and the batter is safe.
TEST(DoublePlay, RelayErrorLeavesTheLeadOutAndTheBatterSafe) {
  GrounderGame f;
  Ready(f, 6, 6, "1", 0, 98);
  f.g.play.FieldingErrorFlag = "Y";
  f.script.Int(1, 100).Calm(200);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.g.play.grounder.DoublePlayCompleted, 0);
  EXPECT_EQ(f.g.play.BattedOutRemark, "");
  EXPECT_EQ(f.g.SideDoublePlays[2], 0);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.Cell().find("/dp"), std::string::npos);
  EXPECT_EQ(f.Cell().substr(0, 4), "G64 ");
  EXPECT_EQ(f.Player(1, 4).BattingExtrasByKind[kGameKind - 1].GroundedIntoDoublePlays, 0);
}

// ---- The error step.

// The catcher's error sends the batter towards second; with first then occupied
// he stops at first.
TEST(GrounderError, CatchersErrorSendsTheBatterToSecondUnlessFirstIsTaken) {
  GrounderGame empty;
  Ready(empty, 2, 2, "", 0, -99);
  empty.g.play.FieldingErrorFlag = "Y";
  empty.script.Calm(200);
  ResolveGroundBallRunners(empty.p);
  EXPECT_EQ(empty.Runner(2), 4);
  EXPECT_EQ(empty.Runner(1), 0);
  EXPECT_NE(empty.Cell().find(",B2 "), std::string::npos);
  EXPECT_EQ(Errors(empty), 1);

  GrounderGame runner;
  Ready(runner, 2, 2, "1", 0, -99);
  runner.g.play.FieldingErrorFlag = "Y";
  runner.script.Calm(200);
  ResolveGroundBallRunners(runner.p);
  EXPECT_EQ(runner.g.play.ErrorBases, 1);
  EXPECT_EQ(runner.Runner(1), 4);
  EXPECT_EQ(runner.Cell().find(",B2 "), std::string::npos);
}

// A relay that pulled the first baseman off the bag on a double-play try: the error
// the second baseman was charged with is taken back (side, inning and fielder
// counts, and the notation's "/e4"); the lead out stands.
TEST(GrounderError, ThrowThatPulledTheFielderOffTheBagIsNoError) {
  GrounderGame f;
  Ready(f, 6, 6, "1", 0, 98);
  f.g.play.FieldingErrorFlag = "Y";
  GrounderOf(f.p).PulledOffBag = 1;
  f.script.Int(1, 100)  // the double play is on
      .Calm(8)          // remark, throw to second, slide, relay wording
      .Int(1, 3)        // the error would give the batter a second base
      .Calm(100);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.g.play.DoublePlayAttempt, "N");
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(Errors(f), 0);
  EXPECT_EQ(f.g.InningErrors[2][1], 0);
  EXPECT_EQ(f.HomeFielding(4).FieldingErrors, 0);
  EXPECT_EQ(f.Cell(), "G64 ");
  EXPECT_TRUE(f.g.ErrorNotation.empty());
  EXPECT_EQ(f.g.play.ErrorBases, 1);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.Runner(2), 0);
}

// An error on a force try that cost only one base charges nothing without a runner
// on third, and the runners' advances are no misplays.
TEST(GrounderError, ForceTryErrorOfOneBaseChargesNothing) {
  GrounderGame f;
  Ready(f, 6, 6, "1", 0, -99);
  f.g.play.FieldingErrorFlag = "Y";
  f.script.Calm(200);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.g.play.ErrorGaveNoExtraBase, "Y");
  EXPECT_EQ(Errors(f), 0);
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(f.g.Runners.slot[static_cast<std::size_t>(b)].RunnerMisplayBases, 0);
}

// ---- A lone runner on second.

struct SecondCase {
  std::string name;
  int fielder, outs;
  std::string bunt;
  bool holds;
};
void PrintTo(const SecondCase& c, std::ostream* os) { *os << c.name; }
class LoneRunnerOnSecond : public testing::TestWithParam<SecondCase> {};

TEST_P(LoneRunnerOnSecond, HoldsOnlyWhenLookedBackWithFewerThanTwoOut) {
  const SecondCase& c = GetParam();
  GrounderGame f;
  Ready(f, c.fielder, c.fielder, "2", c.outs, -99);
  f.g.BuntOn = c.bunt == std::string("Y");
  f.script.Calm(200);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.g.play.grounder.RunnerOnSecondStep == 1, c.holds) << c.name;
  EXPECT_EQ(f.Runner(2), c.holds ? 8 : 0) << c.name;
  EXPECT_EQ(f.g.play.grounder.ThrowToThirdOutcome, 0) << c.name;
  if (c.outs < 2) { EXPECT_EQ(f.Runner(3), c.holds ? 0 : 8) << c.name; }
  EXPECT_EQ(f.g.Outs, c.outs + 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LoneRunnerOnSecond,
                         testing::Values(SecondCase{"third baseman looks him back", 5, 0, "N", true},
                                         SecondCase{"second baseman never holds him", 4, 0, "N", false},
                                         SecondCase{"first baseman never holds him", 3, 1, "N", false},
                                         SecondCase{"two out he always runs", 5, 2, "N", false},
                                         SecondCase{"on a bunt he always runs", 5, 0, "Y", false}));

// A throw to third that is too late: no out, the batter safe at first, the notation
// with the receiver's digit, ",23 " and ",B1 ".
TEST(LoneRunnerOnSecond, LateThrowToThirdLeavesEveryoneSafe) {
  GrounderGame f;
  Ready(f, 6, 64, "2", 0, -99);
  f.g.BallHardness = "L";
  f.script.Calm(1)          // behind the shortstop at 64 he runs
      .Int(1, 2).Int(1, 3)  // ready to throw
      .Int(1, 10)           // the shortstop at 64 is inclined to throw to third
      .Calm(2)              // and is not talked out of it
      .Calm(1)              // worth a throw
      .Int(1, 3).Int(1, 3)  // too late...
      .Calm(1)              // ... and it stands
      .Calm(200);
  ResolveGroundBallRunners(f.p);
  EXPECT_EQ(f.g.play.grounder.ThrowToThirdOutcome, 2);
  EXPECT_EQ(f.g.Outs, 0);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.Runner(3), 8);
  EXPECT_EQ(f.Cell(), "G65,23,B1 ");
  EXPECT_EQ(f.Lines(), (Lines{"Radley throws to third!", "safe!"}));
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded to short, Dalton safe at 1st");
}

}  // namespace
}  // namespace bb
