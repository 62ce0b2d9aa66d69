// What a connected peer can make this computer hold or wait for: a chat flood keeps
// the last lines only and counts the rest; a peer that falls silent while this side
// awaits it is given up after the wait's time at every stage of the set-up and of
// play, with the message, the joining computer's league in memory and on disk as it
// was; this side's own person's turn is never taken for the peer's silence; and
// whichever way a session ends, both computers can start a new one at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "league/internet/net_link.h"
#include "league/internet_messages.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "support/net_game_setup.h"
#include "support/net_pair.h"

namespace bb {
namespace {

using test::NetPair;
using test::NetSide;

std::string Frame(NetKey key, std::string_view payload = {}) { return BuildFrame(key, payload); }

// Lets `ms` of the pipe's clock pass in steps, every event of each step run.
void Elapse(NetPair& net, long long ms, long long step = 50) {
  for (long long done = 0; done < ms; done += step) {
    net.pipe.AdvanceTime(std::min(step, ms - done));
    net.Pump();
  }
}

// The host's play box gives the call to `side`'s manager (its defence or offence).
void GiveTheCall(Program& host, int side) {
  GameState& g = *host.game;
  g.driver.PlayCallSide = g.FieldingSide == side ? "DEFENSE" : "OFFENSE";
  g.CallingTeamSide = side;
}

// The milliseconds until `side`'s link ends, watched in steps of 50 (-1: still up
// after `limit`).
long long MsUntilDropped(NetPair& net, NetSide& side, long long limit) {
  for (long long t = 0; t <= limit; t += 50) {
    if (side.link().State() == LinkState::NoLink) return t;
    Elapse(net, 50);
  }
  return -1;
}

TEST(NetPeerWatch, AChatFloodKeepsTheLastLinesCountsTheRestAndLeavesTheLinkUp) {
  NetPair net;
  net.Connect();
  // Fewer lines kept than the list holds before it chooses its newest: the lines
  // dropped count towards that.
  net.host.p().settings->ChatLinesKept = 3;
  std::string flood;
  for (int i = 0; i < 5000; ++i) flood += Frame(NetKey::Chat, "line " + std::to_string(i));
  net.pipe.Client().Send(flood);
  net.Pump();
  NetLink& host = net.host.link();
  const ChatState& chat = host.Play().chat;
  ASSERT_EQ(chat.lines.size(), 3u);
  EXPECT_EQ(chat.dropped, 4997u);
  EXPECT_EQ(chat.lines.front(), ">line 4997");
  EXPECT_EQ(chat.lines.back(), ">line 4999");
  EXPECT_EQ(chat.selected, 2);
  EXPECT_EQ(host.State(), LinkState::Connected);
  EXPECT_EQ(host.Waiting(), 0u);
  // The host's own lines count against the same bound.
  net.host.p().Peer().SendChat(net.host.p(), "mine");
  EXPECT_EQ(chat.lines.size(), 3u);
  EXPECT_EQ(chat.dropped, 4998u);
  EXPECT_EQ(chat.selected, 2);
  // A new link starts its chat afresh.
  net.client.link().Disconnect();
  net.Pump();
  ASSERT_TRUE(host.StartHosting(net.pipe.Host()));
  EXPECT_TRUE(host.Play().chat.lines.empty());
  EXPECT_EQ(host.Play().chat.dropped, 0u);
}

// A joining computer before the game: its league as it was, in memory and on disk.
struct ClientLeague {
  explicit ClientLeague(NetSide& side)
      : files(test::FolderBytes(side.program.league())), city(side.p().directory->TeamTable[1].TeamCity) {}
  void ExpectAsItWas(NetSide& side) const {
    EXPECT_EQ(test::ChangedFiles(files, side.program.league()), std::vector<std::string>{});
    EXPECT_EQ(side.p().directory->TeamTable[1].TeamCity, city);
    EXPECT_EQ(side.p().session.GameInProgress, "N");
    EXPECT_EQ(side.p().session.InternetClientFlag, "N");
  }
  std::map<std::string, std::string> files;
  std::string city;
};

// The host falls silent at each stage from the accepted call to the game's end; the
// client gives it up after its own wait's time (never before it), tells its person,
// and holds its own league again.
TEST(NetPeerWatch, ASilentHostIsGivenUpAfterTheWaitAtEveryStage) {
  struct Stage {
    const char* name;
    std::function<void(NetPair&)> reach;
  } stages[] = {
      {"the call accepted, no game yet", [](NetPair&) {}},
      {"half way through the set-up", [](NetPair& net) { test::SendSetUp(net.host.p(), 40); }},
      {"the client's lineup sent",
       [](NetPair& net) {
         test::SendSetUp(net.host.p());
         net.Pump();
         net.client.p().Peer().SendOk(net.client.p());
       }},
      {"the game started, the host's side to call",
       [](NetPair& net) {
         test::SendSetUp(net.host.p());
         net.Pump();
         net.client.p().Peer().SendOk(net.client.p());
         net.host.p().Peer().SendGameReady(net.host.p());
         net.Pump();
         GiveTheCall(net.host.p(), net.host.p().game->NetLocalSide);
         net.host.p().Peer().SendPlayBox(net.host.p());
       }},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.name);
    NetPair net;
    test::PrepareClientLeague(net.client.p());
    const ClientLeague before(net.client);
    net.client.p().settings->NetWaitSeconds = 2;
    net.host.p().settings->NetWaitSeconds = 1000;
    net.Connect();
    test::PrepareHostGame(net.host.p(), 1);
    stage.reach(net);
    net.Pump();
    ASSERT_EQ(net.client.link().State(), LinkState::Connected) << net.client.link().LastError();
    ASSERT_TRUE(net.client.link().AwaitingPeer());
    net.client.prompts().ExpectMessage(kLinkLostText);
    const long long dropped = MsUntilDropped(net, net.client, 4000);
    EXPECT_GE(dropped, 2000);
    EXPECT_LE(dropped, 2600);
    EXPECT_EQ(net.client.link().LastError(), "nothing came from the other computer in time");
    before.ExpectAsItWas(net.client);
    EXPECT_FALSE(net.client.display.connectedMenu);
    net.Pump();
    EXPECT_EQ(net.host.link().State(), LinkState::NoLink) << "the host hears the close";
  }
}

// While this side's own person has the move (the client setting its lineup, or its
// call), its silence is no fault of the peer's: only the peer waiting on it keeps time,
// and any message of the game starts the peer's wait afresh.
TEST(NetPeerWatch, OnlyTheSideThatWaitsKeepsTimeAndEveryMessageStartsItAfresh) {
  NetPair net;
  test::PrepareClientLeague(net.client.p());
  net.client.p().settings->NetWaitSeconds = 2;
  net.host.p().settings->NetWaitSeconds = 3;
  net.Connect();
  test::PrepareHostGame(net.host.p(), 1);
  // A host that sends a message of the game now and then is no silent one.
  for (int i = 0; i < 4; ++i) {
    Elapse(net, 1500);
    net.host.p().Peer().SendLineup(net.host.p());
  }
  ASSERT_EQ(net.client.link().State(), LinkState::Connected);
  // The client's person sets its lineup: neither side gives up before the host's wait.
  test::SendSetUp(net.host.p());
  net.Pump();
  EXPECT_FALSE(net.client.link().AwaitingPeer());
  EXPECT_TRUE(net.host.link().AwaitingPeer());
  net.host.prompts().ExpectMessage(kLinkLostText);
  const long long dropped = MsUntilDropped(net, net.host, 5000);
  EXPECT_GE(dropped, 3000);
  EXPECT_LE(dropped, 3800);
  net.Pump();
  EXPECT_EQ(net.client.link().State(), LinkState::NoLink);
  EXPECT_TRUE(net.client.prompts().Shown().empty()) << "the client was not the one to give up";

  // In play, the client's call: the host keeps the time.
  NetPair play;
  test::PrepareClientLeague(play.client.p());
  play.client.p().settings->NetWaitSeconds = 2;
  play.host.p().settings->NetWaitSeconds = 3;
  play.Connect();
  test::PrepareHostGame(play.host.p(), 1);
  test::SendSetUp(play.host.p());
  play.Pump();
  play.client.p().Peer().SendOk(play.client.p());
  play.host.p().Peer().SendGameReady(play.host.p());
  play.host.p().session.GameUnderway = "Y";
  GiveTheCall(play.host.p(), play.host.p().game->NetRemoteSide);
  play.host.p().Peer().SendPlayBox(play.host.p());
  play.Pump();
  EXPECT_FALSE(play.client.link().AwaitingPeer());
  EXPECT_TRUE(play.host.link().AwaitingPeer());
  play.host.prompts().ExpectMessage(kLinkLostText);
  EXPECT_GE(MsUntilDropped(play, play.host, 5000), 3000);
  EXPECT_TRUE(play.client.prompts().Shown().empty());
}

// Each way a session ends leaves both computers where a new one starts: no role,
// no sides, the menus of no link and no game in progress on the joining computer,
// the host's window told to listen again at its next showing; and a new session
// then runs its handshake to the end.
TEST(NetPeerWatch, EveryEndOfASessionLetsBothStartANewOne) {
  struct End {
    const char* name;
    std::function<void(NetPair&)> end;
    bool hostGone = false, clientGone = false;  // the program itself ended (nothing of it is checked)
  } ends[] = {
      {"the client disconnects", [](NetPair& net) { net.client.link().Disconnect(); }},
      {"the host disconnects", [](NetPair& net) { net.host.link().Disconnect(); }},
      {"the client's program ends", [](NetPair& net) { net.pipe.DropPeerOf(LinkPipe::kHostEnd); }, false, true},
      {"the host's program ends", [](NetPair& net) { net.pipe.DropPeerOf(LinkPipe::kClientEnd); }, true, false},
      {"a protocol error on the client",
       [](NetPair& net) {
         net.client.prompts().ExpectMessage(kLinkLostText);
         net.pipe.Inject(LinkPipe::kClientEnd, std::string(40, '\x01'));
       }},
      {"the client's wait runs out",
       [](NetPair& net) {
         net.client.prompts().ExpectMessage(kLinkLostText);
         Elapse(net, 1500);
       }},
  };
  for (const End& e : ends) {
    SCOPED_TRACE(e.name);
    NetPair net;
    test::PrepareClientLeague(net.client.p());
    net.host.p().settings->NetWaitSeconds = 1000;
    net.client.p().settings->NetWaitSeconds = 1;
    net.Connect();
    ASSERT_EQ(net.client.p().session.GameInProgress, "Y");
    net.TakeLog();
    e.end(net);
    net.Pump();
    for (NetSide* side : {&net.host, &net.client}) {
      if ((side == &net.host && e.hostGone) || (side == &net.client && e.clientGone)) continue;
      EXPECT_EQ(side->link().State(), LinkState::NoLink);
      EXPECT_EQ(side->p().session.InternetHostFlag, "N");
      EXPECT_EQ(side->p().session.InternetClientFlag, "N");
      EXPECT_EQ(side->p().game->NetLocalSide, 0);
      EXPECT_EQ(side->p().game->NetRemoteSide, 0);
      EXPECT_FALSE(side->display.connectedMenu);
      EXPECT_FALSE(side->display.labelShown);
    }
    const auto log = net.TakeLog();
    if (!e.clientGone) {
      EXPECT_EQ(net.client.p().session.GameInProgress, "N");
    }
    if (!e.hostGone) {
      EXPECT_NE(std::find(log.begin(), log.end(), "host: HostSessionEnded"), log.end());
    }
    // A new session, from the start.
    net.Connect();
    EXPECT_EQ(net.host.link().State(), LinkState::Connected);
    EXPECT_EQ(net.client.link().State(), LinkState::Connected);
    EXPECT_EQ(net.host.p().session.InternetHostFlag, "Y");
    EXPECT_EQ(net.client.p().session.InternetClientFlag, "Y");
  }
}

}  // namespace
}  // namespace bb
