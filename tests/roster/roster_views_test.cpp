/*
 * Checks the cells, headings and column widths of each roster view against a fixture league with
 * club 3 in team slot 1. A test alters the loaded player, rule or rest data in memory and then
 * fills a single row through FillRosterViewRow or FillCareerCells, or builds the whole table with
 * BuildRosterGrid when headings, widths or sort keys matter. Rows are filled afresh after each
 * change, because a TextGrid holds finished text and does not follow the record. Many views pair
 * real with replay figures, so tests clear one kind to show that its cells go blank without
 * disturbing the other.
 */
#include "roster/roster_views.h"

#include <string>

#include <gtest/gtest.h>

#include <cmath>

#include "engine/stats/pitcher_rates.h"
#include "platform/grid/number_text.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_grid.h"
#include "roster/roster_screen_state.h"
#include "store/league/career_totals.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class RosterViewsTest : public ::testing::Test {
 protected:
  static constexpr int kClub = 3;
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p());
    test::WriteFixtureLeagueOf(p(), {kClub, 4});
    LoadTeamDirectory(p());
    w().TeamSlot = 1;
    w().CurrentTeam = kClub;
    w().SlotTeamNumber[1] = kClub;
    LoadTeam(p());
    p().calendar->DisplayMonth = 6;
    p().calendar->DisplayDay = 15;
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  PlayerRecord& Player(int index) { return w().PlayerTable[1][static_cast<std::size_t>(index)]; }
  // Fills one player's row without building or sorting the table. Row 0 is kept for headings and
  // stays empty, so the cells are read from row 1. A statSet of 1 picks the real figures and 2 the
  // replay ones, which is one more than the index into PitchingTotals. Entries 1 to 4 of recent go
  // to the date columns from 19 on; entry 0 is not shown there.
  TextGrid Row(const std::string& caption, int index, int statSet = 1, std::array<int, 5> recent = {}) {
    const std::vector<ViewColumn> c = RosterViewColumns(caption, {}, {});
    TextGrid g;
    g.Reset(2, static_cast<int>(c.size()));
    FillRosterViewRow(p(), caption, 1, index, statSet, recent, g, 1);
    return g;
  }
  RosterGridResult Build(const std::string& caption, int tab, double font) {
    RosterGridInputs in;
    in.tabIndex = tab;
    in.tabCaption = caption;
    in.displayAll = true;
    in.fontSize = font;
    return BuildRosterGrid(p(), screen, in);
  }
  test::TestProgram t;
  RosterScreenState screen;
};

TEST_F(RosterViewsTest, ColumnsAndWidthsAtTwoFontSizes) {
  struct Case {
    const char* caption;
    int tab, columns, column;
    const char* heading;
    int width;
  };
  // Widths are those at font size 8.3. The same heading can differ between views: " Rp" is 345
  // wide in "Batting Real/Rep" and 330 in "Pitch Real/Rep".
  const Case cases[] = {
      {"Bat L/R", 2, 16, 8, "OPS/L", 630},          {"Bat L/R", 2, 16, 14, "RC/R", 480},
      {"Bat L/R", 2, 16, 15, "Positions", 2000},    {"Batting Real/Rep", 4, 23, 2, "Real vs Replay", 1400},
      {"Batting Real/Rep", 4, 23, 8, " Rp", 345},   {"Batting Real/Rep", 4, 23, 20, "    Rp", 500},
      {"Pitchers", 1, 23, 11, "     IP", 480},      {"Pitchers", 1, 23, 16, "WHIP", 510},
      {"Pitchers", 1, 23, 18, "EPC", 420},          {"Pitch L/R", 3, 10, 9, "Slg/R", 530},
      {"Pitch Real/Rep", 5, 22, 7, "    Rp", 500},  {"Pitch Real/Rep", 5, 22, 17, " Rp", 330},
      {"Status", 6, 17, 9, "Inj", 1500},            {"Status", 6, 17, 15, "Hidden Salary so we sort by this one", 0},
      {"Usage Batting", 7, 11, 8, "        %", 723}, {"Usage Pitching", 8, 18, 17, "Consec", 700},
      {"Bio", 9, 11, 9, "Real Home Park", 4500},    {"Notes", 10, 5, 4, "Player Notes", 15000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.caption) + " " + std::to_string(k.column));
    const RosterGridResult small = Build(k.caption, k.tab, 8.3);
    ASSERT_EQ(small.grid.Columns(), k.columns);
    EXPECT_EQ(small.grid.Cell(0, k.column), k.heading);
    EXPECT_EQ(small.grid.columnWidths[static_cast<std::size_t>(k.column)], k.width);
    // Widths grow in proportion to the font: 16.6 is twice 8.3, so "OPS/L" goes from 630 to 1260,
    // while the hidden salary column stays at 0.
    EXPECT_EQ(Build(k.caption, k.tab, 16.6).grid.columnWidths[static_cast<std::size_t>(k.column)],
              2 * k.width);
    EXPECT_GT(small.RosterRowCount, 0);
  }
  // The four date columns name the recent dates.
  const RosterGridResult pitchers = Build("Pitchers", 1, 8.3);
  EXPECT_EQ(pitchers.grid.Cell(0, 19),
            std::to_string(pitchers.RecentDateMonth[1]) + "/" + std::to_string(pitchers.RecentDateDay[1]));
}

TEST_F(RosterViewsTest, PositionsBestRangeFirstAndWithoutRangesWhenHidden) {
  PlayerRecord& r = Player(5);
  for (auto& f : r.FieldingByPosition) f.GamesAtPosition = 0;
  r.FieldingRange.fill(0);
  // FieldingRange is indexed one below the position number: entry 5 is shortstop, whose
  // abbreviation is number 6. FieldingIndex takes the position number itself, so the 5 passed to
  // it below means third base.
  r.FieldingRange[5] = 8;  // shortstop
  r.FieldingRange[3] = 7;  // second base
  r.FieldingRange[4] = 0;  // third base: games, no range
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 5))].GamesAtPosition = 3;
  const std::string ss = p().settings->tables.PositionAbbreviations[6], second = p().settings->tables.PositionAbbreviations[4],
                    third = p().settings->tables.PositionAbbreviations[5];
  // Third base has no range but is listed for its 3 games, and comes last because positions run
  // from the highest range down. Hiding the real figures removes the numbers but keeps that order;
  // once the games are gone too, third base drops out.
  EXPECT_EQ(PositionsText(p(), 1, 5), " " + ss + "-8  " + second + "-7  " + third + "-0");
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  EXPECT_EQ(PositionsText(p(), 1, 5), " " + ss + "  " + second + "  " + third);
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 5))].GamesAtPosition = 0;
  EXPECT_EQ(PositionsText(p(), 1, 5).find(third), std::string::npos);
}

TEST_F(RosterViewsTest, RealReplayBattingOnlyWhereThereIsUse) {
  PlayerRecord& r = Player(2);
  // Both splits have to be cleared, since a player's line is the sum of the two. From column 5 on,
  // real figures stand in the odd columns and replay figures in the even ones, so only the even
  // ones go blank here.
  for (int split = 1; split <= 2; ++split) BlockLine(r.SplitBattingLines, split, kReplayKind) = StatLine{};
  TextGrid g = Row("Batting Real/Rep", 2);
  EXPECT_FALSE(g.Cell(1, 7).empty());
  for (int col = 6; col <= 22; col += 2) EXPECT_EQ(g.Cell(1, col), "") << col;
  for (int split = 1; split <= 2; ++split) BlockLine(r.SplitBattingLines, split, kRealKind) = StatLine{};
  g = Row("Batting Real/Rep", 2);
  for (int col = 5; col <= 22; ++col) EXPECT_EQ(g.Cell(1, col), "") << col;
  EXPECT_EQ(g.Cell(1, 4), std::string(1, r.Bats));
  // The row draws on both kinds of figures, yet the working set's StatSet must read 1 once it is
  // done.
  EXPECT_EQ(w().StatSet, 1);
}

TEST_F(RosterViewsTest, PitchersRatesEpcAndRecentPitches) {
  PlayerRecord& r = Player(19);
  r.PitchingTotals[1] = PitchingTotalsLine{};
  for (int split = 1; split <= 2; ++split) BlockLine(r.SplitPitchingLines, split, kReplayKind) = StatLine{};
  p().rules->LeagueRules.ShowPitcherEpc = 0;
  w().EstimatedPitchCount[1][19] = 30;
  TextGrid g = Row("Pitchers", 19, 2, {0, 25, 0, 14, 0});
  // With no outs or batters faced there is nothing to divide by, so the rates must come out as
  // plain zeros in each column's own format.
  for (int col = 12; col <= 15; ++col) EXPECT_EQ(g.Cell(1, col), "0.0") << col;
  EXPECT_EQ(g.Cell(1, 16), ".000");
  EXPECT_EQ(g.Cell(1, 17), ".000");
  EXPECT_EQ(g.Cell(1, 18), "");  // rested, the rule off
  EXPECT_EQ(g.Cell(1, 19), "25");
  EXPECT_EQ(g.Cell(1, 20), "");
  EXPECT_EQ(g.Cell(1, 21), "14");
  w().EstimatedPitchCount[1][19] = 0;
  // With the rule off, an estimate of 30 leaves the cell blank but an estimate of 0 still prints.
  // With the rule on, the number is shown, and the short-rest flag adds "-s".
  EXPECT_EQ(Row("Pitchers", 19, 2).Cell(1, 18), "0");
  p().rules->LeagueRules.ShowPitcherEpc = 1;
  w().EstimatedPitchCount[1][19] = 40;
  w().ShortRestFlag[1][19] = 1;
  EXPECT_EQ(Row("Pitchers", 19, 2).Cell(1, 18), "40-s");

  // The real line: per nine by innings.
  const PitchingTotalsLine& real = r.PitchingTotals[0];
  // The expected value below divides by the outs, so they must not be zero. Dividing by 3.0 keeps
  // part innings: 100 outs count as 33.33 innings, not 33. As an example, 200 strikeouts in 600
  // outs give 200 * 9 / 200 = 9.0.
  ASSERT_GT(real.OutsPitched, 0);
  const StatLine both = CombinedLine(r.SplitPitchingLines, kRealKind);
  g = Row("Pitchers", 19, 1);
  EXPECT_EQ(g.Cell(1, 15), MaskText(both.Strikeouts * 9 / (real.OutsPitched / 3.0), "#0.0"));
  EXPECT_EQ(g.Cell(1, 4), std::to_string(real.Wins));
  EXPECT_EQ(g.Cell(1, 3), std::string(1, r.Throws));
}

TEST_F(RosterViewsTest, PitchRealReplayForARelieverWithoutReplayGames) {
  PlayerRecord& r = Player(20);
  r.PitchingTotals[1] = PitchingTotalsLine{};
  ASSERT_GT(r.PitchingTotals[0].GamesPitched, 0);
  const TextGrid g = Row("Pitch Real/Rep", 20);
  EXPECT_EQ(g.Cell(1, 4), std::to_string(r.PitchingTotals[0].GamesPitched));
  EXPECT_EQ(g.Cell(1, 5), "");
  EXPECT_FALSE(g.Cell(1, 6).empty());
  // Here real figures take the even columns and replay the odd ones, the reverse of the batting
  // view. Column 7 is the exception to the blanks: it carries the text CalcPitcherRateStats gives
  // for stat set 2 even without replay games, so the loop starts at 9.
  EXPECT_EQ(g.Cell(1, 7), std::string(TrimmedView(CalcPitcherRateStats(p(), 1, 20, 2).StatColumnText)));
  for (int col = 9; col <= 17; col += 2) EXPECT_EQ(g.Cell(1, col), "") << col;
  EXPECT_EQ(g.Cell(1, 12), std::to_string(r.PitchingTotals[0].Wins));
  const TextGrid lr = Row("Pitch L/R", 20);
  EXPECT_EQ(lr.Cell(1, 3), std::string(1, r.Throws));
  EXPECT_FALSE(lr.Cell(1, 4).empty());
}

TEST_F(RosterViewsTest, StatusInjuryRestSalaryAndPosition) {
  PlayerRecord& r = Player(4);
  PlayerExtraRecord& x = w().PlayerExtraTable[1][4];
  struct Case {
    int month, day, injury;
    std::string text;
  };
  const std::string may = p().settings->tables.MonthNames[5];
  const std::string name = p().settings->tables.InjuryNames.size() > 3 ? p().settings->tables.InjuryNames[3] : "";
  // A zero month or day means no injury. Months from 99 are not calendar months but rest marks,
  // and the text changes between 102 and 103. Injury type 250 lies beyond the name table and gives
  // empty brackets instead of an out-of-range read.
  const Case cases[] = {
      {0, 0, 0, "No"},       {5, 12, 0, may + " 12"}, {5, 12, 3, may + " 12(" + name + ")"},
      {99, 1, 0, "Rest?"},   {102, 1, 0, "Rest?"},    {103, 1, 0, "Rest!"},
      {5, 0, 0, "No"},       {5, 12, 250, may + " 12()"},
  };
  for (const Case& k : cases) {
    r.InjuredUntilMonth = static_cast<std::uint8_t>(k.month);
    r.InjuredUntilDay = static_cast<std::uint8_t>(k.day);
    x.InjuryType = static_cast<std::uint8_t>(k.injury);
    EXPECT_EQ(Row("Status", 4).Cell(1, 9), k.text) << k.month << "/" << k.day << " " << k.injury;
  }
  r.InjuredUntilMonth = 0;
  p().rules->LeagueRules.SalaryValueRule = 1;
  x.Salary = 1234567890;
  TextGrid g = Row("Status", 4);
  // Both salary columns stop at nine digits, so 1234567890 shows as 999,999,999 with its plain
  // twin to match. The cap applies to the text alone.
  EXPECT_EQ(g.Cell(1, 14), "999,999,999");
  EXPECT_EQ(g.Cell(1, 15), "999999999");
  EXPECT_EQ(x.Salary, 1234567890);  // the record keeps its amount
  x.Salary = 45000;
  EXPECT_EQ(Row("Status", 4).Cell(1, 14), "45,000");
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  EXPECT_EQ(Row("Status", 4).Cell(1, 14), "");
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 0;
  r.AvailableFromMonth = 4;
  r.AvailableFromDay = 5;
  r.AvailableToMonth = 0;
  r.AvailableToDay = 9;
  g = Row("Status", 4);
  EXPECT_EQ(g.Cell(1, 7), p().settings->tables.MonthNames[4] + " 5");
  EXPECT_EQ(g.Cell(1, 8), " 9");  // a month no table names reads empty before the day

  // No fielding games: "PH" before 1973, "DH" after, "PR" for a runner in "Status".
  for (auto& f : r.FieldingByPosition) f.GamesAtPosition = 0;
  r.StatYear = 1970;
  EXPECT_EQ(Row("Status", 4).Cell(1, 3), p().settings->tables.PositionAbbreviations[11]);
  r.StatYear = 1985;
  EXPECT_EQ(Row("Bio", 4).Cell(1, 5), p().settings->tables.PositionAbbreviations[10]);
  // Without at-bats and with 11 steals he is a pinch runner in "Status". "Notes" has no such case
  // and still gives the designated hitter, as StatYear is 1985.
  r.CombinedBattingLine.AtBats = 0;
  r.BattingExtrasByKind[0].StolenBases = 11;
  EXPECT_EQ(Row("Status", 4).Cell(1, 3), "PR");
  EXPECT_EQ(Row("Notes", 4).Cell(1, 3), p().settings->tables.PositionAbbreviations[10]);

  // Sorting on the salary heading orders by the amount.
  RosterGridInputs in;
  in.tabIndex = 6;
  in.tabCaption = "Status";
  in.displayAll = true;
  const RosterGridResult built = BuildRosterGrid(p(), screen, in);
  // Column 14 holds grouped text such as 45,000, so a sort on it is passed to column 15, where the
  // same amount stands as 45000.
  EXPECT_EQ(built.grid.SortKeyOf(14), 15);
}

TEST_F(RosterViewsTest, BioTeamParkAndNotes) {
  PlayerRecord& r = Player(6);
  // A team name of blanks counts as none, so the cell falls back to the abbreviation of the club
  // he is on now. Either way one space goes in front.
  r.OriginalTeam = "   ";
  TextGrid g = Row("Bio", 6);
  EXPECT_EQ(g.Cell(1, 8), " " + p().directory->TeamTable[kClub].TeamAbbreviation);
  r.OriginalTeam = "NYA";
  EXPECT_EQ(Row("Bio", 6).Cell(1, 8), " NYA");
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 3))].GamesAtPosition = 200;
  EXPECT_EQ(Row("Bio", 6).Cell(1, 5), " " + p().settings->tables.PositionAbbreviations[3]);
  w().PlayerExtraTable[1][6].PlayerNotes = "  Good glove.   ";
  EXPECT_EQ(Row("Notes", 6).Cell(1, 4), "Good glove.");
  const std::vector<ViewColumn> notes = RosterViewColumns("Notes", {}, {}, 12000);
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[4].width, 12000);
  // The park column gets three tenths of the width passed in: 3600 of 12000, just as the 4500 in
  // the width table goes with 15000 for the notes.
  EXPECT_EQ(RosterViewColumns("Bio", {}, {}, 12000)[9].width, 3600);
  EXPECT_EQ(RosterViewColumns("Status", {}, {}).size(), 17u);
}

TEST_F(RosterViewsTest, CareerCellsWithAndWithoutTheCurrentSeason) {
  PlayerRecord& r = Player(3);
  r.StatYear = 1985;
  CareerTotals c;
  c.CareerGames = 1000;
  c.CareerAtBats = 3000;
  c.CareerHits = 900;
  c.CareerStolenBases = 20;
  c.CareerCaughtStealing = 10;
  c.CareerGamesByPosition[5] = 800;  // shortstop
  const StatLine season = CombinedLine(r.SplitBattingLines, kReplayKind);
  BattingExtraLine& extra = r.BattingExtrasByKind[1];
  extra.StolenBases = 10;
  extra.CaughtStealing = 0;
  // It captures by reference, so each call sees the latest career totals. The grid is sized
  // beforehand, 21 columns for batting and 22 for pitching.
  const auto cells = [&](const std::string& caption) {
    TextGrid g;
    g.Reset(2, caption == "Career Batting" ? 21 : 22);
    FillCareerCells(p(), caption, r, c, g, 1);
    return g;
  };
  TextGrid g = cells("Career Batting");
  EXPECT_EQ(g.Cell(1, 6), std::to_string(3000 + season.AtBats));
  // The replay season is added to the career while its flag is unset: 20 + 10 steals against 10 +
  // 0 times caught, so 30 / 40.
  EXPECT_EQ(g.Cell(1, 18), "75.0");  // 30 of 40
  EXPECT_EQ(g.Cell(1, 3), p().settings->tables.PositionAbbreviations[6]);
  // The flags are indexed by year less 1870, so 1985 is entry 115. Setting it keeps the season
  // from being counted twice: steals go back to 20 of 30, or 66.7, and hits to 900 of 3000.
  c.CareerSeasonFlags[1985 - 1870] = 1;  // the season is in the totals already
  g = cells("Career Batting");
  EXPECT_EQ(g.Cell(1, 6), "3000");
  EXPECT_EQ(g.Cell(1, 18), "66.7");
  EXPECT_EQ(g.Cell(1, 20), ".300");
  c.CareerOutsPitched = 2;
  c.CareerEarnedRuns = 1;
  g = cells("Career Pitching");
  // The digit after the point counts leftover outs and is not a decimal: 2 outs read 0.2, and 3700
  // outs are 1233 innings and 1 out, or 1233.1. One earned run in 2 outs gives 1 * 27 / 2 = 13.50.
  EXPECT_EQ(g.Cell(1, 12), "0.2");
  EXPECT_EQ(g.Cell(1, 6), "13.50");
  EXPECT_EQ(g.Cell(1, 21), ".000");
  c.CareerOutsPitched = 3700;
  EXPECT_EQ(cells("Career Pitching").Cell(1, 12), "1233.1");
  // Career widths by heading.
  const std::vector<ViewColumn> batting = RosterViewColumns("Career Batting", {}, {});
  ASSERT_EQ(batting.size(), 21u);
  EXPECT_EQ(batting[1].width, 0);
  EXPECT_EQ(batting[2].width, 1800);
  EXPECT_EQ(batting[5].width, 520);
  EXPECT_EQ(batting[15].width, 420);
  EXPECT_EQ(batting[19].width, 485);
  const std::vector<ViewColumn> pitching = RosterViewColumns("Career Pitching", {}, {});
  ASSERT_EQ(pitching.size(), 22u);
  EXPECT_EQ(pitching[3].width, 0);
  EXPECT_EQ(pitching[6].width, 590);
  EXPECT_EQ(pitching[12].width, 630);
  EXPECT_EQ(pitching[11].width, 390);
  EXPECT_EQ(pitching[13].width, 450);
  // Without a career record nobody is listed.
  p().rules->LeagueRules.DisplayCareerStats = 1;
  EXPECT_FALSE(ListedInCareerView(p(), "Career Batting", r.PlayerRecordNumber));
}

}  // namespace
}  // namespace bb
