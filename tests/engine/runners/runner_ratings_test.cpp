/*
 * Checks the numbers behind base stealing: attempts and steals estimated from season totals, a
 * level for each era, and the chance and go flag for each runner on base. The RateRunnersOnBase
 * tests fill a player's record, put him on base, rate, and then read StealSuccessChance and
 * StealGoFlag, both indexed by base with slot 0 left at zero. Rating draws from the program's
 * generator, so its results are checked as ranges or counts over many runs, or against a second
 * generator on the same seed. The old-season estimates also read a league row from EraTable, which
 * has to be filled before the call.
 */
#include "engine/runners/runner_ratings.h"

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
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
  // With no caught stealing in 1930, steals are divided by an assumed success rate that grows with
  // the total, from 0.60 at 3 steals to 0.88 at 50, then multiplied by 1.1 with 1 added: 50 / 0.88
  // * 1.1 + 1 = 63.5. A recorded count of 10 caught gives plain 50 + 10 = 60, and 1950 takes the
  // steals as they stand. Zero steals still gives one attempt, so a success rate can be divided by
  // it.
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
  // 50 / 63.5 is 78.74 percent, which rounds to 79.
  EXPECT_EQ(RoundHalfEven(50 / 63.5 * 100), 79);
}

TEST(StealEraLevel, ByDecade) {
  // The last two rows pin a step between 2017 and 2018; the others sample one year inside a decade
  // and do not fix where the level changes.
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
    // The draws must be taken in this order, since the second is subtracted from the first: 4 then
    // 1 gives 5 - 3 = 2, and 1 then 4 gives 8.
    const int a = RandomInt(same, 4);
    const int b = RandomInt(same, 4);
    RateRunnersOnBase(f.p);
    EXPECT_EQ(f.g.StealSuccessChance, (std::array<int, 4>{0, 5 - (a - b), 2, 0})) << seed;
    EXPECT_EQ(f.g.StealGoFlag, (std::array<int, 4>{}));
    // An equal count and an equal next value show that both generators stand at the same point of
    // the stream.
    EXPECT_EQ(f.p.rng.DrawCount(), same.DrawCount()) << seed;
    EXPECT_EQ(f.p.rng.Uniform(), same.Uniform()) << seed;
  }
}

TEST(RateRunnersOnBase, ASpecialistRunnerAlwaysGoes) {
  GameFixture f;
  f.Bat(1, 4, 8);
  PlayerRecord& r = f.Player(1, 11);
  // Four at-bats against 22 steals in 26 tries, about 85 percent, mark a man used almost wholly to
  // run.
  r.CombinedBattingLine.AtBats = 4;
  // This array starts at 0 while the kinds start at 1, hence the subtraction; BlockLine takes the
  // kind itself.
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
  // Fills all three bases from different seasons, 1970, 1990 and 2010. Steals and times caught
  // grow together, 10 and 3 up to 30 and 9, so the success rate stays near 77 percent while the
  // volume changes.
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
  // The bases are empty, so without the client flag these values would be overwritten by the
  // floors.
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
  // StatYear selects the league row, so the players must stand in the season filled in above.
  for (int i = 1; i <= 12; ++i) f.Player(1, i).StatYear = 1905;
  PlayerRecord& r = f.Player(1, 2);
  r.CombinedBattingLine.AtBats = 550;
  r.CombinedBattingLine.BaseHits = 160;
  r.CombinedBattingLine.BasesOnBalls = 50;
  r.BaseRunningRating = 9;
  BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = 550;
  f.PutRunner(1, 2);
  // No one on the team has a stolen-base count: about 210 * 80 / 321 * 9 / 5 = 94
  // steals are assumed, so the fast runner goes often.
  int goes = 0;
  // The generator is not reseeded here, so the 200 ratings run along one stream and the flag can
  // differ from one to the next.
  for (int i = 0; i < 200; ++i) {
    RateRunnersOnBase(f.p);
    goes += f.g.StealGoFlag[1];
  }
  EXPECT_GT(goes, 100);
}

// The estimate gives an average runner the era's own steals per time on base: a
// league of 80 steals, 250 hits and 70 walks per 1000 at-bats steals 80 times in
// 321 times on base.
TEST(EstimatedOldSteals, TheEraRateOverTimesOnBaseBySpeed) {
  GameFixture f(8);
  EraRecord& e = f.p.era->EraTable(1, 1905);
  e.EraStolenBases = 80;
  e.EraHits = 250;
  e.EraWalks = 70;
  struct Case {
    int atBats, hits, walks, speed;
    double steals;
  };
  // Expected steals are hits plus walks, times the league's 80 / 321, times speed / 5. The 321 is
  // 250 + 70 + 1. For the fast runner, 210 * 80 / 321 * 9 / 5 is about 94.2; at-bats do not enter.
  const Case cases[] = {
      {1000, 250, 70, 5, 320 * 80.0 / 321},  // the league's own line, middling speed
      {1000, 250, 70, 10, 640 * 80.0 / 321},
      {550, 160, 50, 9, 210 * 80.0 / 321 * 9 / 5},
      {550, 0, 0, 9, 0},  // never on base
      {550, 160, 50, 0, 0},
  };
  PlayerRecord& r = f.Player(1, 2);
  r.StatYear = 1905;
  r.StatLeague = 1;
  for (const Case& c : cases) {
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.atBats);
    r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(c.hits);
    r.CombinedBattingLine.BasesOnBalls = static_cast<std::int16_t>(c.walks);
    r.BaseRunningRating = static_cast<std::uint8_t>(c.speed);
    EXPECT_NEAR(EstimatedOldSteals(f.p, r), c.steals, 1e-9) << c.atBats << " " << c.hits << " " << c.speed;
  }
  // Before 1900 a league row without a usable count takes 1890's rate.
  EraRecord& old = f.p.era->EraTable(1, 1885);
  old.EraStolenBases = 0;
  EraRecord& later = f.p.era->EraTable(1, 1890);
  later.EraStolenBases = 60;
  later.EraHits = 260;
  later.EraWalks = 80;
  r.StatYear = 1885;
  r.CombinedBattingLine.BaseHits = 150;
  r.CombinedBattingLine.BasesOnBalls = 40;
  // A speed of 5 makes the speed factor 1, leaving (150 + 40) * 60 / (260 + 80 + 1), about 33.4.
  r.BaseRunningRating = 5;
  EXPECT_NEAR(EstimatedOldSteals(f.p, r), 190 * 60.0 / 341, 1e-9);
}

}  // namespace
}  // namespace bb
