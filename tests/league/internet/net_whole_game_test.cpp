// A whole internet game between two programs over the pipe: the host plays every
// pitch, each side's calls come from a scripted manager on its own computer, and at
// the end the joining computer holds the host's game while only the host posted it.
// Then the ways a game in play goes wrong: a chat line right behind a call, a client
// silent at a base-coach question, the link cut during a play, garbage mid-game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/driver/play_driver.h"
#include "engine/driver/play_driver_state.h"
#include "engine/runners/base_coach.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_options.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/play_call.h"
#include "game/play_presentation.h"
#include "league/internet/net_base_coach.h"
#include "league/internet/net_link.h"
#include "league/internet/net_play_calls.h"
#include "league/internet_messages.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "support/net_game_setup.h"
#include "support/net_pair.h"
#include "support/net_play_script.h"

namespace bb {
namespace {

using test::NetPair;

// A base coach that answers from a list, round and round; counts its questions.
class ScriptedCoach : public BaseCoach {
 public:
  explicit ScriptedCoach(std::vector<bool> answers, int* asked) : answers_(std::move(answers)), asked_(asked) {}
  bool Answer(const BaseCoachAsk&) override {
    ++*asked_;
    const bool yes = answers_[next_ % answers_.size()];
    ++next_;
    return yes;
  }

 private:
  std::vector<bool> answers_;
  std::size_t next_ = 0;
  int* asked_;
};

struct GameRun {
  int plays = 0, clientCalls = 0, hostCalls = 0;
  int hostCoachAsked = 0, clientCoachAsked = 0;
  bool finished = false;
};

class NetGame {
 public:
  explicit NetGame(int clientSide, std::uint64_t seed) : clientSide_(clientSide), hostSide_(3 - clientSide) {
    test::PrepareClientLeague(client());
    before_ = test::FolderBytes(net.client.program.league());
    net.Connect();
    net.pipe.CutDeliveries(LinkPipe::kClientEnd, {}, 64 * 1024);
    Program& h = host();
    test::PrepareHostPlay(h, clientSide, seed);
    InstallNetBaseCoach(h, std::make_unique<ScriptedCoach>(std::vector<bool>{true, false}, &run.hostCoachAsked));
    client().SetBaseCoach(std::make_unique<ScriptedCoach>(std::vector<bool>{false, true, true}, &run.clientCoachAsked));
    test::SendSetUp(h);
    net.Pump();
    client().session.GameUnderway = "Y";
    h.session.GameUnderway = "Y";
  }

  Program& host() { return net.host.p(); }
  Program& client() { return net.client.p(); }
  NetLink& hostLink() { return net.host.link(); }

  // The side whose call the host now awaits.
  int CallingSide() { return host().game->CallingTeamSide; }

  // One call of the side due; false when the game cannot go on.
  bool Step(const std::function<void()>& beforeClientCall = {}) {
    Program& h = host();
    if (h.session.GameOver == "Y" || h.session.GameInProgress != "Y") return false;
    const bool linked = hostLink().HasConnection();
    if (linked && CallingSide() == clientSide_) {
      // The host's last play box told the client it is its turn.
      if (!hostLink().Play().awaitingCall) {
        ADD_FAILURE() << "the client's side calls, but no play box said so";
        return false;
      }
      // The client's manager calls on the client's own computer.
      Program& c = client();
      const std::string call = test::ScriptedCall(c, run.clientCalls++);
      if (beforeClientCall) beforeClientCall();
      if (MakePlayCall(c, call) == PlayCallOutcome::Waiting) return true;
      net.Pump();
      if (static_cast<PlayCallOutcome>(hostLink().Play().lastCallOutcome) == PlayCallOutcome::RunPitch) PlayOne();
      hostLink().Play().lastCallOutcome = 0;
      return true;
    }
    // The host's manager calls (both sides once the link is gone).
    const std::string call = test::ScriptedCall(h, run.hostCalls++);
    if (MakePlayCall(h, call) == PlayCallOutcome::RunPitch) PlayOne();
    net.Pump();
    return true;
  }

  void PlayOne() {
    PlayNextPlay(host());
    ++run.plays;
    net.Pump();
  }

  void PlayToTheEnd(int limit = 4000) {
    for (int i = 0; i < limit && Step(); ++i) {
    }
    run.finished = host().session.GameOver == "Y";
  }

  std::vector<std::string> ClientFilesChanged() { return test::ChangedFiles(before_, net.client.program.league()); }

  NetPair net;
  GameRun run;
  int clientSide_, hostSide_;

 private:
  std::map<std::string, std::string> before_;
};

void ExpectSameGame(Program& host, Program& client) {
  const GameState& a = *host.game;
  const GameState& b = *client.game;
  for (std::size_t s = 1; s <= 2; ++s) {
    EXPECT_EQ(a.RunsBySide[s], b.RunsBySide[s]) << "runs of side " << s;
    EXPECT_EQ(a.HitsBySide[s], b.HitsBySide[s]) << "hits of side " << s;
    EXPECT_EQ(a.ErrorsBySide[s], b.ErrorsBySide[s]) << "errors of side " << s;
  }
  EXPECT_EQ(a.Inning, b.Inning);
  EXPECT_EQ(test::FinalStateDump(host), test::FinalStateDump(client));
}

TEST(NetWholeGame, TheClientEndsHoldingTheHostsGameAndOnlyTheHostPostedIt) {
  for (const int clientSide : {1, 2}) {
    SCOPED_TRACE(clientSide);
    NetGame game(clientSide, 4100 + static_cast<std::uint64_t>(clientSide));
    game.PlayToTheEnd();
    if (!game.run.finished) {
      const std::vector<std::string> log = game.net.TakeLog();
      for (std::size_t i = log.size() > 40 ? log.size() - 40 : 0; i < log.size(); ++i) ADD_FAILURE() << log[i];
      ADD_FAILURE() << "plays " << game.run.plays << " client calls " << game.run.clientCalls << " host calls "
                    << game.run.hostCalls << " in progress " << game.host().session.GameInProgress << " side "
                    << game.host().game->driver.PlayCallSide << " inning " << game.host().game->Inning;
    }
    ASSERT_TRUE(game.run.finished) << game.hostLink().LastError();
    EXPECT_EQ(game.hostLink().State(), LinkState::Connected) << game.hostLink().LastError();
    EXPECT_GT(game.run.clientCalls, 30);
    EXPECT_GT(game.run.hostCalls, 30);

    ExpectSameGame(game.host(), game.client());
    const std::vector<std::string> log = game.net.TakeLog();
    auto count = [&](const std::string& entry) { return std::count(log.begin(), log.end(), entry); };
    // Every decided play went across and was acknowledged; the game's end once.
    EXPECT_EQ(count("client: take PLAYBYPLAY"), game.run.plays);
    EXPECT_GE(count("host: take CLIENT-VIEWED-PBP"), game.run.plays);
    EXPECT_EQ(count("client: take GAMEDONE"), 1);
    EXPECT_EQ(count("client: GameDone"), 1);
    EXPECT_GE(count("client: take UPDATE"), game.run.plays);
    EXPECT_EQ(game.host().game->GamePosted, "Y");
    EXPECT_NE(game.client().game->GamePosted, "Y");
    EXPECT_EQ(game.ClientFilesChanged(), std::vector<std::string>{});
  }
}

TEST(NetWholeGame, AChatLineRightBehindAPlayCallIsListedAndThePlayStillRuns) {
  NetGame game(1, 77);
  for (int i = 0; i < 40; ++i) game.Step();
  // Up to the client's next call.
  for (int i = 0; i < 200 && !(game.CallingSide() == 1 && game.hostLink().Play().awaitingCall); ++i) game.Step();
  ASSERT_TRUE(game.hostLink().Play().awaitingCall);
  Program& c = game.client();
  c.game->driver.PlayCallText = c.game->CallingTeamSide == c.game->BattingSide ? "1 Hit" : "1 Pitch";
  // The call and a chat line in one send: the host takes both in one pass and plays
  // the call after it.
  const std::string bytes = PlayCallMessage(PlayCallOf(c, false)) + BuildFrame(NetKey::Chat, "right behind it");
  game.net.TakeLog();
  ASSERT_TRUE(game.net.pipe.Client().Send(bytes));
  game.net.Pump();
  const std::vector<std::string> log = game.net.TakeLog();
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], "host: take PLAYCALL");
  EXPECT_EQ(log[1], "host: take CHAT");
  EXPECT_EQ(log[2], "host: ChatLine:right behind it");
  EXPECT_EQ(log[3], "host: RunPlayCall");
  ASSERT_FALSE(game.hostLink().Play().chat.lines.empty());
  EXPECT_EQ(game.hostLink().Play().chat.lines.back(), ">right behind it");
  if (static_cast<PlayCallOutcome>(game.hostLink().Play().lastCallOutcome) == PlayCallOutcome::RunPitch) game.PlayOne();
  game.hostLink().Play().lastCallOutcome = 0;
  // The client's own line goes the other way under its manager's first name.
  SendChat(c, "  nice   ");
  game.net.Pump();
  EXPECT_EQ(game.hostLink().Play().chat.lines.back(), ">nice");
  EXPECT_EQ(game.net.client.link().Play().chat.lines.back(), game.net.client.link().Play().chat.names.tag[1] + ">nice");
  game.PlayToTheEnd();
  EXPECT_TRUE(game.run.finished);
  EXPECT_EQ(game.hostLink().State(), LinkState::Connected) << game.hostLink().LastError();
  ExpectSameGame(game.host(), game.client());
}

// The runners' questions in the middle of a game: each goes to the manager of the
// deciding side on his own computer; a client that never answers is given up after
// the host's wait, and the host plays the game out managing both sides.
TEST(NetWholeGame, BaseCoachQuestionsGoToTheDecidingSidesManager) {
  struct Case {
    const char* name;
    bool clientCoach;    // a manager answers on the client
    int clock;           // the league's decision clock
    int decidingSide;    // 1 the client's (at bat), 2 the host's
    bool expected;
    bool linkKept;
  } cases[] = {
      {"the client's manager says yes", true, 0, 1, true, true},
      {"the client's clock runs out", false, 2, 1, false, true},
      {"the host's own side", false, 0, 2, true, true},
      {"a silent client without a clock", false, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetGame game(1, 5);
    Program& h = game.host();
    h.rules->LeagueRules.BatterPitcherClockList = static_cast<std::uint8_t>(c.clock);
    game.client().rules->LeagueRules.BatterPitcherClockList = static_cast<std::uint8_t>(c.clock);
    h.settings->NetWaitSeconds = 30;
    int asked = 0;
    game.client().SetBaseCoach(c.clientCoach ? std::make_unique<ScriptedCoach>(std::vector<bool>{true}, &asked) : nullptr);
    InstallNetBaseCoach(h, std::make_unique<ScriptedCoach>(std::vector<bool>{true}, &game.run.hostCoachAsked));
    h.game->BattingSide = c.decidingSide;
    h.game->FieldingSide = 3 - c.decidingSide;
    if (!c.linkKept) game.net.host.prompts().ExpectMessage(kLinkLostText);
    game.net.TakeLog();
    const long long start = game.net.pipe.Now();
    const bool yes = AskBaseCoachQuestion(h, CoachQuestion::Send, "Send Jones home? Safe chance 64%.", 7);
    game.net.Pump();
    EXPECT_EQ(yes, c.expected);
    EXPECT_EQ(h.game->play.BaseCoachChoice, c.expected ? "Y" : "N");
    const std::vector<std::string> log = game.net.TakeLog();
    const bool sent = std::count(log.begin(), log.end(), "client: take BASECOACH") == 1;
    EXPECT_EQ(sent, c.decidingSide == 1);
    EXPECT_EQ(asked, c.clientCoach ? 1 : 0);
    EXPECT_EQ(game.run.hostCoachAsked, c.decidingSide == 2 ? 1 : 0);
    EXPECT_EQ(game.hostLink().HasConnection(), c.linkKept) << game.hostLink().LastError();
    if (!c.linkKept) {
      EXPECT_EQ(game.hostLink().LastError(), "no answer in time");
      EXPECT_GE(game.net.pipe.Now() - start, 30 * 1000);
      // The host plays on, both sides its user's.
      game.PlayToTheEnd();
      EXPECT_TRUE(game.run.finished);
      EXPECT_EQ(h.game->GamePosted, "Y");
      EXPECT_EQ(game.ClientFilesChanged(), std::vector<std::string>{});
    }
    EXPECT_TRUE(game.net.host.prompts().Failures().empty());
  }
}

TEST(NetWholeGame, TheLinkCutDuringAPlayOrGarbageMidGameLeavesTheHostPlayingOn) {
  struct Case {
    const char* name;
    std::function<void(NetGame&)> breakIt;
    bool hostTold;
  } cases[] = {
      {"the client's end gone in the middle of a play",
       [](NetGame& g) {
         // The client goes as the play reaches it, while the host waits for it.
         NetGame* game = &g;
         g.net.client.link().onTaken = [game](const NetFrame& f) {
           if (f.key == NetKey::PlayByPlay) game->net.pipe.DropPeerOf(LinkPipe::kHostEnd);
         };
       },
       false},
      {"garbage from the client", [](NetGame& g) { g.net.pipe.Inject(LinkPipe::kHostEnd, std::string(40, '\x07')); }, true},
      {"a play result sent back by the client", [](NetGame& g) { g.net.pipe.Inject(LinkPipe::kHostEnd, BuildFrame(NetKey::PlayByPlay)); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetGame game(1, 31);
    for (int i = 0; i < 60; ++i) game.Step();
    ASSERT_TRUE(game.hostLink().HasConnection());
    if (c.hostTold) game.net.host.prompts().ExpectMessage(kLinkLostText);
    c.breakIt(game);
    game.net.Pump();
    game.PlayToTheEnd();
    EXPECT_EQ(game.hostLink().State(), LinkState::NoLink);
    EXPECT_TRUE(game.run.finished);
    EXPECT_EQ(game.host().game->GamePosted, "Y");
    EXPECT_TRUE(game.net.host.prompts().Failures().empty());
    EXPECT_EQ(game.ClientFilesChanged(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace bb
