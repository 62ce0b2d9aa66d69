// The internet game's set-up over real sockets on 127.0.0.1, on a port the system
// picks, every wait bounded.
#include <QTest>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/peer_port.h"
#include "league/internet/net_link.h"
#include "league/internet/wait_port_qt.h"
#include "league/internet_peer.h"
#include "platform/tcp_link_qt.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/settings/settings.h"
#include "support/net_game_setup.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kWaitMs = 20000;

// Counts the calls, so the test can wait for the set-up to finish and would also notice a second
// call.
class SetUpDone : public NetUiPort {
 public:
  void AfterSetUp() override { ++afterSetUp; }
  int afterSetUp = 0;
};

struct Computer {
  explicit Computer(const char* name) {
    p().SetPeerPort(std::make_unique<InternetPeer>(p()));
    p().settings->record.Set(setting::InternetScreenName, name);
    link().SetWaitPort(&waits);
    link().SetUi(&ui);
    // Port 0 lets the system choose, so the number is known only from ListeningPort once hosting
    // has started.
    link().ListenOn("127.0.0.1", 0);
  }
  // Members are destroyed in reverse order, so ui and waits go before the program in t. The link
  // is reached through that program and must drop both pointers first.
  ~Computer() {
    link().SetUi(nullptr);
    link().SetWaitPort(nullptr);
  }
  Program& p() { return t.p(); }
  NetLink& link() { return *LinkOf(t.p()); }
  test::TestProgram t;
  TcpLink socket;
  QtWaitPort waits;
  SetUpDone ui;
};

TEST(NetGameSetupQt, TheWholeSetUpArrivesOverRealSockets) {
  Computer host("Manager"), client("Slugger");
  test::PrepareClientLeague(client.p());
  const auto before = test::FolderBytes(client.t.league());
  ASSERT_TRUE(host.link().StartHosting(host.socket));
  const int port = host.link().ListeningPort();
  ASSERT_GT(port, 0);
  client.link().CallPort(port);
  ASSERT_TRUE(client.link().PlaceCall(client.socket, "127.0.0.1"));
  // The waits run the event loop that both ends share. The host may accept only after the caller
  // has introduced itself.
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.link().State() == LinkState::Introduced; }, kWaitMs));
  host.link().AcceptCall();
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.link().State() == LinkState::Connected; }, kWaitMs));
  test::PrepareHostGame(host.p(), 2);
  test::SendSetUp(host.p());
  // A lost link ends the wait as well, so a failure shows at once with its LastError instead of
  // after 20 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.ui.afterSetUp == 1 || client.link().State() != LinkState::Connected; },
                              kWaitMs));
  ASSERT_EQ(client.link().State(), LinkState::Connected) << client.link().LastError();
  // The last message, UPDATE, follows TIRED's closing actions.
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.link().Waiting() == 0; }, kWaitMs));
  // An empty receive buffer says nothing of bytes still in the socket; this gives the event loop a
  // little longer to deliver them.
  QTest::qWait(50);
  EXPECT_EQ(test::CarriedDifferences(host.p(), client.p()), std::vector<std::string>{});
  EXPECT_EQ(test::ChangedFiles(before, client.t.league()), std::vector<std::string>{});
  client.link().Disconnect();
  // Only the client hangs up; the host has to notice it from its own socket.
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.link().State() == LinkState::NoLink; }, kWaitMs));
  EXPECT_EQ(client.p().session.InternetClientFlag, "N");
  EXPECT_EQ(test::ChangedFiles(before, client.t.league()), std::vector<std::string>{});
}

}  // namespace
}  // namespace bb
