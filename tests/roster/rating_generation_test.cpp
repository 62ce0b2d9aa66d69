/*
 * Checks how player ratings are generated, from one player's power up to a pass over a league's
 * whole player file. The file-based tests write a fixture league, alter records with
 * ReadPlayerRecord and WritePlayerRecord, run a team load or GenerateDefaultRatings, and then
 * judge mostly the records read back. The in-memory tests put era rows and players straight into
 * the working set and call the generators directly. Odd starting values serve as markers: a marker
 * that survives shows the rating was left alone, and one that changes shows it was computed.
 */
#include "roster/rating_generation.h"

#include <gtest/gtest.h>

#include "platform/record_file.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "roster/rating_fixture.h"
#include "store/records/player_file_image.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::Fielding;
using test::RatingFixture;

// A league-average slugger in both splits of the fixture's 1990 row (.392).
void MakeLeagueAverageSlugger(PlayerRecord& r) {
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = RealBatting(r, split);
    // Clearing the line drops any extra-base hits, so slugging equals the batting average: 196 /
    // 500 = .392.
    s = StatLine{};
    s.AtBats = 500;
    s.BaseHits = 196;
  }
  // The combined line is stored beside the splits, so it is rebuilt here to agree with them.
  r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, kRealKind);
  // A league-average hitter rates 5, so a 9 that is still there after the load would show that
  // nothing was recomputed.
  r.PowerRating = {9, 9};
}

TEST(RatePlayerPower, TeamLoadRecomputesPowerFromRealSlugging) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  PlayerRecord al = ReadPlayerRecord(p, 1);
  MakeLeagueAverageSlugger(al);
  WritePlayerRecord(p, al);

  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  const auto& slot = p.working->PlayerTable[1];
  EXPECT_EQ(slot[1].PowerRating[0], 5);
  EXPECT_EQ(slot[1].PowerRating[1], 5);
  // Bo slugs 88 / 220 = .400 in each split against .392: 5.2.
  EXPECT_EQ(slot[2].PowerRating[0], 5);
  // Roster places count from 1, so the array has one extra entry and entry 0 stays unused.
  std::array<std::array<std::uint8_t, 2>, kRosterPlaces + 1> first{};
  for (int k = 1; k <= kRosterPlaces; ++k) first[static_cast<std::size_t>(k)] = slot[k].PowerRating;

  // A second load must reproduce the first one's ratings at every place, so the recalculation may
  // not build on its own result.
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  for (int k = 1; k <= kRosterPlaces; ++k) EXPECT_EQ(slot[k].PowerRating, first[static_cast<std::size_t>(k)]) << k;
}

TEST(RatePlayerPower, ModesChooseTheRecordAndTheYearFloor) {
  test::TestProgram tp;
  Program& p = tp.p();
  RatingFixture f;
  p.era->EraTable(1, 1880) = f.Row(1, 1880);
  p.era->EraTable(1, 1878) = f.Row(1, 1878);
  p.era->EraTable(1, 1878).EraHits = 320;  // league slugging .441 against .381 in 1880
  // Each split slugs 441 / 1000 = .441, exactly the 1878 league figure, so the 1878 row gives 5
  // while the 1880 row gives 7. The result therefore tells which row was used.
  PlayerRecord r = test::Player(1878, 1);
  for (int split = 1; split <= 2; ++split) {
    RealBatting(r, split).AtBats = 1000;
    RealBatting(r, split).BaseHits = 441;
  }
  // The same record goes into a team slot and into the league table, so each call shows which of
  // the two it rated.
  p.working->PlayerTable[3][4] = r;
  p.working->LeaguePlayerTable = test::ListOf({r});
  // Starts at 2 so that the later check for 1 proves the rating call set it.
  p.working->StatSet = 2;

  RatePlayerPower(p, 3, 4, "PLAYER");  // the 1880 row: 5 (.441 / .381)^2 = 6.7
  EXPECT_EQ(p.working->PlayerTable[3][4].PowerRating[0], 7);
  EXPECT_EQ(p.working->StatSet, 1);
  RatePlayerPower(p, 0, 1, "DATA");  // its own 1878 row
  EXPECT_EQ(p.working->LeaguePlayerTable[1].PowerRating[1], 5);
  // The mode text is case-sensitive: with "data" in lower case the league record must keep this
  // marker of 1 instead of returning to 5.
  p.working->LeaguePlayerTable[1].PowerRating = {1, 1};
  RatePlayerPower(p, 0, 1, "data");
  EXPECT_EQ(p.working->LeaguePlayerTable[1].PowerRating[0], 1);
}

// A league of two fixture teams in the files, read by the whole-file job.
struct DefaultRatingsJob : ::testing::Test {
  // Members are initialised in the order they are declared, so tp must stay ahead of p, which
  // refers into it.
  test::TestProgram tp;
  Program& p = tp.p();
  RatingInputs inputs;
  DefaultRatingsJob() { test::WriteFixtureLeague(p); }
  PlayerRecord Rec(int n) { return ReadPlayerRecord(p, n); }
};

TEST_F(DefaultRatingsJob, NothingTickedStillRepairsAndRewritesTheFile) {
  PlayerRecord al = Rec(1);
  al.StatYear = 1875;
  RealBatting(al, 1).SacrificeHits = 120;
  RealBatting(al, 2).SacrificeFlies = 7;
  al.BaseRunningRating = 9;
  WritePlayerRecord(p, al);
  // No family is ticked, yet the records are still repaired: the year 1875 becomes 2001 and both
  // sacrifice counts become 0, while the running rating of 9 stays.
  GenerateDefaultRatings(p, DefaultRatingChoices{}, inputs);
  PlayerRecord after = Rec(1);
  EXPECT_EQ(after.StatYear, 2001);
  EXPECT_EQ(RealBatting(after, 1).SacrificeHits, 0);
  EXPECT_EQ(RealBatting(after, 2).SacrificeFlies, 0);
  EXPECT_EQ(after.BaseRunningRating, 9);
  EXPECT_EQ(p.working->TeamSlot, 1);
}

TEST_F(DefaultRatingsJob, OnlyTheTickedFamiliesChange) {
  DefaultRatingChoices choices;
  choices.Power = true;
  choices.BaseRunning = true;
  std::vector<PlayerRecord> before;
  for (int n = 1; n <= 8; ++n) {
    PlayerRecord r = Rec(n);
    // The two ticked families start at 0, where a generated value will show. The 107 and 9 below
    // belong to unticked families and must come back unchanged.
    r.PowerRating = {0, 0};
    r.BaseRunningRating = 0;
    r.BuntSacRating = 107;
    r.HoldRunnersRating = 9;
    WritePlayerRecord(p, r);
    before.push_back(r);
  }
  GenerateDefaultRatings(p, choices, inputs);
  for (int n = 1; n <= 8; ++n) {
    PlayerRecord r = Rec(n);
    EXPECT_GE(r.BaseRunningRating, 1) << n;
    EXPECT_EQ(r.BuntSacRating, 107) << n;
    EXPECT_EQ(r.HoldRunnersRating, 9) << n;
    EXPECT_EQ(r.FieldingRange, before[static_cast<std::size_t>(n - 1)].FieldingRange) << n;
  }
  EXPECT_EQ(Rec(2).PowerRating[0], 5);  // Bo, as the team load rates him
  EXPECT_EQ(p.working->StatSet, 1);
}

TEST_F(DefaultRatingsJob, DamagedRecordsLoseTheirStatistics) {
  PlayerRecord cy = Rec(3);
  RealPitching(cy, 1).AtBats = 1300;
  RealPitching(cy, 1).IntentionalWalks = 4;
  cy.CombinedBattingLine.HitByPitch = 3;
  cy.ClutchBattingLine.AtBats = 40;
  WritePlayerRecord(p, cy);
  GenerateDefaultRatings(p, DefaultRatingChoices{}, inputs);
  PlayerRecord after = Rec(3);
  // At-bats are cleared in the pitching, batting, combined and clutch lines alike, not just in the
  // split that held 1300. Intentional walks and hit batters keep their values.
  EXPECT_EQ(RealPitching(after, 1).AtBats, 0);
  EXPECT_EQ(RealPitching(after, 1).IntentionalWalks, 4);
  EXPECT_EQ(RealBatting(after, 1).AtBats, 0);
  EXPECT_EQ(BlockLine(after.SplitBattingLines, 2, kReplayKind).AtBats, 0);
  EXPECT_EQ(after.CombinedBattingLine.AtBats, 0);
  EXPECT_EQ(after.CombinedBattingLine.HitByPitch, 3);
  EXPECT_EQ(after.ClutchBattingLine.AtBats, 0);
  EXPECT_EQ(RealBatting(Rec(1), 1).AtBats, 210);  // a sound record keeps them
}

TEST_F(DefaultRatingsJob, FieldingRangeMeasuresAgainstTheLeagueTeams) {
  DefaultRatingChoices choices;
  choices.FieldingRange = true;
  GenerateDefaultRatings(p, choices, inputs);
  // Nobody has more than 30 games at first base: measured against 5 a game.
  EXPECT_EQ(inputs.PositionChanceAverage[3], 5);
  EXPECT_EQ(inputs.PositionChanceAverage[2], 0);  // nobody caught: never needed
  PlayerRecord bo = Rec(2);
  // The two tables are indexed differently: PositionChanceAverage by position number, with first
  // base at 3, but FieldingRange by position number less one, with second base at 3.
  EXPECT_EQ(bo.FieldingRange[3], 3);  // 130 games at second base without a chance: 1, lifted to 3
  EXPECT_EQ(bo.FieldingRange[0], 0);
  EXPECT_EQ(p.working->SlotTeamNumber[2], 2);  // the last team loaded for the averages
}

TEST_F(DefaultRatingsJob, AnEmptyLeagueGetsAnEmptyPlayerFile) {
  std::filesystem::remove(p.LeagueFile(kPlayerFileName));
  GenerateDefaultRatings(p, DefaultRatingChoices{}, inputs);
  EXPECT_TRUE(std::filesystem::exists(p.LeagueFile(kPlayerFileName)));
  EXPECT_EQ(PlayerRecordCount(p.LeagueFile(kPlayerFileName)), 0);
}

// Generators that feed one another, in the window's order.
TEST(DefaultRoutine, FeedingRatingsRunInOrder) {
  test::TestProgram tp;
  Program& p = tp.p();
  RatingFixture f;
  p.era->EraTable(1, 1990) = f.Row(1, 1990);
  PlayerRecord runner = test::Player(1990, 1, 5);
  runner.CombinedBattingLine.AtBats = 499;
  runner.CombinedBattingLine.BaseHits = 150;
  runner.CombinedBattingLine.BasesOnBalls = 50;
  runner.CombinedBattingLine.SacrificeHits = 5;
  runner.BattingExtrasByKind[0].StolenBases = 70;  // 73.5 events over 201 times on base: 10
  // An old rating that differs from the new 10 reveals whether the bunt rule ran before or after
  // the running rule.
  runner.BaseRunningRating = 2;
  PlayerRecord catcher = test::Player(1990, 1, 5);
  Fielding(catcher, 2) = {99, 600, 60};
  catcher.PassedBalls[0] = 2;
  PlayerRecord rightFielder = test::Player(1990, 1, 5);
  Fielding(rightFielder, 9) = {40, 80, 0};
  p.working->LeaguePlayerTable = test::ListOf({runner, catcher, rightFielder});

  DefaultRatingChoices all;
  all.BaseRunning = all.Bunting = all.CatcherArm = all.PassedBall = all.OutfieldArm = all.FieldingRange = true;
  RatingInputs inputs;
  std::vector<int> steps;
  DefaultRoutine(p, all, inputs, [&](int done, int total) {
    steps.push_back(done);
    EXPECT_EQ(total, 14);
  });
  const auto& t = p.working->LeaguePlayerTable;
  EXPECT_EQ(t[1].BaseRunningRating, 10);
  // Singles 150 / 500 against .187, x 10 / 5: held to his running 10; the bunt for a
  // hit follows the new running rating, not the old 2.
  EXPECT_EQ(t[1].BuntHitRating, 110);
  EXPECT_EQ(t[2].PassedBallRate, 10);  // the passed-ball rule, not the arm rule's 9
  EXPECT_EQ(t[3].OutfieldArm, 3);      // 1 from no assists, raised by the range's main position
  // The callback checks the total on each report; this checks that there were exactly 14 reports.
  EXPECT_EQ(steps.size(), 14u);
}

}  // namespace
}  // namespace bb
