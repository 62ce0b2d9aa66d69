// The joining computer's windows once the host has sent its game: the roster window
// of its side for a game not yet begun, and the game screen on GAMEREADY, both over
// the main window that joined from its Internet menu.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "engine/session/peer_port.h"
#include "game/game_window.h"
#include "league/internet/internet_client_window.h"
#include "league/internet/internet_host_window.h"
#include "league/internet/net_link.h"
#include "league/internet_peer.h"
#include "platform/bytes.h"
#include "program/directory_state.h"
#include "records/manager_record.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "roster/roster_window.h"
#include "roster/roster_window_model.h"
#include "support/net_game_setup.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kWaitMs = 20000;

void Shot(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

TEST(InternetClientGame, TheRosterWindowOfItsSideThenTheGameScreen) {
  test::TestProgram hostT, clientT;
  hostT.p().SetPeerPort(std::make_unique<InternetPeer>(hostT.p()));
  clientT.p().SetPeerPort(std::make_unique<InternetPeer>(clientT.p()));
  test::PrepareClientLeague(clientT.p());
  NetLink& hostLink = *LinkOf(hostT.p());
  NetLink& clientLink = *LinkOf(clientT.p());
  hostLink.ListenOn("127.0.0.1", 0);
  MainWindow hostMain(hostT.p()), clientMain(clientT.p());
  hostMain.show();
  clientMain.show();
  hostMain.Activate();
  clientMain.Activate();
  // What the joining computer's league holds once its main window is up: nothing of
  // the host's game may change it.
  const auto before = test::FolderBytes(clientT.league());
  hostMain.Action(MenuCommand::HostGameSession)->trigger();
  auto* hostWindow = hostMain.findChild<ZTINTERNEThost*>("ZTINTERNEThost");
  ASSERT_NE(hostWindow, nullptr);
  clientLink.CallPort(hostLink.ListeningPort());
  clientT.prompts().ExpectMessage("To change your screen name", PromptAnswer::No);
  clientMain.Action(MenuCommand::JoinGameSession)->trigger();
  auto* clientWindow = clientMain.findChild<ZTINTERNETclient*>("ZTINTERNETclient");
  ASSERT_NE(clientWindow, nullptr);
  clientWindow->ScreenNameText()->clear();
  QTest::keyClicks(clientWindow->ScreenNameText(), "Casey");
  QTest::keyClicks(clientWindow->AddressText(), "127.0.0.1");
  QTest::mouseClick(clientWindow->ConnectButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::Introduced; }, kWaitMs));
  QTest::mouseClick(hostWindow->AcceptButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clientLink.State() == LinkState::Connected; }, kWaitMs));

  // The host sends its game; the joining computer's roster window comes up (modal)
  // with the side it manages. While it is open the host's OK shows "Opponent Is
  // Ready!", and the host's GAMEREADY puts the game screen in its place.
  test::PrepareHostGame(hostT.p(), 1);
  // The roster grid's batting views list the players marked for them, as a league's
  // own players are.
  for (std::size_t side = 1; side <= 2; ++side)
    for (std::size_t i = 1; i <= 100; ++i) hostT.p().working->PlayerTable[side][i].ListWithBatters = 1;
  // The managers' roster windows last showed the day of the game.
  for (int slot : {1, 2}) {
    ManagerRecord& m = hostT.p().directory->ManagerTable[static_cast<std::size_t>(hostT.p().working->SlotTeamNumber[static_cast<std::size_t>(slot)])];
    m.DisplayDateMonth = static_cast<std::uint8_t>(hostT.p().game->ScheduleMonth);
    m.DisplayDateDay = static_cast<std::uint8_t>(hostT.p().game->ScheduleDay);
  }
  bool rosterSeen = false, readyHiddenFirst = false, readyShown = false, rosterGone = false;
  std::string rosterTitle, oppCaption;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (rosterSeen) return;
    auto* roster = clientMain.findChild<RosterWindow*>();
    if (roster == nullptr || !roster->isVisible()) return;
    rosterSeen = true;
    rosterTitle = roster->windowTitle().toStdString() + " " + roster->TeamLabel()->text().toStdString();
    readyHiddenFirst = !roster->OpponentReadyLabel()->isVisible();
    // The host leaves its roster window: its lineup, then OK.
    hostT.p().Peer().SendLineup(hostT.p());
    hostT.p().Peer().SendOk(hostT.p());
    readyShown = QTest::qWaitFor([&] { return roster->OpponentReadyLabel()->isVisible(); }, kWaitMs);
    oppCaption = roster->OppPitcherLabel()->text().toStdString();
    QTest::qWait(300);
    Shot(roster, "internet_client_roster");
    hostT.p().Peer().SendGameReady(hostT.p());
    rosterGone = QTest::qWaitFor([&] { return !roster->isVisible(); }, kWaitMs);
  });
  // The game screen's first showing brings its tips.
  clientT.prompts().ExpectMessage("Estimated Pitch Counts");
  clientT.prompts().ExpectMessage("toggle the outcome analysis box");
  poll.start(100);
  test::SendSetUp(hostT.p());
  ASSERT_TRUE(QTest::qWaitFor([&] { return rosterGone || clientLink.State() != LinkState::Connected; }, kWaitMs));
  poll.stop();
  ASSERT_EQ(clientLink.State(), LinkState::Connected) << clientLink.LastError();
  EXPECT_TRUE(rosterSeen);
  EXPECT_TRUE(readyHiddenFirst);
  EXPECT_TRUE(readyShown);
  EXPECT_EQ(clientT.p().working->TeamSlot, 1);
  EXPECT_NE(rosterTitle.find(Trim(hostT.p().directory->TeamTable[1].TeamCity)), std::string::npos) << rosterTitle;
  EXPECT_EQ(clientT.p().game->OpponentReady, "Y");
  const std::string hostsPitcher = OpposingPitcherLabelOf(hostT.p(), 2).caption;
  EXPECT_GT(hostsPitcher.size(), std::string(" Opp:").size());
  EXPECT_EQ(oppCaption, hostsPitcher);

  // GAMEREADY: the game screen.
  GameWindow* game = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    game = clientMain.findChild<GameWindow*>(QString(), Qt::FindDirectChildrenOnly);
    return game != nullptr && game->isVisible();
  }, kWaitMs));
  EXPECT_EQ(clientT.p().session.GameUnderway, "Y");
  QTest::qWait(500);
  Shot(game, "internet_client_game_screen");
  game->hide();
  EXPECT_EQ(test::ChangedFiles(before, clientT.league()), std::vector<std::string>{});
  clientMain.Action(MenuCommand::Disconnect)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_EQ(test::ChangedFiles(before, clientT.league()), std::vector<std::string>{});
  EXPECT_TRUE(clientT.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
