// The custom leader reports through the report recorder: the title and an empty
// report, the value texts by format mode, the print columns and tab stops, values
// stored as 1000 minus the figure printed back, ties at the cut-off, the refusals of
// the standard reports and the prompts, the key-statistic lookup of a name carried
// by two numbers, storing and clearing cells, and names kept in the settings.
#include "reports/custom_leaders/custom_reports.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/recording_report_presenter.h"
#include "reports/league_player_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

class CustomReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatCategoryNames(p);
    BuildReportCategoryNames(p);
    shown = test::RecordReports(p);
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    for (int team = 1; team <= 2; ++team) {
      TeamRecord& tr = p.directory->TeamTable[U(team)];
      tr.TeamAbbreviation = team == 1 ? "AAA" : "BBB";
      tr.ReplayWins = 5;
      tr.ReplayLosses = 5;
    }
    p.era->EraTable(1, 1985).EraSeasonGames = 10;
  }

  // A batter of `team` with `ab` at-bats and `h` hits against right-handers, in both sets.
  int AddBatter(const std::string& name, int team, int ab, int h) {
    PlayerRecord r = test::LeaguePlayer(name, team, "X");
    for (int kind = 1; kind <= 2; ++kind) {
      StatLine& l = BlockLine(r.SplitBattingLines, 2, kind);
      l.AtBats = static_cast<std::int16_t>(ab);
      l.BaseHits = static_cast<std::int16_t>(h);
    }
    return Add(r);
  }

  // A pitcher (and catcher) of `team`: `outs` outs, `er` earned runs, 30 hits and 10
  // walks against, 3 stolen bases and 2 caught stealing as a catcher.
  int AddPitcher(const std::string& name, int team, int outs, int er) {
    PlayerRecord r = test::LeaguePlayer(name, team, "X");
    for (int kind = 1; kind <= 2; ++kind) {
      PitchingTotalsLine& pt = r.PitchingTotals[U(kind - 1)];
      pt.OutsPitched = static_cast<std::int16_t>(outs);
      pt.EarnedRuns = static_cast<std::int16_t>(er);
      StatLine& l = BlockLine(r.SplitPitchingLines, 2, kind);
      l.BaseHits = 30;
      l.BasesOnBalls = 10;
      r.CatcherStolenBasesAllowed[U(kind - 1)] = 3;
      r.CatcherCaughtStealing[U(kind - 1)] = 2;
    }
    return Add(r);
  }

  int Add(const PlayerRecord& r) { return test::AddLeaguePlayer(p, r); }

  void Layout(int report, const std::vector<int>& cells) {
    for (int c = 1; c <= kCustomCells; ++c) SetLeaderReportColumn(p.settings->record, report, c, 0);
    for (std::size_t i = 0; i < cells.size(); ++i)
      SetLeaderReportColumn(p.settings->record, report, static_cast<int>(i) + 1, static_cast<std::int16_t>(cells[i]));
  }

  // "View Custom Leader Boards" on report `report` with `ranks` / 5 in the secondary list.
  std::vector<std::string> View(int report, int subList, int statSet = 2) {
    editor.ChooseReport(p, report);
    shown->presented.clear();
    editor.ViewCustomLeaderBoards(p, statSet, LeaderBoardTeamFlags(0), subList);
    EXPECT_EQ(shown->presented.size(), 1u);
    if (shown->presented.empty()) return {};
    EXPECT_EQ(shown->presented.back().kind, "LEADERS");
    return SplitLines(shown->presented.back().text);
  }

  test::TestProgram t;
  Program& p = t.p();
  test::RecordingReportPresenter* shown = nullptr;
  CustomReportEditor editor;
};

TEST_F(CustomReportsTest, WithoutRanksTheReportHasTitlesAndHeadingsOnly) {
  AddBatter("Able", 1, 40, 12);
  const std::vector<std::string> lines = View(1, 0);  // "Batting", 19 cells, "None"
  // Each section ends the line before it: without rank rows that is the heading
  // before, so only the first section has an empty line above it.
  ASSERT_EQ(lines.size(), 2u + 1 + 5);
  EXPECT_EQ(lines[0], " Varnix! PC Baseball Leaders");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  // Games Played, At Bats, Hits, Doubles at 4, 32, 61 and 92.
  EXPECT_EQ(lines[3].substr(0, 15), "   Games Played");
  EXPECT_EQ(lines[3].find("At Bats"), 31u);
  EXPECT_EQ(lines[3].find("Hits"), 60u);
  EXPECT_EQ(lines[3].find("Doubles"), 91u);
  // The last section holds cells 17..19 only.
  EXPECT_EQ(lines[4].substr(0, 10), "   Triples");
  EXPECT_EQ(lines[7].substr(0, 18), "   Batting Average");
}

TEST_F(CustomReportsTest, AClearedReportPrintsOnlyTheTitle) {
  AddBatter("Able", 1, 40, 12);
  editor.ChooseReport(p, 20);
  Layout(20, {2, 3});
  t.prompts().ExpectMessage("Clear this leader report?", PromptAnswer::No);
  EXPECT_FALSE(editor.ClearGrid(p));
  EXPECT_EQ(LeaderReportColumn(p.settings->record, 20, 1), 2);
  t.prompts().ExpectMessage("Clear this leader report?", PromptAnswer::Yes);
  EXPECT_TRUE(editor.ClearGrid(p));
  EXPECT_TRUE(editor.GridTextCleared());
  const std::vector<std::string> lines = View(20, 4);
  EXPECT_EQ(lines, (std::vector<std::string>{" Varnix! PC Baseball Leaders", ""}));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(CustomReportsTest, EntriesStandInFourColumnsWithTheirValueTexts) {
  const int able = AddBatter("Able", 1, 40, 12);   // .300
  AddBatter("Baker", 2, 40, 10);                    // .250
  AddPitcher("Carter", 2, 30, 4);                   // 10 innings, 3.60; 40 hits and walks: 36.0 per nine
  (void)able;
  // Batting average, earned run average, walks + hits per nine (stored 1000 - x) and
  // the catcher's stolen base percentage (stored 1000 - 60).
  Layout(12, {15, 161, 171, 408});
  const std::vector<std::string> lines = View(12, 1);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3].find("Earned Run Average"), 31u);
  // Rank 1: the four entries at columns 1, 29, 58 and 87, 26 characters each.
  const std::string& first = lines[4];
  EXPECT_EQ(first.substr(0, 26), " 1 Able        AAA   .300 ");
  EXPECT_EQ(first.substr(28, 26), " 1 Carter      BBB   3.60 ");
  EXPECT_EQ(first.substr(57, 26), " 1 Carter      BBB  36.00 ");
  EXPECT_EQ(first.substr(86, 26), " 1 Carter      BBB   60.0 ");
  EXPECT_EQ(lines[5].substr(0, 26), " 2 Baker       BBB   .250 ");
}

TEST_F(CustomReportsTest, TabStopsPushLongNamesAndEmptyEntriesOntoNewLines) {
  AddBatter("Able", 1, 40, 12);
  // A section with only its fourth cell, then one whose second name (32 characters)
  // runs past column 61, whose third statistic nobody has.
  Layout(13, {0, 0, 0, 3, 15, 146, 0, 0});
  SetLeaderReportColumn(p.settings->record, 13, 7, 137);
  const std::vector<std::string> lines = View(13, 1);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[3], std::string(91, ' ') + "Hits");
  // The rank row of the first section: its entry tabs to column 87 of a new line.
  EXPECT_EQ(lines[4].substr(0, 86), std::string(86, ' '));
  EXPECT_EQ(lines[4].substr(86, 6), " 1 Abl");
  EXPECT_EQ(lines[5], "");
  std::string heading = "   Batting Average";
  heading.resize(31, ' ');
  EXPECT_EQ(lines[6], heading + "Runs Batted In with Bases Loaded");
  std::string pushed = std::string(60, ' ') + "Batting Average with RISP";
  pushed.resize(91, ' ');  // the fourth tab stop, before an empty name
  EXPECT_EQ(lines[7], pushed);
  // Rank 1: batting average at column 1; nobody has the other three.
  EXPECT_EQ(lines[8].substr(0, 7), " 1 Able");
}

TEST_F(CustomReportsTest, EqualValuesAtTheCutOffKeepTheEarlierPlayer) {
  AddBatter("First", 1, 40, 12);
  AddBatter("Second", 1, 40, 12);
  CustomTopLists tops = [&] {
    Layout(14, {15});
    return BuildSubs(p, 14, 2, LeaderBoardTeamFlags(0), 0);
  }();
  EXPECT_EQ(tops.count, 0);
  AddBatter("Third", 1, 40, 12);
  // Five places hold all three, in the order they were met.
  tops = BuildSubs(p, 14, 2, LeaderBoardTeamFlags(0), 1);
  EXPECT_EQ(tops.cells[1].Filled(), 3);
  EXPECT_EQ(tops.cells[1].Places()[0].record, 1);
}

TEST_F(CustomReportsTest, EligibilityOfThePlayers) {
  const int able = AddBatter("Able", 1, 40, 12);
  const int combined = AddBatter("Combo", 701, 40, 16);
  p.reports->ComboTeamsText.assign(3, std::string());
  p.reports->ComboTeamsText[U(combined)] = "AAA-BBB";
  p.reports->ComboPartFlags.assign(3, 0);
  LeaderTeamFlags team2{};
  team2[2] = 1;
  EXPECT_TRUE(CustomReportEligible(p, able, 2, LeaderBoardTeamFlags(0)));
  EXPECT_FALSE(CustomReportEligible(p, able, 2, team2));
  EXPECT_TRUE(CustomReportEligible(p, combined, 2, team2));  // combined entries pass the team test
  p.working->LeaguePlayerTable[U(able)].ExcludedFromLists = 1;
  EXPECT_FALSE(CustomReportEligible(p, able, 2, LeaderBoardTeamFlags(0)));
  p.working->LeaguePlayerTable[U(able)].ExcludedFromLists = 0;
  p.reports->ComboPartFlags[U(able)] = 1;
  EXPECT_FALSE(CustomReportEligible(p, able, 2, LeaderBoardTeamFlags(0)));
  p.reports->ComboPartFlags[U(able)] = 0;
  BlockLine(p.working->LeaguePlayerTable[U(able)].SplitPitchingLines, 1, 2).AtBats = -1;
  EXPECT_FALSE(CustomReportEligible(p, able, 2, LeaderBoardTeamFlags(0)));
  EXPECT_TRUE(CustomReportEligible(p, able, 1, LeaderBoardTeamFlags(0)));

  // The combined entry has no team record: three blanks keep its value in its column.
  Layout(15, {3});
  const std::vector<std::string> lines = View(15, 1);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[4].substr(0, 26), " 1 Combo          " "     16 ");
}

TEST_F(CustomReportsTest, StandardReportsRefuseEveryEdit) {
  editor.ChooseReport(p, 11);
  EXPECT_FALSE(editor.Editable());
  t.prompts().ExpectMessage(kStandardReportRefusal);
  EXPECT_FALSE(editor.PressCell(p, 1, 1, CustomReportEditor::Button::Right));
  EXPECT_NE(LeaderReportColumn(p.settings->record, 11, 1), 0);
  t.prompts().ExpectMessage(kStandardReportRefusal);
  EXPECT_FALSE(editor.Rename(p, "Mine"));
  EXPECT_EQ(CustomReportName(p, 11), "Fielding:RF");
  EXPECT_TRUE(t.prompts().Failures().empty());
  editor.ChooseReport(p, 12);
  EXPECT_TRUE(editor.Editable());
  EXPECT_EQ(p.settings->record.Get(setting::LeaderBoardReportChoice), 12);
}

TEST_F(CustomReportsTest, KeyStatisticsAreStoredAndClearedByTheButtons) {
  editor.Activate(p);
  EXPECT_EQ(editor.KeyLabel(p), "Key Statistic:");
  editor.ChooseReport(p, 30);
  Layout(30, {5, 6});
  // "Runs Allowed" is carried by 163 and 186: the higher number wins.
  editor.PickKeyStatistic(p, 1, "Runs Allowed");
  EXPECT_EQ(editor.KeyStatistic(), 186);
  editor.PickKeyStatistic(p, 1, "Pitcher Win Streak");
  EXPECT_EQ(editor.KeyStatistic(), 650);
  EXPECT_EQ(editor.KeyLabel(p), "Key Statistic:Pitcher Win Streak");
  editor.PickKeyStatistic(p, 1, "Not A Statistic");  // no match keeps the pick
  EXPECT_EQ(editor.KeyStatistic(), 650);
  // Section 2, column 3 is cell 7.
  EXPECT_TRUE(editor.PressCell(p, 2, 3, CustomReportEditor::Button::Left));
  EXPECT_EQ(LeaderReportColumn(p.settings->record, 30, 7), 650);
  EXPECT_FALSE(editor.PressCell(p, 2, 3, CustomReportEditor::Button::Other));
  EXPECT_TRUE(editor.PressCell(p, 1, 2, CustomReportEditor::Button::Right));
  EXPECT_EQ(LeaderReportColumn(p.settings->record, 30, 2), 0);
  // A left click with nothing picked since the activation empties the cell.
  editor.Activate(p);
  EXPECT_TRUE(editor.PressCell(p, 1, 1, CustomReportEditor::Button::Left));
  EXPECT_EQ(LeaderReportColumn(p.settings->record, 30, 1), 0);
  // The grid click saved the settings: they read back so.
  LoadSetupFile(p);
  EXPECT_EQ(LeaderReportColumn(p.settings->record, 30, 7), 650);
  EXPECT_EQ(LeaderReportColumn(p.settings->record, 30, 2), 0);
}

TEST_F(CustomReportsTest, NamesAndGridTextsAreKeptInTheSettings) {
  editor.ChooseReport(p, 25);
  EXPECT_TRUE(editor.Rename(p, "My Own Batting Report Long"));
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::LeaderReportNames, 25), "My Own Batting Repor");
  EXPECT_EQ(CustomReportName(p, 25), "My Own Batting Repor");
  // The standard reports are rebuilt at every load.
  EXPECT_EQ(CustomReportName(p, 0), "General");

  SetLeaderReportColumn(p.settings->record, 25, 1, 15);
  SetLeaderReportColumn(p.settings->record, 25, 2, 900);  // no category: emptied when shown
  const TextGrid g = DisplayKeyReport(p, 25, 10000);
  EXPECT_EQ(g.Rows(), 16);
  EXPECT_EQ(g.Columns(), 5);
  EXPECT_EQ(g.columnWidths[0], 1200);
  EXPECT_EQ(g.columnWidths[1], 2200);
  EXPECT_EQ(g.Cell(0, 1), "Column 1");
  EXPECT_EQ(g.Cell(15, 0), "Section 15");
  EXPECT_EQ(g.Cell(1, 1), "Batting Average");
  EXPECT_EQ(g.Cell(1, 2), "");
  EXPECT_EQ(LeaderReportColumn(p.settings->record, 25, 2), 0);
}

TEST_F(CustomReportsTest, KeyStatisticListsOfferTheirRanges) {
  const auto pitching = KeyStatisticList(p, 1);
  ASSERT_FALSE(pitching.empty());
  EXPECT_EQ(pitching.front().number, 151);
  EXPECT_EQ(pitching.back().number, 651);
  const auto fielding = KeyStatisticList(p, 2);
  EXPECT_EQ(fielding.back().number, 412);
  EXPECT_EQ(fielding.back().text, "Passed Balls");
  const auto all = KeyStatisticList(p, 3);
  EXPECT_LE(all.back().number, 600);
  for (const auto& e : KeyStatisticList(p, 0)) EXPECT_FALSE(e.text.empty());
}

TEST_F(CustomReportsTest, ValueTextsByFormatMode) {
  const int pitcher = AddPitcher("Carter", 2, 100, 10);  // 33.1 innings, 2.70
  struct Case {
    int category;
    double stored;
    std::string text;
  };
  const std::vector<Case> cases{
      {154, 33.1, "   33.1"},    // NORMAL: the plain number
      {3, 142, "    142"},       //
      {15, 0.3125, "   .313"},   // AVE
      {190, 999.75, "   .250"},  // PITCHAVE: 1000 - x
      {408, 955, "   45.0"},     // SB ALLOWED: 1000 - x
      {171, 996.45, "   3.55"},  // PER, stored inverted, to two decimals
      {169, 7.2, "   7.20"},     // PER, strikeouts as they are
      {161, 997.3, "   2.70"},   // ERA: recomputed from the pitcher's totals
      {27, 5.25, "    5.3"},     // RC
      {28, 4, "    4.0"},        // HOME RUN%
  };
  for (const Case& c : cases) EXPECT_EQ(CustomValueText(p, c.category, c.stored, pitcher, 2), c.text) << c.category;
}

TEST_F(CustomReportsTest, ValueFormatModes) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Batting Average with RISP", "AVE"}, {"Home Run%", "HOME RUN%"},   {"Earned Run Average", "ERA"},
      {"Strikeouts/9 Innings", "PER"},      {"Runs Created/27 Outs", "RC"}, {"Save%", "AVE"},
      {"Opponent Slugging Pct Allowed vs Lefty", "PITCHAVE"},              {"Pitcher Stolen Base Pct", "SB ALLOWED"},
      {"Fielding Pct/SS", "AVE"},           {"Hits", "NORMAL"},
  };
  for (const auto& [name, mode] : cases) EXPECT_EQ(ValueFormatModeOf(name), mode) << name;
}

}  // namespace
}  // namespace bb
