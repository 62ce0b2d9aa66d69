#include "history/tools_window.h"

#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSizeGrip>
#include <QTableWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

#include "program/era_state.h"
#include "program/program.h"
#include "history/author_folder.h"
#include "history/lahman/season_import.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "platform/files/record_file.h"
#include "store/catalog/era_table.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "support/one_game_schedule.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

struct Calls {
  std::vector<bool> scheduler;  // the preset flag of each showing
  int spreadsheet = 0;
  int splits = 0;
};

ToolsForwarding Recording(Calls& calls) {
  ToolsForwarding f;
  f.showScheduler = [&calls](QWidget*, bool preset) { calls.scheduler.push_back(preset); };
  f.showPlayerSpreadsheetImport = [&calls](QWidget*) { ++calls.spreadsheet; };
  f.sumLeagueSplits = [&calls] { ++calls.splits; };
  return f;
}

QPushButton* Button(QWidget& w, const char* name) {
  auto* b = w.findChild<QPushButton*>(name);
  EXPECT_NE(b, nullptr) << name;
  return b;
}

void UnlockAuthorTools(test::TestProgram& t) { t.p().session.AuthorToolsEnabled = true; }

TEST(ToolsWindow, ShowsItsFramesWithEveryToolButtonEnabled) {
  test::TestProgram t;
  Calls calls;
  ToolsWindow w(t.p(), Recording(calls));
  EXPECT_EQ(w.windowTitle(), "Orrin's Tools");
  EXPECT_EQ(w.objectName(), "ZtOrrinsToolForm");
  // 71 tools and the three season data listings.
  EXPECT_EQ(w.findChildren<QPushButton*>().size(), 74);

  QPushButton* era = Button(w, "BaseballEraDataFrameCommand");
  EXPECT_EQ(era->text(), "Import Baseball Era Data");
  EXPECT_TRUE(era->isEnabled());
  // Every tool is built: no button waits for its tool.
  for (QPushButton* b : w.findChildren<QPushButton*>()) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  for (const char* name : {"ExitCommand", "AltZMiscCheckTool", "ScheduleTestCommand", "ImpoirtPlayerSpreadsheetCommand",
                           "CreateLRLeagueBreakdownCommand", "ImportStatHeadAgeCommand",
                           "HistoryPutPlayersBackInFolderByYearCommand", "FranchiseRosterAnalysisCommand",
                           "CorrectPitchersMissingStatsCommand", "ImportProjectionScheduleFromRetrosheetCommand",
                           "SISMainStatsCommand", "RealSalaryCommand", "CorrectHeightCommand",
                           "ImportSalaryHeightWeightCommand", "StatsIncConvertCommand", "SISDailyLineupsCommand",
                           "RetrosheetCreateDayGameListCommand", "BaseballReferenceScheduleCommand", "SKEDBUILDER",
                           "ImportSeamHeadsDailysCommand", "STATSBuildSkedCommand", "STATSDailyTestCommand",
                           "LineupTextCommand", "DayNightSkedFixCommand", "CorrecDayNightCommand",
                           "Import2022ProjectionCommand", "CreateZTPLAYERSLiceCommand", "SeamheadsCommand",
                           "ImportSeamHeadsSplitsCommand", "CreateClassicDecadeCommand"}) {
    EXPECT_TRUE(Button(w, name)->isEnabled()) << name;
  }
  EXPECT_EQ(Button(w, "RealSalaryCommand")->text(), "Real Salaries  - EDIT MLB MINIMUM!");
  EXPECT_EQ(Button(w, "ImportRealWinsLossesCommand")->text(), "Import Real Wins\\Losses");
  EXPECT_EQ(Button(w, "STATSDailyTestCommand")->text(), "LOAD DAILYS - \"lineups_mlb.csv\"");

  // Buttons sit in their frames.
  auto* sis = Button(w, "SISTransactionsCommand")->parentWidget();
  ASSERT_NE(qobject_cast<QGroupBox*>(sis), nullptr);
  EXPECT_EQ(qobject_cast<QGroupBox*>(sis)->title(), "SIS Baseball");
  EXPECT_EQ(Button(w, "AltZMiscCheckTool")->parentWidget()->objectName(), "ToolPicture");
  auto* year = w.findChild<QLineEdit*>("ClassicYearText");
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->text(), "1949");
  auto* label = w.findChild<QLabel*>("BaseballHistorProgressLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Baseball History Progress");
}

TEST(ToolsWindow, TheSeasonDataListingsWriteAndPresentTheirReports) {
  test::TestProgram t;
  auto* shown = test::RecordReports(t.p());
  PlayerRecord agent;
  agent.PlayerRecordNumber = 1;
  agent.PlayerTeamNumber = 99;
  agent.FirstName = "Cy";
  agent.LastName = "Loose";
  agent.CombinedBattingLine.AtBats = 12;
  WritePlayerRecordTo(t.p().LeagueFile(kPlayerFileName), agent);
  Calls calls;
  ToolsWindow w(t.p(), Recording(calls));
  for (const char* name : {"GamesMismatchListCommand", "FreeAgentCorrectionListCommand", "TeamGapListCommand"}) {
    QPushButton* b = Button(w, name);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isEnabled()) << name;
    EXPECT_EQ(qobject_cast<QGroupBox*>(b->parentWidget())->title(), "Season Data Listings");
  }
  w.show();
  QApplication::processEvents();
  EXPECT_LE(w.width(), 1280);
  EXPECT_LE(w.height(), 800);
  // The listings' frame scrolled into view, as the author finds it.
  auto* scroll = w.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  scroll->ensureWidgetVisible(Button(w, "TeamGapListCommand")->parentWidget());
  QApplication::processEvents();
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/tools_window_listings.png");
  Button(w, "FreeAgentCorrectionListCommand")->click();
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].text.substr(0, 12), "Case \"Cy Loo");
  EXPECT_NE(shown->presented[0].text.find(": If AbGcT =  12  Then CorrectPark = "), std::string::npos);
}

TEST(ToolsWindow, HasItsFileListResizeHandleAndArchiveComponent) {
  test::TestProgram t;
  Calls calls;
  ToolsWindow w(t.p(), Recording(calls));
  auto* list = w.findChild<QListWidget*>("HiddenBoxList");
  ASSERT_NE(list, nullptr);
  w.show();
  EXPECT_FALSE(list->isVisible());
  EXPECT_NE(w.findChild<QSizeGrip*>("ReSize1"), nullptr);
  QObject* zip = w.findChild<QObject*>("XceedZip1");
  ASSERT_NE(zip, nullptr);
  EXPECT_FALSE(zip->isWidgetType());
  EXPECT_EQ(Button(w, "ImportNewPlayerNotesCommand")->text(), "Import Player Notes - Update New Year from Lahman");
}

TEST(ToolsWindow, EveryToolFolderIsOneRowOfTheFolderListAndKeptWhenEdited) {
  test::TestProgram t;
  fs::create_directories(t.p().DataRoot());
  const fs::path chosen = t.root() / "my era tables";
  {
    ToolsWindow w(t.p());
    for (const char* name : {"ImportLahmanToolCommand", "UpdateDepthManagersEtcCommand", "CreateSavedLineupsCommand",
                             "ImportRealWinsLossesCommand"})
      EXPECT_TRUE(Button(w, name)->isEnabled()) << name;
    auto* list = w.findChild<QTableWidget*>("ToolFoldersList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), static_cast<int>(kToolFolderCount) + 1);
    const int era = static_cast<int>(ToolFolder::EraTables);
    EXPECT_EQ(list->item(era, 1)->text().toStdString(), t.p().era->EraDataFolder.string());
    EXPECT_EQ(list->item(static_cast<int>(ToolFolder::Lahman), 1)->text().toStdString(),
              DefaultSeasonImportFolders().lahman.string());
    list->item(era, 1)->setText(QString::fromStdString(chosen.string()));
    EXPECT_EQ(t.p().era->EraDataFolder, chosen);
    list->item(static_cast<int>(ToolFolder::Schedules), 1)->setText("/my/schedules");
    list->item(list->rowCount() - 1, 1)->setText("2030");
  }
  EXPECT_EQ(LoadToolFolders(t.p()).EditionYear, 2030);
  EXPECT_EQ(LoadSeasonImportFolders(t.p()).schedules, "/my/schedules");
  // A later run (a fresh program over the same data root) reads the folders back.
  t.p().era->EraDataFolder = "elsewhere";
  ToolsWindow again(t.p());
  EXPECT_EQ(t.p().era->EraDataFolder, chosen);
  EXPECT_EQ(again.findChild<QTableWidget*>("ToolFoldersList")->item(static_cast<int>(ToolFolder::Schedules), 1)->text(),
            "/my/schedules");
}

TEST(ToolsWindow, ToolsRunOffItsThreadWhileQuestionsAndReportsComeBackToIt) {
  test::TestProgram t;
  test::WriteFixtureLeague(t.p(), 2);
  LoadTeamDirectory(t.p());
  auto* shown = test::RecordReports(t.p());
  ToolsWindow w(t.p());
  const std::int64_t before = PlayerRecordCount(t.p().LeagueFile(kPlayerFileName));
  t.prompts().ExpectMessage("DONE!");
  Button(w, "ReCalculateCombinedFreeAgentsCommand")->click();
  EXPECT_GE(PlayerRecordCount(t.p().LeagueFile(kPlayerFileName)), before);
  t.prompts().ExpectMessage("Create FREE AGENTS For 1985?", PromptAnswer::No);
  Button(w, "CreateFreeAgentsCommand")->click();
  Button(w, "CheckDailyLineupsCommand")->click();
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_NE(shown->presented[0].text.find("REAL GAMES:"), std::string::npos);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_FALSE(ToolJobRunning(t.p()));
  // The window is usable again, its tools wired.
  for (const char* name : {"DeleteDuplicatFREEAGENTSCommand", "NewYearCommand", "FieldingCommand"})
    EXPECT_TRUE(Button(w, name)->isEnabled()) << name;
}

TEST(ToolsWindow, TheSalaryButtonUsesTheMinimumOfTheSettingsList) {
  test::TestProgram t;
  test::WriteFixtureLeague(t.p(), 2);
  LoadTeamDirectory(t.p());
  const std::filesystem::path vendor = t.root() / "vendor";
  std::filesystem::create_directories(vendor);
  ASSERT_TRUE(SetToolFolder(t.p(), ToolFolder::SisVendor, vendor));
  WriteWholeFile(vendor / "ZTSALARIES1985.csv", Bytes{'N', ',', 'x', ',', 'S', '\n'});
  auto* shown = test::RecordReports(t.p());
  ToolsWindow w(t.p());
  auto* settings = w.findChild<QTableWidget*>("VendorToolSettingsList");
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(settings->rowCount(), 5);
  EXPECT_EQ(settings->item(3, 1)->text(), "720000");
  settings->item(3, 1)->setText("500000");
  EXPECT_EQ(LoadVendorToolSettings(t.p()).LeagueMinimumSalary, 500000);
  t.prompts().ExpectMessage("Import salary?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("DONE!");
  Button(w, "RealSalaryCommand")->click();
  EXPECT_TRUE(t.prompts().Failures().empty());
  ASSERT_EQ(shown->presented.size(), 1u);
  // Nobody of the fixture league is in the list: every player at the minimum.
  EXPECT_NE(shown->presented[0].text.find("Missing salary:"), std::string::npos);
  EXPECT_NE(shown->presented[0].text.find("*** : Data2(X).RealSalary =  500000"), std::string::npos);
}

TEST(ToolsWindow, TheMakeupScheduleEndsInTheScheduleWindowAndOldLineupsKeepTheirProgressCaption) {
  test::TestProgram t;
  test::WriteFixtureLeagueOf(t.p(), {1, 2});
  for (auto [team, code, city] : {std::tuple{1, "SLN", "St. Louis"}, std::tuple{2, "CHN", "Chicago"}}) {
    TeamRecord& r = t.p().directory->TeamTable[static_cast<std::size_t>(team)];
    r.TeamAbbreviation = code;
    r.TeamCity = city;
    r.TeamSeasonYear = 1920;
    WriteTeamRecord(t.p(), team, r);
  }
  LoadTeamDirectory(t.p());
  const fs::path schedules = t.root() / "schedules";
  fs::create_directories(schedules);
  ASSERT_TRUE(SetToolFolder(t.p(), ToolFolder::Schedules, schedules));
  const std::string games = "\"19200501\",\"0\",\"Sat\",\"SLN\",\"NL\",1,\"CHN\",\"NL\",1,\"D\",\"Rain\",\"19200601\"\r\n";
  WriteWholeFile(schedules / "1920SKED.TXT", Bytes(games.begin(), games.end()));
  Calls calls;
  int editors = 0;
  ToolsForwarding f = Recording(calls);
  f.showScheduleEditor = [&editors](QWidget*) { ++editors; };
  ToolsWindow w(t.p(), f);
  t.prompts().ExpectMessage("Original: 1  As-Played: 1");
  Button(w, "BaseballReferenceScheduleCommand")->click();
  EXPECT_EQ(editors, 1);
  EXPECT_TRUE(fs::exists(t.p().LeagueFile("ZT1920-AS-PLAYED-SCHEDULE.SKD")));

  // The old lineups' progress stays in their button's caption.
  const fs::path old = t.root() / "old";
  fs::create_directories(old);
  ASSERT_TRUE(SetToolFolder(t.p(), ToolFolder::OldLineups, old));
  std::string text = "h";
  for (int i = 2; i <= 44; ++i) text += ",h";
  text += "\r\n5/1/1920,1,Chicago Cubs,St. Louis Cardinals,a,x,b,x";
  for (int i = 0; i < 18; ++i) text += ",n,y,C";
  text += "\r\n";
  WriteWholeFile(old / "LUF-1920.txt", Bytes(text.begin(), text.end()));
  t.prompts().ExpectMessage("Imported 1 games.");
  Button(w, "LineupTextCommand")->click();
  EXPECT_EQ(Button(w, "LineupTextCommand")->text(), "Building game number: 1");
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(editors, 1);
}

TEST(ToolsWindow, TheTransactionsListAndTheCheckShowTheirProgressInTheirCaptions) {
  test::TestProgram t;
  test::WriteFixtureLeague(t.p(), 2);
  LoadTeamDirectory(t.p());
  test::LayOneGameSchedule(t.p());
  const fs::path lists = t.root() / "lists";
  fs::create_directories(lists);
  ASSERT_TRUE(SetToolFolder(t.p(), ToolFolder::TransactionLists, lists));
  const std::string text = "1985,7/1/1985,x,T1,\"Abbott, Sam\",a,b,D,\"T\"\r\n";
  WriteWholeFile(lists / "Transactions.txt", Bytes(text.begin(), text.end()));
  Calls calls;
  ToolsWindow w(t.p(), Recording(calls));
  t.prompts().ExpectMessage("No Transactions for Town2");
  t.prompts().ExpectMessage(" 1 transactions Completed!");
  Button(w, "TransactionsCommand")->click();
  EXPECT_EQ(Button(w, "TransactionsCommand")->text(), "Registering transactions..");
  EXPECT_EQ(ReadPlayerRecord(t.p(), 1).AvailableToMonth, 6);
  t.prompts().ExpectMessage(" 0 Teams With Problems!");
  Button(w, "TransactionsCheckCommand")->click();
  EXPECT_EQ(Button(w, "TransactionsCheckCommand")->text(), "Town2          ");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(ToolsWindow, ForwardingButtonsReachTheirWindowsAndRoutines) {
  test::TestProgram t;
  Calls calls;
  ToolsWindow w(t.p(), Recording(calls));

  Button(w, "AltZMiscCheckTool")->click();  // no author folder: nothing
  EXPECT_TRUE(calls.scheduler.empty());
  Button(w, "ScheduleTestCommand")->click();
  UnlockAuthorTools(t);
  Button(w, "AltZMiscCheckTool")->click();
  EXPECT_EQ(calls.scheduler, (std::vector<bool>{true, false}));

  Button(w, "ImpoirtPlayerSpreadsheetCommand")->click();
  Button(w, "CreateLRLeagueBreakdownCommand")->click();
  EXPECT_EQ(calls.spreadsheet, 1);
  EXPECT_EQ(calls.splits, 1);

  w.show();
  Button(w, "ExitCommand")->click();
  EXPECT_FALSE(w.isVisible());
}

TEST(ToolsWindow, ButtonsWithoutHandlersChangeNothing) {
  test::TestProgram t;
  Calls calls;
  ToolsWindow w(t.p(), Recording(calls));
  for (const char* name : {"ImportStatHeadAgeCommand", "HistoryPutPlayersBackInFolderByYearCommand",
                           "FranchiseRosterAnalysisCommand", "CorrectPitchersMissingStatsCommand",
                           "ImportProjectionScheduleFromRetrosheetCommand"}) {
    Button(w, name)->click();
  }
  EXPECT_TRUE(calls.scheduler.empty());
  EXPECT_EQ(calls.spreadsheet + calls.splits, 0);
  EXPECT_TRUE(t.prompts().Shown().empty());
  EXPECT_TRUE(fs::is_empty(t.p().folders.ProgramFolder));
}

TEST(ToolsWindow, EraButtonImportsTheLeagueTables) {
  test::TestProgram t;
  t.p().era->EraDataFolder = test::SharedData() / "era";
  ToolsWindow w(t.p());
  t.prompts().ExpectMessage("DONE!");
  Button(w, "BaseballEraDataFrameCommand")->click();
  EXPECT_NEAR(t.p().era->EraTable(2, 1927).EraHits, 285.5, 0.05);
  EXPECT_EQ(FileLength(t.p().ProgramFile(kEraFileName)), 4500u * 300u);
}

TEST(ToolsWindow, OpensOnlyWhenTheAuthorToolsAreUnlockedAndKeepsItsState) {
  test::TestProgram t;
  QWidget main;
  OpenToolsWindow(t.p(), &main);
  EXPECT_EQ(main.findChild<ToolsWindow*>(), nullptr);

  // A folder on disk unlocks nothing; the session setting does.
  fs::create_directories(t.root() / "drive" / "RizovIzov");
  EXPECT_FALSE(AuthorFolderPresent(t.p()));
  t.p().session.AuthorToolsEnabled = true;
  EXPECT_TRUE(AuthorFolderPresent(t.p()));
  int shown = 0;
  auto closeWhenShown = [&] {
    QTimer::singleShot(0, [&] {
      auto* w = main.findChild<ToolsWindow*>();
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isModal());
      EXPECT_TRUE(w->isVisible());
      ++shown;
      auto* year = w->findChild<QLineEdit*>("ClassicYearText");
      if (shown == 1) {
        year->setText("1960");
      } else {
        EXPECT_EQ(year->text(), "1960");
      }
      w->findChild<QPushButton*>("ExitCommand")->click();
    });
  };
  closeWhenShown();
  OpenToolsWindow(t.p(), &main);
  closeWhenShown();
  OpenToolsWindow(t.p(), &main);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(main.findChildren<ToolsWindow*>().size(), 1);
}

}  // namespace
}  // namespace bb
