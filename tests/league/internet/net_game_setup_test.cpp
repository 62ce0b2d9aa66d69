// The whole set-up of an internet game between two programs over the pipe: what the
// joining computer holds afterwards, and its league folder, which the host's records
// never reach.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "engine/session/scoring/score_ticker.h"
#include "league/internet/net_link.h"
#include "league/internet_messages.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "store/team/team_io.h"
#include "program/working_set.h"
#include "roster/roster_window_model.h"
#include "support/net_game_setup.h"
#include "support/net_pair.h"

namespace bb {
namespace {

using test::NetPair;

TEST(NetGameSetup, ClientMirrorsTheHostAfterSetUpLineupsAndStateAndItsLeagueStaysAsItWas) {
  for (const int clientSide : {1, 2}) {
    SCOPED_TRACE(clientSide);
    NetPair net;
    test::PrepareClientLeague(net.client.p());
    // The host's league runs the score ticker; the client's ticker holds another day.
    net.host.p().rules->LeagueRules.TenMinuteTicker = 1;
    TickerRecord yesterday;
    yesterday.Month = 6;
    yesterday.Day = 13;
    WriteRecord(net.client.p().LeagueFile(kTickerFileName), 1, kTickerRecordLength, EncodeTickerRecord(yesterday));
    const auto before = test::FolderBytes(net.client.program.league());
    const std::string ownCity = net.client.p().directory->TeamTable[1].TeamCity;
    net.Connect();
    // The socket hands what arrived on in pieces of 64 KiB, as the real one reads.
    net.pipe.CutDeliveries(LinkPipe::kClientEnd, {}, 64 * 1024);
    ASSERT_EQ(net.client.link().State(), LinkState::Connected);
    test::PrepareHostGame(net.host.p(), clientSide);
    test::SendSetUp(net.host.p());
    net.Pump();
    ASSERT_EQ(net.client.link().State(), LinkState::Connected) << net.client.link().LastError();
    EXPECT_EQ(net.client.p().session.InternetClientFlag, "Y");
    EXPECT_EQ(net.client.p().game->InternetLocalSide, clientSide);
    // Each side's lineup both ways, then the host's state.
    Program& client = net.client.p();
    client.game->BattingOrderPosition[static_cast<std::size_t>(clientSide)][9] = 1;
    client.Peer().SendLineup(client);
    net.host.p().Peer().SendLineup(net.host.p());
    net.Pump();
    net.host.p().Peer().SendUpdate(net.host.p());
    net.Pump();
    ASSERT_EQ(net.host.link().State(), LinkState::Connected) << net.host.link().LastError();
    EXPECT_EQ(test::CarriedDifferences(net.host.p(), client), std::vector<std::string>{});
    // Each roster window names the pitcher the other computer's lineup brought.
    const int hostSide = clientSide == 1 ? 2 : 1;
    const OpposingPitcherLabel hostsPitcher = OpposingPitcherLabelOf(net.host.p(), hostSide);
    const OpposingPitcherLabel clientsPitcher = OpposingPitcherLabelOf(client, clientSide);
    ASSERT_NE(hostsPitcher.tip, "");
    ASSERT_NE(clientsPitcher.tip, "");
    const std::vector<std::string> log = net.TakeLog();
    auto logged = [&](const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); };
    EXPECT_TRUE(logged("client: ShowOpposingPitcher:" + hostsPitcher.caption + "|" + hostsPitcher.tip));
    EXPECT_TRUE(logged("host: ShowOpposingPitcher:" + clientsPitcher.caption + "|" + clientsPitcher.tip));
    // The host's names are in memory, never in the client's files: a save of a slot
    // on the client writes nothing.
    client.working->TeamSlot = clientSide;
    client.working->CurrentTeam = client.working->SlotTeamNumber[static_cast<std::size_t>(clientSide)];
    SaveTeam(client);
    EXPECT_EQ(client.directory->TeamTable[1].TeamCity, net.host.p().directory->TeamTable[1].TeamCity);
    EXPECT_EQ(test::ChangedFiles(before, net.client.program.league()), std::vector<std::string>{});
    net.client.link().Disconnect();
    net.Pump();
    EXPECT_EQ(client.session.InternetClientFlag, "N");
    EXPECT_EQ(client.directory->TeamTable[1].TeamCity, ownCity);
    EXPECT_EQ(test::ChangedFiles(before, net.client.program.league()), std::vector<std::string>{});
  }
}

TEST(NetGameSetup, LinkLostInTheMiddleOfTheSetUpLeavesTheClientsLeagueAsItWas) {
  for (const int stopAfter : {1, 3, 120, 205}) {
    SCOPED_TRACE(stopAfter);
    NetPair net;
    test::PrepareClientLeague(net.client.p());
    const auto before = test::FolderBytes(net.client.program.league());
    const std::string ownCity = net.client.p().directory->TeamTable[2].TeamCity;
    net.Connect();
    // The socket hands what arrived on in pieces of 64 KiB, as the real one reads.
    net.pipe.CutDeliveries(LinkPipe::kClientEnd, {}, 64 * 1024);
    test::PrepareHostGame(net.host.p());
    test::SendSetUp(net.host.p(), stopAfter);
    net.Pump();
    net.pipe.DropPeerOf(LinkPipe::kClientEnd);
    net.Pump();
    Program& client = net.client.p();
    EXPECT_EQ(net.client.link().State(), LinkState::NoLink);
    EXPECT_EQ(net.client.link().LastError(), "");
    EXPECT_EQ(client.session.InternetClientFlag, "N");
    EXPECT_EQ(client.directory->TeamTable[2].TeamCity, ownCity);
    EXPECT_EQ(client.working->SlotTeamNumber[2], 2);
    EXPECT_EQ(test::ChangedFiles(before, net.client.program.league()), std::vector<std::string>{});
  }
}

}  // namespace
// A port that hands over everything waiting at once (a fast link read whole): the
// host's set-up is more than the receive buffer holds, yet it is taken message by
// message as the buffer has room, and the client ends holding the host's game.
TEST(NetGameSetup, TheWholeSetUpHandedOverAtOnceIsTakenMessageByMessage) {
  NetPair net;
  test::PrepareClientLeague(net.client.p());
  net.Connect();
  net.pipe.CutDeliveries(LinkPipe::kClientEnd, {}, 0);
  test::PrepareHostGame(net.host.p(), 1);
  const std::size_t sentBefore = net.pipe.SentTowards(LinkPipe::kClientEnd).size();
  test::SendSetUp(net.host.p());
  const std::size_t setUp = net.pipe.SentTowards(LinkPipe::kClientEnd).size() - sentBefore;
  ASSERT_GT(setUp, kNetReceiveCap);
  ASSERT_EQ(net.pipe.Waiting(LinkPipe::kClientEnd), setUp) << "nothing delivered before the pump";
  net.Pump();
  ASSERT_EQ(net.client.link().State(), LinkState::Connected) << net.client.link().LastError();
  EXPECT_EQ(net.client.link().Waiting(), 0u);
  EXPECT_EQ(net.client.p().game->InternetLocalSide, 1);
  net.host.p().Peer().SendUpdate(net.host.p());
  net.Pump();
  EXPECT_EQ(test::CarriedDifferences(net.host.p(), net.client.p()), std::vector<std::string>{});
}

}  // namespace bb
