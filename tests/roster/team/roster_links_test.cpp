#include "roster/team/roster_links.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/text/box_report.h"
#include "platform/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game_result_record.h"
#include "store/league/game_results.h"
#include "reports/roster_box_steps.h"
#include "records/box_score_record.h"
#include "records/settings_record.h"
#include "store/team/team_io.h"
#include "support/recording_report_presenter.h"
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
    BoxScoreSet bare = p.game->BoxSet;
    bare.BoxHeaderRecord.ExtendedRecordsFlag = 0;
    bare.BoxHeaderRecord.ShortBoxLineCount = 2;
    bare.BoxHeaderRecord.ShortBoxLines[0] = "Riverton 4   ";
    bare.BoxHeaderRecord.ShortBoxLines[1] = "Lakeport 2";
    WriteWholeFile(p.LeagueFile("BARE.BOX"), EncodeBoxSet(bare));
    Bytes legacy(20000, ' ');
    legacy[0] = 2;
    legacy[1] = 1;
    legacy[158] = 2;
    const std::string first = "Lakeport at Riverton   ", second = "final 3-1";
    std::copy(first.begin(), first.end(), legacy.begin() + 159);
    std::copy(second.begin(), second.end(), legacy.begin() + 159 + 85);
    WriteWholeFile(p.LeagueFile("OLD1.BOX"), legacy);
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
  ExpectRestored();
}

TEST_F(ViewBoxScoreTest, GameListLinesThatAreNoGame) {
  EXPECT_FALSE(BoxListLineShowsGame(std::string(74, 'x')));
  EXPECT_TRUE(BoxListLineShowsGame(std::string(75, 'x')));
  EXPECT_FALSE(BoxListLineShowsGame(std::string(5, '-') + std::string(80, 'x')));
  EXPECT_FALSE(ViewBoxScore(p, games, 3).shown);  // past the list
}

}  // namespace
}  // namespace bb
