#include "engine/runners/runner_ratings.h"

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "program/random_draws.h"
#include "platform/numbers.h"
#include "program/era_state.h"

namespace bb {
namespace {

using test::GameFixture;

TEST(EstimatedStealAttempts, OldSeasonsWithoutCaughtStealing) {
  struct Case {
    double sb, cs;
    int year;
    double att;
  };
  const Case cases[] = {
      {50, 0, 1930, 50 / 0.88 * 1.1 + 1},
      {38, 0, 1930, 38 / 0.83 * 1.1 + 1},
      {5, 0, 1930, 5 / 0.66 * 1.1 + 1},
      {3, 0, 1930, 3 / 0.60 * 1.1 + 1},
      {50, 0, 1950, 50},
      {50, 10, 1930, 60},
      {0, 0, 1930, 1},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(EstimatedStealAttempts(c.sb, c.cs, c.year), c.att) << c.sb << " " << c.year;
  EXPECT_DOUBLE_EQ(EstimatedStealAttempts(50, 0, 1930), 63.5);
  EXPECT_EQ(RoundHalfEven(50 / 63.5 * 100), 79);
}

TEST(StealEraLevel, ByDecade) {
  const std::pair<int, int> cases[] = {{1930, 57}, {1955, 59}, {1965, 61}, {1975, 62}, {1985, 65},
                                       {1995, 66}, {2005, 68}, {2017, 70}, {2018, 72}};
  for (auto [year, level] : cases) EXPECT_EQ(StealEraLevel(year), level) << year;
}

TEST(RateRunnersOnBase, EmptyBasesGetTheFloors) {
  GameFixture f;
  f.Bat(1, 4, 3);
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    // Whatever an earlier rating left is written over.
    f.g.StealSuccessChance = {7, 70, 60, 50};
    f.g.StealGoFlag = {1, 1, 1, 1};
    f.p.rng.Seed(seed);
    // First's floor of 5 takes its wobble, the difference of two draws of 1 to 4,
    // and nothing else draws.
    RandomSource same(seed);
    const int a = RandomInt(same, 4);
    const int b = RandomInt(same, 4);
    RateRunnersOnBase(f.p);
    EXPECT_EQ(f.g.StealSuccessChance, (std::array<int, 4>{0, 5 - (a - b), 2, 0})) << seed;
    EXPECT_EQ(f.g.StealGoFlag, (std::array<int, 4>{}));
    EXPECT_EQ(f.p.rng.DrawCount(), same.DrawCount()) << seed;
    EXPECT_EQ(f.p.rng.Uniform(), same.Uniform()) << seed;
  }
}

TEST(RateRunnersOnBase, ASpecialistRunnerAlwaysGoes) {
  GameFixture f;
  f.Bat(1, 4, 8);
  PlayerRecord& r = f.Player(1, 11);
  r.CombinedBattingLine.AtBats = 4;
  r.BattingExtrasByKind[kRealKind - 1].StolenBases = 22;
  r.BattingExtrasByKind[kRealKind - 1].CaughtStealing = 4;
  BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = 4;
  f.PutRunner(1, 11);
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    f.p.rng.Seed(seed);
    RateRunnersOnBase(f.p);
    EXPECT_EQ(f.g.StealGoFlag[1], 1) << seed;
    EXPECT_GE(f.g.StealSuccessChance[1], 40) << seed;
    EXPECT_LE(f.g.StealSuccessChance[1], 98) << seed;
  }
}

TEST(RateRunnersOnBase, ChancesStayInRangeForEveryRunner) {
  GameFixture f;
  f.Bat(1, 4, 5);
  for (int base = 1; base <= 3; ++base) {
    PlayerRecord& r = f.Player(1, base + 1);
    r.StatYear = static_cast<std::int16_t>(1950 + 20 * base);
    r.BattingExtrasByKind[kRealKind - 1].StolenBases = static_cast<std::uint8_t>(10 * base);
    r.BattingExtrasByKind[kRealKind - 1].CaughtStealing = static_cast<std::uint8_t>(3 * base);
    r.CombinedBattingLine.AtBats = 500;
    StatLine& real = BlockLine(r.SplitBattingLines, 2, kRealKind);
    real.AtBats = 500;
    real.BaseHits = 140;
    real.BasesOnBalls = 50;
    f.PutRunner(base, base + 1);
  }
  f.g.HoldRunnerState = RunnerHold::Behind;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    f.p.rng.Seed(seed);
    RateRunnersOnBase(f.p);
    for (int base = 1; base <= 3; ++base) {
      EXPECT_GE(f.g.StealSuccessChance[static_cast<std::size_t>(base)], 0) << seed;
      EXPECT_LE(f.g.StealSuccessChance[static_cast<std::size_t>(base)], 98) << seed;
    }
  }
}

TEST(RateRunnersOnBase, TheInternetClientKeepsTheHostsValues) {
  GameFixture f;
  f.p.session.InternetClientFlag = "Y";
  f.g.StealSuccessChance = {0, 33, 44, 55};
  RateRunnersOnBase(f.p);
  EXPECT_EQ(f.g.StealSuccessChance, (std::array<int, 4>{0, 33, 44, 55}));
}

TEST(RateRunnersOnBase, OldSeasonsEstimateStealsFromTheEra) {
  GameFixture f(8);
  f.Bat(1, 4, 2);
  EraRecord& e = f.p.era->EraTable(1, 1905);
  e.EraStolenBases = 80;
  e.EraHits = 250;
  e.EraWalks = 70;
  for (int i = 1; i <= 12; ++i) f.Player(1, i).StatYear = 1905;
  PlayerRecord& r = f.Player(1, 2);
  r.CombinedBattingLine.AtBats = 550;
  r.CombinedBattingLine.BasesOnBalls = 50;
  r.BaseRunningRating = 9;
  BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = 550;
  f.PutRunner(1, 2);
  // No one on the team has a stolen-base count: about 600 * 80 / 321 * 9 / 10 = 135
  // steals are assumed, so the fast runner goes often.
  int goes = 0;
  for (int i = 0; i < 200; ++i) {
    RateRunnersOnBase(f.p);
    goes += f.g.StealGoFlag[1];
  }
  EXPECT_GT(goes, 100);
}

}  // namespace
}  // namespace bb
