#include "roster/team/roster_links.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/text/box_report.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "store/league/game_results.h"
#include "reports/roster_box_steps.h"
#include "records/game/box_score_record.h"
#include "records/settings/settings_record.h"
#include "records/player/player_record.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/recording_report_presenter.h"
#include "support/stored_box_files.h"
#include "support/test_program.h"
#include "game/text/text_fixture.h"

namespace bb {
namespace {

// A played fixture game kept as "GAME.BOX", a copy without its text record and an
// older edition's file, each behind a line of the played-games table; club 1 is
// shown in slot 1.
class ViewBoxScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::PlayFinishedTextGame(p, false);
    p.session.GameInProgress = "N";
    for (int slot = 1; slot <= 2; ++slot) {
      p.working->TeamSlot = slot;
      p.working->CurrentTeam = slot;
      SaveTeam(p);
    }
    test::WriteBareBoxSet(p, "BARE.BOX");
    test::WriteOlderBoxFile(p, "OLD1.BOX");
    Result("GAME", 2004);
    Result("BARE", 2004);
    Result("OLD1", 1999);
    WorkingSet& w = *p.working;
    w.TeamSlot = 1;
    w.CurrentTeam = w.SlotTeamNumber[1] = 1;
    LoadTeam(p);
    p.game->ScheduleMonth = 6;
    p.game->ScheduleDay = 12;
    p.game->CurrentScheduleGame = 77;
    shown = test::RecordReports(p);
  }
  // A played game in the league's played-games file.
  void Result(const std::string& name, int stamp) {
    GameResultRecord r;
    InitResultExtension(r);
    r.GameTeamNumbers = {0, 1, 2};
    r.ScheduledMonth = 5;
    r.ScheduledDay = 1;
    r.BoxScoreName = name;
    r.BoxFormatCode = static_cast<std::int16_t>(stamp);
    r.FinalRuns = {0, 3, 1};
    AppendGameResult(p, r);
  }
  void Choose(bool sheet, bool plays) {
    p.settings->record.Set(setting::BoxIncludeScoresheet, sheet ? 1 : 0);
    p.settings->record.Set(setting::BoxIncludePlayByPlay, plays ? 1 : 0);
  }
  // The shown club is back in slot 1 and the schedule position is as it was.
  void ExpectRestored() {
    EXPECT_EQ(p.working->TeamSlot, 1);
    EXPECT_EQ(p.working->CurrentTeam, 1);
    EXPECT_EQ(p.working->SlotTeamNumber[1], 1);
    EXPECT_EQ(p.working->PlayerTable[1][1].PlayerTeamNumber, 1);
    EXPECT_EQ(p.game->ScheduleMonth, 6);
    EXPECT_EQ(p.game->ScheduleDay, 12);
    EXPECT_EQ(p.game->CurrentScheduleGame, 77);
  }

  test::TestProgram t{2468};
  Program& p = t.p();
  test::RecordingReportPresenter* shown = nullptr;
  const std::vector<int> games{1, 2, 3};
};

TEST_F(ViewBoxScoreTest, ASetWithItsTextRecordShowsTheTextAndTheChosenParts) {
  Choose(true, false);
  const RosterBoxScore box = ViewBoxScore(p, games, 0);
  ASSERT_TRUE(box.shown);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "BOX");
  const BoxScoreSet& set = p.game->BoxSet;
  ASSERT_EQ(set.BoxHeaderRecord.ExtendedRecordsFlag, 1);
  EXPECT_EQ(box.lines.front().size(), kBoxTextLineWidth);
  EXPECT_GT(box.lines.size(), static_cast<std::size_t>(set.BoxTextTable.BoxLineCount) + 3);
  EXPECT_EQ(box.lines[static_cast<std::size_t>(set.BoxTextTable.BoxLineCount)], "");
  ExpectRestored();
  EXPECT_EQ(p.reports->BoxOpenedFromRoster, 1);
  EXPECT_EQ(p.reports->RosterBoxListLine, 0);
}

TEST_F(ViewBoxScoreTest, ASetWithoutItsTextRecordShowsItsBoxLinesAndThePartsAskedFor) {
  Choose(false, false);
  RosterBoxScore box = ViewBoxScore(p, games, 1);
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.lines, (std::vector<std::string>{"Riverton 4", "Lakeport 2"}));
  Choose(false, true);
  box = ViewBoxScore(p, games, 1);
  ASSERT_GT(box.lines.size(), 5u);
  EXPECT_EQ(box.lines[2], "");
  EXPECT_EQ(box.lines[4], "");
  EXPECT_FALSE(box.lines[5].empty());
  ExpectRestored();
}

TEST_F(ViewBoxScoreTest, AnOlderSetShowsOnlyItsBoxLines) {
  Choose(true, true);
  const RosterBoxScore box = ViewBoxScore(p, games, 2);
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.lines, (std::vector<std::string>{"Lakeport at Riverton", "final 3-1"}));
  ExpectRestored();
}

TEST_F(ViewBoxScoreTest, PrevAndNextMoveAlongTheListAndStopAtItsEnds) {
  ViewBoxScore(p, games, 1);
  ASSERT_EQ(shown->presented.size(), 1u);
  // The viewer is up: the next game is written for it to read again, not presented anew.
  RosterBoxScore box = StepRosterBoxScore(p, true);
  EXPECT_TRUE(box.shown);
  EXPECT_TRUE(box.reloaded);
  EXPECT_EQ(shown->presented.size(), 1u);
  // The list is newest first: the game before is the line below.
  EXPECT_EQ(p.reports->RosterBoxListLine, 2);
  EXPECT_EQ(box.lines, (std::vector<std::string>{"Lakeport at Riverton", "final 3-1"}));
  // Stepping on reaches the end of the list and says so; the line stays.
  t.prompts().ExpectMessage("This is the first game!");
  EXPECT_FALSE(StepRosterBoxScore(p, true).shown);
  EXPECT_EQ(p.reports->RosterBoxListLine, 2);
  EXPECT_TRUE(StepRosterBoxScore(p, false).shown);
  EXPECT_EQ(p.reports->RosterBoxListLine, 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
  // A game stepped to stays in place for the open viewer to draw (its own two teams);
  // the opening call, which waits on the viewer, puts the club back when it closes.
  EXPECT_EQ(p.working->SlotTeamNumber[1], 1);
  EXPECT_EQ(p.working->SlotTeamNumber[2], 2);
}

TEST_F(ViewBoxScoreTest, GameListLinesThatAreNoGame) {
  EXPECT_FALSE(BoxListLineShowsGame(std::string(74, 'x')));
  EXPECT_TRUE(BoxListLineShowsGame(std::string(75, 'x')));
  EXPECT_FALSE(BoxListLineShowsGame(std::string(5, '-') + std::string(80, 'x')));
  EXPECT_FALSE(ViewBoxScore(p, games, 3).shown);  // past the list
}

// A double click on the game list: the refusals leave the manager record and the
// viewer alone; a game line stores the display date and shows the game.
TEST_F(ViewBoxScoreTest, DoubleClickOnTheGameList) {
  Choose(false, false);
  const std::string gameLine(80, 'x');
  p.calendar->DisplayMonth = 7;
  p.calendar->DisplayDay = 19;
  const ManagerRecord before = p.directory->ManagerTable[1];
  ASSERT_NE(before.DisplayDateMonth, 7);
  struct Case {
    const char* what;
    std::string client, inGame, line;
  } refused[] = {
      {"internet client", "Y", "N", gameLine},
      {"during a game", "N", "Y", gameLine},
      {"74 characters", "N", "N", std::string(74, 'x')},
      {"separator", "N", "N", std::string(5, '-') + std::string(80, ' ')},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    p.session.InternetClientFlag = c.client;
    p.session.GameInProgress = c.inGame;
    EXPECT_FALSE(GameListDoubleClicked(p, games, 1, c.line).shown);
    EXPECT_TRUE(shown->presented.empty());
    EXPECT_EQ(p.directory->ManagerTable[1].DisplayDateMonth, before.DisplayDateMonth);
    EXPECT_EQ(p.directory->ManagerTable[1].DisplayDateDay, before.DisplayDateDay);
    EXPECT_EQ(p.reports->BoxOpenedFromRoster, 0);
  }
  p.session.InternetClientFlag = "N";
  p.session.GameInProgress = "N";
  const RosterBoxScore box = GameListDoubleClicked(p, games, 1, gameLine);
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.lines, (std::vector<std::string>{"Riverton 4", "Lakeport 2"}));
  EXPECT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(p.directory->ManagerTable[1].DisplayDateMonth, 7);
  EXPECT_EQ(p.directory->ManagerTable[1].DisplayDateDay, 19);
  EXPECT_EQ(p.reports->RosterBoxListLine, 1);
  ExpectRestored();
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

std::string LinksPadded(const std::string& s, std::size_t width) {
  std::string out = s;
  out.resize(width, ' ');
  return out;
}

class RosterReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatLabels(p);
    p.directory->TeamTable[7].TeamCity = LinksPadded("Riverton", 15);
    p.working->CurrentTeam = 7;
    p.working->TeamSlot = 1;
    p.working->SlotTeamNumber[1] = 7;
    PlayerRecord& a = p.working->PlayerTable[1][3];
    a.LastName = LinksPadded("Abbott", 15);
    a.FirstName = LinksPadded("Sam", 15);
    a.AvailableFromMonth = 4, a.AvailableFromDay = 1, a.AvailableToMonth = 9, a.AvailableToDay = 30;
    a.InactiveStartMonth[0] = 5, a.InactiveStartDay[0] = 2, a.InactiveStopMonth[0] = 5, a.InactiveStopDay[0] = 20;
    PlayerRecord& b = p.working->PlayerTable[1][8];
    b.LastName = LinksPadded("Barlow", 15);
    b.FirstName = LinksPadded("Lee", 15);
    b.AvailableFromMonth = 4, b.AvailableFromDay = 10, b.AvailableToMonth = 10, b.AvailableToDay = 1;
    // The grid as shown: Barlow first, a hidden row left out by a filter.
    grid.Reset(4, 3);
    grid.Cell(1, 0) = "8";
    grid.Cell(2, 0) = "5";
    grid.SetRowHidden(2, true);
    grid.Cell(3, 0) = "3";
    grid.Cell(1, 2) = "Barlow*";
    grid.Cell(3, 2) = "Abbott";
  }
  test::TestProgram t;
  Program& p = t.p();
  TextGrid grid;
};

TEST_F(RosterReportsTest, TransactionsFollowTheGridAsShown) {
  const auto lines = TransactionsReportLines(p, grid);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Riverton transactions");
  EXPECT_EQ(lines[2], std::string(26, ' ') + "   Available" + std::string(11, ' ') + "Out");
  EXPECT_EQ(lines[3].substr(0, 10), "Barlow,Lee");
  EXPECT_EQ(lines[3].substr(26), "Apr 10 to Oct 1" + std::string(8, ' '));
  EXPECT_EQ(lines[5].substr(26, 23), "Apr 1 to Sep 30" + std::string(8, ' '));
  EXPECT_EQ(lines[5].substr(49), "May 2 to May 20   ");
  EXPECT_EQ(lines[4], "");
}

TEST_F(RosterReportsTest, InjuryHistoryListsTheClubsEntriesInFileOrder) {
  const auto file = p.LeagueFile("ZTInjuryHistory.txt");
  // No file yet: it is made, and the report holds only its title.
  EXPECT_EQ(InjuryReportLines(p), std::vector<std::string>{"Riverton Injury History"});
  EXPECT_TRUE(std::filesystem::exists(file));
  const std::string mine = "05/02/85" + LinksPadded("Riverton", 15) + " Abbott out 10 days";
  const std::string other = "05/03/85" + LinksPadded("Rivertown", 15) + " Holt out 3 days";
  const std::string later = "06/11/85" + LinksPadded("Riverton", 15) + " Barlow out 2 days";
  WriteWholeFile(file, [&] {
    const std::string text = "\"" + mine + "\",\"" + other + "\"\r\n\"" + later + "\"\r\n";
    return Bytes(text.begin(), text.end());
  }());
  EXPECT_EQ(InjuryReportLines(p), (std::vector<std::string>{"Riverton Injury History", mine, later}));
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  ShowInjuryReport(p);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "LEAGUE");
}

TEST_F(RosterReportsTest, TheCsvGridTakesTheStoredLastNames) {
  const TextGrid csv = RosterCsvGrid(p, grid);
  EXPECT_EQ(csv.Cell(1, 2), LinksPadded("Barlow", 15));
  EXPECT_EQ(csv.Cell(3, 2), LinksPadded("Abbott", 15));
  EXPECT_EQ(csv.Cell(2, 2), "");  // roster place 5 holds nobody
  EXPECT_EQ(grid.Cell(1, 2), "Barlow*");
}

}  // namespace
}  // namespace bb
