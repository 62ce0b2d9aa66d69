// The link over real sockets on 127.0.0.1 (a port the system picks), a game's whole
// set-up over them, the two connection windows opened from the main window's
// Internet menu, and the joining computer's windows of the game the host sends.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "game/control/game_setup_confirm.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "league/internet/chat.h"
#include "league/internet/chat_window.h"
#include "league/internet/internet_client_window.h"
#include "league/internet/internet_host_window.h"
#include "league/internet/internet_ui_qt.h"
#include "league/internet/net_link.h"
#include "league/internet/wait_port_qt.h"
#include "league/internet_peer.h"
#include "platform/bytes/bytes.h"
#include "platform/link/tcp_link_qt.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "roster/roster_window.h"
#include "roster/roster_window_model.h"
#include "game/substitution_qt/quick_moves_dialog.h"
#include "support/net_game_setup.h"
#include "support/net_play_script.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kWaitMs = 10000;
// A game's whole set-up, which a busy machine takes longer over.
constexpr int kSetUpWaitMs = 20000;

class Recorder : public NetUiPort {
 public:
  void ChatLine(const std::string& t) override { chat.push_back(t); }
  void ShowOpponentReady() override { ++ready; }
  void AfterSetUp() override { ++afterSetUp; }
  std::vector<std::string> chat;
  int ready = 0;
  int afterSetUp = 0;
};

// One computer: a program with its internet peer, its own socket and event-loop wait.
struct Computer {
  explicit Computer(const char* name) {
    p().SetPeerPort(std::make_unique<InternetPeer>(p()));
    p().settings->record.Set(setting::InternetScreenName, name);
    link().SetWaitPort(&waits);
    link().SetUi(&ui);
    link().ListenOn("127.0.0.1", 0);
  }
  ~Computer() { link().SetUi(nullptr); link().SetWaitPort(nullptr); }
  Program& p() { return t.p(); }
  NetLink& link() { return *LinkOf(t.p()); }
  test::TestProgram t;
  TcpLink socket;
  QtWaitPort waits;
  Recorder ui;
};

void Introduce(Computer& host, Computer& client) {
  ASSERT_TRUE(host.link().StartHosting(host.socket));
  const int port = host.link().ListeningPort();
  ASSERT_GT(port, 0);
  ASSERT_NE(port, kNetPort) << "the system chose the port";
  client.link().CallPort(port);
  ASSERT_TRUE(client.link().PlaceCall(client.socket, "127.0.0.1"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.link().State() == LinkState::Introduced; }, kWaitMs));
}

TEST(TcpLinkQt, HandshakeSideChoiceAndMessagesBothWaysOverRealSockets) {
  Computer host("Manager"), client("  Slugger ");
  Introduce(host, client);
  EXPECT_EQ(host.link().CallerName(), "Slugger");
  host.link().AcceptCall();
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.p().session.InternetClientFlag == "Y"; }, kWaitMs));
  EXPECT_EQ(host.p().session.InternetHostFlag, "Y");
  // The host picks the sides: the caller manages the visitors.
  host.p().working->SlotTeamNumber[1] = 0;
  BeginOpponentSideChoice(host.p());
  ChooseOpponentSide(host.p(), 1);
  EXPECT_EQ(host.p().game->NetRemoteSide, 1);
  EXPECT_EQ(host.p().game->NetLocalSide, 2);
  EXPECT_EQ(host.p().game->InternetLocalSide, 2);
  host.p().Peer().SendChat(host.p(), "  Play ball!  ");
  ASSERT_TRUE(client.link().SendFrame(NetKey::Ok));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client.ui.chat.empty() && host.ui.ready == 1; }, kWaitMs));
  EXPECT_EQ(client.ui.chat, std::vector<std::string>{"Play ball!"});
  EXPECT_EQ(host.p().game->OpponentReady, "Y");
  // The answer the host waits for arrives through its event-loop wait.
  ASSERT_TRUE(client.link().SendFrame(NetKey::ClientViewedPbp));
  EXPECT_EQ(host.link().AwaitReply(NetKey::ClientViewedPbp, kWaitMs), WaitEnd::Met);
  EXPECT_GT(host.link().SendsCompleted(), 0);
  client.link().Disconnect();
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.link().State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_EQ(host.p().session.InternetHostFlag, "N");
  EXPECT_EQ(host.p().game->NetRemoteSide, 0);
  EXPECT_TRUE(host.t.prompts().Failures().empty());
  EXPECT_TRUE(client.t.prompts().Failures().empty());
}

// The whole set-up of a game, 211 messages, arrives over real sockets.
TEST(TcpLinkQt, TheWholeSetUpArrivesOverRealSockets) {
  Computer host("Manager"), client("Slugger");
  test::PrepareClientLeague(client.p());
  const auto before = test::FolderBytes(client.t.league());
  Introduce(host, client);
  host.link().AcceptCall();
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.link().State() == LinkState::Connected; }, kSetUpWaitMs));
  test::PrepareHostGame(host.p(), 2);
  test::SendSetUp(host.p());
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.ui.afterSetUp == 1 || client.link().State() != LinkState::Connected; },
                              kSetUpWaitMs));
  ASSERT_EQ(client.link().State(), LinkState::Connected) << client.link().LastError();
  // The last message, UPDATE, follows TIRED's closing actions.
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.link().Waiting() == 0; }, kSetUpWaitMs));
  QTest::qWait(50);
  EXPECT_EQ(test::CarriedDifferences(host.p(), client.p()), std::vector<std::string>{});
  EXPECT_EQ(test::ChangedFiles(before, client.t.league()), std::vector<std::string>{});
  client.link().Disconnect();
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.link().State() == LinkState::NoLink; }, kSetUpWaitMs));
  EXPECT_EQ(client.p().session.InternetClientFlag, "N");
  EXPECT_EQ(test::ChangedFiles(before, client.t.league()), std::vector<std::string>{});
}

// A stranger that sends garbage, or nothing, is disconnected and the host listens
// again; a connected peer that falls silent is given up when the wait's time is out.
TEST(TcpLinkQt, GarbageAndSilentPeersEndClosedWithinTheirTimeouts) {
  Computer host("Manager");
  host.p().settings->NetWaitSeconds = 1;
  ASSERT_TRUE(host.link().StartHosting(host.socket));
  for (bool garbage : {true, false}) {
    QTcpSocket stranger;
    QSignalSpy closed(&stranger, &QTcpSocket::disconnected);
    stranger.connectToHost("127.0.0.1", static_cast<quint16>(host.link().ListeningPort()));
    ASSERT_TRUE(stranger.waitForConnected(kWaitMs));
    if (garbage) stranger.write(QByteArray(64, '\xfe'));
    ASSERT_TRUE(closed.wait(kWaitMs)) << (garbage ? "garbage" : "silent");
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.link().State() == LinkState::Listening; }, kWaitMs));
    EXPECT_TRUE(host.t.prompts().Shown().empty()) << "a stranger troubles nobody";
  }
  Computer client("Slugger");
  Introduce(host, client);
  host.link().AcceptCall();
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.link().State() == LinkState::Connected; }, kWaitMs));
  host.t.prompts().ExpectMessage(kLinkLostText);
  EXPECT_EQ(host.link().AwaitReply(NetKey::BaseCoachChoice, 300), WaitEnd::TimedOut);
  EXPECT_EQ(host.link().State(), LinkState::NoLink);
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.link().State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_EQ(client.p().session.InternetClientFlag, "N");
  // Garbage from a connected client ends its link with the message.
  Computer host2("Manager"), client2("Slugger");
  Introduce(host2, client2);
  host2.link().AcceptCall();
  ASSERT_TRUE(QTest::qWaitFor([&] { return client2.link().State() == LinkState::Connected; }, kWaitMs));
  host2.t.prompts().ExpectMessage(kLinkLostText);
  client2.socket.Send(std::string(30, '\x01'));
  ASSERT_TRUE(QTest::qWaitFor([&] { return host2.link().State() == LinkState::NoLink; }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return client2.link().State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_TRUE(host.t.prompts().Failures().empty());
  EXPECT_TRUE(host2.t.prompts().Failures().empty());
}

// Over real sockets: a caller that floods the host with chat lines costs the host
// the last lines only (the rest counted), its link stays up; a host that accepts the
// call and then says nothing is given up after the joining computer's wait.
TEST(TcpLinkQt, AChatFloodIsBoundedAndASilentHostIsGivenUp) {
  Computer host("Manager");
  host.p().settings->ChatLinesKept = 100;
  ASSERT_TRUE(host.link().StartHosting(host.socket));
  QTcpSocket caller;
  caller.connectToHost("127.0.0.1", static_cast<quint16>(host.link().ListeningPort()));
  ASSERT_TRUE(caller.waitForConnected(kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return caller.bytesAvailable() >= 20; }, kWaitMs));
  caller.readAll();
  caller.write(QByteArray::fromStdString(BuildFrame(NetKey::HereIsMyName, ScreenNameField("Flooder"))));
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.link().State() == LinkState::Introduced; }, kWaitMs));
  host.link().AcceptCall();
  std::string flood;
  for (int i = 0; i < 20000; ++i) flood += BuildFrame(NetKey::Chat, "flood " + std::to_string(i));
  caller.write(QByteArray::fromStdString(flood));
  const ChatState& chat = host.link().Play().chat;
  ASSERT_TRUE(QTest::qWaitFor([&] { return chat.lines.size() + chat.dropped == 20000; }, kSetUpWaitMs));
  EXPECT_EQ(chat.lines.size(), 100u);
  EXPECT_EQ(chat.lines.back(), ">flood 19999");
  EXPECT_EQ(host.link().State(), LinkState::Connected);
  caller.abort();
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.link().State() == LinkState::NoLink; }, kWaitMs));

  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  Computer client("Slugger");
  client.p().settings->NetWaitSeconds = 1;
  client.link().CallPort(silent.serverPort());
  ASSERT_TRUE(client.link().PlaceCall(client.socket, "127.0.0.1"));
  ASSERT_TRUE(silent.waitForNewConnection(kWaitMs));
  QTcpSocket* answer = silent.nextPendingConnection();
  answer->write(QByteArray::fromStdString(BuildFrame(NetKey::IdRequest) + BuildFrame(NetKey::CallAccepted)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.link().State() == LinkState::Connected; }, kWaitMs));
  EXPECT_EQ(client.p().session.GameInProgress, "Y");
  client.t.prompts().ExpectMessage(kLinkLostText);
  QSignalSpy closed(answer, &QTcpSocket::disconnected);
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.link().State() == LinkState::NoLink; }, 3 * kWaitMs));
  EXPECT_EQ(client.link().LastError(), "nothing came from the other computer in time");
  EXPECT_EQ(client.p().session.GameInProgress, "N");
  EXPECT_EQ(client.p().session.InternetClientFlag, "N");
  EXPECT_TRUE(closed.count() > 0 || closed.wait(kWaitMs)) << "the host hears the close";
  EXPECT_TRUE(client.t.prompts().Failures().empty());
  EXPECT_TRUE(host.t.prompts().Failures().empty());
}

void Shot(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Two computers, each a program with its internet peer in its own main window,
// shown and activated; the host's link listens on a port of 127.0.0.1 the system
// picks. `prepareClient` readies the joining computer's league before its window.
struct MainWindows {
  explicit MainWindows(void (*prepareClient)(Program&) = nullptr)
      : hostLink(Linked(hostT, nullptr, true)),
        clientLink(Linked(clientT, prepareClient, false)),
        hostMain(hostT.p()),
        clientMain(clientT.p()) {
    hostMain.show();
    clientMain.show();
    hostMain.Activate();
    clientMain.Activate();
  }
  static NetLink& Linked(test::TestProgram& t, void (*prepare)(Program&), bool listen) {
    t.p().SetPeerPort(std::make_unique<InternetPeer>(t.p()));
    if (prepare != nullptr) prepare(t.p());
    NetLink& link = *LinkOf(t.p());
    if (listen) link.ListenOn("127.0.0.1", 0);
    return link;
  }
  test::TestProgram hostT, clientT;
  NetLink& hostLink;
  NetLink& clientLink;
  MainWindow hostMain, clientMain;
};

// The host sends its game; once the joining computer's roster window of its side
// is up, `atRoster` runs there (the host leaving its own roster: its lineup, OK and
// GAMEREADY, which put the game screen in the roster's place) and says whether the
// roster window went. True when it did with the link still up.
bool SetUpThroughTheRoster(MainWindows& w, const std::function<bool(RosterWindow&)>& atRoster) {
  bool seen = false, gone = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* roster = w.clientMain.findChild<RosterWindow*>();
    if (seen || roster == nullptr || !roster->isVisible()) return;
    seen = true;
    gone = atRoster(*roster);
  });
  // The game screen's first showing brings its tips.
  w.clientT.prompts().ExpectMessage("Estimated Pitch Counts");
  w.clientT.prompts().ExpectMessage("toggle the outcome analysis box");
  poll.start(100);
  test::SendSetUp(w.hostT.p());
  // Whether the wait ended in time is what the result below says.
  [[maybe_unused]] const bool ended =
      QTest::qWaitFor([&] { return gone || w.clientLink.State() != LinkState::Connected; }, kSetUpWaitMs);
  poll.stop();
  return gone && w.clientLink.State() == LinkState::Connected;
}

// Both windows as a user reaches them: Internet > "Host Game Session" on one main
// window, Internet > "Join Game Session" on another, a typed address and name, the
// caller shown on the host and accepted.
TEST(InternetWindows, HostAndJoinFromTheInternetMenu) {
  MainWindows windows;
  auto& [hostT, clientT, hostLink, clientLink, hostMain, clientMain] = windows;
  QAction* host = hostMain.Action(MenuCommand::HostGameSession);
  QAction* join = clientMain.Action(MenuCommand::JoinGameSession);
  ASSERT_TRUE(host->isEnabled());
  ASSERT_TRUE(join->isEnabled());
  host->trigger();
  auto* hostWindow = hostMain.findChild<ZTINTERNEThost*>("ZTINTERNEThost");
  ASSERT_NE(hostWindow, nullptr);
  EXPECT_TRUE(hostWindow->isVisible());
  EXPECT_EQ(hostWindow->windowTitle(), "Waiting For Incoming Call..");
  EXPECT_EQ(hostWindow->MessageLabel()->text(), "Waiting For Incoming Call..");
  EXPECT_FALSE(hostWindow->AcceptButton()->isEnabled());
  EXPECT_EQ(hostWindow->MessageLabel()->textFormat(), Qt::PlainText);
  Shot(hostWindow, "internet_host_waiting");

  clientLink.CallPort(hostLink.ListeningPort());
  // The settings' first load left the placeholder name: the hint comes once.
  clientT.prompts().ExpectMessage("To change your screen name (MyName) go to the setup sceen.", PromptAnswer::No);
  join->trigger();
  EXPECT_TRUE(clientT.prompts().Failures().empty());
  auto* clientWindow = clientMain.findChild<ZTINTERNETclient*>("ZTINTERNETclient");
  ASSERT_NE(clientWindow, nullptr);
  EXPECT_TRUE(clientWindow->isVisible());
  EXPECT_EQ(clientWindow->windowTitle(), "Connect To Internet Baseball Session");
  EXPECT_EQ(clientWindow->MessageLabel()->text(), "Enter IP address of host computer and select connect.");
  EXPECT_EQ(clientWindow->ScreenNameText()->text(), "MyName");
  Shot(clientWindow, "internet_client_empty");
  clientWindow->ScreenNameText()->clear();
  QTest::keyClicks(clientWindow->ScreenNameText(), "<b>Casey</b>");
  QTest::keyClicks(clientWindow->AddressText(), "127.0.0.1");
  EXPECT_EQ(Trim(clientT.p().settings->record.Get(setting::InternetScreenName)), "<b>Casey</b>");
  QTest::mouseClick(clientWindow->ConnectButton(), Qt::LeftButton);
  EXPECT_FALSE(clientWindow->ConnectButton()->isEnabled());
  EXPECT_EQ(clientWindow->MessageLabel()->text(), "Locating host computer...");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::Introduced; }, kWaitMs));
  // The name is shown as the text it is, never as markup.
  EXPECT_EQ(hostWindow->MessageLabel()->text(), " '<b>Casey</b>' would like to join a game session. ");
  EXPECT_TRUE(hostWindow->AcceptButton()->isEnabled());
  EXPECT_TRUE(hostWindow->DeclineButton()->isEnabled());
  Shot(hostWindow, "internet_host_caller");
  Shot(clientWindow, "internet_client_calling");
  QTest::mouseClick(hostWindow->AcceptButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clientT.p().session.InternetClientFlag == "Y"; }, kWaitMs));
  EXPECT_FALSE(hostWindow->isVisible());
  EXPECT_FALSE(clientWindow->isVisible());
  EXPECT_EQ(hostMain.ConnectionLabel()->text(), " * Internet Host * ");
  EXPECT_EQ(clientMain.ConnectionLabel()->text(), " * Internet Remote * ");
  EXPECT_FALSE(host->isEnabled()) << "no second session while connected";
  EXPECT_FALSE(clientMain.Action(MenuCommand::HostGameSession)->isEnabled());
  // The joined game is in progress on the client: its game menus are closed.
  clientMain.Activate();
  EXPECT_FALSE(clientMain.Menu("Play")->isEnabled());
  Shot(&hostMain, "internet_host_main_window");
  // "Disconnect" on the client: both main windows lose the link.
  clientMain.Action(MenuCommand::Disconnect)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_TRUE(hostMain.ConnectionLabel()->isHidden());
  EXPECT_TRUE(clientMain.ConnectionLabel()->isHidden());
  EXPECT_EQ(hostT.p().session.InternetHostFlag, "N");
  // Both can start a new session at once: the joining computer's menus are open
  // again (no game of the host's is in progress there), and the host's window,
  // shown from the menu, listens again instead of showing the old caller.
  ASSERT_TRUE(QTest::qWaitFor([&] { return clientLink.State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_EQ(clientT.p().session.GameInProgress, "N");
  ASSERT_NE(clientMain.Menu("Play"), nullptr);
  EXPECT_TRUE(clientMain.Menu("Play")->isEnabled());
  EXPECT_TRUE(join->isEnabled());
  ASSERT_TRUE(host->isEnabled());
  host->trigger();
  EXPECT_TRUE(hostWindow->isVisible());
  EXPECT_EQ(hostWindow->MessageLabel()->text(), "Waiting For Incoming Call..");
  EXPECT_FALSE(hostWindow->AcceptButton()->isEnabled());
  ASSERT_EQ(hostLink.State(), LinkState::Listening);
  clientLink.CallPort(hostLink.ListeningPort());
  join->trigger();
  QTest::keyClicks(clientWindow->AddressText(), "127.0.0.1");
  QTest::mouseClick(clientWindow->ConnectButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::Introduced; }, kWaitMs));
  EXPECT_EQ(hostWindow->MessageLabel()->text(), " '<b>Casey</b>' would like to join a game session. ");
  QTest::mouseClick(hostWindow->AcceptButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clientT.p().session.InternetClientFlag == "Y"; }, kWaitMs));
  clientMain.Activate();
  EXPECT_FALSE(clientMain.Menu("Play")->isEnabled());
  // This time the host ends it: the joining computer hears of it and opens its
  // menus at once, without an activation of its window.
  hostMain.Action(MenuCommand::Disconnect)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return clientLink.State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_TRUE(clientMain.Menu("Play")->isEnabled());
  EXPECT_TRUE(join->isEnabled());
  EXPECT_TRUE(hostT.prompts().Failures().empty());
  EXPECT_TRUE(clientT.prompts().Failures().empty());
}

// The joining computer's windows once the host has sent its game: the roster window
// of its side for a game not yet begun, and the game screen on GAMEREADY, both over
// the main window that joined from its Internet menu.
TEST(InternetClientGame, TheRosterWindowOfItsSideThenTheGameScreen) {
  MainWindows windows(test::PrepareClientLeague);
  auto& [hostT, clientT, hostLink, clientLink, hostMain, clientMain] = windows;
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::Introduced; }, kSetUpWaitMs));
  QTest::mouseClick(hostWindow->AcceptButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clientLink.State() == LinkState::Connected; }, kSetUpWaitMs));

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
  bool readyHiddenFirst = false, readyShown = false;
  std::string rosterTitle, oppCaption;
  const bool rosterGone = SetUpThroughTheRoster(windows, [&](RosterWindow& roster) {
    rosterTitle = roster.windowTitle().toStdString() + " " + roster.TeamLabel()->text().toStdString();
    readyHiddenFirst = !roster.OpponentReadyLabel()->isVisible();
    // The host leaves its roster window: its lineup, then OK.
    hostT.p().Peer().SendLineup(hostT.p());
    hostT.p().Peer().SendOk(hostT.p());
    readyShown = QTest::qWaitFor([&] { return roster.OpponentReadyLabel()->isVisible(); }, kSetUpWaitMs);
    oppCaption = roster.OppPitcherLabel()->text().toStdString();
    QTest::qWait(300);
    Shot(&roster, "internet_client_roster");
    hostT.p().Peer().SendGameReady(hostT.p());
    return QTest::qWaitFor([&] { return !roster.isVisible(); }, kSetUpWaitMs);
  });
  ASSERT_EQ(clientLink.State(), LinkState::Connected) << clientLink.LastError();
  // A roster window still to come would be modal with nobody left to close it: the
  // test ends here rather than wait on it without end.
  ASSERT_TRUE(rosterGone);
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
  }, kSetUpWaitMs));
  EXPECT_EQ(clientT.p().session.GameUnderway, "Y");
  QTest::qWait(500);
  Shot(game, "internet_client_game_screen");
  game->hide();
  EXPECT_EQ(test::ChangedFiles(before, clientT.league()), std::vector<std::string>{});
  clientMain.Action(MenuCommand::Disconnect)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::NoLink; }, kSetUpWaitMs));
  EXPECT_EQ(test::ChangedFiles(before, clientT.league()), std::vector<std::string>{});
  EXPECT_TRUE(clientT.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// The chat as both users reach it: the host's Internet > "Chat", a typed line sent,
// the joining computer's window opened by the line that arrived, and its answer back.
TEST(InternetWindows, ChatBetweenTheTwoManagers) {
  MainWindows windows(test::PrepareClientLeague);
  auto& [hostT, clientT, hostLink, clientLink, hostMain, clientMain] = windows;
  hostMain.Action(MenuCommand::HostGameSession)->trigger();
  auto* hostWindow = hostMain.findChild<ZTINTERNEThost*>("ZTINTERNEThost");
  ASSERT_NE(hostWindow, nullptr);
  clientLink.CallPort(hostLink.ListeningPort());
  clientT.p().settings->record.Set(setting::InternetScreenName, "Casey");
  clientMain.Action(MenuCommand::JoinGameSession)->trigger();
  auto* clientWindow = clientMain.findChild<ZTINTERNETclient*>("ZTINTERNETclient");
  ASSERT_NE(clientWindow, nullptr);
  QTest::keyClicks(clientWindow->AddressText(), "127.0.0.1");
  QTest::mouseClick(clientWindow->ConnectButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::Introduced; }, kWaitMs));
  QTest::mouseClick(hostWindow->AcceptButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clientT.p().session.InternetClientFlag == "Y"; }, kWaitMs));
  // The host's game between two teams of its league; the client holds its own.
  test::PrepareHostGame(hostT.p(), 1);
  hostT.p().directory->TeamTable[static_cast<std::size_t>(hostT.p().working->SlotTeamNumber[1])].TeamManagerName = "Casey Stengel";
  hostT.p().directory->TeamTable[static_cast<std::size_t>(hostT.p().working->SlotTeamNumber[2])].TeamManagerName = "Sparky Anderson";
  clientT.p().game->NetLocalSide = 2;
  clientT.p().game->NetRemoteSide = clientT.p().game->InternetLocalSide = 1;
  QAction* chat = hostMain.Action(MenuCommand::Chat);
  ASSERT_NE(chat, nullptr);
  chat->trigger();
  auto* hostChat = hostMain.findChild<ZTInternetChat*>("ZTInternetChat");
  ASSERT_NE(hostChat, nullptr);
  ASSERT_TRUE(hostChat->isVisible());
  EXPECT_EQ(hostChat->windowTitle(), "Varnix! PC Baseball Chat");
  // The dash has a Windows-1252 form and goes as it is.
  hostChat->ChatText()->insertPlainText(QString::fromUtf8("  Play ball! Good luck \xE2\x80\x94 both teams  "));
  QTest::mouseClick(hostChat->findChild<QPushButton*>("SENDCommand"), Qt::LeftButton);
  EXPECT_TRUE(hostChat->ChatText()->toPlainText().isEmpty());
  ASSERT_EQ(hostChat->ChatList()->count(), 1);
  EXPECT_EQ(hostChat->ChatList()->item(0)->text(), "Sparky>Play ball! Good luck \xE2\x80\x94 both teams");
  ASSERT_TRUE(QTest::qWaitFor([&] { return clientMain.findChild<ZTInternetChat*>("ZTInternetChat") != nullptr; }, kWaitMs));
  auto* clientChat = clientMain.findChild<ZTInternetChat*>("ZTInternetChat");
  ASSERT_TRUE(QTest::qWaitFor([&] { return clientChat->isVisible() && clientChat->ChatList()->count() == 1; }, kWaitMs));
  QTest::keyClicks(clientChat->ChatText(), "Thanks, you too");
  QTest::mouseClick(clientChat->findChild<QPushButton*>("SENDCommand"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostChat->ChatList()->count() == 2; }, kWaitMs));
  // The host tags the client's line with the client manager's first name.
  EXPECT_EQ(hostChat->ChatList()->item(1)->text(), "Casey>Thanks, you too");
  Shot(hostChat, "internet_chat_host");
  Shot(clientChat, "internet_chat_client");
  // A flood from the client: the host's list keeps its last lines, with the count of
  // the others (digit groups) in a row of its own at the top that cannot be chosen,
  // and the newest line chosen below it, even when the chat keeps fewer lines than
  // the list needs before it chooses one.
  hostT.p().settings->ChatLinesKept = 3;
  for (int i = 0; i < 1500; ++i) clientT.p().Peer().SendChat(clientT.p(), "line " + std::to_string(i));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return hostChat->ChatList()->count() == 4 && hostChat->ChatList()->item(3)->text() == "Casey>line 1499"; },
      kSetUpWaitMs));
  EXPECT_EQ(hostLink.Play().chat.dropped, 1499u);
  EXPECT_EQ(hostChat->ChatList()->item(0)->text(), "(1,499 earlier lines not kept)");
  EXPECT_EQ(hostChat->ChatList()->item(0)->flags(), Qt::NoItemFlags);
  EXPECT_EQ(hostChat->ChatList()->item(1)->text(), "Casey>line 1497");
  EXPECT_EQ(hostChat->ChatList()->currentRow(), 3);
  Shot(hostChat, "internet_chat_host_flood");
  // Neither manager has a photo: side 1's drawn batter faces right, side 2's is the
  // same figure mirrored.
  const QImage visitors = hostChat->findChild<QLabel*>("ManagerImage(1)")->pixmap().toImage();
  const QImage home = hostChat->findChild<QLabel*>("ManagerImage(2)")->pixmap().toImage();
  ASSERT_FALSE(visitors.isNull());
  ASSERT_EQ(visitors.size(), home.size());
  EXPECT_NE(visitors, home);
  // Pixel by pixel the home figure is the visitors' read from the other side, and
  // differs from it read from the same side (the bat).
  int mirroredOff = 0, sameOff = 0;
  for (int y = 0; y < home.height(); ++y)
    for (int x = 0; x < home.width(); ++x) {
      const int gray = qGray(home.pixel(x, y));
      mirroredOff += std::abs(gray - qGray(visitors.pixel(home.width() - 1 - x, y))) > 48 ? 1 : 0;
      sameOff += std::abs(gray - qGray(visitors.pixel(x, y))) > 48 ? 1 : 0;
    }
  EXPECT_LT(mirroredOff * 10, sameOff) << "mirrored " << mirroredOff << " same side " << sameOff;
  QTest::mouseClick(hostChat->findChild<QPushButton*>("HIDECommand"), Qt::LeftButton);
  EXPECT_FALSE(hostChat->isVisible());
  clientMain.Action(MenuCommand::Disconnect)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_TRUE(hostT.prompts().Failures().empty());
  EXPECT_TRUE(clientT.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// The host's main window offers the session, the joining one calls it from its
// Internet menu and the host accepts.
void ConnectFromTheMenus(MainWindows& w) {
  w.hostMain.Action(MenuCommand::HostGameSession)->trigger();
  auto* hostWindow = w.hostMain.findChild<ZTINTERNEThost*>("ZTINTERNEThost");
  ASSERT_NE(hostWindow, nullptr);
  w.clientLink.CallPort(w.hostLink.ListeningPort());
  w.clientT.p().settings->record.Set(setting::InternetScreenName, "Casey");
  w.clientMain.Action(MenuCommand::JoinGameSession)->trigger();
  auto* clientWindow = w.clientMain.findChild<ZTINTERNETclient*>("ZTINTERNETclient");
  ASSERT_NE(clientWindow, nullptr);
  QTest::keyClicks(clientWindow->AddressText(), "127.0.0.1");
  QTest::mouseClick(clientWindow->ConnectButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.hostLink.State() == LinkState::Introduced; }, kSetUpWaitMs));
  QTest::mouseClick(hostWindow->AcceptButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.clientLink.State() == LinkState::Connected; }, kSetUpWaitMs));
}

// Both game screens through a few plays: the joining computer calls for its side
// from its own screen, the host's screen plays the call, the client's screen plays
// every play the host sends before it acknowledges it, and the two screens end each
// play on the same count, outs and score. Then the chat from the client's "Chat".
TEST(InternetGameScreens, BothScreensPlayTheSamePlaysAndChat) {
  MainWindows windows(test::PrepareClientLeague);
  auto& [hostT, clientT, hostLink, clientLink, hostMain, clientMain] = windows;
  const auto before = test::FolderBytes(clientT.league());
  ConnectFromTheMenus(windows);
  if (HasFatalFailure()) return;
  // The host's game; the joining computer's roster window of its side comes up,
  // and the host's lineup, OK and GAMEREADY put the game screen in its place.
  constexpr int kClientSide = 1;
  test::PrepareHostPlay(hostT.p(), kClientSide, 9144);
  ASSERT_TRUE(SetUpThroughTheRoster(windows, [&](RosterWindow& roster) {
    hostT.p().Peer().SendLineup(hostT.p());
    hostT.p().Peer().SendOk(hostT.p());
    hostT.p().Peer().SendGameReady(hostT.p());
    return QTest::qWaitFor([&] { return !roster.isVisible(); }, kSetUpWaitMs);
  })) << clientLink.LastError();
  // The host confirmed its set-up and both lineups are in: the game is under way.
  hostT.p().session.GameSetupConfirmed = "Y";
  hostT.p().session.GameUnderway = "Y";
  GameWindow* clientGame = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    clientGame = clientMain.findChild<GameWindow*>(QString(), Qt::FindDirectChildrenOnly);
    return clientGame != nullptr && clientGame->isVisible();
  }, kSetUpWaitMs)) << clientLink.LastError();
  // The host's own game screen, as its main window opens it.
  hostT.prompts().ExpectMessage("toggle the outcome analysis box");
  hostT.prompts().ExpectMessage("right-click the playing field");
  GameWindow* hostGame = OpenGameWindow(hostT.p(), &hostMain);
  ASSERT_NE(hostGame, nullptr);
  QTest::qWait(300);
  // A runner's question of either side comes up in that manager's own base-coach
  // window (the host's of the client's side on the client): each is answered "Y".
  int hostQuestions = 0, clientQuestions = 0;
  QTimer coach;
  QObject::connect(&coach, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<ZTbasecoach*>(top);
      if (window == nullptr || !window->isVisible() || window->Clock().done) continue;
      const bool client = window->parentWidget() != nullptr && window->parentWidget()->window() == clientGame;
      ++(client ? clientQuestions : hostQuestions);
      if (client && clientQuestions == 1) Shot(window, "internet_game_base_coach_client");
      window->KeyTyped('Y');
    }
  });
  coach.start(100);
  // Each screen's tip after its first plays.
  hostT.prompts().ExpectMessage("LEFT clicking on the playing field");
  clientT.prompts().ExpectMessage("LEFT clicking on the playing field");

  Program& h = hostT.p();
  Program& c = clientT.p();
  int clientCalls = 0, hostCalls = 0, plays = 0;
  // What a play shows a person takes time the test does not check, and the host
  // waits for the client's screen to have shown each line of a play before it goes
  // on, so each screen's showing adds to every play's wait: on a loaded machine eight
  // plays ran past the waits below. A play's script waits between its lines, blinks
  // and markers for the person to read them: both screens play every step without
  // those waits, a turn of the event loop apart. The field animation paints each of a
  // play's frames on both screens (the client plays the frames of the host's
  // script): it is off in the host's game preferences, as a manager may set it. The
  // plays, their lines on both screens, the count, outs and score are what is
  // compared.
  hostGame->scriptWaitsSkipped = true;
  clientGame->scriptWaitsSkipped = true;
  hostGame->scriptWait = [](int) {};
  clientGame->scriptWait = [](int) {};
  h.settings->record.Set(setting::VideoChalkboardOn, std::uint8_t{0});
  const auto settled = [&] { return !hostGame->PlayPending() && !hostGame->ScriptPlaying() && !clientGame->ScriptPlaying(); };
  // Every pitch counts on its pitcher.
  const auto pitches = [&] {
    int n = 0;
    for (std::size_t side = 1; side <= 2; ++side)
      for (const auto count : h.game->GamePitchCount[side]) n += count;
    return n;
  };
  // Each pitch takes the offence's call and then the defence's; the host plays it
  // once both are in.
  for (int step = 0; step < 60 && plays < 8 && clientLink.State() == LinkState::Connected; ++step) {
    ASSERT_TRUE(QTest::qWaitFor(settled, kSetUpWaitMs));
    const int pitchesBefore = pitches();
    const int sideBefore = h.game->CallingTeamSide;
    if (sideBefore == kClientSide) {
      // The client's turn: its play box offers the calls once the host said so.
      ASSERT_TRUE(QTest::qWaitFor([&] {
        return hostLink.Play().awaitingCall && c.game->CallingTeamSide == kClientSide && !clientGame->Model().playCall.PlayList.empty();
      }, kSetUpWaitMs));
      clientGame->CallNumber(1);
      ASSERT_TRUE(c.session.OpponentHasCall) << "step " << step << " plays " << plays << " pending "
                                             << clientGame->PlayPending() << " list " << clientGame->Model().playCall.PlayList[0]
                                             << " calls " << clientGame->Model().playCall.PlayList.size() << " in progress "
                                             << c.session.GameInProgress << " side " << c.game->CallingTeamSide;
      ++clientCalls;
    } else {
      ASSERT_FALSE(hostGame->Model().playCall.PlayList.empty());
      hostGame->CallNumber(1);
      ++hostCalls;
    }
    // The call moved the game on: the box went to the other side, or the pitch ran
    // on the host and was shown on both screens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pitches() != pitchesBefore || h.game->CallingTeamSide != sideBefore) && settled(); },
                                kSetUpWaitMs))
        << "side " << sideBefore << " link " << hostLink.LastError() << " outcome " << hostLink.Play().lastCallOutcome;
    if (pitches() == pitchesBefore) continue;
    ++plays;
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.game->Balls == h.game->Balls && c.game->Strikes == h.game->Strikes &&
                                             c.game->Outs == h.game->Outs; }, kSetUpWaitMs))
        << "play " << plays;
  }
  coach.stop();
  EXPECT_EQ(clientLink.State(), LinkState::Connected) << clientLink.LastError();
  EXPECT_GE(plays, 8);
  EXPECT_GT(clientCalls, 0);
  EXPECT_GT(hostCalls, 0);
  EXPECT_EQ(c.game->RunsBySide[1], h.game->RunsBySide[1]);
  EXPECT_EQ(c.game->RunsBySide[2], h.game->RunsBySide[2]);
  EXPECT_EQ(c.game->Inning, h.game->Inning);
  // The client's screen lists the host's lines.
  EXPECT_FALSE(clientGame->Model().playByPlayList.empty());
  EXPECT_EQ(clientGame->Model().playByPlayList, hostGame->Model().playByPlayList);
  QTest::qWait(300);
  Shot(hostGame, "internet_game_screen_host");
  Shot(clientGame, "internet_game_screen_client");

  // The client's game screen "Chat": the chat window, a line to the host.
  QAction* chatItem = clientGame->findChild<QAction*>("CHATMENU");
  ASSERT_NE(chatItem, nullptr);
  ASSERT_TRUE(chatItem->isEnabled());
  chatItem->trigger();
  auto* clientChat = clientMain.findChild<ZTInternetChat*>("ZTInternetChat");
  ASSERT_NE(clientChat, nullptr);
  ASSERT_TRUE(clientChat->isVisible());
  QTest::keyClicks(clientChat->ChatText(), "Nice pitch");
  // While the person types the game screen leaves the focus where it is.
  EXPECT_FALSE(PlayListTakesFocus(c));
  QTest::mouseClick(clientChat->findChild<QPushButton*>("SENDCommand"), Qt::LeftButton);
  EXPECT_TRUE(PlayListTakesFocus(c));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    auto* hostChat = hostMain.findChild<ZTInternetChat*>("ZTInternetChat");
    return hostChat != nullptr && hostChat->isVisible() && hostChat->ChatList()->count() == 1;
  }, kWaitMs));
  QTest::qWait(200);
  Shot(clientChat, "internet_game_chat_client");
  Shot(hostMain.findChild<ZTInternetChat*>("ZTInternetChat"), "internet_game_chat_host");
  clientGame->hide();
  hostGame->hide();
  EXPECT_EQ(test::ChangedFiles(before, clientT.league()), std::vector<std::string>{});
  clientMain.Action(MenuCommand::Disconnect)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::NoLink; }, kSetUpWaitMs));
  EXPECT_TRUE(hostT.prompts().Failures().empty());
  EXPECT_TRUE(clientT.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
