// The opening page's clicks in the main window as a person makes them: a standings
// row opens its team's rosters, a leader his card, a recent game its box score, an
// upcoming game its preview and from there the game screen; the News menu opens the
// league news. On a league a season was played in (the folder BB_SEASON_LEAGUE
// names, as `season_bench keep` leaves one) or, without it, on a small fixture
// league (no played game: the box score and the upcoming game are left out).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "game/control_qt/single_game_window.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/start/game_preferences_dialog.h"
#include "page/news/news_window.h"
#include "page/opening_page_widget.h"
#include "page/page_actions.h"
#include "page/page_model.h"
#include "platform/files/text_file.h"
#include "program/calendar_state.h"
#include "records/schedule_record.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "engine/session/game_state.h"
#include "reports/report_viewer_window.h"
#include "roster/player_card_window_qt.h"
#include "roster/roster_window.h"
#include "store/league/data_folders.h"
#include "support/fixture_league.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

using test::SaveShot;
using test::WhenModalShown;

TEST(PageClicksWindow, RosterCardBoxPreviewGameScreenAndNews) {
  test::TestProgram t;
  Program& p = t.p();
  const fs::path league = t.root() / "drive" / "quorvant-data" / "baseball" / "Seasons" / "Season2024";
  fs::create_directories(league);
  const bool played = std::getenv("BB_SEASON_LEAGUE") != nullptr;
  if (played) {
    fs::copy(std::getenv("BB_SEASON_LEAGUE"), league, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  } else {
    p.folders.ActiveLeagueFolder = league;
    test::WriteFixtureLeague(p, 8);
  }
  std::vector<TextField> lines{TextField::Quoted(NormaliseFolderText(league.string()))};
  WriteFieldLines(t.root() / "drive" / "quorvant-data" / "baseball" / "Baseball-Recent", lines);
  MainWindow w(p);
  w.show();
  w.Activate();
  QApplication::processEvents();
  OpeningPageWidget& page = *w.OpeningPage();
  OpeningPageModel& model = page.Model();
  ASSERT_TRUE(page.Model().PagePainted);
  SaveShot(&w, "page_clicks_main_window.png");
  // The one-time tips of this edition have been seen.
  for (const auto& tip : {setting::OutcomeBoxTipEdition, setting::StatBoxTipEdition, setting::CareerTipEdition})
    p.settings->record.Set(tip, static_cast<std::int16_t>(p.session.EditionYear));

  // The playoffs, a team's own page and the all-time leaders from the panel list.
  QComboBox& panels = *page.PanelList();
  for (auto [entry, file] : {std::pair{"Playoffs", "page_panel_playoffs.png"}, std::pair{"All-Time", "page_panel_all_time.png"}}) {
    const int index = panels.findText(entry);
    ASSERT_GE(index, 0) << entry;
    panels.setCurrentIndex(index);
    emit panels.activated(index);
    QApplication::processEvents();
    SaveShot(&w, file);
  }
  EXPECT_NE(model.Find(kPanelLabel, 1), nullptr);
  ASSERT_GT(panels.count(), 13);
  panels.setCurrentIndex(13);
  emit panels.activated(13);
  QApplication::processEvents();
  ASSERT_NE(model.Find("TeamLabel"), nullptr);
  EXPECT_TRUE(model.Find("TeamLabel")->visible);
  EXPECT_EQ(model.PanelTeamNumber, p.page->Lists.PanelTeamChoices[0]);
  SaveShot(&w, "page_panel_team_page.png");
  // The team page's title bar opens the team's rosters.
  EXPECT_EQ(ResolvePageClick(p, model, ItemId{"TeamLabel", 0}).team, model.PanelTeamNumber);

  // A standings row: its team's rosters.
  ASSERT_FALSE(model.StandingsLabelTeam.empty());
  const auto [row, team] = *model.StandingsLabelTeam.begin();
  bool rosterShown = false;
  WhenModalShown<RosterWindow>([&](RosterWindow& roster) {
    rosterShown = true;
    EXPECT_EQ(p.working->CurrentTeam, team);
    EXPECT_LE(roster.width(), 1280);
    SaveShot(&roster, "page_clicks_roster.png");
    roster.close();
  });
  // Early in a season the roster window tells of the pitch counts once.
  if (!played) t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  page.Run(ResolvePageClick(p, model, ItemId{"Slab", row}));
  EXPECT_TRUE(rosterShown);
  p.session.BusyFlag = 0;
  w.Activate();
  QApplication::processEvents();

  // A leader of the panel: his card.
  int playerLabel = 0;
  for (const auto& [label, target] : model.PanelTargets)
    if (target.kind == PanelTargetKind::Player && target.target <= p.page->FilePlayerCount && target.target > 0) {
      playerLabel = label;
      break;
    }
  ASSERT_GT(playerLabel, 0);
  bool cardShown = false;
  WhenModalShown<QDialog>([&](QDialog& card) {
    cardShown = dynamic_cast<ZTPLAYER*>(&card) != nullptr;
    SaveShot(&card, "page_clicks_card.png");
    card.close();
  });
  page.Run(ResolvePageClick(p, model, ItemId{kPanelLabel, playerLabel}));
  EXPECT_TRUE(cardShown);
  p.session.BusyFlag = 0;

  if (played) {
    // A recent game: its box score in the report viewer.
    int boxes = 0;
    p.SetReportOutput(std::make_unique<WindowReportPresenter>(nullptr, [](const QUrl&) { return true; },
                                                              [&](ZTSTATREPORT& v) {
      v.show();
      QApplication::processEvents();
      ++boxes;
      SaveShot(&v, "page_clicks_box.png");
      v.HideStatReport();
    }));
    page.ViewList()->setCurrentIndex(0);
    emit page.ViewList()->activated(0);
    ASSERT_FALSE(model.RecentGameBoxFile.empty());
    page.Run(ResolvePageClick(p, model, ItemId{"OpeningGrid", 0}, model.RecentGameBoxFile.begin()->first));
    EXPECT_EQ(boxes, 1);
    p.session.BusyFlag = 0;

    // An upcoming game: the preview, "Play Now!" and the game screen.
    page.ViewList()->setCurrentIndex(2);
    emit page.ViewList()->activated(2);
    ASSERT_FALSE(model.UpcomingGameIndex.empty());
    const auto [gridRow, game] = *model.UpcomingGameIndex.begin();
    // The person manages both sides (a game of two computer managers asks first).
    p.calendar->ScheduleTable[static_cast<std::size_t>(game)].SideManagerKinds = {' ', 'H', 'H'};
    bool previewShown = false;
    QTimer poll;
    WhenModalShown<GamePreviewDialog>([&](GamePreviewDialog& preview) {
      previewShown = true;
      SaveShot(&preview, "page_clicks_preview.png");
      // The game's preferences come up before the game screen: confirmed as they stand,
      // and any other window in front of the game is seen and left.
      poll.setInterval(50);
      QObject::connect(&poll, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || qobject_cast<GamePreviewDialog*>(modal) != nullptr) return;
        if (auto* d = qobject_cast<GamePreferencesDialog*>(modal)) {
          SaveShot(d, "page_clicks_game_preferences.png");
          d->Confirm();
          return;
        }
        SaveShot(modal, "page_clicks_before_game_" + modal->objectName().toStdString() + ".png");
        modal->close();
      });
      poll.start();
      preview.findChild<QAbstractButton*>("PlayNowCommand")->click();
    });
    page.Run(ResolvePageClick(p, model, ItemId{"OpeningGrid", 0}, gridRow));
    EXPECT_TRUE(previewShown);
    QApplication::processEvents();
    EXPECT_EQ(p.session.GameInProgress, "Y");
    EXPECT_EQ(p.game->CurrentScheduleGame, game);
    GameWindow* screen = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* g = qobject_cast<GameWindow*>(top); g != nullptr && g->isVisible()) screen = g;
    if (screen == nullptr) screen = w.findChild<GameWindow*>();
    ASSERT_NE(screen, nullptr);
    QApplication::processEvents();
    SaveShot(screen, "page_clicks_game_screen.png");
    // While the game is on, the page's clicks only beep.
    EXPECT_EQ(ResolvePageClick(p, model, ItemId{"Slab", row}).kind, PageActionKind::Beep);
    poll.stop();
    screen->hide();
    p.session.GameInProgress = "N";
    p.session.BusyFlag = 0;
  }

  // The News window from the menu.
  bool newsShown = false;
  WhenModalShown<NewsWindow>([&](NewsWindow& news) {
    newsShown = true;
    QApplication::processEvents();
    EXPECT_LE(news.width(), 1280);
    EXPECT_LE(news.height(), 800);
    if (played) {
      EXPECT_GT(news.HeadLineList()->count(), 0);
    }
    SaveShot(&news, "page_clicks_news.png");
    news.findChild<QAbstractButton*>("Command1")->click();
  });
  w.Action(MenuCommand::News)->trigger();
  EXPECT_TRUE(newsShown);
}

}  // namespace
}  // namespace bb
