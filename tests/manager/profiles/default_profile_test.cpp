/*
 * These tests cover the default routines that work on a whole team: manager tendencies, era class
 * and usage limits, and then RunDefaultProfile, which runs a chosen set of such routines. Each
 * test fills the fields with values the routine has to replace, and puts marks in neighbouring
 * fields it has to leave. The expected numbers change at fixed season years or follow from the
 * player's real totals.
 */
#include <gtest/gtest.h>

#include "manager/default_manager.h"
#include "manager/profiles/profile_test_tools.h"

namespace bb {
namespace {

using test::ProfileTeam;

TEST(DefaultTendencies, BeforeThe1930sBenchesMovedLess) {
  struct Case {
    int year;
    int phForPitchers, phForBatters, pinchRun, lateDefence;
  };
  // 1929 and 1930 stand on either side of the change, and 1876 and 2020 show that nothing else
  // shifts further out. Index 13 is 2 and the sampled remaining indexes are 3 in all four years.
  const Case cases[] = {{1929, 3, 2, 1, 1}, {1930, 4, 4, 2, 2}, {1876, 3, 2, 1, 1}, {2020, 4, 4, 2, 2}};
  for (const Case& c : cases) {
    ProfileTeam t;
    t.SetSeason(c.year);
    // With 9 everywhere, an index the routine missed would show. The fill has to come before the
    // 77, which it would otherwise overwrite.
    t.Manager().ManagerTendencies.fill(9);
    t.Manager().ManagerTendencies[0] = 77;
    t.Manager().TeamFontName = "Courier";
    SetDefaultManagerTendencies(t.p(), 1);
    const auto& m = t.Manager().ManagerTendencies;
    EXPECT_EQ(m[7], c.phForPitchers) << c.year;
    EXPECT_EQ(m[8], c.phForBatters) << c.year;
    EXPECT_EQ(m[9], c.pinchRun) << c.year;
    EXPECT_EQ(m[17], c.lateDefence) << c.year;
    EXPECT_EQ(m[13], 2) << c.year;
    for (int i : {1, 2, 5, 12, 14, 16, 18, 50, 100}) EXPECT_EQ(m[static_cast<std::size_t>(i)], 3) << c.year << " " << i;
    // Index 0 and the rest of the record are not the routine's.
    EXPECT_EQ(m[0], 77);
    EXPECT_EQ(t.Manager().TeamFontName, "Courier");
  }
}

TEST(DefaultEra, ClassesByTheSeasonYear) {
  // The years stand in pairs around each boundary: 1919 and 1920, 1959 and 1960, 1979 and 1980.
  // The first year of a class already belongs to it.
  const std::pair<int, int> cases[] = {{1919, 0}, {1920, 1}, {1959, 1}, {1960, 2}, {1979, 2}, {1980, 3}, {2024, 3}};
  for (auto [year, expected] : cases) {
    EXPECT_EQ(DefaultEraClassOf(year), expected) << year;
    ProfileTeam t;
    t.SetSeason(year);
    // 9 is not one of the classes 0 to 3, so a field left unwritten would fail the test. The class
    // is kept in two fields, and both must change together.
    t.Manager().DefaultEraClass = t.Manager().DefaultEraClassCopy = 9;
    t.Manager().ManagerTendencies[4] = 7;
    SetDefaultManagerEra(t.p(), 1);
    EXPECT_EQ(t.Manager().DefaultEraClass, expected) << year;
    EXPECT_EQ(t.Manager().DefaultEraClassCopy, expected) << year;
    EXPECT_EQ(t.Manager().ManagerTendencies[4], 7) << year;
  }
}

TEST(DefaultUsageLimits, RealSeasonAtOneHundredAndOneHundredTenPercent) {
  struct Case {
    int atBats, outs, games, starts;
    int atBats100, innings100, games100, starts100;
    int atBats110, innings110, games110, starts110;
  };
  // Outs are cut to whole innings first, and only then is the 10% added: 602 outs are 200 innings
  // and then 220, not 221. The 110% figures are rounded rather than cut, so 7 starts become 7.7
  // and then 8, while one game becomes 1.1 and stays 1.
  const Case cases[] = {
      // 100 outs are Int(33.3) = 33 innings; 33 x 1.1 = 36.3.
      {60, 100, 30, 0, 60, 33, 30, 0, 66, 36, 33, 0},
      {123, 602, 33, 33, 123, 200, 33, 33, 135, 220, 36, 36},
      {0, 2, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0},
      // 240 games at 110% do not fit the byte: held to 255.
      {600, 0, 240, 7, 600, 0, 240, 7, 660, 0, 255, 8},
  };
  for (const Case& c : cases) {
    // Both routines write the same four limits, so each runs on its own newly loaded team.
    for (bool at110 : {false, true}) {
      ProfileTeam t;
      PlayerRecord& r = t.Player(20);
      r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.atBats);
      t.SetPitching(20, c.games, c.starts, 0, c.outs, 10);
      if (at110) SetUsageLimitsAt110(t.p(), 1);
      else CopyRealUsageLimits(t.p(), 1);
      EXPECT_EQ(r.UsageLimitAtBats, at110 ? c.atBats110 : c.atBats100) << c.atBats << " " << at110;
      EXPECT_EQ(r.UsageLimitInnings, at110 ? c.innings110 : c.innings100) << c.outs << " " << at110;
      EXPECT_EQ(r.UsageLimitGames, at110 ? c.games110 : c.games100) << c.games << " " << at110;
      EXPECT_EQ(r.UsageLimitStarts, at110 ? c.starts110 : c.starts100) << c.starts << " " << at110;
    }
  }
}

TEST(DefaultUsageLimits, EveryPlayerOfTheSlotWhateverHisTeam) {
  ProfileTeam t;
  PlayerRecord& visitor = t.Player(30);
  // Assigning through the reference copies the whole record of place 14 into place 30. The team
  // number has to be changed afterwards, or the copy would overwrite it.
  visitor = t.Player(14);
  visitor.PlayerTeamNumber = 5;
  t.p().working->PlayerTable[2][14].UsageLimitGames = 77;
  CopyRealUsageLimits(t.p(), 1);
  EXPECT_EQ(visitor.UsageLimitInnings, visitor.PitchingTotals[0].OutsPitched / 3);
  EXPECT_EQ(visitor.UsageLimitStarts, visitor.PitchingTotals[0].GamesStarted);
  // The other game slot is not touched.
  EXPECT_EQ(t.p().working->PlayerTable[2][14].UsageLimitGames, 77);
}

TEST(DefaultProfileEntry, RunsOnlyTheChosenRoutines) {
  ProfileTeam t;
  // Starting from team 2 shows that the run itself makes team 1 the current team.
  t.p().working->CurrentTeam = 2;
  t.Manager().ManagerTendencies.fill(0);
  t.Player(14).RotationSlot = 0;
  t.Player(14).UsageLimitGames = 77;
  // The charts are emptied first so that the sum at the end counts only what the run wrote.
  for (int r = 1; r <= 25; ++r) t.Player(r).DepthChartChoice.fill(0);
  // Steps that are not switched on stay off. The untouched depth charts and the usage limit of 77
  // below depend on that.
  DefaultProfileSteps steps;
  steps.tendencies = true;
  steps.pitcherRoles = true;
  RunDefaultProfile(t.p(), 1, 1, steps);
  EXPECT_EQ(t.p().working->CurrentTeam, 1);
  EXPECT_EQ(t.Manager().ManagerTendencies[13], 2);
  EXPECT_GT(t.Player(14).RotationSlot, 0);
  // The depth chart was not chosen.
  int depth = 0;
  for (int r = 1; r <= 25; ++r)
    for (auto v : t.Player(r).DepthChartChoice) depth += v;
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(t.Player(14).UsageLimitGames, 77);
}

}  // namespace
}  // namespace bb
