// The card's past and picture as a person reaches them: Organize > Rosters, a club's
// box, a double click on a player; his photo, the History tab with its three inner
// tabs and the printed history, another player with a generic figure, and the
// author's projection frame behind Alt+L.
//   DISPLAY=:96 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/shots build-test/tests/roster_gui_tests
//     --gtest_filter='CardHistoryWindow*'
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "game/field_canvas_widget.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/files/record_file.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/card_tabs/card_history_tab_qt.h"
#include "roster/player_card/card_tabs/card_picture_qt.h"
#include "roster/player_card_window_qt.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"
#include "support/recording_report_presenter.h"
#include "roster/player_card/card_window_steps.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using test::PressAt;
using test::Save;
using test::Shown;
using test::ShownCard;

class CardHistoryWindowTest : public test::CardWindowLeague {
 protected:
  void SetUp() override {
    test::CardWindowLeague::SetUp();
    SettingsRecord& s = t.p().settings->record;
    s.Set(setting::EncyclopediaNames, 0, "Classic Seasons");
    s.Set(setting::CurrentEncyclopedia, std::uint8_t{1});
    s.Set(setting::HistoryStatChoice, std::uint8_t{0});
    s.Set(setting::HistorySeasonChoice, std::uint8_t{0});
    SaveSetupFile(t.p());
  }
  // Three earlier seasons of the player (a catcher in the middle one), written into the
  // encyclopedia the settings name, among a namesake of another age.
  void WriteHisSeasons(const PlayerRecord& him) {
    const fs::path file = t.p().folders.DataRootFolder / "Classic Seasons";
    fs::create_directories(file.parent_path());
    int n = 0;
    for (int back : {3, 2, 1, 30}) {
      PlayerRecord r = him;
      r.StatYear = static_cast<std::int16_t>(him.StatYear - back);
      r.Age = static_cast<std::uint8_t>(std::max(him.Age - (back == 30 ? 0 : back), 20));
      r.LayoutMarker = 251;
      r.VelocityMarker = 0;
      r.PlayerTeamNumber = 1;
      r.SeasonTeamAbbreviation = back == 2 ? "T3 " : "T1 ";
      StatLine& vsRight = BlockLine(r.SplitBattingLines, 2, kRealKind);
      vsRight.AtBats = static_cast<std::int16_t>(300 + 20 * back);
      vsRight.BaseHits = static_cast<std::int16_t>(80 + 5 * back);
      r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(100 + back);
      FieldingLine& c = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))];
      c.GamesAtPosition = back == 2 ? 120 : 0;
      c.Putouts = back == 2 ? 700 : 0;
      r.PassedBalls[0] = back == 2 ? 9 : 0;
      r.CatcherStolenBasesAllowed[0] = back == 2 ? 50 : 0;
      r.CatcherCaughtStealing[0] = back == 2 ? 30 : 0;
      r.PitchingTotals[0].GamesPitched = back == 1 ? 12 : 0;
      r.PitchingTotals[0].OutsPitched = back == 1 ? 100 : 0;
      r.PlayerRecordNumber = static_cast<std::int16_t>(++n);
      WritePlayerRecordTo(file, r);
    }
  }
  // A small picture of the club's colours as his photo.
  void GiveHimAPhoto(PlayerRecord& him) {
    EnsurePhotoFolders(t.p());
    QImage photo(120, 160, QImage::Format_RGB32);
    photo.fill(QColor(0x1E, 0x3A, 0x8A));
    QPainter paint(&photo);
    paint.setBrush(QColor(0xF0, 0xC0, 0x90));
    paint.drawEllipse(30, 20, 60, 70);
    paint.setBrush(Qt::white);
    paint.drawRect(20, 100, 80, 60);
    paint.end();
    ASSERT_TRUE(photo.save(QString::fromStdString((t.p().settings->PlayerPhotoFolder / "HisPhoto.jpg").string()), "JPG"));
    him.PhotoFile = "hisphoto.JPG";
  }
};

TEST_F(CardHistoryWindowTest, FromTheRosterWindowHisPhotoHistoryTabsReportAndProjection) {
  Program& p = t.p();
  auto* shown = test::RecordReports(p);
  MainWindow main(p);
  ShowMainExpectingRosterTips(main);
  bool cardShown = false;
  const bool reached = test::OnClubOneRoster(main, [&](RosterWindow& roster) {
    QTableView* grid = roster.Grid();
    auto* model = dynamic_cast<TextGridModel*>(grid->model());
    ASSERT_NE(model, nullptr);
    const int row = model->Grid().fixedRows + 1;
    const int rosterIndex = std::atoi(model->Grid().Cell(row, 0).c_str());
    ASSERT_GE(rosterIndex, 1);
    PlayerRecord& him = p.working->PlayerTable[1][static_cast<std::size_t>(rosterIndex)];
    WriteHisSeasons(him);
    GiveHimAPhoto(him);
    // The next player on the list has a photo file that is no picture.
    const int nextIndex = std::atoi(model->Grid().Cell(row + 1, 0).c_str());
    std::ofstream(p.settings->PlayerPhotoFolder / "Broken.JPG") << "not a picture at all";
    p.working->PlayerTable[1][static_cast<std::size_t>(nextIndex)].PhotoFile = "Broken.JPG";
    QTimer::singleShot(0, [&, rosterIndex, nextIndex] {
      ZTPLAYER* card = ShownCard();
      ASSERT_NE(card, nullptr);
      cardShown = true;
      EXPECT_LE(card->width(), 1280);
      EXPECT_LE(card->height(), 800);
      EXPECT_TRUE(card->Picture().ShowsPhoto());
      EXPECT_EQ(card->Picture().PlayerImage()->height(), 120);  // 90 wide at 160 / 120
      // The history tab, its batting seasons first.
      card->Tabs()->setCurrentIndex(7);
      QApplication::processEvents();
      CardHistoryTab& h = card->History();
      h.InnerTabs()->setCurrentIndex(0);
      QApplication::processEvents();
      const TextGrid& batting = card->Grid("EncGridBatting");
      ASSERT_EQ(batting.Rows(), 6);  // header, three seasons, this season, the totals
      const int year = him.StatYear;
      EXPECT_EQ(batting.Cell(1, 0), std::to_string(year - 3));
      EXPECT_EQ(batting.Cell(2, 1), "T3 ");
      EXPECT_EQ(batting.Cell(4, 0), std::to_string(year));
      EXPECT_EQ(h.HistoryLabel()->text(), "Records Found: 3");
      EXPECT_EQ(h.EncyclopediaList()->count(), 50);
      EXPECT_EQ(h.EncyclopediaList()->currentIndex(), 0);
      Save(card, "history_1_batting.png");
      h.InnerTabs()->setCurrentIndex(1);
      QApplication::processEvents();
      EXPECT_GE(card->Grid("EncGridPitching").Rows(), 2);
      EXPECT_EQ(card->Grid("EncGridPitching").Cell(1, 5), "33.1");
      Save(card, "history_2_pitching.png");
      h.InnerTabs()->setCurrentIndex(2);
      h.PositionTabs()->setCurrentIndex(1);
      QApplication::processEvents();
      const TextGrid& fielding = card->Grid("EncGridFielding");
      ASSERT_EQ(fielding.Rows(), 6);
      EXPECT_EQ(fielding.Cell(2, 2), "120");
      EXPECT_EQ(fielding.Cell(2, 9), "9");
      EXPECT_EQ(fielding.Cell(2, 12), ".625");
      Save(card, "history_3_fielding_catcher.png");

      // "Replay History": the choice reaches the settings, the row reads "YTD".
      h.StatList()->setCurrentIndex(1);
      emit h.StatList()->activated(1);
      EXPECT_EQ(p.settings->record.Get(setting::HistoryStatChoice), 1);
      const TextGrid& replay = card->Grid("EncGridBatting");
      ASSERT_GE(replay.Rows(), 3);
      EXPECT_EQ(replay.Cell(replay.Rows() - 2, 0), "YTD");  // the row above the summary
      EXPECT_EQ(replay.Cell(replay.Rows() - 2, 1), "-");
      h.StatList()->setCurrentIndex(0);
      emit h.StatList()->activated(0);

      // View/Print History: the report file presented, the tabs as they were.
      const int positionTab = h.PositionTabs()->currentIndex();
      h.ViewPrintClicked();
      ASSERT_EQ(shown->presented.size(), 1u);
      EXPECT_EQ(shown->presented[0].text.substr(0, Trim(him.FirstName).size()), Trim(him.FirstName));
      EXPECT_NE(shown->presented[0].text.find(" History\r\n\r\n"), std::string::npos);
      EXPECT_EQ(h.InnerTabs()->currentIndex(), 2);
      EXPECT_EQ(h.PositionTabs()->currentIndex(), positionTab);

      // The author's frame: Alt+L from the roster window.
      p.session.AuthorToolsEnabled = true;
      card->Tabs()->setCurrentIndex(0);
      // The button lies outside the window; its accelerator still presses it.
      EXPECT_LT(card->Picture().AltLButton()->x(), 0);
      QApplication::setActiveWindow(card);
      QApplication::processEvents();
      QTest::keyClick(card, Qt::Key_L, Qt::AltModifier);
      QApplication::processEvents();
      ASSERT_TRUE(card->Picture().ProjectionFrame()->isVisible());
      Save(card, "history_4_projection_frame.png");
      const int atBats = him.CombinedBattingLine.AtBats;
      card->Picture().ProjectionText()->setText("10");
      card->Picture().ProjectionFrame()->findChild<QPushButton*>("ProjectionAdjustmentCommand(0)")->click();
      EXPECT_EQ(him.CombinedBattingLine.AtBats, static_cast<int>(std::floor(atBats * 0.9 + 0.5)));
      PressAt(card->Picture().ProjectionFrame()->findChild<QLabel*>("Label2"), QPoint(3, 3));
      EXPECT_FALSE(card->Picture().ProjectionFrame()->isVisible());

      // The next player: his file is no picture, so his figure stands in.
      card->Tabs()->setCurrentIndex(7);
      card->PlayerListClicked(2);
      QApplication::processEvents();
      EXPECT_EQ(p.working->RosterIndex, nextIndex);
      EXPECT_FALSE(card->Picture().ShowsPhoto());
      EXPECT_EQ(card->Picture().PlayerImage()->height(), 135);
      Save(card, "history_5_generic_figure.png");
      EXPECT_NE(rosterIndex, nextIndex);
      card->findChild<QPushButton*>("Command1")->click();
    });
    grid->setCurrentIndex(model->index(row, 2));
    emit grid->doubleClicked(model->index(row, 2));
  });
  EXPECT_TRUE(reached);
  EXPECT_TRUE(cardShown);
}

}  // namespace
}  // namespace bb
