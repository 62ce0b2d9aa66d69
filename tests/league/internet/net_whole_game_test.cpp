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
#include "engine/substitution/substitution.h"
#include "platform/bytes/bytes.h"
#include "program/working_set.h"
#include "program/directory_state.h"
#include "records/settings/settings_record.h"
#include "game/text/report_output.h"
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
#include "support/recording_report_presenter.h"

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
      if (beforeClientCall) {
        beforeClientCall();
        // What the manager did first (a lineup change) may have handed the call on.
        if (CallingSide() != clientSide_ || !hostLink().Play().awaitingCall) return true;
      }
      const std::string call = calls(c, run.clientCalls++);
      if (MakePlayCall(c, call) == PlayCallOutcome::Waiting) return true;
      net.Pump();
      if (static_cast<PlayCallOutcome>(hostLink().Play().lastCallOutcome) == PlayCallOutcome::RunPitch) PlayOne();
      hostLink().Play().lastCallOutcome = 0;
      return true;
    }
    // The host's manager calls (both sides once the link is gone).
    const std::string call = calls(h, run.hostCalls++);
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
  // Each manager's call number n for the side now calling.
  std::function<std::string(Program&, int)> calls = test::ScriptedCall;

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

// Every call the plain one ("1 Hit", "1 Pitch"), so the balls are put in play: a
// game with hits, runs and runners' questions, and a pinch hitter the client's
// manager sends up in the fourth inning, which the host takes into its lineup and
// books. The client ends holding the host's game.
TEST(NetWholeGame, AGameWithHitsRunsAndTheClientsPinchHitterEndsTheSameOnBoth) {
  constexpr int kClientSide = 1;
  NetGame game(kClientSide, 9144);
  game.calls = [](Program& p, int) { return p.game->CallingTeamSide == p.game->BattingSide ? "1 Hit" : "1 Pitch"; };
  Program& h = game.host();
  Program& c = game.client();
  const auto S = static_cast<std::size_t>(kClientSide);
  // A player of the client's side in no batting place.
  int hitter = 0;
  for (int i = 10; i <= 13 && hitter == 0; ++i) {
    bool inLineup = false;
    for (std::size_t k = 1; k <= 9; ++k) inLineup = inLineup || h.game->BattingOrder[S][k] == i;
    if (!inLineup && h.working->PlayerUnavailable[S][static_cast<std::size_t>(i)] == 0) hitter = i;
  }
  ASSERT_NE(hitter, 0);
  int place = 0, position = 0;
  bool fielded = false;
  const auto pinchHit = [&] {
    GameState& g = *c.game;
    if (place == 0 && g.Inning >= 4 && g.BattingSide == kClientSide && g.Balls + g.Strikes == 0) {
      // The client's manager sends him up before the offence's call (never for the
      // pitcher, whose place needs a new pitcher).
      const int at = std::clamp(g.CurrentBattingPlace[S], 1, 9);
      const int was = g.BattingOrderPosition[S][static_cast<std::size_t>(at)];
      if (was < 2 || was > 9) return;
      place = at;
      position = was;
      EnterPinchHitter(c, kClientSide, place, hitter, false);
      c.Peer().SendLineup(c);
      game.net.Pump();
    } else if (place != 0 && !fielded && g.FieldingSide == kClientSide) {
      // The next half-inning he takes the position of the man he batted for.
      fielded = true;
      g.BattingOrderPosition[S][static_cast<std::size_t>(place)] = position;
      g.PlayerAtPosition[S][static_cast<std::size_t>(position)] = hitter;
      g.substitutions.LineupChangeCode = 90 + position;
      c.Peer().SendLineup(c);
      game.net.Pump();
    }
  };
  for (int i = 0; i < 4000 && game.Step(pinchHit); ++i) {
  }
  game.run.finished = h.session.GameOver == "Y";
  ASSERT_TRUE(game.run.finished) << game.hostLink().LastError();
  if (game.hostLink().State() != LinkState::Connected) {
    const std::vector<std::string> log = game.net.TakeLog();
    for (std::size_t i = log.size() > 30 ? log.size() - 30 : 0; i < log.size(); ++i) ADD_FAILURE() << log[i];
  }
  ASSERT_EQ(game.hostLink().State(), LinkState::Connected) << game.hostLink().LastError();
  ExpectSameGame(h, c);
  EXPECT_GT(h.game->HitsBySide[1] + h.game->HitsBySide[2], 5);
  EXPECT_GT(h.game->RunsBySide[1] + h.game->RunsBySide[2], 2);
  EXPECT_GT(game.run.hostCoachAsked + game.run.clientCoachAsked, 0) << "no runner's question in the whole game";
  // The pinch hitter took his place on both computers, and the host booked him.
  ASSERT_NE(place, 0);
  EXPECT_TRUE(fielded);
  for (Program* p : {&h, &c}) {
    // Marked a pinch hitter; the host's books add the position he took ("PH-LF").
    const std::string mark = p->game->SubstitutionMark[S][static_cast<std::size_t>(hitter)];
    EXPECT_EQ(mark.rfind(p == &h ? "PH-" : "PH", 0), 0u) << mark;
    EXPECT_EQ(p->game->LineupSpotCode[S][static_cast<std::size_t>(hitter)] / 20, place);
  }
  const std::string dump = test::FinalStateDump(h);
  const std::string last = Trim(h.working->PlayerTable[S][static_cast<std::size_t>(hitter)].LastName);
  EXPECT_NE(dump.find(">" + last + " batting"), std::string::npos) << dump;
  EXPECT_EQ(h.game->GamePosted, "Y");
  EXPECT_EQ(game.ClientFilesChanged(), std::vector<std::string>{});

  // The joining computer's end of the game, as its windows run it after GAMEDONE:
  // the finished game's box report through the report channel; nothing posted.
  for (const int autoShow : {0, 1}) {
    SCOPED_TRACE(autoShow);
    auto* shown = test::RecordReports(c);
    c.settings->record.Set(setting::AutoShowBoxAfterGame, static_cast<std::uint8_t>(autoShow));
    c.session.GameInProgress = "Y";
    EndClientGame(c);
    EXPECT_EQ(c.session.GameInProgress, "N");
    EXPECT_NE(c.game->GamePosted, "Y");
    ASSERT_EQ(shown->presented.size(), autoShow == 1 ? 1u : 0u);
    if (autoShow == 0) continue;
    EXPECT_EQ(shown->presented[0].kind, "BOX");
    const std::string& text = shown->presented[0].text;
    for (const int side : {1, 2})
      EXPECT_NE(text.find(Trim(h.directory->TeamTable[static_cast<std::size_t>(h.working->SlotTeamNumber[static_cast<std::size_t>(side)])].TeamCity)),
                std::string::npos);
    EXPECT_NE(text.find(last), std::string::npos) << "the pinch hitter in the box score";
    // Only the report channel's own file is written: no box-score set, no team.
    EXPECT_EQ(game.ClientFilesChanged(), std::vector<std::string>{std::string(kReportFileName) + " (new)"});
  }
}

}  // namespace
}  // namespace bb
