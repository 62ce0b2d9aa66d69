// The second window's report tabs: report lines into grid rows (growing the grid),
// the standings tab leaving the game flag alone, and the leader lists' ranks,
// qualified rate columns, tab stops and left-out entries.
#include "game/dual/dual_report_tabs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/game_fixture.h"
#include "game/text/league_report_texts.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// A line with pieces at 1-based print columns; a piece of "" only moves on.
std::string Columns(std::initializer_list<std::pair<std::size_t, std::string>> pieces) {
  std::string line;
  for (const auto& [column, text] : pieces) {
    if (line.size() < column - 1) line.resize(column - 1, ' ');
    line += text;
  }
  return line;
}

TEST(DualReportRows, LinesTakeTheirPrefixAndALongReportGrowsTheGrid) {
  const std::vector<std::string> lines = {"first", "", "third"};
  const struct { int rowsBefore, rowsAfter; } cases[] = {{1000, 1000}, {3, 3}, {2, 3}, {0, 3}};
  for (const auto& c : cases) {
    const DualReportGrid grid = DualReportRows(lines, "  ", c.rowsBefore);
    EXPECT_EQ(grid.rowCount, c.rowsAfter);
    EXPECT_EQ(grid.rows, (std::vector<std::string>{"  first", "  ", "  third"}));
  }
}

TEST(DualReportRows, TheBoxTabSizesTheGridToItsLinesAndTheScoreSheetKeepsTheRows) {
  test::GameFixture fx;
  fx.Bat(1, 4, 3);
  const DualReportGrid box = DualBox(fx.p);
  ASSERT_FALSE(box.rows.empty());
  EXPECT_EQ(box.rowCount, static_cast<int>(box.rows.size()) + 100);
  for (const std::string& row : box.rows) EXPECT_EQ(row.rfind(" ", 0), 0u) << row;
  const DualReportGrid sheet = DualScoresheet(fx.p, box.rowCount);
  ASSERT_FALSE(sheet.rows.empty());
  ASSERT_LE(sheet.rows.size(), static_cast<std::size_t>(box.rowCount));
  EXPECT_EQ(sheet.rowCount, box.rowCount);
}

TEST(DualReportRows, TheStandingsTabLeavesTheGameFlagAsItWas) {
  test::TestProgram tp;
  for (const char* flag : {"Y", "N"}) {
    tp.p().session.GameInProgress = flag;
    DualStandings(tp.p(), kDualGridRows);
    EXPECT_EQ(tp.p().session.GameInProgress, flag);
  }
}

// A league of players written to the player file: batters 1..n and pitchers 101..
class DualLeaders : public ::testing::Test {
 protected:
  DualLeaders() { p().directory->TeamTable[3].TeamAbbreviation = "RIV"; }
  Program& p() { return tp_.p(); }
  PlayerRecord Player(int number, const std::string& last) {
    PlayerRecord r;
    r.PlayerRecordNumber = static_cast<std::int16_t>(number);
    r.LastName = screen(last);
    r.FirstName = screen("Pat");
    r.PlayerTeamNumber = 3;
    return r;
  }
  static std::string screen(const std::string& s) { return (s + std::string(15, ' ')).substr(0, 15); }
  // A batter with `hits` in 100 at-bats, `homeRuns`, and a table row.
  void Batter(int number, const std::string& last, int hits, int homeRuns, bool qualified) {
    PlayerRecord r = Player(number, last);
    StatLine& right = BlockLine(r.SplitBattingLines, 2, kRealKind);
    right.AtBats = 100;
    right.BaseHits = static_cast<std::int16_t>(hits);
    right.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    WritePlayerRecord(p(), r);
    LeaderTableRow row;
    row.player = number;
    row.qualified = qualified;
    row.columns.assign(23, 0);
    row.columns[6] = hits / 100.0;
    row.columns[9] = homeRuns;
    tables_.batters.push_back(row);
  }
  void Pitcher(int number, const std::string& last, int earnedRuns, int outs, int wins, bool qualified) {
    PlayerRecord r = Player(number, last);
    r.PitchingTotals[kRealKind - 1].EarnedRuns = static_cast<std::int16_t>(earnedRuns);
    r.PitchingTotals[kRealKind - 1].OutsPitched = static_cast<std::int16_t>(outs);
    r.PitchingTotals[kRealKind - 1].Wins = static_cast<std::uint8_t>(wins);
    WritePlayerRecord(p(), r);
    LeaderTableRow row;
    row.player = number;
    row.qualified = qualified;
    row.columns.assign(23, 0);
    row.columns[6] = outs > 0 ? 100 - earnedRuns * 27.0 / outs : 100;
    row.columns[7] = wins;
    tables_.pitchers.push_back(row);
  }
  test::TestProgram tp_;
  LeaderTables tables_;
};

TEST_F(DualLeaders, BattingRanksQualifiedAverageAndTabStops) {
  Batter(1, "Abernathy-Longname", 30, 12, true);
  Batter(2, "Baker", 35, 0, false);  // best average, but not qualified
  Batter(3, "Castle", 25, 20, true);
  const std::vector<std::string> lines = DualBattingLeaderLines(p(), tables_);
  ASSERT_EQ(lines.size(), 1U + 1 + 20 + 1 + 1 + 20 + 1);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], Columns({{1, "      Batting Average"}, {33, "   Home Runs"}, {63, "   RBI"}}));
  // Rank 1: the best qualified average; home runs by their own order.
  EXPECT_EQ(lines[2], Columns({{1, "    1 Abernathy-LongRIV .300"}, {33, " 1 Castle        RIV  20"}, {63, ""}}));
  EXPECT_EQ(lines[3], Columns({{1, "    2 Castle        RIV .250"}, {33, " 2 Abernathy-LongRIV  12"}, {63, ""}}));
  // Fewer than 20 qualified: the rate column of rank 3 stays empty; Baker has no
  // home runs, so his entry is left out too; the tables were enlarged to 21 rows.
  EXPECT_EQ(lines[4], Columns({{1, "   "}, {33, ""}, {63, ""}}));
  EXPECT_EQ(tables_.batters.size(), 21U);
  EXPECT_EQ(lines[23], Columns({{1, "     Doubles"}, {33, "   Triples"}, {63, "   Stolen Bases"}}));
  EXPECT_EQ(lines.back(), "");
}

TEST_F(DualLeaders, PitchingListsEveryQualifiedEarnedRunAverageAndItsOwnStrikeoutBlock) {
  Pitcher(101, "Nolan", 20, 270, 9, true);  // 2.00
  Pitcher(102, "Osgood", 0, 0, 0, true);    // no outs: 0.00
  Pitcher(103, "Pruitt", 30, 270, 0, false);
  const std::vector<std::string> lines = DualPitchingLeaderLines(p(), tables_);
  EXPECT_EQ(lines[1], Columns({{1, "      Earned Run Average"}, {33, "   Wins"}, {63, "   Saves"}}));
  EXPECT_EQ(lines[2], Columns({{1, "    1 Osgood         RIV 0.00"}, {33, " 1 Nolan          RIV   9"}, {63, ""}}));
  EXPECT_EQ(lines[3], Columns({{1, "    2 Nolan          RIV 2.00"}, {33, ""}, {63, ""}}));
  EXPECT_EQ(lines[23], "     Strikeouts");
  EXPECT_EQ(lines[24], "   ");  // nobody has a strikeout
  EXPECT_EQ(lines.size(), 1U + 1 + 20 + 1 + 1 + 20 + 1);
}

}  // namespace
}  // namespace bb
