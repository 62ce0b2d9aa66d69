#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/game_fixture.h"
#include "engine/session/game_state.h"
#include "engine/conversions/post_draw.h"

namespace bb {
namespace {

TEST(PostDraw, HitAndRunMisses) {
  EXPECT_EQ(HitAndRunMissPercent(0), 90);
  EXPECT_EQ(HitAndRunMissPercent(10), 1);
  EXPECT_EQ(HitAndRunMissPercent(6), 7);
  EXPECT_EQ(HitAndRunMissPercent(1), 35);
  EXPECT_EQ(HitAndRunMissPercent(11), 70);
  EXPECT_EQ(HitAndRunMissPercent(-1), 70);
}

TEST(PostDraw, CatcherNeverThrowsToSecondWithThirdOccupied) {
  Program p;
  p.rng.Seed(4);
  PickoffRunners r;
  r.On[2] = r.On[3] = true;
  r.Rating[2] = r.Rating[3] = 10;
  r.StealAttempts[2] = r.StealAttempts[3] = 50;
  int third = 0;
  for (int i = 0; i < 5000; ++i) {
    int t = CatcherPickoffTarget(p, r);
    EXPECT_NE(t, 2);
    third += t == 3;
  }
  EXPECT_NEAR(third / 5000.0, 0.15, 0.02);  // called off 85 times in 100
}

TEST(PostDraw, FirstAndSecondThrowsToSecondOnlyForAStrayingRunner) {
  Program p;
  p.rng.Seed(8);
  PickoffRunners r;
  r.On[1] = r.On[2] = true;
  r.Rating[1] = 10;
  r.StealAttempts[1] = 50;
  r.Rating[2] = 0;  // never passes the rating test
  for (int i = 0; i < 2000; ++i) EXPECT_EQ(CatcherPickoffTarget(p, r), 1);
  r.Rating[2] = 10;
  int second = 0, first = 0;
  for (int i = 0; i < 20000; ++i) {
    int t = CatcherPickoffTarget(p, r);
    second += t == 2;
    first += t == 1;
  }
  EXPECT_GT(second, 0);
  EXPECT_EQ(first, 0);  // the target moved to second; called off there most of the time
}

// After the result is settled: a home run wipes every runner's misplayed bases; a
// grounder with first and second taken adds one to each runner at the plate or past
// it who has any (none with two out on a plain grounder); nothing else moves them.
// Every result carries the runners past the plate on by the bases it would have
// brought a runner home from.
TEST(PostDraw, MisplayedBasesAfterTheResult) {
  struct Case {
    const char* code;
    const char* bases;
    int outs;
    int home;        // slot 4 afterwards (from 1)
    int past;        // the first runner past the plate afterwards (from 1)
    int onFirst;     // slot 1 afterwards (from 2)
    int carried;     // bases the first runner past the plate is carried on (from 0)
  };
  const Case cases[] = {
      {"HR", "12", 0, 0, 0, 0, 0},  {"HR", "", 2, 0, 0, 0, 0},    {"GB", "12", 0, 2, 2, 2, 1},
      {"GB", "123", 1, 2, 2, 2, 1}, {"GB", "12", 2, 1, 1, 2, 0},  {"GBE", "12", 2, 2, 2, 2, 1},
      {"GB", "1", 0, 1, 1, 2, 0},   {"GB", "23", 0, 1, 1, 2, 0},  {"GBE", "", 0, 1, 1, 2, 0},
      {"W", "123", 0, 1, 1, 2, 1},  {"W", "1", 0, 1, 1, 2, 0},    {"HBP", "12", 0, 1, 1, 2, 1},
      {"FO", "12", 0, 1, 1, 2, 1},  {"FO", "12", 2, 1, 1, 2, 0},  {"D", "12", 0, 1, 1, 2, 2},
      {"T", "", 1, 1, 1, 2, 3},     {"S", "123", 1, 1, 1, 2, 1},  {"PB", "2", 1, 1, 1, 2, 1},
      {"K", "12", 0, 1, 1, 2, 0},   {"BALL", "12", 0, 1, 1, 2, 0},
  };
  test::GameFixture game(77, 1, 2);
  GameState& g = *game.p.game;
  for (const Case& c : cases) {
    g.PlayResult = c.code;
    g.BasesOccupied = Bases::FromText(c.bases);
    g.Outs = c.outs;
    g.HitDepth = "L";
    g.Runners.slot[1].RunnerMisplayBases = 2;
    g.Runners.slot[4].RunnerMisplayBases = 1;
    g.Runners.RunnersPastPlate.assign(2, PastPlateRunner{});
    g.Runners.RunnersPastPlate[0].values.RunnerMisplayBases = 1;
    ShiftRunnerSlotsForResult(game.p);
    const std::string what = std::string(c.code) + " on " + c.bases + " with " + std::to_string(c.outs) + " out";
    EXPECT_EQ(g.Runners.slot[4].RunnerMisplayBases, c.home) << what;
    EXPECT_EQ(g.Runners.RunnersPastPlate[0].values.RunnerMisplayBases, c.past) << what;
    EXPECT_EQ(g.Runners.RunnersPastPlate[1].values.RunnerMisplayBases, 0) << what;  // none to add to
    EXPECT_EQ(g.Runners.slot[1].RunnerMisplayBases, c.onFirst) << what;
    EXPECT_EQ(g.Runners.RunnersPastPlate[0].BasesPastPlate, c.carried) << what;
    EXPECT_EQ(g.Runners.RunnersPastPlate[1].BasesPastPlate, c.carried) << what;  // carried without a misplay too
  }
}

TEST(PostDraw, WalkOffCorrections) {
  struct Case {
    const char* code;
    int side, inning, batting, fielding;
    const char* bases;
    const char* result;
  };
  const Case cases[] = {
      {"T", 2, 9, 3, 4, "12", "D"},  // down one, two on: the two runners cross
      {"T", 2, 9, 4, 4, "3", "S"},   // tied, runner on third
      {"D", 2, 10, 4, 4, "13", "S"},
      {"D", 2, 9, 3, 4, "13", "S"},  // the double with a runner on third
      {"T", 1, 9, 3, 4, "12", "T"},  // the visitors keep it
      {"T", 2, 8, 3, 4, "12", "T"},  // before the ninth
      {"T", 2, 9, 1, 4, "12", "T"},  // not enough runners to win
      {"HR", 2, 9, 4, 4, "3", "HR"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WalkOffCorrection(c.code, c.side, c.inning, c.batting, c.fielding, Bases::FromText(c.bases)), c.result)
        << c.code << " " << c.bases;
  }
}

TEST(PostDraw, RunnerSlotShifts) {
  struct Case {
    const char* code;
    const char* bases;
    int outs;
    const char* depth;
    int k;
  };
  const Case cases[] = {{"K", "123", 0, "", 0},  {"W", "12", 0, "", 1},  {"W", "13", 0, "", 0},
                        {"S", "", 0, "", 1},     {"D", "", 0, "", 2},    {"T", "", 0, "", 3},
                        {"HR", "123", 0, "", 0}, {"GB", "1", 2, "", 0},  {"GB", "1", 1, "", 1},
                        {"FO", "3", 1, "L", 1},  {"FO", "3", 1, "M", 0}, {"FO", "3", 2, "L", 0},
                        {"POE", "123", 0, "", 1}, {"POE", "12", 0, "", 0}, {"BADBUNT", "1", 0, "", 0},
                        {"WP", "1", 0, "", 1}};
  for (const Case& c : cases) EXPECT_EQ(RunnerSlotShifts(c.code, Bases::FromText(c.bases), c.outs, c.depth), c.k) << c.code;
}

}  // namespace
}  // namespace bb
