// The link over real sockets on 127.0.0.1 (a port the system picks), and the two
// connection windows opened from the main window's Internet menu.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "game/control/game_setup_confirm.h"
#include "league/internet/internet_client_window.h"
#include "league/internet/internet_host_window.h"
#include "league/internet/internet_ui_qt.h"
#include "league/internet/net_link.h"
#include "league/internet/wait_port_qt.h"
#include "league/internet_peer.h"
#include "platform/bytes.h"
#include "platform/tcp_link_qt.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kWaitMs = 10000;

class Recorder : public NetUiPort {
 public:
  void ChatLine(const std::string& t) override { chat.push_back(t); }
  void ShowOpponentReady() override { ++ready; }
  std::vector<std::string> chat;
  int ready = 0;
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

void Shot(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Both windows as a user reaches them: Internet > "Host Game Session" on one main
// window, Internet > "Join Game Session" on another, a typed address and name, the
// caller shown on the host and accepted.
TEST(InternetWindows, HostAndJoinFromTheInternetMenu) {
  test::TestProgram hostT, clientT;
  hostT.p().SetPeerPort(std::make_unique<InternetPeer>(hostT.p()));
  clientT.p().SetPeerPort(std::make_unique<InternetPeer>(clientT.p()));
  NetLink& hostLink = *LinkOf(hostT.p());
  NetLink& clientLink = *LinkOf(clientT.p());
  hostLink.ListenOn("127.0.0.1", 0);
  MainWindow hostMain(hostT.p()), clientMain(clientT.p());
  hostMain.show();
  clientMain.show();
  hostMain.Activate();
  clientMain.Activate();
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
  Shot(&hostMain, "internet_host_main_window");
  // "Disconnect" on the client: both main windows lose the link.
  clientMain.Action(MenuCommand::Disconnect)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostLink.State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_TRUE(hostMain.ConnectionLabel()->isHidden());
  EXPECT_TRUE(clientMain.ConnectionLabel()->isHidden());
  EXPECT_EQ(hostT.p().session.InternetHostFlag, "N");
  EXPECT_TRUE(hostT.prompts().Failures().empty());
  EXPECT_TRUE(clientT.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
