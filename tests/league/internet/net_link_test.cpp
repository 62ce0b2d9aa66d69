#include "league/internet/net_link.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "league/internet/net_dispatch.h"
#include "league/internet/net_play_calls.h"
#include "league/internet/net_records.h"
#include "league/internet/net_setup.h"
#include "league/internet/net_state.h"
#include "manager/ingame/review_messages.h"
#include "manager/replay_review.h"
#include "platform/bytes/bytes.h"
#include "platform/media/media_port.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"
#include "records/park/ballpark_record.h"
#include "store/settings/settings.h"
#include "support/net_pair.h"

namespace bb {
namespace {

using test::NetPair;
using Log = std::vector<std::string>;

std::string Frame(NetKey key, std::string_view payload = {}) { return BuildFrame(key, payload); }

// Both sides after a protocol error or a close: no role, no sides, no label.
void ExpectNoLink(test::NetSide& side, const char* who) {
  Program& p = side.p();
  EXPECT_EQ(side.link().State(), LinkState::NoLink) << who;
  EXPECT_EQ(p.session.InternetHostFlag, "N") << who;
  EXPECT_EQ(p.session.InternetClientFlag, "N") << who;
  EXPECT_EQ(p.game->NetLocalSide, 0) << who;
  EXPECT_EQ(p.game->NetRemoteSide, 0) << who;
  EXPECT_EQ(p.game->InternetLocalSide, 0) << who;
  EXPECT_FALSE(side.display.labelShown) << who;
  EXPECT_TRUE(side.display.label.empty()) << who;
  EXPECT_FALSE(side.display.connectedMenu) << who;
}

// ---- Framing over the pipe ---------------------------------------------------------

// The host sends, the pipe cuts the stream as each case says, and the client takes
// each whole message once, in order, acting on it when its last byte is in.
TEST(NetLinkFraming, EveryChunkingActsOnEachMessageOnceInOrder) {
  const std::string chat = Frame(NetKey::Chat, "  Nice hit  ");
  // A long message the client takes in any turn (a batter's records).
  const std::string longMessage = Frame(NetKey::Batter, std::string(200, 'p'));
  // The set-up's last two messages as a host's game makes them (their receivers
  // check every field).
  test::TestProgram sender;
  const std::string fatigueThenState =
      RecordMessage(NetKey::Tired, FatigueBytes(sender.p())) + RecordMessage(NetKey::Update, GameStateBytes(sender.p()));
  struct Case {
    const char* name;
    std::vector<std::string> sends;
    std::vector<std::size_t> cuts;  // 1 after the plan: byte by byte; empty: whole sends
    std::size_t then = 0;
    Log expected;
  };
  const Case cases[] = {
      {"whole", {chat}, {}, 0, {"client: take CHAT", "client: ChatLine:Nice hit"}},
      {"byte by byte", {chat, Frame(NetKey::Ok)}, {}, 1,
       {"client: take CHAT", "client: ChatLine:Nice hit", "client: take OK", "client: ShowOpponentReady"}},
      {"split in the header", {chat}, {7, 13}, 0, {"client: take CHAT", "client: ChatLine:Nice hit"}},
      {"a chat line plus half a long message", {chat + longMessage}, {85 + 3490}, 0,
       {"client: take CHAT", "client: ChatLine:Nice hit", "client: take BATTER"}},
      {"two in one piece", {chat + Frame(NetKey::Chat, "again")}, {}, 0,
       {"client: take CHAT", "client: ChatLine:Nice hit", "client: take CHAT", "client: ChatLine:again"}},
      // TIRED ends its pass: the state message behind it is read once the client's
      // start after the set-up has run.
      {"fatigue followed at once by the state message", {fatigueThenState}, {}, 0,
       {"client: take TIRED", "client: AfterSetUp", "client: take UPDATE"}},
  };
  for (const Case& c : cases) {
    NetPair net;
    net.Connect();
    net.TakeLog();
    net.pipe.CutDeliveries(LinkPipe::kClientEnd, c.cuts, c.then);
    std::string all;
    for (const auto& s : c.sends) all += s;
    // Sent in one go, so that a plan can cut across message borders.
    ASSERT_TRUE(net.pipe.Host().Send(all));
    net.Pump();
    EXPECT_EQ(net.TakeLog(), c.expected) << c.name;
    EXPECT_EQ(net.client.link().Waiting(), 0u) << c.name;
    EXPECT_EQ(net.client.link().State(), LinkState::Connected) << c.name;
    EXPECT_TRUE(net.client.prompts().Failures().empty()) << c.name;
  }
}

// The keyword with blanks inside it is read from its header like any other, at
// every cut of the handshake's stream; the name is the last 25 characters trimmed.
TEST(NetLinkFraming, TheNameMessageWithInnerBlanksIsReadAtEveryCut) {
  for (std::size_t cut = 1; cut < 45; cut += 4) {
    NetPair net("  Big Al ");
    net.pipe.CutDeliveries(LinkPipe::kHostEnd, {cut});
    net.Introduce();
    EXPECT_EQ(net.host.link().State(), LinkState::Introduced) << cut;
    EXPECT_EQ(net.host.link().CallerName(), "Big Al") << cut;
  }
  NetPair net("Big Al");
  net.Introduce();
  EXPECT_EQ(net.pipe.SentTowards(LinkPipe::kHostEnd), "HERE IS MY NAME     Big Al" + std::string(19, ' '));
}

// A header no table holds cannot be skipped: the link ends, the user is told, the
// messages before it were acted on.
TEST(NetLinkFraming, AnUnknownKeywordClosesTheLinkWithAMessage) {
  NetPair net;
  net.Connect();
  net.TakeLog();
  net.client.prompts().ExpectMessage(kLinkLostText);
  net.pipe.Inject(LinkPipe::kClientEnd, Frame(NetKey::Chat, "hi") + PadField("SURPRISE", 20) + Frame(NetKey::Ok));
  net.Pump();
  EXPECT_EQ(net.TakeLog(),
            (Log{"client: take CHAT", "client: ChatLine:hi", "client: ControlMarkerOff", "host: HostSessionEnded"}));
  EXPECT_EQ(net.client.link().LastError(), "unknown keyword \"SURPRISE\"");
  EXPECT_TRUE(net.client.prompts().Failures().empty());
  ExpectNoLink(net.client, "client");
  ExpectNoLink(net.host, "host (hears the close)");
}

TEST(NetLinkFraming, AFloodOfBytesClosesTheLinkWithoutKeepingThem) {
  NetPair net;
  net.Connect();
  net.host.prompts().ExpectMessage(kLinkLostText);
  // A message the host takes, cut so that it never completes, then far more bytes.
  net.pipe.Inject(LinkPipe::kHostEnd, PadField("PLAYCALL", 20) + std::string(kNetReceiveCap, 'x'));
  net.Pump();
  EXPECT_TRUE(net.host.prompts().Failures().empty());
  ExpectNoLink(net.host, "host");
  EXPECT_EQ(net.host.link().Waiting(), 0u);
}

// ---- Handshake ---------------------------------------------------------------------

TEST(NetLinkHandshake, ScreenNamesAndAddressesAtAndUnderTheirLimits) {
  struct Case {
    std::string name, address;
    const char* refusal;  // null: the call is placed
  };
  const Case cases[] = {
      {"Bob", "127.0.0.1", nullptr},
      {"  Bob  ", "localhost", nullptr},
      {"Al", "127.0.0.1", "Please Enter A Valid Screen Name!"},
      {" Al ", "127.0.0.1", "Please Enter A Valid Screen Name!"},
      {"", "127.0.0.1", "Please Enter A Valid Screen Name!"},
      {"Bo\x01", "127.0.0.1", "Please Enter A Valid Screen Name!"},
      {"Twenty Characters Ok", "127.0.0.1", nullptr},
      {"Bob", "ab", "Please Enter A Valid Address!"},
      {"Bob", "  ab ", "Please Enter A Valid Address!"},
      {"Bob", "abc", nullptr},
      {"Bob", "host; rm", "Please Enter A Valid Address!"},
      {"Bob", "::1", nullptr},
  };
  for (const Case& c : cases) {
    NetPair net(c.name);
    ASSERT_TRUE(net.host.link().StartHosting(net.pipe.Host()));
    if (c.refusal != nullptr) net.client.prompts().ExpectMessage(c.refusal);
    const bool placed = net.client.link().PlaceCall(net.pipe.Client(), c.address);
    EXPECT_EQ(placed, c.refusal == nullptr) << c.name << " / " << c.address;
    net.Pump();
    EXPECT_TRUE(net.client.prompts().Failures().empty()) << c.name << " / " << c.address;
    if (placed) {
      EXPECT_EQ(net.host.link().CallerName(), Trim(c.name));
      EXPECT_EQ(net.pipe.SentTowards(LinkPipe::kHostEnd).substr(20, 20), PadField(Trim(c.name), 20));
    } else {
      EXPECT_EQ(net.client.link().State(), LinkState::NoLink);
      EXPECT_TRUE(net.pipe.SentTowards(LinkPipe::kHostEnd).empty());
    }
  }
}

// What the media port was asked to play.
class RecordingMedia : public SilentMediaPort {
 public:
  void SetSource(int player, const std::string& file) override { played.push_back(std::to_string(player) + " " + file); }
  std::vector<std::string> played;
};

// The knock and the dial play when their files are there and are skipped when not;
// the game's port is 1452 unless a test says otherwise.
TEST(NetLinkHandshake, TheGamePortAndTheConnectionSounds) {
  NetPair net;
  RecordingMedia hostMedia, clientMedia;
  net.host.link().SetMedia(&hostMedia);
  net.client.link().SetMedia(&clientMedia);
  const auto sounds = net.host.program.root() / "sounds";
  std::filesystem::create_directories(sounds);
  WriteWholeFile(sounds / "vpc knock.wav", Bytes(100, 1));
  net.host.p().settings->SoundsFolder = sounds;
  net.client.p().settings->SoundsFolder = sounds;
  net.Introduce();
  EXPECT_EQ(net.pipe.Host().ListeningPort(), 0) << "listening ends when the caller is taken";
  EXPECT_EQ(hostMedia.played, std::vector<std::string>{"0 " + (sounds / "vpc knock.wav").string()});
  EXPECT_TRUE(clientMedia.played.empty()) << "no dial file, no sound";
  NetPair fresh;
  ASSERT_TRUE(fresh.host.link().StartHosting(fresh.pipe.Host()));
  EXPECT_EQ(fresh.host.link().ListeningPort(), 1452);
  EXPECT_EQ(kNetPort, 1452);
}

TEST(NetLinkHandshake, AcceptSetsRolesLabelsAndMenusOnBothComputers) {
  NetPair net("Big Al");
  net.Introduce();
  EXPECT_EQ(net.TakeLog(), (Log{"host: HostWaiting", "client: DisableConnect", "client: ClientMessage:Locating host computer...",
                                "client: take ID-REQUEST", "host: take HERE IS MY NAME",
                                "host: ShowCaller: 'Big Al' would like to join a game session. "}));
  EXPECT_EQ(net.client.link().State(), LinkState::Introduced);
  EXPECT_EQ(net.host.p().session.InternetHostFlag, "N") << "nothing is decided before the user accepts";
  net.host.link().AcceptCall();
  net.Pump();
  EXPECT_EQ(net.TakeLog(), (Log{"host: HideHostWindow", "client: take CALLACCEPTED", "client: ClientMessage:Call Accepted!",
                                "client: HideClientWindow"}));
  Program& h = net.host.p();
  Program& c = net.client.p();
  EXPECT_EQ(h.session.InternetHostFlag, "Y");
  EXPECT_EQ(h.session.InternetClientFlag, "N");
  EXPECT_EQ(c.session.InternetClientFlag, "Y");
  EXPECT_EQ(c.session.InternetHostFlag, "N");
  EXPECT_EQ(c.session.GameInProgress, "Y");
  EXPECT_EQ(net.host.display.label, " * Internet Host * ");
  EXPECT_EQ(net.client.display.label, " * Internet Remote * ");
  EXPECT_TRUE(net.host.display.labelShown && net.client.display.labelShown);
  EXPECT_TRUE(net.host.display.connectedMenu && net.client.display.connectedMenu);
  EXPECT_EQ(net.host.link().State(), LinkState::Connected);
  EXPECT_EQ(net.client.link().State(), LinkState::Connected);
}

// Declining sends the caller away (its window says so and may call again) and the
// host listens for the next call at once.
TEST(NetLinkHandshake, DeclineSendsTheCallerAwayAndListensAgain) {
  NetPair net;
  net.Introduce();
  net.TakeLog();
  net.host.link().DeclineCall();
  net.Pump();
  EXPECT_EQ(net.TakeLog(), (Log{"host: HideHostWindow", "host: HostWaiting", "client: EnableConnect",
                                "client: ClientMessage:Call Not Accepted."}));
  EXPECT_EQ(net.host.link().State(), LinkState::Listening);
  ExpectNoLink(net.client, "client");
  // The same caller tries again and is introduced anew.
  ASSERT_TRUE(net.client.link().PlaceCall(net.pipe.Client(), "127.0.0.1"));
  net.Pump();
  EXPECT_EQ(net.host.link().State(), LinkState::Introduced);
  EXPECT_TRUE(net.host.prompts().Failures().empty());
  EXPECT_TRUE(net.client.prompts().Failures().empty());
}

TEST(NetLinkHandshake, ClosingFromEitherSideClearsFlagsSidesLabelAndMenu) {
  for (bool hostCloses : {true, false}) {
    NetPair net;
    net.Connect();
    for (auto* side : {&net.host, &net.client}) {
      side->p().game->NetLocalSide = 2;
      side->p().game->NetRemoteSide = 1;
      side->p().game->InternetLocalSide = side == &net.host ? 2 : 1;
    }
    net.TakeLog();
    (hostCloses ? net.host : net.client).link().Disconnect();
    net.Pump();
    ExpectNoLink(net.host, hostCloses ? "host closes: host" : "client closes: host");
    ExpectNoLink(net.client, hostCloses ? "host closes: client" : "client closes: client");
    // The joining computer's turn marker goes off, the host's window is ready to
    // listen again; nobody is told in a box.
    const Log ends = hostCloses ? Log{"host: HostSessionEnded", "client: ControlMarkerOff"}
                                : Log{"client: ControlMarkerOff", "host: HostSessionEnded"};
    EXPECT_EQ(net.TakeLog(), ends);
    EXPECT_TRUE(net.host.prompts().Shown().empty());
    EXPECT_TRUE(net.client.prompts().Shown().empty());
  }
}

// Before "Accept Call" the host takes the caller's name and nothing else; a caller
// that sends anything more, or anything first, is sent away without troubling the
// user, and the host listens again.
TEST(NetLinkHandshake, AMessageBeforeAcceptanceIsRefused) {
  struct Case {
    const char* name;
    bool afterName;
    std::string bytes;
  };
  const Case cases[] = {
      {"a chat line after the name", true, Frame(NetKey::Chat, "let me in")},
      {"a second name", true, Frame(NetKey::HereIsMyName, "Other")},
      {"a lineup before the name", false, Frame(NetKey::Lineup)},
      {"a ready before the name", false, Frame(NetKey::Ok)},
      {"garbage before the name", false, std::string(40, '\xff')},
      {"a name too long for its field", false, Frame(NetKey::HereIsMyName, std::string(25, 'n'))},
  };
  for (const Case& c : cases) {
    NetPair net;
    ASSERT_TRUE(net.host.link().StartHosting(net.pipe.Host()));
    // A caller of its own making: a bare endpoint speaks for it.
    ASSERT_TRUE(net.pipe.Client().Connect("127.0.0.1", kNetPort));
    net.Pump();
    if (c.afterName) {
      net.pipe.Client().Send(Frame(NetKey::HereIsMyName, "Stranger"));
      net.Pump();
      ASSERT_EQ(net.host.link().State(), LinkState::Introduced) << c.name;
    }
    net.pipe.Client().Send(c.bytes);
    net.Pump();
    EXPECT_EQ(net.host.link().State(), LinkState::Listening) << c.name;
    EXPECT_FALSE(net.pipe.Client().Connected()) << c.name << ": the stranger is disconnected";
    EXPECT_EQ(net.host.p().session.InternetHostFlag, "N") << c.name;
    EXPECT_TRUE(net.host.prompts().Shown().empty()) << c.name;
    net.host.link().AcceptCall();
    EXPECT_EQ(net.host.link().State(), LinkState::Listening) << c.name << ": there is nobody to accept";
  }
}

// A caller that never names itself is sent away after the wait; a host that never
// answers ends the call with the message, so neither waits for ever.
TEST(NetLinkHandshake, SilentPeersAreGivenUpWithinTheirTimeout) {
  {
    NetPair net;
    ASSERT_TRUE(net.host.link().StartHosting(net.pipe.Host()));
    ASSERT_TRUE(net.pipe.Client().Connect("127.0.0.1", kNetPort));
    net.Pump();
    net.pipe.AdvanceTime(net.host.link().WaitTimeoutMs() - 1);
    net.Pump();
    EXPECT_TRUE(net.pipe.Client().Connected());
    net.pipe.AdvanceTime(1);
    net.Pump();
    EXPECT_FALSE(net.pipe.Client().Connected());
    EXPECT_EQ(net.host.link().State(), LinkState::Listening);
  }
  {
    NetPair net;
    // Nobody answers at the other end: it listens but has no program behind it.
    ASSERT_TRUE(net.pipe.Host().Listen("", kNetPort));
    ASSERT_TRUE(net.client.link().PlaceCall(net.pipe.Client(), "127.0.0.1"));
    net.Pump();
    EXPECT_EQ(net.client.link().State(), LinkState::Calling);
    net.client.prompts().ExpectMessage(kNoAccessText);
    net.pipe.AdvanceTime(net.client.link().WaitTimeoutMs());
    net.Pump();
    EXPECT_EQ(net.client.link().State(), LinkState::NoLink);
    EXPECT_FALSE(net.pipe.Client().Connected());
    EXPECT_TRUE(net.client.prompts().Failures().empty());
  }
  {
    // Nobody listens at all: the call fails when the connection is refused.
    NetPair net;
    ASSERT_TRUE(net.client.link().PlaceCall(net.pipe.Client(), "127.0.0.1"));
    net.client.prompts().ExpectMessage(kNoAccessText);
    net.Pump();
    EXPECT_EQ(net.client.link().State(), LinkState::NoLink);
    EXPECT_TRUE(net.client.prompts().Failures().empty());
  }
}

TEST(NetLinkHandshake, TheScreenNameHintIsAskedOnceAndTheNameStoredAsTyped) {
  test::TestProgram t;
  Program& p = t.p();
  p.settings->record.Set(setting::InternetScreenName, "myNAME");
  EXPECT_TRUE(BeginClientWindow(p));
  EXPECT_FALSE(BeginClientWindow(p)) << "once per settings file";
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::ScreenNameTipMarker), 144) << "the mark is saved";
  StoreScreenName(p, "  Ace  ");
  EXPECT_EQ(p.settings->record.Get(setting::InternetScreenName), PadField("Ace", 20));
  LoadSetupFile(p);
  EXPECT_EQ(Trim(p.settings->record.Get(setting::InternetScreenName)), "Ace");
  test::TestProgram other;
  other.p().settings->record.Set(setting::InternetScreenName, "Casey");
  EXPECT_FALSE(BeginClientWindow(other.p())) << "a real name needs no hint";
}

// ---- Dispatch ----------------------------------------------------------------------

// The host in a game the client's side is to call.
void ClientsCall(NetPair& net) {
  Program& h = net.host.p();
  h.session.GameUnderway = "Y";
  h.game->NetLocalSide = 2;
  h.game->NetRemoteSide = 1;
  h.game->CallingTeamSide = 1;
  h.game->BattingSide = 1;
  h.game->FieldingSide = 2;
  // The host's last play box named the client's side (at bat).
  net.host.link().Play().awaitingCall = true;
}

std::string OffenceCall(const char* call) {
  PlayCallRecord r;
  r.PlayCallText = call;
  return PlayCallMessage(r);
}

TEST(NetLinkDispatch, AReceivedPlayCallRunsOnceAfterItsPass) {
  struct Case {
    const char* name;
    std::string bytes;
    Log expected;
  };
  const Case cases[] = {
      {"alone", OffenceCall("1 Hit"), {"host: take PLAYCALL", "host: RunPlayCall"}},
      {"with a chat line behind it", OffenceCall("1 Hit") + Frame(NetKey::Chat, "go"),
       {"host: take PLAYCALL", "host: take CHAT", "host: ChatLine:go", "host: RunPlayCall"}},
  };
  for (const Case& c : cases) {
    NetPair net;
    net.Connect();
    ClientsCall(net);
    net.TakeLog();
    ASSERT_TRUE(net.pipe.Client().Send(c.bytes));
    net.Pump();
    EXPECT_EQ(net.TakeLog(), c.expected) << c.name;
    EXPECT_EQ(net.host.link().State(), LinkState::Connected) << c.name;
    // The next turn's call is taken again once the play has run and the next play
    // box has named the client's side.
    ClientsCall(net);
    ASSERT_TRUE(net.pipe.Client().Send(OffenceCall("4 Take Pitch")));
    net.Pump();
    EXPECT_EQ(net.TakeLog(), (Log{"host: take PLAYCALL", "host: RunPlayCall"})) << c.name;
  }
}

// Messages out of their turn end the link with the message to the user.
TEST(NetLinkDispatch, OutOfTurnMessagesCloseTheLink) {
  struct Case {
    const char* name;
    bool toHost;
    std::function<void(NetPair&)> arrange;
    std::string bytes;
  };
  const Case cases[] = {
      {"a play call while the host's own side calls", true,
       [](NetPair& n) {
         ClientsCall(n);
         n.host.p().game->CallingTeamSide = 2;
       },
       OffenceCall("1 Hit")},
      {"a play call before the game is under way", true,
       [](NetPair& n) {
         ClientsCall(n);
         n.host.p().session.GameUnderway = "N";
       },
       OffenceCall("1 Hit")},
      {"a play call no play box asked for", true,
       [](NetPair& n) {
         ClientsCall(n);
         n.host.link().Play().awaitingCall = false;
       },
       OffenceCall("1 Hit")},
      {"a defence call while the offence is awaited", true, ClientsCall, OffenceCall("1 Pitch")},
      {"a call of no known kind", true, ClientsCall, OffenceCall("SWING")},
      {"two play calls for one turn", true, ClientsCall, OffenceCall("1 Hit") + OffenceCall("1 Hit")},
      {"a base-coach answer nobody asked for", true, nullptr, Frame(NetKey::BaseCoachChoice, "Y")},
      {"a viewed-play answer nobody asked for", true, nullptr, Frame(NetKey::ClientViewedPbp)},
      {"a challenge with no review open", true, nullptr, Frame(NetKey::ClientChallenge, "Y")},
      {"a challenge of no known answer", true, nullptr, Frame(NetKey::ClientChallenge, "Q")},
      {"a replay acknowledgement with no review open", true, nullptr, Frame(NetKey::ClientGotReplay)},
      {"a ruling with no review open", false, nullptr, Frame(NetKey::CloseChallenge, "1")},
      {"a replay of no known play", false, nullptr, Frame(NetKey::Replay, PadField("NOT-A-PLAY", 50) + "50100Smith")},
      {"a second game start", false, [](NetPair& n) { n.client.p().session.GameUnderway = "Y"; },
       Frame(NetKey::GameReady)},
      {"a second acceptance", false, nullptr, Frame(NetKey::CallAccepted)},
      {"a second name request", false, nullptr, Frame(NetKey::IdRequest)},
  };
  for (const Case& c : cases) {
    NetPair net;
    net.Connect();
    if (c.arrange) c.arrange(net);
    test::NetSide& receiver = c.toHost ? net.host : net.client;
    receiver.prompts().ExpectMessage(kLinkLostText);
    net.pipe.Inject(c.toHost ? LinkPipe::kHostEnd : LinkPipe::kClientEnd, c.bytes);
    net.Pump();
    EXPECT_TRUE(receiver.prompts().Failures().empty()) << c.name;
    ExpectNoLink(net.host, c.name);
    ExpectNoLink(net.client, c.name);
    const Log log = net.TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "host: RunPlayCall"), 0) << c.name;
  }
}

TEST(NetLinkDispatch, AwaitedAnswersEndTheirWaitsAndOthersDoNot) {
  NetPair net;
  net.Connect();
  NetLink& host = net.host.link();
  // The answer comes while the host waits.
  net.pipe.Client().Send(Frame(NetKey::ClientViewedPbp));
  net.host.p().game->PeerViewedPlay = 0;
  EXPECT_EQ(host.AwaitReply(NetKey::ClientViewedPbp), WaitEnd::Met);
  EXPECT_EQ(net.host.p().game->PeerViewedPlay, 1);
  EXPECT_FALSE(host.Awaiting(NetKey::ClientViewedPbp));
  net.pipe.Client().Send(Frame(NetKey::BaseCoachChoice, "n"));
  EXPECT_EQ(host.AwaitReply(NetKey::BaseCoachChoice), WaitEnd::Met);
  // A wait the user cancels ends there, the link still up.
  int checks = 0;
  EXPECT_EQ(host.WaitFor([&] {
    if (++checks == 3) net.host.waits.Cancel();
    return false;
  }),
            WaitEnd::Cancelled);
  EXPECT_EQ(checks, 3);
  EXPECT_EQ(host.State(), LinkState::Connected);
  // The client goes away while the host waits.
  net.pipe.DropPeerOf(LinkPipe::kHostEnd);
  EXPECT_EQ(host.AwaitReply(NetKey::ClientViewedPbp), WaitEnd::Closed);
  ExpectNoLink(net.host, "host");
  EXPECT_TRUE(net.host.prompts().Shown().empty());
}

TEST(NetLinkDispatch, ASilentPeerEndsTheWaitAndTheLinkOnItsTimeout) {
  NetPair net;
  net.Connect();
  net.host.p().settings->NetWaitSeconds = 5;
  net.host.prompts().ExpectMessage(kLinkLostText);
  const auto started = net.pipe.Now();
  EXPECT_EQ(net.host.link().AwaitReply(NetKey::BaseCoachChoice), WaitEnd::TimedOut);
  EXPECT_GE(net.pipe.Now() - started, 5000);
  EXPECT_LE(net.pipe.Now() - started, 5100);
  ExpectNoLink(net.host, "host");
  net.Pump();
  ExpectNoLink(net.client, "client");
  EXPECT_TRUE(net.host.prompts().Failures().empty());
}

TEST(NetLinkDispatch, ReadinessAndTheGameStart) {
  NetPair net;
  net.Connect();
  net.TakeLog();
  net.pipe.Client().Send(Frame(NetKey::Ok));
  net.pipe.Host().Send(Frame(NetKey::Ok) + Frame(NetKey::GameReady));
  net.Pump();
  EXPECT_EQ(net.TakeLog(), (Log{"host: take OK", "host: ShowOpponentReady", "client: take OK", "client: ShowOpponentReady",
                                "client: take GAMEREADY", "client: ShowGameScreen"}));
  EXPECT_EQ(net.host.p().game->OpponentReady, "Y");
  EXPECT_EQ(net.client.p().game->OpponentReady, "Y");
  EXPECT_EQ(net.host.prompts().Beeps(), 1);
  EXPECT_EQ(net.client.p().session.GameUnderway, "Y");
  EXPECT_EQ(net.client.p().session.GameSetupConfirmed, "Y");
  EXPECT_EQ(net.client.p().session.GameScreenShown, 1);
}

TEST(NetLinkDispatch, SetUpMessagesTellTheLinkLabelAndTheSlot) {
  NetPair net;
  net.Connect();
  net.pipe.Host().Send(Frame(NetKey::Rules) + Frame(NetKey::Manager2));
  net.Pump();
  EXPECT_EQ(net.client.display.label, " Loading game data, please wait.. ");
  EXPECT_EQ(net.client.p().working->TeamSlot, 2);
  // A play box of a park the client's catalogue holds.
  net.client.p().catalog->BallparkTable.assign(6, BallparkRecord{});
  PlayBoxRecord box;
  box.ParkNumber = 3;
  net.pipe.Host().Send(Frame(NetKey::Manager1) + PlayBoxMessage(box));
  net.Pump();
  EXPECT_EQ(net.client.p().working->TeamSlot, 1);
  EXPECT_EQ(net.client.display.label, " * Internet Remote * ");
  net.TakeLog();
  net.pipe.Host().Send(Frame(NetKey::GameDone) + Frame(NetKey::Chat, "gg"));
  net.Pump();
  EXPECT_EQ(net.TakeLog(), (Log{"client: take GAMEDONE", "client: take CHAT", "client: ChatLine:gg", "client: GameDone"}));
}

// A pacer that lets the pipe run while a review waits.
class PipePacer : public ReviewPacer {
 public:
  explicit PipePacer(LinkPipe& pipe) : pipe_(pipe) {}
  void Pause(int ms) override {
    pipe_.Pump();
    pipe_.AdvanceTime(ms);
  }

 private:
  LinkPipe& pipe_;
};

// The replay review's four messages both ways, through the review code on both
// computers: the host offers the call, the client shows it, challenges, and hears
// the host's ruling; each side acknowledges what it got.
TEST(NetLinkDispatch, AReplayReviewGoesBothWaysThroughTheReviewCode) {
  NetPair net;
  net.Connect();
  for (auto* side : {&net.host, &net.client}) {
    GameState& g = *side->p().game;
    g.NetLocalSide = 2;
    g.NetRemoteSide = 1;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    g.ManagerChallengesLeft[1] = 1;
  }
  GameState& hg = *net.host.p().game;
  hg.play.ReviewablePlayCode = "STEAL-OUT";
  hg.play.ChallengingSide = 1;
  hg.ReversalChance = 40;
  net.host.p().rng.Seed(7);
  PipePacer hostPacer(net.pipe), clientPacer(net.pipe);
  ReplayReviewSession hostReview(net.host.p(), &hostPacer);
  ReplayReviewSession clientReview(net.client.p(), &clientPacer);
  net.host.ui.review = &hostReview;
  int ruling = -1;
  // The client's dialog opens on the host's call.
  net.client.ui.onReplay = [&] {
    net.client.ui.review = &clientReview;
    clientReview.Open();
    clientReview.Challenge();
    EXPECT_TRUE(clientReview.AwaitHost());
    ruling = net.client.p().game->play.CallOverturned;
  };
  net.TakeLog();
  hostReview.Open();
  net.Pump();
  EXPECT_TRUE(hostReview.View().Closed);
  EXPECT_FALSE(hostReview.PeerLost());
  EXPECT_TRUE(clientReview.View().Closed);
  EXPECT_EQ(ruling, hg.play.CallOverturned) << "the client shows the host's ruling";
  EXPECT_EQ(net.client.p().game->play.ReviewablePlayCode.Text(), "STEAL-OUT");
  const Log log = net.TakeLog();
  const Log taken = [&] {
    Log out;
    for (const auto& e : log)
      if (e.find(" take ") != std::string::npos) out.push_back(e);
    return out;
  }();
  EXPECT_EQ(taken, (Log{"client: take REPLAY", "host: take CLIENT-GOT-REPLAY", "host: take CLIENT-CHALLENGE",
                        "client: take CLOSE-CHALLENGE", "host: take CLIENT-GOT-REPLAY"}));
  EXPECT_EQ(net.host.link().State(), LinkState::Connected);
  EXPECT_TRUE(net.host.prompts().Failures().empty());
  EXPECT_TRUE(net.client.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
