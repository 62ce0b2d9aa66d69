/*
 * Puts batters and pitchers with known figures straight into roster slot 2 of the working set,
 * runs the summing calls and compares the results with numbers added by hand. The split and season
 * sums land in the team's directory record, while the roster tally fills a RosterAnalysisTables
 * owned by the test. None of these calls is handed a team or a slot, so both must be selected in
 * the working set first, which the fixture does before each test. Figures of kind 1 are summed;
 * the replay figures of kind 2 stay out.
 */
#include "store/team/team_totals.h"

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kTeam = 7;

class TeamTotalsTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture, and so a new program, for each test, so totals left by one
  // test never reach the next. The TeamSlot set here has to match the first index used in at().
  void SetUp() override {
    team().TeamInUse = 1;
    t.p().working->CurrentTeam = kTeam;
    t.p().working->TeamSlot = 2;
  }
  TeamRecord& team() { return t.p().directory->TeamTable[kTeam]; }
  PlayerRecord& at(int k) { return t.p().working->PlayerTable[2][static_cast<std::size_t>(k)]; }

  // A batter who also caught and played left field.
  void Batter(int k) {
    PlayerRecord& r = at(k);
    r.PlayerTeamNumber = kTeam;
    r.Age = 30;
    r.BattingExtrasByKind[0] = {120, 50, 10, 4, 0, 0, 2, 9, 0, 0};
    BlockLine(r.SplitBattingLines, 1, 1) = {100, 3, 1, 5, 30, 10, 20, 15, 2, 1, 1, 1};
    BlockLine(r.SplitBattingLines, 2, 1) = {300, 9, 2, 15, 90, 30, 60, 45, 4, 3, 2, 2};
    BlockLine(r.SplitBattingLines, 1, 2) = {999, 0, 0, 0, 999, 0, 0, 0, 0, 0, 0, 0};  // replay: not counted
    // Positions 2 and 7 together give 80 + 30 = 110 games and 500 + 60 = 560 putouts. Of the
    // assists, the 4 from position 7 are the outfield ones.
    r.FieldingByPosition[FieldingIndex(1, 2)] = {80, 500, 40, 5, 6, 0, 2, 70};
    r.FieldingByPosition[FieldingIndex(1, 7)] = {30, 60, 4, 1, 1, 0, 1, 25};
    r.FieldingByPosition[FieldingIndex(2, 7)] = {9, 9, 9, 9, 9, 0, 9, 9};  // replay: not counted
    r.PassedBalls[0] = 7;
    r.CatcherStolenBasesAllowed[0] = 40;
    r.CatcherCaughtStealing[0] = 20;
    r.HomeBattingLine = {200, 6, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0};
    r.ClutchBattingLine = {50, 2, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0};
    r.PinchBattingLine = {10, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  }
  // A pitcher who never batted.
  void Pitcher(int k) {
    PlayerRecord& r = at(k);
    r.PlayerTeamNumber = kTeam;
    r.Age = 24;
    // 40 games with 10 starts leave 30 in relief, so the roster tally counts this pitcher both as
    // a starter and as a reliever.
    r.PitchingTotals[0].GamesPitched = 40;
    r.PitchingTotals[0].GamesStarted = 10;
    r.PitchingTotals[0].CompleteGames = 2;
    r.PitchingTotals[0].OutsPitched = 450;
    r.PitchingTotals[0].BattersFaced = 640;
    r.PitchingTotals[0].PitcherRunsAllowed = 70;
    r.PitchingTotals[0].EarnedRuns = 60;
    r.PitchingTotals[0].WildPitches = 5;
    r.PitchingTotals[0].Balks = 1;
    r.PitchingTotals[0].Shutouts = 1;
    r.PitchingTotals[0].Saves = 3;
    BlockLine(r.SplitPitchingLines, 1, 1) = {200, 5, 1, 10, 50, 20, 40, 25, 4, 2, 1, 1};
    BlockLine(r.SplitPitchingLines, 2, 1) = {350, 8, 2, 20, 90, 30, 80, 40, 6, 3, 2, 3};
    // The season's 11 differs from the splits' 4 + 6 = 10, so the team total shows which of the
    // two it was taken from.
    r.CombinedPitchingLine.IntentionalWalks = 11;
    r.FieldingByPosition[FieldingIndex(1, 1)] = {40, 10, 30, 2, 3, 0, 0, 10};
  }
  test::TestProgram t;
};

TEST_F(TeamTotalsTest, SplitTotalsAreRebuiltFromTheRosterAndRepeatable) {
  Batter(1);
  Pitcher(3);
  // Stale totals from before are replaced, not added to.
  team().TeamBattingLines[TeamLineIndex(1, 1)].AtBats = 5000;
  team().TeamPitchingTotals[0].Saves = 99;
  // The second pass starts from the totals the first one wrote; a sum that added on would give 200
  // at-bats instead of 100.
  for (int run = 0; run < 2; ++run) {
    SumTeamSplitTotals(t.p());
    const TeamRecord& r = team();
    EXPECT_EQ(r.TeamBattingLines[TeamLineIndex(1, 1)], (TeamStatLine{100, 3, 1, 5, 30, 10, 20, 15, 2, 1, 1, 1}));
    EXPECT_EQ(r.TeamBattingLines[TeamLineIndex(2, 1)].AtBats, 300);
    EXPECT_EQ(r.TeamRunTotals[0].RunsScored, 50);
    EXPECT_EQ(r.TeamRunTotals[0].GroundedIntoDoublePlays, 9);
    // Pitching: split intentional walks are left out; the season's go once to split 1.
    EXPECT_EQ(r.TeamPitchingLines[TeamLineIndex(1, 1)], (TeamStatLine{200, 5, 1, 10, 50, 20, 40, 25, 11, 2, 1, 1}));
    EXPECT_EQ(r.TeamPitchingLines[TeamLineIndex(2, 1)].IntentionalWalks, 0);
    EXPECT_EQ(r.TeamPitchingLines[TeamLineIndex(2, 1)].Strikeouts, 80);
    EXPECT_EQ(r.TeamPitchingTotals[0].Saves, 3);
    EXPECT_EQ(r.TeamPitchingTotals[0].OutsPitched, 450);
    EXPECT_EQ(r.TeamPitchingTotals[0].RunsAllowed, 70);
    // Fielding of every real position, the pitcher's included.
    EXPECT_EQ(r.TeamFieldingTotals[0].GamesAtPositions, 150);
    // Batter and pitcher together: 500 + 60 + 10 putouts, then 40 + 4 + 30 assists. Counting the
    // replay row would make the putouts 579.
    EXPECT_EQ(r.TeamFieldingTotals[0].Putouts, 570);
    EXPECT_EQ(r.TeamFieldingTotals[0].Assists, 74);
    EXPECT_EQ(r.OutfieldAssists[0], 4);
    EXPECT_EQ(r.TeamPassedBalls[0], 7);
    EXPECT_EQ(r.StolenBasesAllowed[0], 40);
    EXPECT_EQ(r.RunnersCaughtStealing[0], 20);
    EXPECT_EQ(r.TeamBattingLines[TeamLineIndex(1, 2)].AtBats, 0);  // replay lines untouched
  }
}

TEST_F(TeamTotalsTest, WhoCountsInWhichTotal) {
  Batter(1);
  Batter(2);
  at(2).PlayerTeamNumber = kTeam + 100;  // a former player
  Batter(4);
  // His lines still hold at-bats, so it is the missing games that keep him out of the sums. The
  // roster tally further down counts him all the same.
  at(4).BattingExtrasByKind[0].GamesPlayed = 0;  // neither batted nor pitched
  Batter(5);
  at(5).PlayerTeamNumber = 12;  // someone else's
  SumTeamSplitTotals(t.p());
  SumTeamTotals(t.p());
  EXPECT_EQ(team().TeamBattingLines[TeamLineIndex(1, 1)].AtBats, 100);
  EXPECT_EQ(team().TeamFieldingTotals[0].GamesAtPositions, 110);
  // Former players count in the home, clutch and pinch lines.
  EXPECT_EQ(team().TeamHomeBattingLine.AtBats, 400);
  // 14 + 14, from places 1 and 2. Place 4 adds nothing here either, although he is on the team.
  EXPECT_EQ(team().TeamClutchBattingLine.BaseHits, 28);
  EXPECT_EQ(team().TeamPinchBattingLine.HomeRuns, 2);
  EXPECT_EQ(team().TeamPinchBattingLine.BaseHits, 6);

  RosterAnalysisTables tables;
  TallyTeamRosterTotals(t.p(), tables);
  EXPECT_EQ(tables.RosterPlayerCount[kTeam], 2);  // places 1 and 4
  // 30 + 30: the tally goes by who is on the team now, not by who has played.
  EXPECT_EQ(tables.RosterAgeSum[kTeam], 60);
}

TEST_F(TeamTotalsTest, ATeamNotInUseKeepsEveryTotalAtZero) {
  Batter(1);
  Pitcher(2);
  // Old figures in two different totals. Both must come out as zero, so a team not in use is
  // cleared rather than passed over, even with players in its slot.
  team().TeamHomeBattingLine.AtBats = 77;
  team().TeamRunTotals[0].RunsScored = 12;
  team().TeamInUse = 0;
  SumTeamSplitTotals(t.p());
  SumTeamTotals(t.p());
  EXPECT_EQ(team().TeamBattingLines[TeamLineIndex(1, 1)], TeamStatLine{});
  EXPECT_EQ(team().TeamPitchingTotals[0].OutsPitched, 0);
  EXPECT_EQ(team().TeamRunTotals[0].RunsScored, 0);
  EXPECT_EQ(team().TeamHomeBattingLine.AtBats, 0);
}

TEST_F(TeamTotalsTest, RosterProfileAddsStartersRelieversPositionsAndPayroll) {
  Batter(1);
  Pitcher(2);
  Pitcher(3);
  at(3).PitchingTotals[0].GamesStarted = 40;  // a starter only
  t.p().working->PlayerExtraTable[2][1].Salary = 500000;
  t.p().working->PlayerExtraTable[2][2].Salary = 300000;
  // Entry 0 is a filler, so places 1 to 100 serve as indexes.
  std::vector<std::int32_t> values(101, 0);
  values[1] = 80;
  values[3] = 20;
  // Rule 0 works from the values handed in: 80 + 20 = 100 comes out as 1000000, which is 10000 a
  // point. Rule 1 adds the salaries, 500000 + 300000. Rule 2 leaves the payroll at zero.
  struct Case {
    int rule;
    std::int32_t payroll;
  } cases[] = {{0, 1000000}, {1, 800000}, {2, 0}};
  for (const auto& c : cases) {
    t.p().rules->LeagueRules.SalaryValueRule = static_cast<std::uint8_t>(c.rule);
    RosterAnalysisTables tables;
    TallyTeamRosterTotals(t.p(), tables, values);
    EXPECT_EQ(tables.RosterPayroll[kTeam], c.payroll) << c.rule;
    EXPECT_EQ(tables.RosterPlayerCount[kTeam], 3);
    EXPECT_EQ(tables.RosterAgeSum[kTeam], 78);
    EXPECT_EQ(tables.RosterPositionCount[1][kTeam], 2);
    EXPECT_EQ(tables.RosterStarterCount[kTeam], 2);
    // 10 + 40 starts. Place 3 started all 40 of his games, so the one reliever is place 2, with 40
    // - 10 = 30 games.
    EXPECT_EQ(tables.RosterStartsSum[kTeam], 50);
    EXPECT_EQ(tables.RosterRelieverCount[kTeam], 1);
    EXPECT_EQ(tables.RosterReliefGamesSum[kTeam], 30);
    EXPECT_EQ(tables.RosterPositionCount[2][kTeam], 1);
    EXPECT_EQ(tables.RosterPositionGames[2][kTeam], 80);
    EXPECT_EQ(tables.RosterPositionGames[7][kTeam], 30);
    EXPECT_EQ(tables.RosterPositionCount[6][kTeam], 0);
  }
  // The tables add up over calls; the caller clears them.
  RosterAnalysisTables twice;
  // No values are passed, and the rule is still 2 from the last case; the player count depends on
  // neither, so it is 3 + 3.
  TallyTeamRosterTotals(t.p(), twice);
  TallyTeamRosterTotals(t.p(), twice);
  EXPECT_EQ(twice.RosterPlayerCount[kTeam], 6);
}

}  // namespace
}  // namespace bb
