// The double-play chance of a grounder, and the rate at which double plays are
// turned over many seeded grounders.
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/plays/ground_ball.h"

namespace bb {
namespace {

using test::GrounderGame;

int Chance(GrounderGame& f) {
  ComputeDoublePlayChance(f.p);
  return f.g.play.DoublePlayChance;
}

struct ChanceCase {
  std::string name;
  std::string result, bases;
  int outs, fielder, zone;
  std::string bunt;
  int hitBehind, pushBunt;
  int expected;
};
void PrintTo(const ChanceCase& c, std::ostream* os) { *os << c.name; }
class DoublePlayChanceCases : public testing::TestWithParam<ChanceCase> {};

TEST_P(DoublePlayChanceCases, GivesTheChanceOfItsCase) {
  const ChanceCase& c = GetParam();
  GrounderGame f;
  f.Grounder(c.result, c.fielder, c.zone, c.bases, c.outs);
  f.g.BuntOn = c.bunt == std::string("Y");
  f.g.play.HitBehindRunner = c.hitBehind;
  f.g.play.DragBuntFlag = c.pushBunt;
  f.script.Calm(200);
  EXPECT_EQ(Chance(f), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoublePlayChanceCases,
    testing::Values(ChanceCase{"two out", "GB", "1", 2, 6, 6, "N", 0, 0, -99},
                    ChanceCase{"nobody on first", "GB", "23", 0, 6, 6, "N", 0, 0, -99},
                    ChanceCase{"a good bunt", "GOODBUNT", "1", 0, 1, 1, "Y", 0, 0, 0},
                    ChanceCase{"behind the runner", "GB", "1", 0, 3, 3, "N", 1, 0, 0},
                    ChanceCase{"a push bunt", "BADBUNT", "1", 0, 2, 2, "Y", 0, 1, 0},
                    // A slow roller the catcher fields at his feet with the bases loaded
                    // would come out at 99; the chance stays at 98.
                    ChanceCase{"never above 98", "GB", "123", 0, 2, 2, "N", 0, 0, 98}));

// With the infield in and the bases not loaded, an infielder's grounder keeps about
// one percent of its chance.
TEST(DoublePlayChance, InfieldInKeepsAboutOnePercent) {
  GrounderGame normal;
  normal.Grounder("GB", 6, 6, "1", 0);
  normal.script.Calm(200);
  int atNormal = Chance(normal);
  GrounderGame in;
  in.Grounder("GB", 6, 6, "1", 0);
  in.g.InfieldDefense = "IN";
  in.script.Calm(200);
  int atIn = Chance(in);
  EXPECT_GT(atNormal, 10);
  EXPECT_LE(atIn, atNormal / 100 + 1);
}

// The old-time batter's cut (three quarters of the chance for a batter of 1915-1930
// or before) is made only where players meet outside their own seasons: in a game of
// every player in his own season an 1884 batter keeps the chance of a 1935 batter,
// whom no cut reaches (both stand before 1940, so their own records play no part).
TEST(DoublePlayChance, TheOldTimeBattersCutOnlyOutsideTheirOwnSeasons) {
  struct Case {
    const char* what;
    int gameEra, batterYear;
  };
  const Case cases[] = {{"own seasons, 1884", 0, 1884}, {"own seasons, 1935", 0, 1935},
                        {"a chosen season, 1884", 2, 1884}, {"a chosen season, 1935", 2, 1935}};
  int chance[4] = {};
  for (int i = 0; i < 4; ++i) {
    GrounderGame f;
    f.Grounder("GB", 6, 6, "1", 0);
    f.g.GameEra = cases[i].gameEra;
    f.Player(1, 4).StatYear = cases[i].batterYear;
    f.script.Calm(200);
    chance[i] = Chance(f);
    EXPECT_GT(chance[i], 10) << cases[i].what;
  }
  EXPECT_EQ(chance[0], chance[1]);
  EXPECT_EQ(chance[1], chance[3]);
  EXPECT_LT(chance[2], chance[3]);
  // Three quarters, before the pre-1970 cut (0.8 x chance - 5) and the truncation.
  EXPECT_NEAR(chance[2], 0.75 * chance[3] - 1.25, 1.01);
}

// Over a seeded sample of grounders with a runner on first and nobody out, double
// plays are turned at the rate the computed chances give.
TEST(DoublePlayChance, DoublePlaysTurnAtTheComputedRate) {
  GrounderGame f;
  f.p.rng.Seed(2026);
  const int kGrounders = 3000;
  double expected = 0;
  int turned = 0;
  static const int kFielders[] = {3, 4, 5, 6};
  static const int kZones[] = {3, 43, 4, 64, 6, 56, 5};
  static const char* const kSpeeds[] = {"S", "M", "L", "M"};
  for (int i = 0; i < kGrounders; ++i) {
    for (int b = 1; b <= 4; ++b) f.g.Runners.slot[static_cast<std::size_t>(b)] = RunnerValues{};
    BatterCell(f.p).clear();
    f.Grounder("GB", kFielders[i % 4], kZones[i % 7], "1", 0);
    f.g.BallHardness = kSpeeds[(i / 7) % 4];
    f.g.play.InitialFielderPosition = f.g.play.FielderPosition;
    f.g.play.ErrorBases = 1;
    int chance = Chance(f);
    ASSERT_GE(chance, 0);
    ASSERT_LE(chance, 98);
    expected += chance / 100.0;
    ResolveGroundBallRunners(f.p);
    if (f.g.play.grounder.DoublePlayCompleted == 1) ++turned;
  }
  double sd = std::sqrt(expected * (1 - expected / kGrounders));
  EXPECT_GT(expected, 300);
  EXPECT_NEAR(turned, expected, 4 * sd);
}

}  // namespace
}  // namespace bb
