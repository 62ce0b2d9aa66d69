// A new user's first hour, from the main window on an empty data root: the first
// start's offer of the shipped seasons, one installed and opened in one step, its
// opening page; then a game the computer plays from the scheduled games, its box score
// in the viewer, the standings and the leader boards. Skipped when the build made no
// season packages (the public data sets are not beside the checkout).
//
// With BB_SCREENSHOT_DIR set, the windows on the way are saved there; under an X
// server of 1280x800 they show what a person sees:
//   Xvfb :81 -screen 0 1280x800x24 &
//   DISPLAY=:81 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/shots build-test/tests/app_gui_tests --gtest_filter='FirstHour.*'
#include <cctype>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/first_start.h"
#include "app/first_start_widget.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_fit_qt.h"
#include "app/main_menu.h"
#include "page/opening_page_widget.h"
#include "page/page_model.h"
#include "reports/box_score_view_widget.h"
#include "reports/leaders/leader_board_window.h"
#include "reports/report_viewer_window.h"
#include "game/text/report_output.h"
#include "season/scheduled/scheduled_games_window.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "program/directory_state.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "support/empty_data_root.h"
#include "support/test_paths.h"
#include "support/test_program.h"
#include "support/yes_prompter.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

using test::YesPrompter;

void Shot(QWidget& window, const std::string& name) {
  const char* dir = std::getenv("BB_SCREENSHOT_DIR");
  if (dir == nullptr) return;
  const QSize screen = window.screen() != nullptr ? window.screen()->size() : QSize();
  const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
  window.grab().save(QString::fromStdString((fs::path(dir) / (size + "_" + name + ".png")).string()));
}

// The person at the windows the walk opens, each acted on once while it is in front:
// the scheduled games (the first game of the day played by the computer, its box
// score asked for, the window left), the leader boards (seen and left) and any other
// box (its default answer).
struct Person {
  QPointer<QWidget> last;
  int playedGame = 0;        // the schedule entry the tile played
  char playedStatus = 0;     // its status once the run stopped
  bool boxAsked = false;
  int battingLeaders = -1, pitchingLeaders = -1;
  std::vector<std::string> others;
  Program* p = nullptr;
  void Act() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == last) return;
    last = modal;
    if (auto* s = qobject_cast<ScheduledGamesWindow*>(modal)) {
      Shot(*s, "scheduled_games");
      for (int k = 0; k < s->TileCount() && playedGame == 0; ++k) {
        if (s->Tile(k) == nullptr || !s->Tile(k)->isVisibleTo(s)) continue;
        const int before = p->calendar->GameResultCount;
        s->TileAuto(k);
        for (int i = 0; i < 400000 && s->Running(); ++i) QApplication::processEvents();
        if (p->calendar->GameResultCount == before) continue;
        for (int g = 1; g <= p->calendar->ScheduledGameCount; ++g)
          if (p->calendar->ScheduleTable[static_cast<std::size_t>(g)].ScheduledGameStatus == 'P') {
            playedGame = g;
            playedStatus = 'P';
          }
        Shot(*s, "scheduled_games_played");
        boxAsked = true;
        s->TileBox(k);
      }
      s->ExitClicked();
    } else if (auto* l = qobject_cast<ZTleaderboard*>(modal)) {
      Shot(*l, "leader_boards");
      battingLeaders = static_cast<int>(l->BattingBoards().main.lines.size());
      // The pitching boards are computed when their tab is shown.
      l->Tabs()->setCurrentIndex(2);
      QApplication::processEvents();
      Shot(*l, "leader_boards_pitching");
      pitchingLeaders = static_cast<int>(l->PitchingBoards().main.lines.size());
      l->reject();
    } else if (auto* d = qobject_cast<QDialog*>(modal)) {
      others.push_back(d->objectName().toStdString() + " " + d->windowTitle().toStdString());
      Shot(*d, "other_" + std::to_string(others.size()));
      d->reject();
    }
  }
};

// A fixed-length name field without its padding.
std::string Trimmed(const std::string& field) { return field.substr(0, field.find_last_not_of(' ') + 1); }

TEST(FirstHour, AnEmptyDataRootIsOfferedTheShippedSeasonsAndTheChosenOneOpens) {
  if (!FileExists(test::ProgramFolder() / "ZT1884UnionAssociation.zip"))
    GTEST_SKIP() << "the season packages were not built (the public data sets are not beside the checkout)";
  test::TempDir dir;
  Program p;
  p.rng.Seed(1884);
  YesPrompter& prompts = test::StartOnEmptyDataRoot<YesPrompter>(p, dir.path());
  InstallWindowFitter(*qApp);

  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // The first window: the league is empty and says so, with the shipped seasons.
  FirstStartWidget* offer = main.FirstStartOffer();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->isVisible());
  EXPECT_NE(offer->Text()->text().toStdString().find("no teams"), std::string::npos);
  ASSERT_EQ(offer->SeasonList()->count(), 14);
  EXPECT_EQ(offer->SeasonList()->item(0)->text(), "1882 American Association");
  // Inside the window, below the command bar.
  EXPECT_TRUE(main.centralWidget()->rect().contains(offer->geometry())) << offer->geometry().width();
  // Nothing of the page peeks out beside it: a note or panel it reaches lies wholly under it.
  // Laid out as on a 1280x800 screen (the offscreen one is smaller), once the fit of
  // the first show is done.
  {
    QTest::qWait(400);
    main.resize(1230, 760);
    main.Activate();
    QApplication::processEvents();
    OpeningPageWidget* page = main.OpeningPage();
    for (const DisplayItem* item : page->Model().PaintOrder()) {
      if (!page->Model().Shown(*item) || item->caption.empty() || item->kind != ItemKind::Text) continue;
      const QRect at = page->PixelRectOf(item->id.name).translated(page->pos());
      if (at.intersects(offer->geometry())) {
        EXPECT_TRUE(offer->geometry().contains(at)) << item->id.name << " \"" << item->caption << "\" half under the offer";
      }
    }
  }
  // Nothing was made in the Seasons folder before the person chose.
  if (FolderExists(SeasonsFolder(p))) {
    for (const auto& e : fs::directory_iterator(SeasonsFolder(p))) EXPECT_FALSE(e.is_directory()) << e.path();
  }
  Shot(main, "first_start_offer");

  // One choice and one press: the season is installed, opened and on the page.
  QListWidget* list = offer->SeasonList();
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == "1884 Union Association") list->setCurrentRow(i);
  ASSERT_EQ(list->currentItem()->text(), "1884 Union Association");
  offer->InstallButton()->click();
  QApplication::processEvents();
  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown.back(), "Season Installed!\r\rZT1884UnionAssociation: Season Installed!\r\rZT1884UnionAssociation");
  EXPECT_FALSE(offer->isVisible());
  EXPECT_FALSE(ActiveLeagueHasNoTeams(p));
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()),
            NormaliseFolderText((SeasonsFolder(p) / "ZT1884UnionAssociation").string()));
  EXPECT_TRUE(main.OpeningPage()->Model().PagePainted);
  // The page was prepared for the new league: its standings name its teams, and it is
  // headed by the season's name rather than its folder's.
  EXPECT_FALSE(main.OpeningPage()->Model().StandingsLabelTeam.empty());
  const DisplayItem* heading = main.OpeningPage()->Model().Find("CurrentLabel");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->caption, " 1884 Union Association ");
  EXPECT_GT(p.calendar->ScheduledGameCount, 400);
  // The install made the chosen season's folder and no other.
  std::vector<std::string> folders;
  for (const auto& e : fs::directory_iterator(SeasonsFolder(p)))
    if (e.is_directory()) folders.push_back(e.path().filename().string());
  EXPECT_EQ(folders, std::vector<std::string>{"ZT1884UnionAssociation"});
  Shot(main, "opening_page_installed");

  // Reports go to the viewer over the main window; the person reads each and closes it.
  std::vector<std::string> viewed;
  int boxLines = 0;
  std::string boxHeadline;
  std::vector<int> reportLines;
  // Reports other than box scores go, as the program ships, to the desktop's text
  // editor. This desktop has none (a new machine often has no program registered for
  // text files): each such report is read in the program's own viewer instead.
  std::vector<std::string> handedToTheDesktop;
  auto opener = [&handedToTheDesktop](const QUrl& url) {
    handedToTheDesktop.push_back(url.toLocalFile().toStdString());
    return false;
  };
  std::vector<std::vector<std::string>> documents;
  p.SetReportOutput(std::make_unique<WindowReportPresenter>(&main, opener, [&](ZTSTATREPORT& viewer) {
    viewer.show();
    QApplication::processEvents();
    documents.push_back(ReadReportForViewer(ReportFilePath(p)));
    viewed.push_back(viewer.windowTitle().toStdString());
    reportLines.push_back(viewer.LineCount());
    if (viewer.BoxView() != nullptr && viewer.BoxView()->isVisible()) {
      boxLines = viewer.LineCount();
      boxHeadline = viewer.BoxView()->HeaderBand().headline;
      Shot(viewer, "box_score");
    } else {
      Shot(viewer, "report_" + std::to_string(viewed.size()));
    }
    viewer.close();
  }));
  Person person;
  person.p = &p;
  QTimer acting;
  QObject::connect(&acting, &QTimer::timeout, [&person] { person.Act(); });
  acting.start(20);

  // Play > Scheduled League Game: the day's first game played by the computer, then its box.
  const int resultsBefore = p.calendar->GameResultCount;
  ASSERT_TRUE(main.Action(MenuCommand::ScheduledGame)->isEnabled());
  main.Action(MenuCommand::ScheduledGame)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(person.playedStatus, 'P');
  EXPECT_EQ(p.calendar->GameResultCount, resultsBefore + 1);
  EXPECT_TRUE(person.boxAsked);
  ASSERT_FALSE(viewed.empty());
  EXPECT_GT(boxLines, 20);
  // The box is the played game's: its headline names both clubs.
  ASSERT_GT(person.playedGame, 0);
  const ScheduleGameRecord& played = p.calendar->ScheduleTable[static_cast<std::size_t>(person.playedGame)];
  for (int side : {1, 2}) {
    const std::string city = Trimmed(p.directory->TeamTable[played.GameTeamNumbers[static_cast<std::size_t>(side)]].TeamCity);
    EXPECT_FALSE(city.empty());
    EXPECT_NE(boxHeadline.find(city), std::string::npos) << boxHeadline << " / " << city;
  }

  // Reports > Standings > Standings - Replay: the text report, its heading and a line
  // naming every team of the league.
  ASSERT_TRUE(main.Action(MenuCommand::StandingsReplay)->isEnabled());
  const std::size_t viewedBefore = documents.size();
  const std::size_t toldBefore = prompts.shown.size();
  main.Action(MenuCommand::StandingsReplay)->trigger();
  QApplication::processEvents();
  // The desktop was asked first; the viewer showed the report, and the person was told
  // once where the report style is chosen.
  ASSERT_EQ(handedToTheDesktop.size(), 1u);
  EXPECT_EQ(fs::path(handedToTheDesktop[0]).filename(), "VPC.txt");
  ASSERT_EQ(documents.size(), viewedBefore + 1);
  ASSERT_EQ(prompts.shown.size(), toldBefore + 1);
  EXPECT_NE(prompts.shown.back().find("Report Style"), std::string::npos) << prompts.shown.back();
  const std::vector<std::string>& standings = documents.back();
  EXPECT_GE(standings.size(), 13u);
  int inUse = 0, named = 0;
  for (int team = 1; team <= 80; ++team) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    if (t.TeamInUse != 1) continue;
    ++inUse;
    const std::string city = Trimmed(t.TeamCity), nickname = Trimmed(t.TeamNickname);
    ASSERT_FALSE(city.empty()) << team;
    // A favourite team is named by its nickname, in capitals when the settings say so.
    auto upper = [](std::string text) {
      for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return text;
    };
    auto names = [&](const std::string& line) {
      return line.find(city) != std::string::npos ||
             (!nickname.empty() && upper(line).find(upper(nickname)) != std::string::npos);
    };
    if (std::any_of(standings.begin(), standings.end(), names)) ++named;
  }
  EXPECT_GE(inUse, 12);
  EXPECT_EQ(named, inUse);
  // A second report the desktop cannot show goes to the viewer without a second notice.
  const std::size_t toldOnce = prompts.shown.size();
  main.Action(MenuCommand::StandingsReal)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(handedToTheDesktop.size(), 2u);
  EXPECT_EQ(documents.size(), viewedBefore + 2);
  EXPECT_EQ(prompts.shown.size(), toldOnce);

  // Reports > Players > Leader Boards: the qualified boards of the one game played.
  ASSERT_TRUE(main.Action(MenuCommand::PlayerReport7)->isEnabled());
  main.Action(MenuCommand::PlayerReport7)->trigger();
  QApplication::processEvents();
  // A heading and at least one qualified place on each main board.
  EXPECT_GT(person.battingLeaders, 1);
  EXPECT_GT(person.pitchingLeaders, 1);
  for (const auto& o : person.others) std::cout << "also answered: " << o << "\n";
}

}  // namespace
}  // namespace bb
