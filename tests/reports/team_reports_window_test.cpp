// The team reports window opened from the main window's Reports > Teams > Team
// Reports on a fixture league: it fits the screen, lists the teams, shows the first
// team's page with its logo and the grids the engine fills for every batting and
// pitching kind, and "E&xit" keeps the include boxes. With BB_SCREENSHOT_DIR set one
// picture per batting kind is saved there (the pitching kinds alternate).
#include "reports/team/team_reports_window.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/text_grid_model_qt.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "roster/roster_screen_state.h"
#include "roster/roster_window.h"
#include "store/league/league_records.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

void PrepareLeague(test::TestProgram& t) {
  Program& p = t.p();
  test::WriteFixtureLeagueOf(p, {1, 2, 3});
  const char* cities[] = {"Riverton", "Ashford", "Marlow"};
  for (int team = 1; team <= 3; ++team) {
    TeamRecord r = ReadTeamRecord(p, team);
    r.TeamCity = cities[team - 1];
    r.HomeBackColor = team == 2 ? 0x8B0000 : 0x006400;
    r.HomeForeColor = 0xFFFFFF;
    r.TeamLogoFile = "Logo" + std::to_string(team) + ".jpg";
    WriteTeamRecord(p, team, r);
  }
  t.SaveSettingsForThisLeague();
  // Roster, Batting and Pitching ticked.
  for (int i = 0; i < 9; ++i) Set(p.settings->record, setting::TeamReportIncludeFlags, static_cast<std::size_t>(i), i < 3 ? 1 : 0);
  SaveSetupFile(p);
}

void WriteLogo(Program& p) {
  std::filesystem::create_directories(p.settings->TeamLogoFolder);
  QImage logo(64, 64, QImage::Format_RGB32);
  logo.fill(QColor(0, 0, 139));
  for (int y = 16; y < 48; ++y)
    for (int x = 16; x < 48; ++x) logo.setPixelColor(x, y, QColor(255, 215, 0));
  ASSERT_TRUE(logo.save(QString::fromStdString((p.settings->TeamLogoFolder / "Logo2.jpg").string()), "JPG"));
}

void OpenFromTheMenu(Program& p, const std::function<void(ZTTEAMREPORTS*)>& look) {
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  WriteLogo(p);
  bool seen = false;
  QTimer::singleShot(50, [&] {
    auto* window = qobject_cast<ZTTEAMREPORTS*>(QApplication::activeModalWidget());
    seen = window != nullptr;
    if (window == nullptr) {
      ADD_FAILURE() << "no team reports";
      QApplication::activeModalWidget()->close();
      return;
    }
    look(window);
    window->ExitCommand()->click();
  });
  QAction* action = main.Action(MenuCommand::TeamReports);
  ASSERT_NE(action, nullptr);
  action->trigger();
  EXPECT_TRUE(seen);
}

const TextGrid& Shown(QTableView* view) { return static_cast<TextGridModel*>(view->model())->Grid(); }

TEST(TeamReportsWindow, OpensFromTheReportsMenuWithTheFirstTeamAndEveryGridKind) {
  test::TestProgram t;
  Program& p = t.p();
  PrepareLeague(t);
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  OpenFromTheMenu(p, [&](ZTTEAMREPORTS* window) {
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), "Varnix! PC Baseball");
    EXPECT_LE(window->width(), 1280);
    EXPECT_LE(window->height(), 800);
    ASSERT_EQ(window->TeamList()->count(), 3);
    EXPECT_EQ(window->TeamList()->item(0)->text(), "Ashford");
    EXPECT_EQ(window->TeamList()->currentRow(), 0);
    EXPECT_EQ(p.working->CurrentTeam, 2);
    EXPECT_EQ(window->Zlist()->currentText(), "Real");
    EXPECT_EQ(window->BattingList()->currentText(), "Standard");
    EXPECT_TRUE(window->IncludeCheck(2)->isChecked());
    EXPECT_FALSE(window->IncludeCheck(3)->isChecked());
    EXPECT_FALSE(window->TeamLabel(0)->text().isEmpty());
    EXPECT_FALSE(window->Logo()->pixmap().isNull());
    const char* kinds[] = {"roster", "standard", "lr", "value"};
    for (int kind = 0; kind < 4; ++kind) {
      window->BattingList()->setCurrentIndex(kind);
      emit window->BattingList()->activated(kind);
      window->PitchingList()->setCurrentIndex(kind % 2);
      emit window->PitchingList()->activated(kind % 2);
      QApplication::processEvents();
      const TextGrid& batting = Shown(window->BatterGrid());
      EXPECT_EQ(batting.cells, window->State().BatterGrid.cells) << kind;
      EXPECT_GT(batting.Rows(), 5) << kind;
      EXPECT_EQ(batting.Cell(0, 0), "Ashford");
      const TextGrid& pitching = Shown(window->PitcherGrid());
      EXPECT_EQ(pitching.cells, window->State().PitcherGrid.cells) << kind;
      EXPECT_GT(pitching.Rows(), 5) << kind;
      // Every shown column of the batting grid fits the view.
      int shownWidth = 0;
      for (int c = 0; c < batting.Columns(); ++c) shownWidth += window->BatterGrid()->columnWidth(c);
      EXPECT_LE(shownWidth, window->BatterGrid()->viewport()->width()) << kind;
      Save(window, std::string("team_reports_") + kinds[kind] + ".png");
    }
    // Another team from the list.
    window->TeamList()->setCurrentRow(2);
    QApplication::processEvents();
    EXPECT_EQ(p.working->CurrentTeam, 1);
    EXPECT_EQ(Shown(window->BatterGrid()).Cell(0, 0), "Riverton");
    window->IncludeCheck(3)->setChecked(true);
    // "View/Print" for the team shown: its ticked kinds in one report, and the window
    // keeps the team and its grids when it comes back.
    const TextGrid before = window->State().BatterGrid;
    window->BuildCommand()->click();
    QApplication::processEvents();
    ASSERT_EQ(shown->presented.size(), 1u);
    EXPECT_EQ(shown->presented.back().kind, "TEAM");
    EXPECT_NE(shown->presented.back().text.find("Riverton"), std::string::npos);
    EXPECT_EQ(window->TeamList()->currentRow(), 2);
    EXPECT_EQ(p.working->CurrentTeam, 1);
    EXPECT_EQ(Shown(window->BatterGrid()).cells, before.cells);
  });
  LoadSetupFile(p);
  EXPECT_EQ(Get(p.settings->record, setting::TeamReportIncludeFlags, 3), 1);
}

// A roster window left open keeps its depth charts at its next refresh once the
// team reports were activated.
TEST(TeamReportsWindow, ActivationHoldsTheRosterScreensDepthCharts) {
  test::TestProgram t;
  Program& p = t.p();
  PrepareLeague(t);
  RosterWindow roster(p);
  roster.Screen().SkipNextDepthChartRefresh = 0;
  OpenFromTheMenu(p, [&](ZTTEAMREPORTS*) { EXPECT_EQ(roster.Screen().SkipNextDepthChartRefresh, 1); });
}

}  // namespace
}  // namespace bb
