#include "roster/roster_grid.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_screen_state.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class RosterGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The labels read the settings again: the league must be the one they name.
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p());
    test::WriteFixtureLeagueOf(p(), {3, 4});
    LoadTeamDirectory(p());
    w().TeamSlot = 1;
    w().CurrentTeam = 3;
    w().SlotTeamNumber[1] = 3;
    LoadTeam(p());
    p().calendar->DisplayMonth = 6;
    p().calendar->DisplayDay = 15;
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  PlayerRecord& Player(int index) { return w().PlayerTable[1][static_cast<std::size_t>(index)]; }
  RosterGridResult Build(RosterGridInputs in = {}) { return BuildRosterGrid(p(), screen, in); }
  // The row of a roster index, or -1.
  static int RowOf(const RosterGridResult& g, int index) {
    for (int row = 1; row < g.grid.Rows(); ++row)
      if (g.grid.Cell(row, 0) == std::to_string(index)) return row;
    return -1;
  }
  std::string Mark(int index, const std::string& caption = "Batters") {
    return StatusMarkOf(p(), 1, index, caption, thresholds, 0);
  }
  test::TestProgram t;
  RosterScreenState screen;
  UsageThresholds thresholds;
};

TEST_F(RosterGridTest, BattersHeadingsWidthsAndCells) {
  RosterGridInputs in;
  in.displayAll = true;
  in.fontSize = 8.3;
  RosterGridResult g = Build(in);
  ASSERT_TRUE(g.built);
  ASSERT_EQ(g.grid.Columns(), 27);
  EXPECT_EQ(g.grid.Cell(0, 2), "Batters");
  EXPECT_EQ(g.grid.Cell(0, 5), "   G");
  EXPECT_EQ(g.grid.Cell(0, 16), "RC27");
  EXPECT_EQ(g.grid.Cell(0, 26), "RF");
  EXPECT_EQ(g.grid.columnWidths[0], 0);
  EXPECT_EQ(g.grid.columnWidths[1], 650);
  EXPECT_EQ(g.grid.columnWidths[10], 355);
  EXPECT_TRUE(g.grid.ColumnHidden(0));
  EXPECT_TRUE(g.grid.RowHidden(0));
  // Widths follow the font: twice the size, twice the width.
  in.fontSize = 16.6;
  EXPECT_EQ(Build(in).grid.columnWidths[2], 2900);

  const int row = RowOf(g, 1);
  ASSERT_GT(row, 0);
  const PlayerRecord& r = Player(1);
  EXPECT_EQ(g.grid.Cell(row, 2), std::string(TrimmedView(r.LastName)) + ", " + std::string(TrimmedView(r.FirstName)));
  const StatLine both = CombinedLine(r.SplitBattingLines, kRealKind);
  EXPECT_EQ(g.grid.Cell(row, 7), std::to_string(both.AtBats));
  EXPECT_EQ(g.grid.Cell(row, 8), std::to_string(both.BaseHits));
  EXPECT_EQ(g.ListPlayerIndex.size(), static_cast<std::size_t>(g.RosterRowCount + 1));
  EXPECT_EQ(g.ListPlayerIndex[1], 1);
  // Every player listed with the batters has a row, in roster order before any sort.
  int batters = 0;
  for (int i = 1; i <= 25; ++i) batters += Player(i).ListWithBatters == 1 ? 1 : 0;
  EXPECT_EQ(g.RosterRowCount, batters);
  EXPECT_EQ(batters, 13);
}

TEST_F(RosterGridTest, FieldingRanges) {
  RosterGridInputs in;
  in.displayAll = true;
  Player(4).FieldingRange[5] = 12;  // shortstop
  Player(4).FieldingRange[3] = 7;   // second base
  Player(4).FieldingRange[4] = 0;
  RosterGridResult g = Build(in);
  int row = RowOf(g, 4);
  EXPECT_EQ(g.grid.Cell(row, 23), "10");
  EXPECT_EQ(g.grid.Cell(row, 21), "7");
  EXPECT_EQ(g.grid.Cell(row, 22), "");
  // Hurt in the game in progress: three quarters, the whole part.
  p().session.GameInProgress = "Y";
  p().session.GameKind = "L";
  p().game->PlayingHurt[1][4] = 1;
  g = Build(in);
  row = RowOf(g, 4);
  EXPECT_EQ(g.grid.Cell(row, 21), "5");
  p().session.GameInProgress = "N";
  // A league that hides real statistics shows only that there is a range.
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  g = Build(in);
  row = RowOf(g, 4);
  EXPECT_EQ(g.grid.Cell(row, 21), " X");
  EXPECT_EQ(g.grid.Cell(row, 17), "");
  EXPECT_TRUE(g.replayForced);
  EXPECT_EQ(g.StatSet, 2);
}

TEST_F(RosterGridTest, StatusMarks) {
  struct Case {
    const char* what;
    void (*set)(Program&, PlayerRecord&);
    const char* caption;
    const char* mark;
  };
  const Case cases[] = {
      {"nothing", [](Program&, PlayerRecord&) {}, "Batters", ""},
      {"out on the date", [](Program& p, PlayerRecord&) { p.working->PlayerOutByDate[1][5] = 1; }, "Batters", "N/A"},
      {"inactive", [](Program&, PlayerRecord& r) { r.ActiveFlag = 1; }, "Batters", "IA"},
      {"both",
       [](Program& p, PlayerRecord& r) {
         r.ActiveFlag = 1;
         p.working->PlayerOutByDate[1][5] = 1;
       },
       "Batters", "IA N/A"},
      {"injured",
       [](Program&, PlayerRecord& r) {
         r.InjuredUntilMonth = 7;
         r.InjuredUntilDay = 12;
       },
       "Batters", "Inj-7/12"},
      {"injured until a date already past",
       [](Program&, PlayerRecord& r) {
         r.InjuredUntilMonth = 6;
         r.InjuredUntilDay = 14;
       },
       "Batters", "Inj-6/14?"},
      {"the injury replaces the inactive mark",
       [](Program&, PlayerRecord& r) {
         r.ActiveFlag = 1;
         r.InjuredUntilMonth = 8;
         r.InjuredUntilDay = 1;
       },
       "Batters", "Inj-8/1"},
      {"rest", [](Program&, PlayerRecord& r) { r.InjuredUntilMonth = 99; }, "Batters", "Rest?"},
      {"more rest", [](Program&, PlayerRecord& r) { r.InjuredUntilMonth = 102; }, "Batters", "Rest!"},
      {"rest is not marked for pitchers", [](Program&, PlayerRecord& r) { r.InjuredUntilMonth = 102; }, "Pitchers",
       ""},
      {"a catcher needing rest",
       [](Program& p, PlayerRecord& r) {
         r.InjuredUntilMonth = 99;
         p.working->NeedsRest[1][5] = 1;
       },
       "Batters", "Rest? c!"},
      {"the catcher's mark alone", [](Program& p, PlayerRecord&) { p.working->NeedsRest[1][5] = 1; }, "Status", " c!"},
  };
  w().PlayerOutByDate[1][5] = 0;
  w().NeedsRest[1][5] = 0;
  for (const Case& c : cases) {
    const PlayerRecord kept = Player(5);
    c.set(p(), Player(5));
    EXPECT_EQ(Mark(5, c.caption), c.mark) << c.what;
    Player(5) = kept;
    w().PlayerOutByDate[1][5] = 0;
    w().NeedsRest[1][5] = 0;
  }
}

TEST_F(RosterGridTest, MarksOfAGameInProgress) {
  p().session.GameInProgress = "Y";
  p().session.GameKind = "L";
  GameState& g = *p().game;
  g.LineupSpotCode[1][6] = 1;
  EXPECT_EQ(Mark(6), "Used");
  g.BattingOrder[1][3] = 6;
  EXPECT_EQ(Mark(6), "Lineup");
  g.PlayingHurt[1][6] = 1;
  EXPECT_EQ(Mark(6), "Weak!");
  EXPECT_EQ(Mark(6, "Pitchers"), "Lineup");
  // An exhibition counts every player active, for the build only.
  p().session.GameKind = "E";
  Player(7).ActiveFlag = 1;
  EXPECT_EQ(Mark(7), "");
}

TEST_F(RosterGridTest, UsageMarks) {
  LeagueRulesRecord& rules = p().rules->LeagueRules;
  PlayerRecord& r = Player(2);
  auto setAtBats = [&](int real, int replay) {
    BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = static_cast<std::int16_t>(real / 2);
    BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = static_cast<std::int16_t>(real - real / 2);
    BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats = static_cast<std::int16_t>(replay);
    BlockLine(r.SplitBattingLines, 2, kReplayKind).AtBats = 0;
  };
  rules.UsageExemptAtBats = 0;
  rules.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] = 0;
  struct Case {
    const char* what;
    int level;      // the lowest percentage with a penalty (-1 none)
    int real, replay;
    int exemption;
    const char* mark;
  };
  // A level of 120 allows Int(1.21 x real at-bats).
  const Case cases[] = {
      {"no penalty table", -1, 400, 900, 0, ""},
      {"within the allowance", 120, 400, 484, 0, ""},
      {"one past the allowance", 120, 400, 485, 0, "Usage!"},
      {"exempt by real at-bats", 120, 400, 485, 300, ""},
      {"below the exemption", 120, 200, 400, 300, "Usage!"},
  };
  for (const Case& c : cases) {
    rules.BattingUsageLevels.fill(0);
    if (c.level >= 0) rules.BattingUsageLevels[static_cast<std::size_t>(c.level)] = 2;
    rules.UsageExemptAtBats = static_cast<std::int16_t>(c.exemption);
    setAtBats(c.real, c.replay);
    RosterGridInputs in;
    in.displayAll = true;
    RosterGridResult g = Build(in);
    EXPECT_EQ(g.thresholds.batting, c.level) << c.what;
    EXPECT_EQ(g.grid.Cell(RowOf(g, 2), 1), c.mark) << c.what;
  }
  // Usage! never replaces another mark.
  r.ActiveFlag = 1;
  RosterGridInputs in;
  in.displayAll = true;
  rules.BattingUsageLevels.fill(0);
  rules.BattingUsageLevels[120] = 2;
  rules.UsageExemptAtBats = 0;
  setAtBats(200, 400);
  EXPECT_EQ(Build(in).grid.Cell(RowOf(Build(in), 2), 1), "IA");
  r.ActiveFlag = 0;

  // Playoffs: the playoff usage against the playoff part of the table, with the
  // regular season's carry-over when the league carries usage over.
  rules.BattingUsageLevels.fill(0);
  rules.BattingUsageLevels[100] = 2;        // regular season from 100%
  rules.BattingUsageLevels[301 + 10] = 2;   // playoffs from 10%
  setAtBats(400, 300);                      // 100 left of the regular season's 404
  w().PlayerPlayoffTable[1][2].PlayoffBattingLines[0].AtBats = 60;
  p().calendar->InPlayoffs = 1;
  UsageThresholds t;
  t.batting = 10;
  t.regularBatting = 100;
  UsageAllowance a = BattingUsageAllowance(p(), 1, 2, t, 1);
  EXPECT_DOUBLE_EQ(a.used, 60);
  EXPECT_DOUBLE_EQ(a.allowed, 44);  // Int(0.11 x 400)
  EXPECT_TRUE(a.over);
  rules.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] = 1;
  a = BattingUsageAllowance(p(), 1, 2, t, 1);
  EXPECT_DOUBLE_EQ(a.allowed, 44 + (300 - 404));
  // Outside the playoffs the regular part, the replay usage.
  a = BattingUsageAllowance(p(), 1, 2, t, 0);
  EXPECT_DOUBLE_EQ(a.used, 300);

  // Pitchers: innings (or batters faced) against the pitching table.
  rules.PitchingUsageLevels.fill(0);
  rules.PitchingUsageLevels[50] = 1;
  PlayerRecord& pitcher = Player(15);
  pitcher.PitchingTotals[0].OutsPitched = 300;  // 100 innings, allowed Int(0.51 x 100) = 51
  pitcher.PitchingTotals[1].OutsPitched = 156;  // 52 innings
  thresholds.pitching = 50;
  EXPECT_EQ(Mark(15, "Pitchers"), "Usage!");
  EXPECT_EQ(Mark(15, "Batters"), "");  // the batting rule there
  rules.UsageExemptInnings = 100;
  EXPECT_EQ(Mark(15, "Pitchers"), "");
}

TEST_F(RosterGridTest, PrimaryPositions) {
  PlayerRecord r;
  r.StatYear = 1985;
  EXPECT_EQ(PrimaryPositionText(p(), r, 2, true), "DH");
  r.StatYear = 1960;
  EXPECT_EQ(PrimaryPositionText(p(), r, 2, true), "PH");
  r.PitchingTotals[0].GamesPitched = 30;
  EXPECT_EQ(PrimaryPositionText(p(), r, 2, true), "P");
  r.PitchingTotals[0].GamesPitched = 0;
  r.StatYear = 1985;
  r.BattingExtrasByKind[0].StolenBases = 11;
  EXPECT_EQ(PrimaryPositionText(p(), r, 2, true), "PR");
  r.BattingExtrasByKind[0].StolenBases = 10;
  EXPECT_EQ(PrimaryPositionText(p(), r, 2, true), "DH");
  // The most real games; the first position wins a tie.
  r.FieldingByPosition[FieldingIndex(kRealKind, 4)].GamesAtPosition = 30;
  r.FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 30;
  r.FieldingByPosition[FieldingIndex(kRealKind, 1)].GamesAtPosition = 90;
  EXPECT_EQ(PrimaryPositionText(p(), r, 2, true), "2B");
  EXPECT_EQ(PrimaryPositionText(p(), r, 1, true), "P");
  EXPECT_EQ(PrimaryPosition(r, 2, false), 4);
}

TEST_F(RosterGridTest, FiltersAndListMembership) {
  auto rows = [&](RosterGridInputs in) {
    RosterGridResult g = Build(in);
    std::vector<int> out(g.ListPlayerIndex.begin() + 1, g.ListPlayerIndex.end());
    return out;
  };
  auto has = [](const std::vector<int>& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); };
  Player(8).ActiveFlag = 1;
  w().PlayerUnavailable[1][9] = 1;
  Player(10).ListWithBatters = 0;
  Player(11).PlayerRecordNumber = 0;
  Player(12).PlayerTeamNumber = 103;  // a former player
  RosterGridInputs in;
  std::vector<int> shown = rows(in);
  EXPECT_FALSE(has(shown, 8));
  EXPECT_FALSE(has(shown, 9));
  EXPECT_FALSE(has(shown, 10));
  EXPECT_FALSE(has(shown, 11));
  EXPECT_FALSE(has(shown, 12));
  EXPECT_TRUE(has(shown, 7));
  in.displayAll = true;
  shown = rows(in);
  EXPECT_TRUE(has(shown, 8));
  EXPECT_TRUE(has(shown, 9));
  EXPECT_FALSE(has(shown, 10));  // the list's own rule stays
  // The position filter: only players with real games at shortstop.
  in.positionFilter = 6;
  shown = rows(in);
  for (int i : shown) EXPECT_GT(Player(i).FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition, 0) << i;
  EXPECT_FALSE(shown.empty());
  // The manager tab's rotation filter: starters only.
  in.positionFilter = 0;
  in.managerTabCaption = "Rotation";
  in.onlyStarters[0] = true;
  shown = rows(in);
  for (int i : shown) EXPECT_GT(Player(i).PitchingTotals[0].GamesStarted, 0) << i;
  // In an exhibition in progress the inactive player is listed; his flag stays.
  in = RosterGridInputs{};
  p().session.GameInProgress = "Y";
  p().session.GameKind = "E";
  EXPECT_TRUE(has(rows(in), 8));
  EXPECT_EQ(Player(8).ActiveFlag, 1);
  // Tabs without a grid build none.
  in.tabIndex = 11;
  in.tabCaption = "Manager";
  RosterGridResult g = Build(in);
  EXPECT_TRUE(g.built);
  EXPECT_FALSE(g.gridShown);
}

TEST_F(RosterGridTest, AnExhibitionBuildWritesNothing) {
  Player(8).ActiveFlag = 1;
  SaveTeam(p());
  const auto before = ReadWholeFile(p().LeagueFile(kPlayerFileName));
  p().session.GameInProgress = "Y";
  p().session.GameKind = "E";
  RosterGridInputs in;
  EXPECT_GT(Build(in).RosterRowCount, 0);
  SaveTeam(p());  // an exhibition saves nothing
  p().session.GameInProgress = "N";
  p().session.GameKind = "L";
  SaveTeam(p());
  EXPECT_EQ(ReadWholeFile(p().LeagueFile(kPlayerFileName)), before);
}

TEST_F(RosterGridTest, TheRememberedSort) {
  RosterGridInputs in;
  in.displayAll = true;
  auto column = [](const RosterGridResult& g, int c) {
    std::vector<double> v;
    for (int row = 1; row < g.grid.Rows(); ++row) v.push_back(std::atof(g.grid.Cell(row, c).c_str()));
    return v;
  };
  Set(p().settings->record, setting::RosterSortColumn, 0, 0);
  Set(p().settings->record, setting::RosterSortOrder, 0, 0);
  // The first click on a heading remembers it, the second sorts ascending, the third
  // descending; the first click of an edition tells how sorting works.
  t.prompts().ExpectMessage("You can left-click a roster heading to sort");
  ClickRosterHeading(p(), screen, 0, 7);
  RosterGridResult g = Build(in);
  EXPECT_EQ(g.sortColumn, 7);
  EXPECT_EQ(g.sortOrder, 0);
  EXPECT_EQ(g.grid.Cell(1, 0), "1");
  ClickRosterHeading(p(), screen, 0, 7);
  g = Build(in);
  EXPECT_EQ(g.sortOrder, 1);
  std::vector<double> ab = column(g, 7);
  EXPECT_TRUE(std::is_sorted(ab.begin(), ab.end()));
  ClickRosterHeading(p(), screen, 0, 7);
  g = Build(in);
  EXPECT_EQ(g.sortOrder, 2);
  ab = column(g, 7);
  EXPECT_TRUE(std::is_sorted(ab.rbegin(), ab.rend()));
  // The rows still name their players after the sort.
  for (int row = 1; row < g.grid.Rows(); ++row) {
    const int index = std::atoi(g.grid.Cell(row, 0).c_str());
    EXPECT_EQ(g.grid.Cell(row, 7), std::to_string(CombinedLine(Player(index).SplitBattingLines, kRealKind).AtBats));
  }
  // Another column keeps the order; the settings keep both.
  ClickRosterHeading(p(), screen, 0, 8);
  g = Build(in);
  EXPECT_EQ(g.sortColumn, 8);
  EXPECT_EQ(g.sortOrder, 2);
  EXPECT_EQ(Get(p().settings->record, setting::RosterSortColumn, 0), 8);
  // While the date is reset the grid keeps the column it had.
  Set(p().settings->record, setting::RosterSortColumn, 0, 5);
  screen.RosterDateResetRunning = 1;
  EXPECT_EQ(Build(in).sortColumn, 8);
  screen.RosterDateResetRunning = 0;
  EXPECT_EQ(Build(in).sortColumn, 5);
  // A column past the view's last is forgotten.
  Set(p().settings->record, setting::RosterSortColumn, 0, 40);
  g = Build(in);
  EXPECT_EQ(g.sortColumn, 0);
  EXPECT_EQ(Get(p().settings->record, setting::RosterSortColumn, 0), 0);
}

TEST_F(RosterGridTest, RecentDatesAndSeasonGames) {
  p().calendar->DisplayMonth = 3;
  p().calendar->DisplayDay = 2;
  RosterGridResult g = Build();
  EXPECT_EQ(g.RecentDateMonth[1], 3);
  EXPECT_EQ(g.RecentDateDay[1], 1);
  EXPECT_EQ(g.RecentDateMonth[2], 2);
  EXPECT_EQ(g.RecentDateDay[2], 28);
  EXPECT_EQ(g.RecentDateDay[4], 26);
  // A display date of zero counts as April 1.
  p().calendar->DisplayMonth = 0;
  g = Build();
  EXPECT_EQ(p().calendar->DisplayMonth, 4);
  EXPECT_EQ(g.RecentDateMonth[1], 3);
  EXPECT_EQ(g.RecentDateDay[1], 31);
  EXPECT_EQ(g.TeamSeasonGames, 1);  // no games: 1
  p().directory->TeamTable[3].ReplayWins = 4;
  p().directory->TeamTable[3].ReplayLosses = 2;
  EXPECT_EQ(Build().TeamSeasonGames, 6);
  // Not the slot's team: nothing is built.
  w().CurrentTeam = 4;
  EXPECT_FALSE(Build().built);
}

TEST_F(RosterGridTest, TipsOncePerEdition) {
  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC) may be lower early in the season");
  ShowRosterGridTips(p(), 3, "Batters");
  ShowRosterGridTips(p(), 3, "Batters");  // shown once
  p().rules->LeagueRules.DisplayCareerStats = 1;
  t.prompts().ExpectMessage("Career totals include stats from your Career Encyclopedia");
  ShowRosterGridTips(p(), 3, "Career Batting");
  ShowRosterGridTips(p(), 3, "Career Pitching");
  // A new edition shows the pitch-count tip again, but not to a team past three games.
  p().session.EditionYear = 2025;
  p().directory->TeamTable[3].ReplayWins = 4;
  ShowRosterGridTips(p(), 3, "Batters");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
