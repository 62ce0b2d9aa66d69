// The player card's deeper tabs as a person reaches them: Organize > Rosters, a
// club's box, a double click on a player who played in the league's one game; the
// Batting, Pitching, Fielding and Game Logs tabs, a box score opened from a log
// line, and the card again when the box is closed.
//   DISPLAY=:72 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/shots build-test/tests/roster_gui_tests
//     --gtest_filter='CardDepthTabs*'
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/box_score.h"
#include "game/field_canvas_widget.h"
#include "platform/desktop/colour_contrast.h"
#include "platform/desktop/colour_qt.h"
#include "platform/grid/text_grid_model_qt.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "reports/game_log/game_log_filter_window.h"
#include "reports/report_viewer_window.h"
#include "roster/player_card/card_tabs/card_depth_tabs_qt.h"
#include "roster/player_card/game_logs/game_log_choices.h"
#include "roster/player_card_window_qt.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "roster/player_card/card_window_steps.h"

namespace bb {
namespace {

using test::Later;
using test::PressAt;
using test::Save;
using test::Shown;
using test::ShownCard;

class CardDepthTabsTest : public test::CardWindowLeague {
 protected:
  void SetUp() override {
    test::CardWindowLeague::SetUp();
    t.p().settings->record.Set(setting::ReportOutputMode, std::uint8_t{0});  // the built-in viewer
    SaveSetupFile(t.p());
    PlayOneGame();
  }

  // Team 1 at team 2 on July 4, kept as the league's played game 1 with its box set;
  // the team files stay as they were.
  void PlayOneGame() {
    Program& p = t.p();
    WorkingSet& w = *p.working;
    for (int side = 1; side <= 2; ++side) {
      w.TeamSlot = side;
      w.CurrentTeam = side;
      w.SlotTeamNumber[static_cast<std::size_t>(side)] = side;
      LoadTeam(p);
    }
    StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "N"});
    PlayHeadlessGame(p);
    const GameState& g = *p.game;
    GameResultRecord r;
    InitResultExtension(r);
    r.GameTeamNumbers = {0, 1, 2};
    r.ScheduledMonth = 7;
    r.ScheduledDay = 4;
    r.BoxFormatCode = 2004;
    r.ResultGameKind = 'L';
    r.GameNumberOfDay = 1;
    r.FinalRuns = {0, static_cast<std::uint8_t>(g.RunsBySide[1]), static_cast<std::uint8_t>(g.RunsBySide[2])};
    const int n = AppendGameResult(p, r);
    boxName = "BOX" + std::to_string(n);
    WriteBoxScore(p, boxName + ".BOX");
    leadOff = p.game->BoxSet.BoxHeaderRecord.BoxPlayerId[BoxSideLine(1, 1)];
    p.session.GameInProgress = "N";
  }
  // Some replay fielding at his position for the Fielding tab.
  void FieldedSomeGames(int rosterIndex) {
    WorkingSet& w = *t.p().working;
    PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(rosterIndex)];
    int position = 6;
    for (int at = 1; at <= 9; ++at)
      if (r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, at))].GamesAtPosition > 0) position = at;
    FieldingLine& replay = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))];
    replay.GamesAtPosition = 20;
    replay.GamesStartedAtPosition = 18;
    replay.Putouts = 40;
    replay.Assists = 55;
    replay.FieldingErrors = 3;
    replay.GreatPlays = 2;
    w.PlayerExtraTable[1][static_cast<std::size_t>(rosterIndex)].OutsAtPosition[static_cast<std::size_t>(position - 1)] = 480;
    r.BattingExtrasByKind[1].GamesPlayed = 20;
  }
  std::string boxName;
  int leadOff = 0;
};

TEST_F(CardDepthTabsTest, FromTheRosterWindowTheFourTabsAndABoxScoreFromTheLog) {
  Program& p = t.p();
  int boxShows = 0;
  p.SetReportOutput(std::make_unique<WindowReportPresenter>(nullptr, [](const QUrl&) { return true; },
                                                            [&](ZTSTATREPORT& v) {
    v.show();
    QApplication::processEvents();
    ++boxShows;
    EXPECT_LE(v.width(), 1280);
    EXPECT_LE(v.height(), 800);
    EXPECT_EQ(p.reports->ReportKind, "BOX");
    Save(&v, "depth_5_box_from_log.png");
    v.HideStatReport();
  }));
  MainWindow main(p);
  ShowMainExpectingRosterTips(main);
  bool cardShown = false;
  const bool reached = test::OnClubOneRoster(main, [&](RosterWindow& shownRoster) {
    RosterWindow* roster = &shownRoster;
    QTableView* grid = roster->Grid();
    auto* model = dynamic_cast<TextGridModel*>(grid->model());
    ASSERT_NE(model, nullptr);
    // The row of the visitors' lead-off man.
    int row = -1, rosterIndex = 0;
    for (int r = model->Grid().fixedRows; r < model->rowCount() && row < 0; ++r) {
      const int k = std::atoi(model->Grid().Cell(r, 0).c_str());
      if (k >= 1 && k <= kRosterPlaces && p.working->PlayerTable[1][static_cast<std::size_t>(k)].PlayerRecordNumber == leadOff) {
        row = r;
        rosterIndex = k;
      }
    }
    ASSERT_GE(row, 0) << "the lead-off man is on the roster grid";
    FieldedSomeGames(rosterIndex);
    p.working->PlayerTable[1][static_cast<std::size_t>(rosterIndex)].ConsecutiveDaysPlayed = 4;
    QTimer::singleShot(0, [&] {
      ZTPLAYER* card = ShownCard();
      ASSERT_NE(card, nullptr);
      cardShown = true;
      EXPECT_LE(card->width(), 1280);
      EXPECT_LE(card->height(), 800);
      card->Tabs()->setCurrentIndex(0);
      QApplication::processEvents();
      EXPECT_EQ(card->Grid("BATLR(1)").Cell(0, 0), "vs Left");
      EXPECT_EQ(card->Grid("BATMISCgrid").Cell(6, 0), "Night");
      EXPECT_EQ(card->Grid("BattingPlusGrid").Cell(0, 0), "Batting+");
      EXPECT_EQ(card->Grid("BatterHighGameGrid").Cell(2, 0), "PA");
      // The days-in-a-row line is white on the card's picture; without the picture it
      // still reads on the window's own colour.
      auto* days = card->findChild<QLabel*>("CatcherLabel");
      ASSERT_NE(days, nullptr);
      EXPECT_TRUE(days->isVisible());
      EXPECT_NE(days->text().indexOf("consecutive day(s) played"), -1) << days->text().toStdString();
      EXPECT_GE(ColourContrast(RecordColour(days->palette().color(QPalette::WindowText)),
                              RecordColour(days->palette().color(QPalette::Window))),
                kReadableContrast);
      Save(card, "depth_1_batting.png");
      card->Tabs()->setCurrentIndex(1);
      QApplication::processEvents();
      EXPECT_EQ(card->Grid("PitchMiscGrid").Columns(), 12);
      EXPECT_GT(card->Grid("MiscPitchGrid").Rows(), 20);
      Save(card, "depth_2_pitching.png");
      card->Tabs()->setCurrentIndex(2);
      QApplication::processEvents();
      EXPECT_EQ(card->Grid("RangeGrid").Cell(0, 0), "Range Rating");
      EXPECT_EQ(card->Grid("StealGrid").Cell(0, 0), "Steal Vs");
      bool replayRow = false;
      const TextGrid& fielding = card->Grid("FieldingGrid");
      for (int r = 1; r < fielding.Rows(); ++r) replayRow = replayRow || (fielding.Cell(r, 1) == "Replay" && fielding.Cell(r, 2) == "20");
      EXPECT_TRUE(replayRow);
      Save(card, "depth_3_fielding.png");
      // The "?" shows the engine's ranges while the mouse is over it; a click hides them.
      QWidget* mark = card->Label("FieldingMouseOverLabel");
      ASSERT_NE(mark, nullptr);
      QEvent enter(QEvent::Enter);
      QApplication::sendEvent(mark, &enter);
      EXPECT_TRUE(card->Depth().RangePopup()->isVisible());
      Save(card, "depth_3b_fielding_popup.png");
      PressAt(mark, QPoint(3, 3));
      EXPECT_FALSE(card->Depth().RangePopup()->isVisible());

      card->Tabs()->setCurrentIndex(4);
      QApplication::processEvents();
      const TextGrid& log = card->Grid("BatLogGrid");
      ASSERT_EQ(log.Rows(), 2);  // the header row (kept out of view) and the one game
      EXPECT_EQ(log.Cell(1, 0), "Jul 4");
      EXPECT_EQ(log.Cell(1, 1), "T2 ");  // the abbreviation as its three characters
      EXPECT_EQ(card->Grid("BatLogHeaderGrid").Cell(0, 1), "Opp");
      EXPECT_EQ(card->Depth().OpponentList()->item(0)->text(), "All Teams");
      EXPECT_EQ(card->Depth().OpponentList()->count(), 5);
      Save(card, "depth_4_game_logs.png");
      // "Regular Season" off: no game listed, and the choice is kept in the settings.
      card->Depth().Check(GameLogCheck::Regular)->click();
      EXPECT_EQ(card->Grid("BatLogGrid").Rows(), 1);
      EXPECT_EQ(p.settings->record.Get(setting::GameLogShowRegular), 0);
      card->Depth().Check(GameLogCheck::Regular)->click();
      ASSERT_EQ(card->Grid("BatLogGrid").Rows(), 2);

      // The search filter from its button: a hits minimum no game meets hides the
      // game; after Clear Filter and Ok the next log shows it again.
      auto filterWith = [&](const std::function<void(ZTGAMELOGfilter&)>& fill) {
        QTimer::singleShot(0, [&] {
          auto* filter = qobject_cast<ZTGAMELOGfilter*>(QApplication::activeModalWidget());
          ASSERT_NE(filter, nullptr);
          EXPECT_EQ(filter->windowTitle(), "Game Log Search Filter");
          fill(*filter);
          filter->OkButton()->click();
        });
        card->Depth().FilterButton()->click();
      };
      filterWith([&](ZTGAMELOGfilter& f) {
        f.BoxAt(1)->setText("99");
        f.BoxAt(0)->setText("many");  // no number: no minimum
        f.show();
        QApplication::processEvents();
        Save(&f, "depth_4b_game_log_filter.png");
      });
      EXPECT_EQ(p.reports->GameLogMinimums.H, 99);
      EXPECT_EQ(p.reports->GameLogMinimums.AB, 0);
      EXPECT_TRUE(card->Grid("BatLogGrid").RowHidden(1));
      filterWith([&](ZTGAMELOGfilter& f) {
        EXPECT_EQ(f.BoxAt(1)->text(), "99");  // the boxes stay while the window is kept
        f.ClearButton()->click();
        EXPECT_TRUE(f.BoxAt(1)->text().isEmpty());
      });
      EXPECT_FALSE(card->Grid("BatLogGrid").RowHidden(1));

      const int slotTeam = p.working->SlotTeamNumber[1];
      card->Depth().LogClicked(false, 1);
      EXPECT_EQ(boxShows, 1);
      EXPECT_EQ(p.working->SlotTeamNumber[1], slotTeam);
      EXPECT_EQ(p.working->RosterIndex, rosterIndex);
      EXPECT_TRUE(card->isVisible());
      EXPECT_TRUE(card->Depth().LogTabs()->isEnabled());
      QApplication::processEvents();
      Save(card, "depth_6_card_on_return.png");
      card->findChild<QPushButton*>("Command1")->click();
    });
    grid->setCurrentIndex(model->index(row, 2));
    emit grid->doubleClicked(model->index(row, 2));
    EXPECT_TRUE(cardShown);
  });
  EXPECT_TRUE(reached);
  EXPECT_TRUE(cardShown);
}

}  // namespace
}  // namespace bb
