// The game exchange's windows as a member meets them from the main window's menus,
// over a small fixture league that played four games: Export > Export Games writes
// them to a file in the program folder, Import > Games takes that file (every game
// of it is played already, so nothing is posted twice and the file goes), and
// Utilities > Synchronize League Files rebuilds the league from its own games. With
// BB_SCREENSHOT_DIR set each window is saved as a picture.
#include <filesystem>
#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "league/exchange/exchange_window.h"
#include "league/exchange/game_import.h"
#include "league/exchange/league_sync.h"
#include "league/setup/modal_script.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/game/game_result_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "league/exchange/exchange_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

class ExchangeWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeExchangeLeague(p, {{1, 2, 5, 1}, {3, 4, 5, 1}, {1, 3, 5, 2}, {2, 4, 5, 2}}, 2);
    ASSERT_EQ(test::PlayWholeSchedule(p), 4);
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(p);
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }
  static void Fits(QWidget* w) {
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
  }
  static QString Cell(QTableView* v, int row, int column) {
    return v->model()->data(v->model()->index(row, column)).toString();
  }

  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(ExchangeWindows, GamesAreExportedImportedAndSynchronisedFromTheMenus) {
  auto w = Open();
  const int wins = ReadTeamRecord(p, 1).ReplayWins;
  const fs::path file = p.folders.ProgramFolder / "exchange.ZTX";
  QString firstStatus;
  int rows = 0;
  // The placeholder screen name brings the tip once; No leaves the preferences shut.
  t.prompts().ExpectMessage("To change your screen name (MyName) go to the setup sceen.", PromptAnswer::No);
  t.prompts().ExpectMessage("Games Exported To:");
  {
    ModalScript script({[&](QWidget* modal) {
      auto* window = qobject_cast<ExportGamesWindow*>(modal);
      if (window == nullptr) return false;
      rows = window->Grid()->model()->rowCount();
      window->Button("LookInGameCommand")->click();
      window->NameBox()->setText("exchange");
      window->Button("Command1")->click();
      firstStatus = Cell(window->Grid(), 1, 1);
      Fits(window);
      Shot(window, "export_games_window.png", true);
      window->Button("Command3")->click();
      return true;
    }});
    w->Action(MenuCommand::ExportGames)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  EXPECT_EQ(rows, 5);  // the heading and four games
  EXPECT_EQ(firstStatus.toStdString(), "Yes");
  EXPECT_EQ(ImportFileGameCount(file), 4);
  EXPECT_EQ(p.settings->record.Get(setting::ExportFolderChoice), 3);

  QString count;
  for (int n = 0; n < 4; ++n) t.prompts().ExpectMessage("Game Already Played:");
  t.prompts().ExpectMessage("Import Complete!");
  {
    ModalScript script({[&](QWidget* modal) {
      auto* window = qobject_cast<ImportGamesWindow*>(modal);
      if (window == nullptr) return false;
      window->Button("LookInGameCommand")->click();
      window->ToggleRow(1);
      count = Cell(window->Grid(), 1, 2);
      Fits(window);
      Shot(window, "import_games_window.png", true);
      window->Button("Command2")->click();
      return true;
    }});
    w->Action(MenuCommand::ImportGames)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  EXPECT_EQ(count.toStdString(), "   4 ");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadTeamRecord(p, 1).ReplayWins, wins);

  t.prompts().ExpectMessage("Synchronize complete!");
  {
    ModalScript script({[&](QWidget* modal) {
      auto* window = qobject_cast<SynchronizeWindow*>(modal);
      if (window == nullptr) return false;
      Fits(window);
      Shot(window, "synchronize_window.png");
      window->Button("Command2")->click();
      return true;
    }});
    w->Action(MenuCommand::SynchronizeLeagueFiles)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  LoadGameScores(p);
  EXPECT_EQ(p.calendar->GameResultCount, 4);
  EXPECT_EQ(ReadTeamRecord(p, 1).ReplayWins, wins);
  EXPECT_FALSE(fs::exists(p.folders.ProgramFolder / kSynchronizeFileName));
}

}  // namespace
}  // namespace bb
