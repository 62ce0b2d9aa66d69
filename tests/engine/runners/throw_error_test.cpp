// An outfielder's throwing error: when none can happen, the caps and the floor of
// its chance, the forced result's "+E", and the charge.
#include <string>

#include <gtest/gtest.h>

#include "program/report_state.h"
#include "engine/conversions/forced_result.h"
#include "engine/runners/runner_support.h"
#include "engine/runners/throw_error.h"
#include "program/era_state.h"
#include "records/player/player_satellites.h"

namespace bb::test {
namespace {

// Every test starts from a single to center with a runner on second and nobody out, with side 2 in
// the field.
class ThrowError : public testing::Test, public RunnerGame {
 public:
  ThrowError() {
    SingleWith("2", 0);
    g.play.runners.BallFielder = 8;
  }
  PlayerRecord& CenterFielder() { return Player(2, 8); }
  void Pct(double pct) { p.working->FieldingPct[2][8][8] = pct; }
};

TEST_F(ThrowError, NoErrorOnADoubleOrWhileTheHomeSideBatsLate) {
  g.PlayResult = "D";
  RollOutfieldThrowError(p);
  EXPECT_EQ(g.play.FieldingErrorFlag, "N");
  // The result goes back to a single, so the second refusal can only come from the home side
  // batting in the ninth.
  g.PlayResult = "S";
  Bat(2, 4, 9);
  g.play.runners.BallFielder = 8;
  RollOutfieldThrowError(p);
  EXPECT_EQ(g.play.FieldingErrorFlag, "N");
  EXPECT_EQ(p.rng.QueuedCount(), 0u);
}

struct CapCase {
  int throwerYear;
  int roll;  // R1000
  bool error;
};

TEST_F(ThrowError, TheChanceIsCappedByTheThrowersEra) {
  Pct(0.90);
  // The rolls sit on either side of each cap: an error needs a roll below 100 for a 1990 thrower
  // and below 150 for a 1920 one, so 99 errs and 100 does not.
  const CapCase cases[] = {{1990, 99, true}, {1990, 100, false}, {1920, 149, true}, {1920, 150, false}};
  for (const CapCase& c : cases) {
    CenterFielder().StatYear = static_cast<std::int16_t>(c.throwerYear);
    // The draws must be queued in the order they are used: the first three belong to the chance
    // itself, the fourth is the roll out of 1000 that decides.
    script.Int(5, 5).Int(20, 20).Int(20, 20).Int(c.roll, 1000);
    RollOutfieldThrowError(p);
    EXPECT_EQ(g.play.FieldingErrorFlag, c.error ? "Y" : "N") << c.throwerYear << " " << c.roll;
    EXPECT_FALSE(script.Unused());
  }
}

TEST_F(ThrowError, AThrowerWithoutRealErrorsKeepsAFloorOfThree) {
  // An error-heavy season of the thrower scales his chance far down (cross-era rate
  // against his own), below the floor.
  g.GameEra = 1;
  EraRecord& season = p.era->EraTable(1, 1990);
  // The season's rate is errors over the at-bats per 1000 left after hits and strikeouts: 2700 /
  // (1000 - 50 - 50) = 3.
  season.EraErrors = 2700;
  season.EraHits = 50;
  season.EraStrikeouts = 50;
  Pct(1.0);
  script.Int(5, 5).Int(1, 20).Int(20, 20);
  EXPECT_NEAR(OutfieldThrowErrorChance(p), 3.0, 1e-9);
  // Real errors on his record take the floor away, so the scaled chance shows: 100 * (27 / 620) /
  // 3, about 1.45.
  CenterFielder().FieldingByPosition[FieldingIndex(kRealKind, 8)].FieldingErrors = 2;
  script.Int(5, 5).Int(1, 20).Int(20, 20);
  EXPECT_NEAR(OutfieldThrowErrorChance(p), 100 * (27.0 / 620.0) / 3.0, 1e-9);
}

TEST_F(ThrowError, AnEraRateOfZeroLeavesTheChanceAlone) {
  Pct(1.0);
  for (int era : {0, 1, 2}) {
    g.GameEra = era;  // no era rows: every rate is 0
    script.Int(5, 5).Int(1, 20).Int(20, 20);
    // These draws give 100 before any era scaling, so an unchanged 100 shows that no scaling took
    // place.
    EXPECT_NEAR(OutfieldThrowErrorChance(p), 100.0, 1e-9) << era;
  }
  // A season whose hits and strikeouts fill its at-bats has no rate either.
  g.GameEra = 0;
  EraRecord& season = p.era->EraTable(1, 1990);
  season.EraErrors = 30;
  // 700 hits and 300 strikeouts use up all 1000 at-bats, which leaves nothing to divide the 30
  // errors by.
  season.EraHits = 700;
  season.EraStrikeouts = 300;
  script.Int(5, 5).Int(1, 20).Int(20, 20);
  EXPECT_NEAR(OutfieldThrowErrorChance(p), 100.0, 1e-9);
}

TEST_F(ThrowError, PlusEMakesEveryThrowAnErrorAndAnArmedEntryWithoutItNone) {
  Pct(0.90);
  SetForcedResult(p, "S");
  SetForcedThrowError(p, true);
  ASSERT_TRUE(ApplyForcedResult(p));
  // Only the three draws of the chance are queued: a forced error is settled without the roll out
  // of 1000.
  script.Int(5, 5).Int(20, 20).Int(20, 20);
  RollOutfieldThrowError(p);
  EXPECT_EQ(g.play.FieldingErrorFlag, "Y");
  EXPECT_FALSE(script.Unused());

  SingleWith("2", 0);
  g.play.runners.BallFielder = 8;
  SetForcedResult(p, "S");
  ASSERT_TRUE(ApplyForcedResult(p));
  // A roll of 1 would normally be an error at this fielding percentage. The new entry was armed
  // without the error, so the earlier one must not linger.
  script.Int(5, 5).Int(20, 20).Int(20, 20).Int(1, 1000);
  RollOutfieldThrowError(p);
  EXPECT_EQ(g.play.FieldingErrorFlag, "N");
}

TEST_F(ThrowError, AFlyOutWithARunnerOnThirdOnlyOrTheBasesLoadedNeverErrs) {
  Pct(0.90);
  for (const char* bases : {"3", "123"}) {
    SingleWith(bases, 0);
    // Set after SingleWith, which starts the play as a single. The roll of 1 queued below would
    // err if the bases did not rule it out.
    g.PlayResult = "FO";
    g.play.runners.BallFielder = 8;
    script.Int(5, 5).Int(20, 20).Int(20, 20).Int(1, 1000);
    RollOutfieldThrowError(p);
    EXPECT_EQ(g.play.FieldingErrorFlag, "N") << bases;
  }
}

TEST_F(ThrowError, TheChargeGoesToThePlayoffLineInAPlayoffGame) {
  // The regular game is charged first, then the playoff game. The side, inning and report totals
  // grow both times, while each player line must end at one.
  for (bool playoff : {false, true}) {
    g.PlayoffGameFlag = playoff ? "Y" : "N";
    int before = g.ErrorsBySide[2];
    ChargeOutfieldThrowError(p);
    EXPECT_EQ(g.ErrorsBySide[2], before + 1);
    EXPECT_EQ(g.ErrorNotation, "8E");
    EXPECT_EQ(g.play.MarkerFielderSlot, 8);
  }
  EXPECT_EQ(HomeFielding(8, kReplayKind).FieldingErrors, 1);
  EXPECT_EQ(HomeFielding(8, kGameKind).FieldingErrors, 1);
  EXPECT_EQ(Playoff(2, 8).PlayoffFieldingLines[7].FieldingErrors, 1);
  EXPECT_EQ(g.InningErrors[2][InningRow(g.Inning)], 2);
  // The position is added once for each charge, and no new play begins between the two.
  EXPECT_EQ(g.play.runners.PlayErrorPositions, "88");
  // Both throws count as throwing errors of the centre fielder.
  EXPECT_EQ(p.reports->ThrowingErrorCount, 2);
  EXPECT_EQ(p.reports->ThrowingErrorsByPosition[8], 2);
  EXPECT_EQ(p.reports->ThrowingErrorsByPosition[2], 0);
}

}  // namespace
}  // namespace bb::test
