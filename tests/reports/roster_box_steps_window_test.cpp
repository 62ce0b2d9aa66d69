// A box score opened from a roster's game list in the viewer's tabbed box view:
// "< Prev" and "Next >" show and move along the list.
//   DISPLAY=:62 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/shots build-test/tests/reports_gui_tests
//     --gtest_filter='RosterBoxSteps*'
#include <QApplication>
#include <QPushButton>

#include <array>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "game/text/text_fixture.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "records/game/game_result_record.h"
#include "reports/box_score_view_widget.h"
#include "reports/report_viewer_window.h"
#include "roster/team/roster_links.h"
#include "store/league/game_results.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(RosterBoxSteps, PrevAndNextShowForAGameListsBoxAndMoveAlongIt) {
  test::TestProgram t{2468};
  Program& p = t.p();
  t.SaveSettingsForThisLeague();
  test::PlayFinishedTextGame(p, false);
  p.session.GameInProgress = "N";
  for (int slot = 1; slot <= 2; ++slot) {
    TeamRecord& club = p.directory->TeamTable[static_cast<std::size_t>(slot)];
    club.HomeForeColor = 0xFFFFFF;
    club.HomeBackColor = slot == 1 ? 0x6B2A00 : 0x00006B;
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = slot;
    SaveTeam(p);
  }
  for (int n = 0; n < 2; ++n) {
    GameResultRecord r;
    InitResultExtension(r);
    r.GameTeamNumbers = {0, 1, 2};
    r.ScheduledMonth = 5;
    r.ScheduledDay = static_cast<std::uint8_t>(1 + n);
    r.BoxScoreName = "GAME";
    r.BoxFormatCode = 2004;
    AppendGameResult(p, r);
  }
  p.settings->record.Set(setting::ReportOutputMode, std::uint8_t{0});
  p.settings->record.Set(setting::BoxScoreStyle, std::uint8_t{1});
  SaveSetupFile(p);
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = p.working->SlotTeamNumber[1] = 1;
  LoadTeam(p);
  int shows = 0;
  bool stepped = false;
  p.SetReportOutput(std::make_unique<WindowReportPresenter>(nullptr, [](const QUrl&) { return true; },
                                                            [&](ZTSTATREPORT& v) {
    v.show();
    QApplication::processEvents();
    ++shows;
    BoxScoreView* view = v.BoxView();
    ASSERT_TRUE(view->isVisible());
    ASSERT_TRUE(view->PrevButton()->isVisible());
    ASSERT_TRUE(view->NextButton()->isVisible());
    EXPECT_LE(v.width(), 1280);
    EXPECT_LE(v.height(), 800);
    if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) v.grab().save(QString::fromUtf8(dir) + "/box_view_prev_next.png");
    const std::string headline = view->HeaderBand().headline;
    const std::array<std::string, 2> teams = view->HeaderBand().teamText;
    view->PrevButton()->click();  // the line below: the older game
    QApplication::processEvents();
    stepped = p.reports->RosterBoxListLine == 1 && view->isVisible();
    // The game paged to is drawn with its own two teams (both games are the same
    // pairing, from the same set), not the roster's club on both lines.
    EXPECT_EQ(p.working->SlotTeamNumber[1], 1);
    EXPECT_EQ(p.working->SlotTeamNumber[2], 2);
    EXPECT_EQ(view->HeaderBand().headline, headline);
    EXPECT_EQ(view->HeaderBand().teamText, teams);
    EXPECT_NE(teams[0], teams[1]);
    t.prompts().ExpectMessage("This is the first game!");
    view->PrevButton()->click();
    v.HideStatReport();
  }));
  ASSERT_TRUE(ViewBoxScore(p, {1, 2}, 0).shown);
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(stepped);
  EXPECT_EQ(p.reports->BoxOpenedFromRoster, 0);  // hidden: the next box score is not a list's
  EXPECT_EQ(p.working->CurrentTeam, 1);
  EXPECT_EQ(p.working->SlotTeamNumber[1], 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
