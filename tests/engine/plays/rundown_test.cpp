#include <ostream>

#include <gtest/gtest.h>

#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/grounder_support.h"

namespace bb {
namespace {

using test::GrounderGame;
using Lines = std::vector<std::string>;

// A script entry {k, kCalm} stands for k calm draws (the announcer's opening).
constexpr int kCalm = -1;

struct RundownCase {
  std::string name;
  std::string bases;
  int outs;
  std::vector<std::pair<int, int>> draws;  // the whole script (then a calm rest)
  Lines lines;
  std::string cell;
  int outsAfter;
  int onFirst, onSecond, onThird;
  int putoutAt, assistAt;  // positions credited (0 = none)
};

void PrintTo(const RundownCase& c, std::ostream* os) { *os << c.name; }

class Rundown : public testing::TestWithParam<RundownCase> {};

TEST_P(Rundown, RunnerCaughtOffHisBase) {
  const RundownCase& c = GetParam();
  GrounderGame f;
  f.Grounder("RUNDOWN-GB", 0, 0, c.bases, c.outs);
  for (auto [k, n] : c.draws) {
    if (n == kCalm) f.script.Calm(k);
    else if (n == 0) f.script.Phrase();
    else f.script.Int(k, n);
  }
  f.script.Calm(20);
  ResolveRundown(f.p);
  EXPECT_EQ(f.Lines(), c.lines) << c.name;
  EXPECT_EQ(f.Cell(), c.cell) << c.name;
  EXPECT_EQ(f.g.Outs, c.outsAfter) << c.name;
  EXPECT_EQ(f.Runner(1), c.onFirst) << c.name;
  EXPECT_EQ(f.Runner(2), c.onSecond) << c.name;
  EXPECT_EQ(f.Runner(3), c.onThird) << c.name;
  EXPECT_EQ(f.HomePitcherOuts(), c.outsAfter - c.outs) << c.name;
  if (c.putoutAt != 0) {
    EXPECT_EQ(f.HomeFielding(c.putoutAt).Putouts, 1) << c.name;
  }
  if (c.assistAt != 0) {
    EXPECT_EQ(f.HomeFielding(c.assistAt).Assists, 1) << c.name;
  }
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 1) << c.name;
}

// Draw order: the fielder (10 for "2", 3 for "3"; 5 for "23"), 20, 3; the hardness
// 3 and 10; the opening lines (calm: 42 draws for a ball to third or short, 43 to
// second, 39 to the pitcher); then the rundown's own draws.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rundown,
    testing::Values(
        // Short tags the runner at once and holds the ball: the batter is safe at first.
        RundownCase{"tag no throw", "2", 0, {{2, 10}, {20, 20}, {3, 3}, {3, 3}, {10, 10}, {42, kCalm}, {2, 10}, {1, 2}, {10, 10}, {1, 2}},
                    {"easy hop to Radley at short", "Holloway is caught off 2nd!", "Radley tags him", "Dalton is safe at first"}, "G6u,B1 ", 1, 4, 0, 0,
                    6, 0},
        // ... and throws out the batter as well: a double play.
        RundownCase{"tag and double play", "2", 0,
                    {{2, 10}, {20, 20}, {3, 3}, {3, 3}, {10, 10}, {42, kCalm}, {4, 10}, {1, 2}, {1, 10}, {2, 2}, {1, 2}, {5, 5}, {0, 0}},
                    {"easy hop to Radley at short", "they've got Holloway caught off 2nd!", "Radley tags him", "he throws to first", "double play"},
                    "G6u63/dp ", 2, 0, 0, 0, 3, 6},
        // The third baseman's tag makes the third out: nothing more.
        RundownCase{"tag third out", "2", 2, {{6, 10}, {20, 20}, {3, 3}, {3, 3}, {10, 10}, {42, kCalm}, {4, 10}, {1, 2}, {2, 10}},
                    {"easy hop to Quade at third", "Holloway is caught off 2nd!", "Quade tags him"}, "G5u ", 3, 0, 0, 0, 5, 0},
        // The second baseman chases him and throws to short, who tags him.
        RundownCase{"chased off second", "2", 0,
                    {{1, 10}, {20, 20}, {3, 3}, {3, 3}, {10, 10}, {43, kCalm}, {4, 10}, {3, 3}, {10, 10}, {5, 5}, {0, 0}},
                    {"easy hop to Pruitt at second", "they've got Holloway in a rundown!", "Pruitt throws to Radley", "Radley with the tag",
                     "Holloway is out", "Dalton is safe at first"},
                    "G446u,B1 ", 1, 4, 0, 0, 6, 4},
        // He gets back to second.
        RundownCase{"safe at second", "2", 1,
                    {{1, 10}, {20, 20}, {3, 3}, {3, 3}, {10, 10}, {43, kCalm}, {3, 10}, {1, 3}, {1, 10}, {5, 5}},
                    {"easy hop to Pruitt at second", "they have Holloway in a rundown!", "Pruitt is chasing Holloway", "Pruitt throws to Radley",
                     "Holloway is safe at 2nd!", "Dalton is safe at first"},
                    "G4,22,B1 ", 1, 4, 8, 0, 0, 0},
        // Off third: the third baseman throws to the catcher, who tags him.
        RundownCase{"off third", "3", 0, {{2, 3}, {20, 20}, {3, 3}, {3, 3}, {10, 10}, {42, kCalm}, {4, 10}, {3, 3}, {20, 20}, {5, 5}, {0, 0}},
                    {"easy hop to Quade at third", "they've got Ingram in a rundown!", "Quade throws to Nolan", "Nolan with the tag", "Ingram is out",
                     "Dalton is safe at first"},
                    "G522u,B1 ", 1, 4, 0, 0, 2, 5},
        // Off third with a runner on second: he gets back, the runner on second stays.
        RundownCase{"safe at third", "23", 1,
                    {{2, 3}, {5, 5}, {20, 20}, {3, 3}, {3, 3}, {10, 10}, {42, kCalm}, {4, 10}, {3, 3}, {1, 20}, {5, 5}},
                    {"easy hop to Quade at third", "they've got Ingram in a rundown!", "Quade throws to Nolan", "Ingram is safe at 3rd!",
                     "Dalton is safe at first"},
                    "G52,33,B1 ", 1, 4, 8, 9, 0, 0},
        // The pitcher fields a third of them.
        RundownCase{"pitcher", "3", 0, {{2, 3}, {20, 20}, {1, 3}, {3, 3}, {10, 10}, {39, kCalm}, {4, 10}, {3, 3}, {20, 20}, {5, 5}, {0, 0}},
                    {"easy hop to Mercer", "they've got Ingram in a rundown!", "Mercer throws to Nolan", "Nolan with the tag", "Ingram is out",
                     "Dalton is safe at first"},
                    "G122u,B1 ", 1, 4, 0, 0, 2, 1}));

TEST(Rundown, DoublePlayCountsForBothFieldersAndTheSide) {
  GrounderGame f;
  f.Grounder("RUNDOWN-GB", 0, 0, "2", 0);
  for (auto [k, n] : std::vector<std::pair<int, int>>{
           {2, 10}, {20, 20}, {3, 3}, {3, 3}, {10, 10}, {42, kCalm}, {4, 10}, {1, 2}, {1, 10}, {2, 2}, {1, 2}, {5, 5}}) {
    if (n == kCalm) f.script.Calm(k);
    else f.script.Int(k, n);
  }
  f.script.Phrase().Calm(10);
  ResolveRundown(f.p);
  EXPECT_EQ(f.HomeFielding(6).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(6).Assists, 1);
  EXPECT_EQ(f.HomeFielding(6).DoublePlaysTurned, 1);
  EXPECT_EQ(f.HomeFielding(3).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(3).DoublePlaysTurned, 1);
  EXPECT_EQ(f.g.SideDoublePlays[2], 1);
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded to short, Holloway tagged out, Dalton out at 1st");
}

TEST(Rundown, AnyOtherBaseStateIsAnOrdinaryGrounder) {
  GrounderGame f;
  f.Grounder("RUNDOWN-GB", 6, 6, "1", 0);
  f.script.Calm(200);
  ResolveRundown(f.p);
  EXPECT_EQ(f.g.PlayResult, "GB");
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.Cell(), "G64/fo,B1 ");  // the calm grounder forces the runner at second
}

}  // namespace
}  // namespace bb
