#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLabel>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <cstdlib>

#include <gtest/gtest.h>

#include "store/league/data_folders.h"
#include "program/program.h"
#include "app/command_bar.h"
#include "app/startup.h"
#include "game/field_canvas_widget.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"
#include "page/opening_page_widget.h"
#include "program/directory_state.h"
#include "records/team_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
  Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

void Click(QWidget* w) {
  QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

// Runs the application's event loop until the program ends it. A guard ends it after
// five seconds instead (exit status 7), so the test fails rather than hangs; the guard
// lives only as long as this call, so it cannot end a later test's event loops.
int RunUntilTheProgramEnds() {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(5000);
  return QApplication::exec();
}

class MainWindowTest : public ::testing::Test {
 protected:
  fs::path Seasons() { return t.root() / "drive" / "quorvant-data" / "baseball" / "Seasons"; }
  std::string League(const std::string& name) {
    fs::create_directories(Seasons() / name);
    return NormaliseFolderText((Seasons() / name).string());
  }
  // Leagues remembered by an earlier run.
  void RememberLeagues(const std::vector<std::string>& folders) {
    fs::create_directories(Seasons());
    std::vector<TextField> lines;
    for (const auto& f : folders) lines.push_back(TextField::Quoted(f));
    WriteFieldLines(t.root() / "drive" / "quorvant-data" / "baseball" / "Baseball-Recent", lines);
  }
  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(t.p());
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }
  test::TestProgram t;
};

TEST_F(MainWindowTest, StartsWithItsCommandBarAndTheActiveLeague) {
  auto w = Open();
  const char* captions[] = {"Play",  "Exhibition", "Rosters", "Standings", "Database", "Leaders", "Compare",
                            "Team Reports", "Encyclopedia", "Rules", "Tools", "Setup", "Season", "Exit"};
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(w->BarLabel(i)->text().toStdString(), captions[i]);
    EXPECT_TRUE(w->BarLabel(i)->isVisible());
    EXPECT_GT(w->BarLabel(i)->width(), 20);
  }
  for (int i = 1; i < 14; ++i) EXPECT_GT(w->BarLabel(i)->x(), w->BarLabel(i - 1)->x());
  // The bar's lettering is the one the player database lists in.
  EXPECT_EQ(w->BarLabel(0)->font(), FontOf(CommandBarFont()));
  // The first start works in the starter folder, which no recent list keeps; the
  // Seasons folder is never offered as a league.
  EXPECT_EQ(w->RecentList()->count(), 0);
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, StarterLeagueFolder(t.p()));
  EXPECT_FALSE(w->SplashPanel()->isVisible());
  EXPECT_TRUE(FileExists(SettingsFilePath(t.p())));
  // Labels 0..12 take the theme colour of the settings at activation.
  EXPECT_EQ(w->BarLabel(0)->palette().color(QPalette::Window), QColor(128, 0, 0));
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) {
    w->grab().save(QString::fromUtf8(dir) + "/main_window.png");
  }
}

TEST_F(MainWindowTest, TheExitLabelEndsTheProgramAndWritesTheStatusFile) {
  auto w = Open();
  fs::path status = StatusFilePath(t.p());
  EXPECT_FALSE(fs::exists(status));
  QTimer::singleShot(0, [&] { Click(w->BarLabel(13)); });
  EXPECT_EQ(RunUntilTheProgramEnds(), 0);
  EXPECT_TRUE(w->ExitRequested());
  EXPECT_EQ(Text(status), "\"Closed\"\r\n");
}

TEST_F(MainWindowTest, TheCloseBoxEndsTheProgramAndWritesTheStatusFile) {
  auto w = Open();
  QTimer::singleShot(0, [&] { w->close(); });
  EXPECT_EQ(RunUntilTheProgramEnds(), 0);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(Text(StatusFilePath(t.p())), "\"Closed\"\r\n");
}

TEST_F(MainWindowTest, AnotherLabelDoesNotEndTheProgram) {
  auto w = Open();
  int opened = 0;
  w->Targets().Register(MenuTarget::ScheduledGames, [&opened](Program&, QWidget*, MenuCommand) { ++opened; });
  Click(w->BarLabel(0));
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(w->ExitRequested());
  EXPECT_FALSE(fs::exists(StatusFilePath(t.p())));
}

TEST_F(MainWindowTest, TheWindowFitsTheScreenItOpensOn) {
  auto w = Open();
  QRect room = w->screen()->availableGeometry();
  EXPECT_TRUE(room.contains(w->frameGeometry())) << room.width() << "x" << room.height() << " holds "
                                                 << w->frameGeometry().width() << "x" << w->frameGeometry().height();
  EXPECT_GE(w->width(), 320);
}

TEST_F(MainWindowTest, EscapeClosesAnOpenRecentListAndNeverEndsTheProgram) {
  std::string a = League("LeagueA");
  std::string b = League("LeagueB");
  RememberLeagues({a, b});
  auto w = Open();
  auto* escape = w->findChild<QShortcut*>(QStringLiteral("EscapeKey"));
  ASSERT_NE(escape, nullptr);
  w->RecentList()->showPopup();
  QApplication::processEvents();
  ASSERT_TRUE(w->RecentList()->view()->isVisible());
  emit escape->activated();
  QApplication::processEvents();
  EXPECT_FALSE(w->ExitRequested());
  EXPECT_FALSE(w->RecentList()->view()->isVisible());
  EXPECT_FALSE(fs::exists(StatusFilePath(t.p())));
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(a));  // nothing was chosen
  // With no list open, Escape (the key a person presses after leaving a dialog) ends
  // nothing either, whether the list or the window has the focus: the program ends
  // by Exit and the close box alone.
  w->RecentList()->setFocus();
  emit escape->activated();
  w->setFocus();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &key);
  emit escape->activated();
  QApplication::processEvents();
  EXPECT_FALSE(w->ExitRequested());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(fs::exists(StatusFilePath(t.p())));
}

TEST_F(MainWindowTest, LabelsWhoseCommandLeadsNowhereAreGreyedAndInert) {
  auto w = Open();
  // "Play" (0) opens the scheduled games, "Exhibition" (1) the single game, "Rosters"
  // (2) the Team Rosters hub, "Rules" (9) the league rules, "Tools" (10) the league
  // reset tools, "Team Reports" (7) the team reports, "Setup" (11) the game
  // preferences and "Season" (12) the active league chooser, "Compare" (6) the league
  // reports, and the standings, database and leaders labels (3..5) the main reports;
  // without those (but Setup), none of the others' windows is registered here.
  EXPECT_TRUE(w->BarLabel(0)->isEnabled());
  EXPECT_TRUE(w->BarLabel(6)->isEnabled());
  EXPECT_TRUE(w->BarLabel(9)->isEnabled());
  EXPECT_TRUE(w->BarLabel(2)->isEnabled());
  EXPECT_TRUE(w->BarLabel(11)->isEnabled());
  EXPECT_TRUE(w->BarLabel(12)->isEnabled());
  EXPECT_TRUE(w->BarLabel(10)->isEnabled());
  w->Targets().Remove(MenuTarget::ScheduledGames);
  w->Targets().Remove(MenuTarget::LeagueResetTools);
  w->Targets().Remove(MenuTarget::GameTeams);
  w->Targets().Remove(MenuTarget::ActiveSeason);
  w->Targets().Remove(MenuTarget::Rosters);
  w->Targets().Remove(MenuTarget::Rules);
  w->Targets().Remove(MenuTarget::MainReports);
  w->Targets().Remove(MenuTarget::TeamReports);
  w->Targets().Remove(MenuTarget::LeagueReports);
  w->Targets().Remove(MenuTarget::Encyclopedia);
  w->RefreshMenus();
  for (int i = 0; i < 13; ++i) {
    if (i == 11) continue;
    EXPECT_FALSE(w->BarLabel(i)->isEnabled()) << i;
    EXPECT_NE(w->BarLabel(i)->palette().color(QPalette::WindowText), QColor(Qt::white)) << i;
  }
  QLabel* play = w->BarLabel(0);
  QColor before = play->palette().color(QPalette::Window);
  Click(play);
  EXPECT_EQ(play->palette().color(QPalette::Window), before);
  EXPECT_TRUE(w->BarLabel(kExitLabel)->isEnabled());
  EXPECT_EQ(w->BarLabel(kExitLabel)->palette().color(QPalette::WindowText), QColor(Qt::white));

  // Once the standings window is there, its label is enabled and white again.
  w->Targets().Register(MenuTarget::MainReports, [](Program&, QWidget*, MenuCommand) {});
  w->RefreshMenus();
  QLabel* standings = w->BarLabel(3);
  EXPECT_TRUE(standings->isEnabled());
  EXPECT_EQ(standings->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_FALSE(w->BarLabel(1)->isEnabled());
}

TEST_F(MainWindowTest, ChoosingARecentLeagueSwitchesToItAndShowsItsPage) {
  std::string a = League("LeagueA");
  std::string b = League("LeagueB");
  // LeagueB is a league of two teams.
  t.p().folders.ActiveLeagueFolder = b;
  test::WriteFixtureLeague(t.p(), 2);
  RememberLeagues({a, b});
  auto w = Open();
  ASSERT_EQ(w->RecentList()->count(), 2);
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(a));
  EXPECT_TRUE(w->OpeningPage()->Model().StandingsLabelTeam.empty());
  emit w->RecentList()->activated(1);
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(b));
  // The page is the chosen league's at once, as Setup > "Active Season" leaves it.
  EXPECT_FALSE(w->OpeningPage()->Model().StandingsLabelTeam.empty());
  EXPECT_EQ(t.p().directory->TeamTable[1].TeamInUse, 1);
  EXPECT_EQ(w->RecentList()->itemData(0).toString().toStdString(), b);
  EXPECT_EQ(w->RecentList()->currentIndex(), 0);
  // The next start opens the league chosen last.
  LoadSetupFile(t.p());
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(b));
  // A folder with no team in use is asked about first; No leaves the league chosen.
  t.prompts().ExpectMessage("holds no team", PromptAnswer::No);
  emit w->RecentList()->activated(1);
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(b));
}

TEST_F(MainWindowTest, AMissingLeagueIsRefusedWithItsMessage) {
  std::string a = League("LeagueA");
  std::string b = League("LeagueB");
  RememberLeagues({a, b});
  auto w = Open();
  fs::remove_all(b);
  t.prompts().ExpectMessage(b + " is not available!");
  emit w->RecentList()->activated(1);
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(a));
  EXPECT_EQ(w->RecentList()->itemData(0).toString().toStdString(), a);
  EXPECT_EQ(w->RecentList()->count(), 2);
}

TEST_F(MainWindowTest, ClearingTheRecentListLeavesTheActiveLeague) {
  std::string a = League("LeagueA");
  std::string b = League("LeagueB");
  RememberLeagues({a, b});
  auto w = Open();
  t.prompts().ExpectMessage("Clear list of recent seasons?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("List Cleared!");
  w->ClearRecentAction()->trigger();
  ASSERT_EQ(w->RecentList()->count(), 1);
  EXPECT_EQ(w->RecentList()->itemData(0).toString().toStdString(), a);
}

}  // namespace
}  // namespace bb
