// The author's league statistics check from the main window: Alt+L shows the report
// in the viewer when the author's setting is on and does nothing when it is off.
// With BB_SCREENSHOT_DIR set the viewer showing the report is saved there.
#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "reports/report_viewer_window.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

class StatCheckMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 41, 42});
    t.SaveSettingsForThisLeague();
    p.settings->record.Set(setting::ReportOutputMode, std::uint8_t{0});
    SaveSetupFile(p);
    p.SetReportOutput(std::make_unique<WindowReportPresenter>(
        nullptr, [](const QUrl&) { return true; },
        [this](ZTSTATREPORT& v) {
          v.show();
          QApplication::processEvents();
          ++shown;
          lines = v.LineCount();
          EXPECT_LE(v.width(), 1280);
          EXPECT_LE(v.height(), 800);
          if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
            v.grab().save(QString::fromUtf8(dir) + "/league_stat_check_" + QString::number(shown) + ".png");
          v.HideStatReport();
        }));
  }
  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(p);
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }
  // One player of the league started two replay games at a position he never played.
  void StartOutOfPosition() {
    const fs::path file = p.LeagueFile(kPlayerFileName);
    PlayerRecord r = ReadPlayerRecordFrom(file, 1);
    for (int pos = 2; pos <= 9; ++pos) {
      if (r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition != 0) continue;
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, pos))].GamesStartedAtPosition = 2;
      break;
    }
    r.BattingExtrasByKind[1].GamesPlayed = 5;
    r.LastName = "Oddjob";
    WritePlayerRecordTo(file, r);
  }

  test::TestProgram t;
  Program& p = t.p();
  int shown = 0;
  int lines = 0;
};

TEST_F(StatCheckMainWindowTest, AltLShowsTheReportInTheViewerWithTheAuthorSettingOn) {
  p.session.AuthorToolsEnabled = true;
  StartOutOfPosition();
  auto w = Open();
  const QString title = w->windowTitle();
  QTest::keyClick(w.get(), Qt::Key_L, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
  EXPECT_GT(lines, 150);
  const Bytes b = ReadWholeFile(p.LeagueFile("VPC.txt"));
  const std::string text(b.begin(), b.end());
  EXPECT_EQ(text.rfind("Put In Play/Game: ", 0), 0u);
  EXPECT_NE(text.find("Pitcher Real/Replay Games By Range"), std::string::npos);
  // The title names this run's out-of-position starter once, however often it runs.
  EXPECT_EQ(w->windowTitle(), "Oddjob2 " + title);
  // Back on the main window once the viewer is hidden.
  w->activateWindow();
  w->Activate();
  QApplication::processEvents();
  QTest::keyClick(w.get(), Qt::Key_L, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(w->windowTitle(), "Oddjob2 " + title);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(StatCheckMainWindowTest, AltLDoesNothingWithTheAuthorSettingOff) {
  p.session.AuthorToolsEnabled = false;
  auto w = Open();
  const QString title = w->windowTitle();
  QTest::keyClick(w.get(), Qt::Key_L, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(fs::exists(p.LeagueFile("VPC.txt")));
  EXPECT_EQ(w->windowTitle(), title);
}

}  // namespace
}  // namespace bb
