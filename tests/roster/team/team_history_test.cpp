/*
 * Checks the season-by-season grid and all-time label that ShowTeamHistory draws from an
 * encyclopedia's team file. The fixture describes the current club in memory and writes six team
 * records to that file, so the tests go through the real encoding, reading, filtering and sorting.
 * The choice passed in selects the view, earlier seasons or playoffs. A row leads back to its file
 * record through HistoryRecordNumber and ReadHistoryRecord.
 */
#include "roster/team/team_history.h"

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::string HistoryPadded(const std::string& s, std::size_t width) {
  std::string out = s;
  out.resize(width, ' ');
  return out;
}

// The club "RIV" (Riverton, season 1985) with an alias "RVT", and an encyclopedia
// whose seasons are kept out of order.
class TeamHistoryTest : public ::testing::Test {
 protected:
  // The encyclopedia and the data folder must be set before the first Season call, because Season
  // asks EncyclopediaTeamFile for the path under the settings of that moment.
  void SetUp() override {
    BuildStatLabels(p());
    p().settings->record.Set(setting::CurrentEncyclopedia, 1);
    // Encyclopedia 1 has its name at index 0.
    p().settings->record.Set(setting::EncyclopediaNames, 0, HistoryPadded("Classic", 20));
    p().folders.DataRootFolder = t.root() / "data";
    std::filesystem::create_directories(p().folders.DataRootFolder);
    TeamRecord& own = p().directory->TeamTable[5];
    own.TeamCity = HistoryPadded("Riverton", 15);
    own.TeamAbbreviation = "RIV";
    own.TeamSeasonYear = 1985;
    own.HomeForeColor = 0xFFFFFF;
    own.HomeBackColor = 0x000080;
    p().directory->ManagerTable[5].TeamAliasAbbreviations[2] = "RVT";
    p().working->CurrentTeam = 5;
    Season(1, 1986, "RIV", 90, 72, 1);
    Season(2, 1984, "riv", 60, 48, 3);  // case does not matter
    Season(3, 1985, "RVT", 0, 0, 2);    // no replay games: not listed
    Season(4, 1985, "RVT", 50, 40, 2);  // the alias
    // If this club slipped in, the all-time record would read 270-230 instead of 200-160.
    Season(5, 1983, "XXX", 70, 70, 4);  // same city, another club
    Season(6, 1986, "RIV", 7, 4, 1, true);
  }
  // Writes one team season as the file's record number `record`. The batting and pitching figures
  // are the same for all seasons, so the expected rates hold for any row.
  void Season(int record, int year, const std::string& abbreviation, int w, int l, int place, bool playoff = false) {
    TeamRecord r;
    r.TeamCity = HistoryPadded("Riverton", 15);
    r.TeamManagerName = HistoryPadded("Skip", 20);
    r.TeamAbbreviation = abbreviation;
    r.TeamSeasonYear = static_cast<std::int16_t>(year);
    r.ReplayWins = static_cast<std::int16_t>(w);
    r.ReplayLosses = static_cast<std::int16_t>(l);
    // In these records RealWins carries the finishing place: 3 is shown as "3rd".
    r.RealWins = static_cast<std::int16_t>(place);
    // This marker is what sets a playoff line apart from the regular season of the same club and
    // year.
    r.EncyclopediaTeamMarker = playoff ? 251 : 0;
    TeamStatLine& bat = r.TeamBattingLines[TeamLineIndex(1, kReplayKind)];
    bat.AtBats = 5000;
    bat.BaseHits = 1300;
    // Makes home runs differ by season, 184 for 1984, and stay within 16 bits.
    bat.HomeRuns = static_cast<std::int16_t>(year - 1800);
    r.TeamPitchingTotals[1].EarnedRuns = 600;
    r.TeamPitchingTotals[1].OutsPitched = 4320;
    WriteRecord(EncyclopediaTeamFile(p()), record, kTeamRecordLength, EncodeTeamRecord(r));
  }
  Program& p() { return t.p(); }
  // Starts at row 1 because row 0 holds the headings.
  std::vector<std::string> Column(const TextGrid& g, int c) {
    std::vector<std::string> out;
    for (int row = 1; row < g.Rows(); ++row) out.push_back(g.Cell(row, c));
    return out;
  }
  test::TestProgram t;
};

TEST_F(TeamHistoryTest, SeasonsOfTheClubAndItsAliasesInSeasonOrder) {
  TeamHistory h = ShowTeamHistory(p(), {});
  ASSERT_TRUE(h.shown);
  EXPECT_EQ(Column(h.grid, 0), (std::vector<std::string>{"1984", "1985", "1986"}));
  EXPECT_EQ(Column(h.grid, 2), (std::vector<std::string>{"riv", "RVT", "RIV"}));
  EXPECT_EQ(Column(h.grid, 8), (std::vector<std::string>{"3rd", "2nd", "1st"}));
  EXPECT_EQ(h.grid.Cell(0, 5), "      W");
  // 1300 hits in 5000 at bats.
  EXPECT_EQ(h.grid.Cell(1, 9), ".260");
  // 600 earned runs x 27 / 4320 outs = 3.75.
  EXPECT_EQ(h.grid.Cell(1, 16), "3.75 ");
  // Sums the listed rows: 60 + 50 + 90 wins and 48 + 40 + 72 losses, and 200 / 360 rounds to .556.
  EXPECT_EQ(h.allTimeLabel, "  All-Time Record: 200-160    .556 ");
  EXPECT_EQ(h.grid.fixedBackColor, 0x000080u);
  // The record behind each row, although the file keeps them in another order.
  EXPECT_EQ(HistoryRecordNumber(h.grid, 1), 2);
  EXPECT_EQ(HistoryRecordNumber(h.grid, 3), 1);
  EXPECT_TRUE(h.grid.ColumnHidden(h.grid.Columns() - 1));
  TeamRecord clicked;
  // Row 2 is the 1985 season under the alias, file record 4. Record 3 has the same year and club
  // but no games, so the 50 wins prove that the right one was read.
  ASSERT_TRUE(ReadHistoryRecord(p(), h.grid, 2, clicked));
  EXPECT_EQ(clicked.TeamSeasonYear, 1985);
  EXPECT_EQ(clicked.ReplayWins, 50);
  // Row 0 is the heading and has no record behind it.
  EXPECT_FALSE(ReadHistoryRecord(p(), h.grid, 0, clicked));
}

TEST_F(TeamHistoryTest, PreviousSeasonsIncludeTheCurrentOneAndPlayoffsAreKeptApart) {
  TeamHistoryChoice previous;
  previous.previousSeasonsOnly = true;
  // The club's own season is 1985, so 1986 is left out and 1985 stays.
  EXPECT_EQ(Column(ShowTeamHistory(p(), previous).grid, 0), (std::vector<std::string>{"1984", "1985"}));
  TeamHistoryChoice playoffs;
  playoffs.playoffs = true;
  TeamHistory h = ShowTeamHistory(p(), playoffs);
  EXPECT_EQ(Column(h.grid, 0), std::vector<std::string>{"1986"});
  // 7 wins in 11 games; the regular 1986 season with its 90 wins is not added.
  EXPECT_EQ(h.allTimeLabel, "  All-Time Record: 7-4    .636 ");
}

TEST_F(TeamHistoryTest, ViewsAndAMissingFile) {
  TeamHistoryChoice pitching;
  pitching.view = "Pitching";
  TeamHistory h = ShowTeamHistory(p(), pitching);
  EXPECT_EQ(h.grid.Columns(), 28);  // 27 and the record number
  // 4320 outs / 3 = 1440 innings.
  EXPECT_EQ(h.grid.Cell(1, 8), "1440.0");
  EXPECT_EQ(h.grid.Cell(0, 24), " WHIP");
  TeamHistoryChoice fielding;
  fielding.view = "Fielding";
  EXPECT_EQ(ShowTeamHistory(p(), fielding).grid.Columns(), 20);
  TeamHistoryChoice batting;
  batting.view = "Batting";
  h = ShowTeamHistory(p(), batting);
  EXPECT_EQ(h.grid.Columns(), 26);
  EXPECT_EQ(h.grid.Cell(1, 7), "5000");
  // Headed hit-by-pitch, sacrifices or intentional walks: not shown.
  for (int c = 4; c < h.grid.Columns(); ++c) {
    const std::string head = h.grid.Cell(0, c);
    if (head.find("SF") != std::string::npos || head.find("SH") != std::string::npos){ 
      EXPECT_EQ(h.grid.columnWidths[static_cast<std::size_t>(c)], 0) << head; }
  }
  // Another encyclopedia without a team file: an empty history.
  p().settings->record.Set(setting::EncyclopediaNames, 0, HistoryPadded("Missing", 20));
  h = ShowTeamHistory(p(), {});
  // Just the heading row is left. With no games there is no percentage to work out, and the label
  // is empty.
  EXPECT_EQ(h.grid.Rows(), 1);
  EXPECT_EQ(h.allTimeLabel, "");
}

}  // namespace
}  // namespace bb
