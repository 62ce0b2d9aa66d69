#include "history/encyclopedia/views/player_season_report.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/encyclopedia/views/player_season_display.h"
#include "platform/grid/number_text.h"
#include "platform/files/text_file.h"
#include "program/report_state.h"
#include "records/player/player_record.h"
#include "store/settings/text_tables.h"
#include "support/encyclopedia_seasons.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SeasonRecord;

// `text` put at character position `at` (from 1) of `line`, blanks before it.
std::string& At(std::string& line, int at, const std::string& text) {
  line.resize(static_cast<std::size_t>(at - 1), ' ');
  line += text;
  return line;
}

class PlayerStatsReport : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatCategoryNames(t.p());
    BuildReportCategoryNames(t.p());
  }
  std::vector<std::string> Lines(const EncFilter& f, const std::vector<PlayerRecord>& seasons, int careers = 0) {
    const PlayerSeasonDisplay d = SeasonDisplayPlayer(t.p(), f, {}, true, seasons);
    return PlayerStatsReportLines(d.Grid, {f.Zlist, f.ReportList, careers, d.MultiRowResult});
  }
  test::TestProgram t;
};

// One batting row of 500 AB and 150 H: its line, then the totals block with the
// average cut to .300 and a blank.
TEST_F(PlayerStatsReport, OneBattingRowEndsWithTheTotalsBlock) {
  PlayerRecord r = SeasonRecord({"Bartholomew-Jonathan", "Featherstonehaugh", 1911, 24, 1, 500, 0, false, "DET"});
  StatLine& left = BlockLine(r.SplitBattingLines, 1, kReplayKind);
  StatLine& right = BlockLine(r.SplitBattingLines, 2, kReplayKind);
  left.BaseHits = 50;
  right.BaseHits = 100;
  right.BasesOnBalls = 50;
  right.Doubles = 30;
  right.HomeRuns = 10;
  const std::vector<std::string> lines = Lines(EncFilter{}, {r});
  ASSERT_EQ(lines.size(), 7u);  // title, blank, heading, row, blank, two totals lines
  EXPECT_EQ(lines[0], "Replay Stats");
  EXPECT_EQ(lines[1], "");
  // The name cut to 18; the team right-aligned in 5; the year in 5; the position in 5.
  EXPECT_EQ(lines[3].substr(0, 19), "Featherstonehaugh, ");
  EXPECT_EQ(lines[3].substr(19, 15), "  DET 1911   DH");
  // G (4), PA (6), AB (6), H (4), 2B (3)...
  EXPECT_EQ(lines[3].substr(34, 23), " 126   550   500 150 30");
  EXPECT_EQ(lines[4], "");
  std::string one, two;
  At(one, 30, RightIn("126", 9));
  At(one, 40, RightIn("500", 7));
  At(one, 47, RightIn("30", 6));
  At(one, 53, RightIn("10", 7));
  At(one, 61, RightIn("0", 7));
  At(one, 69, RightIn("50", 7));
  At(one, 77, RightIn("0", 6));
  At(one, 83, RightIn("0", 6));
  At(one, 93, ".300 ");
  At(one, 105, ".420 ");  // (150 + 30 + 30) / 500
  At(two, 34, RightIn("550", 9));
  At(two, 43, RightIn("150", 7));
  At(two, 50, RightIn("0", 6));
  At(two, 57, RightIn("210", 7));
  At(two, 65, RightIn("0", 7));
  At(two, 73, RightIn("0", 7));
  At(two, 80, RightIn("0", 6));
  At(two, 86, RightIn("0", 6));
  At(two, 99, ".363 ");  // 200 / 550, cut
  At(two, 111, ".783 ");
  EXPECT_EQ(lines[5], one);
  EXPECT_EQ(lines[6], two);
}

// Two rows or more: one blank after every column and no totals block; careers: one
// blank after every column (two with several rows), AB one wider, never a block.
TEST_F(PlayerStatsReport, SeveralRowsAndCareers) {
  const std::vector<PlayerRecord> s = {SeasonRecord({"Ty", "Cobb", 1911, 24, 1, 600, 0, false, "DET"}),
                                       SeasonRecord({"Ty", "Cobb", 1912, 25, 1, 550, 0, false, "DET"})};
  std::vector<std::string> lines = Lines(EncFilter{}, s);
  ASSERT_EQ(lines.size(), 2u + 4u + 2u);  // title, blank, heading, two rows, TOT, blank, blank
  EXPECT_EQ(lines[3].substr(0, 20), "Cobb,Ty             ");
  EXPECT_EQ(lines[3].substr(20, 12), "  DET  1911 ");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "");
  // The career form of the same grid.
  lines = Lines(EncFilter{}, s, 1);
  EXPECT_EQ(lines[3].substr(19, 14), "    DET   1911");
  const std::string heading = lines[2];
  EXPECT_NE(heading.find("       AB  "), std::string::npos);  // 7 wide, then two blanks
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[lines.size() - 2], "");
}

// A one-row pitching list: the percentage and the ERA as three-decimal texts cut to
// their size, and a blank line after the block. Fielding gets no block.
TEST_F(PlayerStatsReport, PitchingTotalsAndNoBlockForFielding) {
  PlayerRecord r = SeasonRecord({"Ed", "Walsh", 1908, 27, 1, 0, 1394});
  PitchingTotalsLine& pt = r.PitchingTotals[kReplayKind - 1];
  pt.Wins = 40;
  pt.Losses = 15;
  pt.EarnedRuns = 73;
  pt.Saves = 6;
  EncFilter f;
  f.ReportList = 1;
  const std::vector<std::string> lines = Lines(f, {r});
  ASSERT_EQ(lines.size(), 8u);
  std::string one;
  At(one, 30, RightIn("47", 9));  // 1 + 1394 / 30 games pitched
  At(one, 39, RightIn("0", 7));
  At(one, 48, RightIn("0", 8));
  At(one, 56, RightIn("73", 8));
  At(one, 64, RightIn("0", 6));
  At(one, 71, RightIn("0", 6));
  At(one, 78, RightIn("0", 7));
  At(one, 86, RightIn("40", 7));
  At(one, 96, RightIn(".727 ", 7));  // 40 / 55
  At(one, 105, RightIn("1.41", 7));  // 27 * 73 / 1394 = 1.4139
  EXPECT_EQ(lines[5], one);
  // GS fills positions 34..42, so the innings follow it at 43 rather than at 42.
  EXPECT_EQ(lines[6].substr(33, 18), RightIn("0", 9) + RightIn("464.2", 9));
  EXPECT_EQ(lines[6].substr(98, 7), RightIn("6", 7));
  EXPECT_EQ(lines[7], "");
  EncFilter fielding;
  fielding.ReportList = 2;
  PlayerRecord fielder = SeasonRecord({"Yogi", "Berra", 1950, 25, 1, 500});
  fielder.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))].GamesAtPosition = 100;
  const std::vector<std::string> fl = Lines(fielding, {fielder});
  EXPECT_EQ(fl.size(), 5u);  // title, blank, heading, row, blank
}

// View/Print writes the lines as "VPC.txt" and presents them as a DATA report.
TEST_F(PlayerStatsReport, ViewPrintWritesTheReportFile) {
  const PlayerSeasonDisplay d = SeasonDisplayPlayer(t.p(), EncFilter{}, {}, true, {SeasonRecord({"Ty", "Cobb", 1911, 24, 1, 600})});
  const PlayerStatsReportInputs in{1, 0, 0, d.MultiRowResult};
  ViewPrintPlayerStats(t.p(), d.Grid, in);
  EXPECT_EQ(ReadLines(t.p().LeagueFile("VPC.txt")), PlayerStatsReportLines(d.Grid, in));
  EXPECT_EQ(t.p().reports->ReportKind, "DATA");
}

}  // namespace
}  // namespace bb
