// The challenge dialog's work without its window: what it shows for each kind of
// review, who may answer, the review's length, and the internet game's messages,
// with the opponent answering, going quiet or dropping the connection.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "manager/ingame/review_messages.h"
#include "manager/replay_review.h"
#include "program/rules_state.h"
#include "relief_test_tools.h"
#include "store/league/league_rules.h"
#include "records/team_record.h"
#include "engine/driver/driver_tools.h"
#include "platform/bytes/bytes.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

// The acknowledgement as encoded text. FakePeer feeds it to the host as the client's reply, and
// the client test compares it with what the session itself sends.
std::string Got() {
  ReviewMessage m;
  m.Kind = ReviewMessageKind::ClientGotReplay;
  return EncodeReviewMessage(m);
}

// The program around the dialog: it records what is sent, and on each pause hands
// over the next message the opponent sends (after `delay` pauses), or drops the
// connection after `connectedPauses` pauses.
class FakePeer : public ReviewPacer {
 public:
  explicit FakePeer(Program& p) : p_(p) {}
  // One pause is one tick of the fake clock. The connection is settled first, then at most one
  // queued message is delivered, so several queued messages arrive `delay` pauses apart. No real
  // time passes; pausedMs only adds up what the session asked for.
  void Pause(int ms) override {
    ++pauses;
    pausedMs += ms;
    if (connectedPauses >= 0 && pauses >= connectedPauses) connected = false;
    // With the default delay of 3, a message sent when pauses is 1 gets nextAt 4 and its
    // acknowledgement is handed over on the fourth pause.
    if (!incoming.empty() && pauses >= nextAt) {
      std::string text = incoming.front();
      // The message leaves the queue before it is applied, because applying it can make the
      // session send or pause again, and a nested Pause would otherwise deliver the same message
      // twice.
      incoming.pop_front();
      std::optional<ReviewMessage> m = DecodeReviewMessage(text);
      // The result is kept in `actions`. The session passed here is null until the test sets it,
      // and a null session means no review is open.
      if (m) actions.push_back(ApplyReviewMessage(p_, *m, session));
      nextAt = pauses + delay;
    }
  }
  void Redraw(const ReplayReviewView&) override { ++redraws; }
  bool PeerConnected() const override { return connected; }
  // Each message is recorded as sent, then decoded to see whether it is one the client must
  // acknowledge. Only a call and a ruling are; a client's own answer or acknowledgement gets no
  // automatic reply.
  void SendToPeer(Program&, const std::string& message) override {
    sent.push_back(message);
    std::optional<ReviewMessage> m = DecodeReviewMessage(message);
    bool needsAnswer = m && (m->Kind == ReviewMessageKind::Replay || m->Kind == ReviewMessageKind::CloseChallenge);
    if (acknowledge && needsAnswer) {
      incoming.push_back(Got());
      nextAt = pauses + delay;
    }
  }
  std::vector<std::string> sent;
  std::deque<std::string> incoming;
  std::vector<ReviewMessageAction> actions;
  // Set by the test after construction, since the session takes the peer's address and the peer
  // needs the session's. It has to be set before Open, which on the host already waits for a
  // delivered acknowledgement.
  ReplayReviewSession* session = nullptr;
  bool acknowledge = false;  // the client acknowledges what the host sends
  // A connectedPauses of -1 means the connection never drops, while 4 drops it on the fourth
  // pause. nextAt starts at 3, so a message queued by hand before any pause arrives on the third.
  int pauses = 0, pausedMs = 0, redraws = 0, delay = 3, nextAt = 3, connectedPauses = -1;
  bool connected = true;

 private:
  Program& p_;
};

std::string ClientAnswer(bool challenge) {
  ReviewMessage m;
  m.Kind = ReviewMessageKind::ClientChallenge;
  m.Challenge = challenge;
  return EncodeReviewMessage(m);
}

// A ruling as the host would send it. Outcome 1 is an overturned call and 2 a call that was not
// challenged, as the tests below expect.
std::string HostRuling(int outcome) {
  ReviewMessage m;
  m.Kind = ReviewMessageKind::CloseChallenge;
  m.Outcome = outcome;
  return EncodeReviewMessage(m);
}

// A close play at first in the fourth inning, the visitors (who would challenge)
// with one challenge left.
void Situation(Program& p) {
  // The general game setup comes first so that the values below replace whatever it put there.
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  p.rules->LeagueRules.AllowReplayReviews = 1;
  g.Inning = 4;
  // Sides are numbered 1 and 2, so entry 0 stands for no side. One challenge each lets a test tell
  // a spent challenge (0) from a kept one (1).
  g.ManagerChallengesLeft = {0, 1, 1};
  g.PitcherIndex = test::HomePitcher(p);
  g.BatterIndex = test::CurrentVisitorBatter(p);
  g.BatterName = "Batterson";
  g.ReversalChance = 57;
  g.QuickPlayMode = 0;
  // "H" makes the visitors' manager a person; the computer case below changes it to "C".
  g.SideManagerKind[kVisitors] = "H";
  g.play.ReviewablePlayCode = "BASEPLAY-OUT-2";
  g.play.runners.RunnerName = "Runyon";
  // Base 4 is home, which is why the tests expect "Runyon out at home?" and "Safe at home."
  g.play.runners.TargetBase = 4;
  // The ruling on the field is out. An overturned call turns this to "Y", so an "N" afterwards
  // shows the ruling stood.
  g.play.RunnerSafe = "N";
  g.play.ChallengingSide = kVisitors;
}

// Makes this computer the internet host. As the sides are 1 and 2, 3 - localSide gives the other
// one: 3 - 1 = 2 and 3 - 2 = 1.
void Host(Program& p, int localSide) {
  p.session.InternetHostFlag = "Y";
  p.game->NetLocalSide = localSide;
  p.game->NetRemoteSide = 3 - localSide;
}

void Client(Program& p, int localSide) {
  p.session.InternetClientFlag = "Y";
  p.game->NetLocalSide = localSide;
  p.game->NetRemoteSide = 3 - localSide;
}

// ---- What the dialog shows.

struct ShowCase {
  const char* name;
  std::function<void(Program&)> setup;
  // Null stands for the text that begins with the challenging team's city, which is built in the
  // loop because the city comes from the team's record.
  const char* bigReplay;
  const char* whoReviews;  // empty: the team's own question
  // The first three are the shape's colour and the two buttons; byItself says that the review goes
  // on without an answer from a person.
  bool green, challenge, cancel, byItself;
};

// Only Open is called, so the checks see the dialog while it still waits: the ruling hidden and
// the dialog not closed, even for the review that runs by itself.
TEST(ReplayReviewSession, EachKindOfReviewShowsItsTextsAndWhoMayAnswer) {
  const ShowCase cases[] = {
      {"a person's challenge", [](Program&) {}, "Replay", "", true, true, true, false},
      {"crew chief for a person out of challenges",
       [](Program& p) {
         p.game->play.CrewChiefReview = 1;
         // With no challenges left the review can still be asked for, but the expected view has
         // Cancel disabled.
         p.game->ManagerChallengesLeft[kVisitors] = 0;
       },
       "Crew Chief Review", "Crew Chief Review..", true, true, false, false},
      {"the booth", [](Program& p) { p.game->play.BoothReview = 1; }, "Replay Booth Review", "Replay Booth Review..", true,
       true, false, false},
      {"a computer side's challenge",
       [](Program& p) {
         p.game->SideManagerKind[kVisitors] = "C";
         p.game->play.ComputerChallenge = 1;
       },
       nullptr, nullptr, false, false, false, true},
  };
  for (const ShowCase& c : cases) {
    test::TestProgram t(7);
    Program& p = t.p();
    Situation(p);
    c.setup(p);
    ReplayReviewSession review(p);
    review.Open();
    const ReplayReviewView& v = review.View();
    std::string city = Trim(SideTeam(p, kVisitors).TeamCity);
    EXPECT_EQ(v.BigReplay, c.bigReplay ? std::string(c.bigReplay) : city + " requested a review") << c.name;
    // Three cases: null means a computer side that has already decided to challenge, an empty text
    // means the team is asked, and anything else is the literal text of a crew chief or booth
    // review.
    std::string who = c.whoReviews == nullptr ? city + " is challenging the ruling on the field."
                      : std::string(c.whoReviews).empty() ? city + " challenge the ruling on the field?"
                                                          : c.whoReviews;
    EXPECT_EQ(v.WhoReviews, who) << c.name;
    EXPECT_EQ(v.ShapeGreen, c.green) << c.name;
    EXPECT_EQ(v.ChallengeEnabled, c.challenge) << c.name;
    EXPECT_EQ(v.CancelEnabled, c.cancel) << c.name;
    EXPECT_EQ(review.RunsByItself(), c.byItself) << c.name;
    EXPECT_EQ(v.Question, "Runyon out at home?") << c.name;
    EXPECT_EQ(v.ReversalChance, "Reversal Chance: 57%") << c.name;
    EXPECT_FALSE(v.RulingVisible) << c.name;
    EXPECT_FALSE(v.Closed) << c.name;
  }
}

// Letting the call stand closes the review for good: the challenge count stays at 1, and a later
// Challenge must leave ChallengeMade at "N".
TEST(ReplayReviewSession, ACallLeftStandingCostsNothingAndSaysSo) {
  test::TestProgram t(8);
  Program& p = t.p();
  Situation(p);
  ReplayReviewSession review(p);
  review.Open();
  review.LetStand();
  EXPECT_TRUE(review.View().Closed);
  EXPECT_EQ(review.View().Ruling, "Call Not Challenged.");
  EXPECT_EQ(p.game->ManagerChallengesLeft[kVisitors], 1);
  EXPECT_EQ(p.game->play.ChallengeMade, "N");
  review.Challenge();  // too late: the review is over
  EXPECT_EQ(p.game->play.ChallengeMade, "N");
}

TEST(ReplayReviewSession, AChallengeEndsConfirmedOrOverturnedWithItsRulingText) {
  int overturned = 0, confirmed = 0;
  // The outcome is drawn at random, so 40 fixed seeds are run to meet both endings while staying
  // repeatable.
  for (int seed = 1; seed <= 40; ++seed) {
    test::TestProgram t(static_cast<std::uint64_t>(seed));
    Program& p = t.p();
    Situation(p);
    ReplayReviewSession review(p);
    review.Open();
    review.Challenge();
    const ReplayReviewView& v = review.View();
    EXPECT_TRUE(v.Closed);
    EXPECT_TRUE(v.RulingVisible);
    EXPECT_EQ(v.RulingColours, ReviewColours::WhiteOnBlack);
    EXPECT_EQ(p.game->play.ChallengeMade, "Y");
    if (p.game->play.CallOverturned == 1) {
      ++overturned;
      EXPECT_EQ(v.Ruling, "Replay Overturned The Call. Safe at home.");
      // A challenge that succeeds is given back; one that fails is used up, taking the count from
      // 1 to 0.
      EXPECT_EQ(p.game->ManagerChallengesLeft[kVisitors], 1);
    } else {
      ++confirmed;
      EXPECT_EQ(v.Ruling, "The Ruling On The Field Stands: Out");
      EXPECT_EQ(p.game->ManagerChallengesLeft[kVisitors], 0);
    }
  }
  // At a 57 percent chance about 23 of 40 calls would be overturned, so asking for more than 5 of
  // each leaves a wide margin.
  EXPECT_GT(overturned, 5);
  EXPECT_GT(confirmed, 5);
}

TEST(ReplayReviewSession, AnEvenChanceGivesTheLongestReview) {
  // Each chance is run over the same 40 seeds, so the averages differ through the chance and not
  // through the choice of seeds. The divisor must match the loop's count, and 40.0 keeps the
  // fraction.
  auto averageDots = [](int chance) {
    int total = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      test::TestProgram t(static_cast<std::uint64_t>(seed));
      Program& p = t.p();
      Situation(p);
      p.game->ReversalChance = chance;
      ReplayReviewSession review(p);
      review.Open();
      review.Challenge();
      total += review.View().Dots;
    }
    return total / 40.0;
  };
  double even = averageDots(50), low = averageDots(1), high = averageDots(99);
  EXPECT_GT(even, low + 1.0);
  EXPECT_GT(even, high + 1.0);
  // If each review at this chance had 3 dots the average would be exactly 3.0, so this also
  // requires that at least one seed gave 2.
  EXPECT_LT(low, 3.0);  // 2 or 3 dots only
}

// ---- The internet host.

TEST(ReplayReviewSession, TheHostSendsTheCallWaitsForTheClientAndSendsTheRuling) {
  test::TestProgram t(9);
  Program& p = t.p();
  Situation(p);
  Host(p, kVisitors);
  FakePeer peer(p);
  ReplayReviewSession review(p, &peer);
  peer.session = &review;
  // Without this, Open would wait out the time limit and close the review as lost before the
  // person could answer.
  peer.acknowledge = true;
  review.Open();
  ASSERT_EQ(peer.sent.size(), 1u);
  std::optional<ReviewMessage> replay = DecodeReviewMessage(peer.sent[0]);
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->Kind, ReviewMessageKind::Replay);
  EXPECT_EQ(replay->Code, "BASEPLAY-OUT-2");
  EXPECT_EQ(replay->ReversalChance, 57);
  EXPECT_EQ(replay->ChallengingSide, kVisitors);
  EXPECT_EQ(replay->Name, "Runyon");
  EXPECT_FALSE(review.View().Closed);
  EXPECT_TRUE(review.View().ChallengeEnabled);  // this computer manages the challenging side

  review.Challenge();
  ASSERT_EQ(peer.sent.size(), 2u);
  std::optional<ReviewMessage> close = DecodeReviewMessage(peer.sent[1]);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->Kind, ReviewMessageKind::CloseChallenge);
  // The client does not decide anything itself, so the outcome sent must be the one the host
  // stored in its own game.
  EXPECT_EQ(close->Outcome, p.game->play.CallOverturned);
  EXPECT_TRUE(review.View().Closed);
  EXPECT_FALSE(review.PeerLost());
}

TEST(ReplayReviewSession, OnTheHostTheClientAnswersForItsOwnSideOnce) {
  test::TestProgram t(10);
  Program& p = t.p();
  Situation(p);
  Host(p, kHome);  // the visitors' challenge belongs to the client
  FakePeer peer(p);
  ReplayReviewSession review(p, &peer);
  peer.session = &review;
  peer.acknowledge = true;
  review.Open();
  EXPECT_FALSE(review.View().ShapeGreen);
  EXPECT_FALSE(review.View().ChallengeEnabled);
  // The call has been sent, so one message is already there; a second one would mean that the host
  // had ruled without the client's answer.
  review.Challenge();  // the host's person may not answer: nothing happens
  EXPECT_EQ(peer.sent.size(), 1u);

  std::optional<ReviewMessage> no = DecodeReviewMessage(ClientAnswer(false));
  // The answer is handed over directly, not through a pause. The host's ruling is sent and
  // acknowledged within this one call, so the view is closed when it returns.
  EXPECT_EQ(ApplyReviewMessage(p, *no, &review), ReviewMessageAction::Applied);
  EXPECT_TRUE(review.View().Closed);
  EXPECT_EQ(review.View().Ruling, "Call Not Challenged.");
  ASSERT_EQ(peer.sent.size(), 2u);
  // Outcome 2 tells the client that nobody challenged, which is different from a challenge that
  // failed.
  EXPECT_EQ(DecodeReviewMessage(peer.sent[1])->Outcome, 2);
  EXPECT_EQ(p.game->ManagerChallengesLeft[kVisitors], 1);
  // A second answer is not taken.
  std::optional<ReviewMessage> yes = DecodeReviewMessage(ClientAnswer(true));
  EXPECT_EQ(ApplyReviewMessage(p, *yes, &review), ReviewMessageAction::Dropped);
  EXPECT_EQ(p.game->play.ChallengeMade, "N");
}

struct LossCase {
  const char* name;
  int connectedPauses;  // -1: stays connected but never answers
};

// Acknowledgements stay off in both cases, so Open itself ends the review. Losing the client must
// cost no challenge, change no call and add no line to the play text.
TEST(ReplayReviewSession, TheHostGivesUpALostOrSilentClientAndTheRulingStands) {
  const LossCase cases[] = {
      {"connection dropped before the call was acknowledged", 4},
      {"no acknowledgement at all", -1},
  };
  for (const LossCase& c : cases) {
    test::TestProgram t(11);
    Program& p = t.p();
    Situation(p);
    Host(p, kVisitors);
    FakePeer peer(p);
    peer.connectedPauses = c.connectedPauses;
    ReplayReviewSession review(p, &peer);
    peer.session = &review;
    int lines = p.game->PlayLineCount;
    review.Open();
    EXPECT_TRUE(review.PeerLost()) << c.name;
    EXPECT_TRUE(review.View().Closed) << c.name;
    EXPECT_EQ(review.View().Ruling, kReviewPeerLostText) << c.name;
    EXPECT_EQ(p.game->ManagerChallengesLeft[kVisitors], 1) << c.name;
    EXPECT_EQ(p.game->play.CallOverturned, 0) << c.name;
    EXPECT_EQ(p.game->play.RunnerSafe, "N") << c.name;
    EXPECT_EQ(p.game->PlayLineCount, lines) << c.name;
    // A silent client uses up the whole time limit and no more, while a dropped connection is
    // noticed on the very pause in which it drops, here the fourth.
    if (c.connectedPauses < 0) EXPECT_EQ(peer.pausedMs, kReviewPeerTimeoutMs) << c.name;
    else EXPECT_EQ(peer.pauses, c.connectedPauses) << c.name;
    review.Challenge();  // the dialog is closed: no review any more
    EXPECT_EQ(p.game->play.ChallengeMade, "N") << c.name;
  }
}

TEST(ReplayReviewSession, AClientLostAfterTheRulingLeavesTheRulingAsDecided) {
  test::TestProgram t(15);
  Program& p = t.p();
  Situation(p);
  Host(p, kVisitors);
  FakePeer peer(p);
  peer.acknowledge = true;
  ReplayReviewSession review(p, &peer);
  peer.session = &review;
  review.Open();
  ASSERT_FALSE(review.View().Closed);
  peer.acknowledge = false;
  // Open has already used some pauses, so the limit is counted from now; a fixed number could fall
  // before the challenge.
  peer.connectedPauses = peer.pauses + 20;  // gone during the ruling's wait
  review.Challenge();
  EXPECT_TRUE(review.PeerLost());
  EXPECT_EQ(review.View().Ruling, kReviewPeerLostText);
  EXPECT_EQ(p.game->play.ChallengeMade, "Y");
  // The seed decides which way the ruling goes, so the runner's state is checked against the
  // decision and not against one fixed result.
  bool overturned = p.game->play.CallOverturned == 1;
  EXPECT_EQ(p.game->play.RunnerSafe, overturned ? "Y" : "N");
}

// ---- The internet client.

TEST(ReplayReviewSession, TheClientTakesTheCallAnswersAndShowsTheHostsRuling) {
  test::TestProgram t(12);
  Program& p = t.p();
  Situation(p);
  Client(p, kHome);  // NetRemoteSide is the visitors, the challenging side
  GameState& g = *p.game;
  // The call is wiped first, so the values checked below can only have come from the message.
  g.play.ReviewablePlayCode.clear();
  g.play.ChallengingSide = 0;
  ReviewMessage call;
  call.Kind = ReviewMessageKind::Replay;
  call.Code = "STEAL-OUT";
  call.ReversalChance = 71;
  call.ChallengingSide = kVisitors;
  call.Name = "Stealer";
  std::optional<ReviewMessage> decoded = DecodeReviewMessage(EncodeReviewMessage(call));
  ASSERT_TRUE(decoded);
  // No dialog exists yet on the client, hence the null session. The call is stored in the game and
  // the caller is told to open one.
  EXPECT_EQ(ApplyReviewMessage(p, *decoded, nullptr), ReviewMessageAction::OpenDialog);
  EXPECT_EQ(g.ReversalChance, 71);
  EXPECT_EQ(g.play.ReviewablePlayCode, "STEAL-OUT");

  FakePeer peer(p);
  ReplayReviewSession review(p, &peer);
  peer.session = &review;
  review.Open();
  // On the client, Open sends the acknowledgement that the host waits for, where on the host it
  // sends the call.
  ASSERT_EQ(peer.sent.size(), 1u);
  EXPECT_EQ(DecodeReviewMessage(peer.sent[0])->Kind, ReviewMessageKind::ClientGotReplay);
  EXPECT_EQ(review.View().Question, "Stealer out at 2nd?");
  // On the client the buttons are open when the challenging side is NetRemoteSide; on the host
  // they are open when it is NetLocalSide.
  EXPECT_TRUE(review.View().ChallengeEnabled);

  review.Challenge();
  ASSERT_EQ(peer.sent.size(), 2u);
  EXPECT_EQ(peer.sent[1], ClientAnswer(true));
  EXPECT_FALSE(review.View().Closed);  // the host decides
  // Queued only now, so the ruling cannot arrive before the answer. AwaitHost pauses until the
  // peer delivers it.
  peer.incoming = {HostRuling(1)};
  EXPECT_TRUE(review.AwaitHost());
  EXPECT_TRUE(review.View().Closed);
  // The client's text is general and white on red; the review decided on one computer names the
  // base and is white on black.
  EXPECT_EQ(review.View().Ruling, "The Ruling On The Field Has Been Overturned.");
  EXPECT_EQ(review.View().RulingColours, ReviewColours::WhiteOnRed);
  EXPECT_EQ(peer.sent.back(), Got());
  // The client's own game is not rewritten: the host's updates carry the play.
  EXPECT_EQ(g.ManagerChallengesLeft[kVisitors], 1);
}

TEST(ReplayReviewSession, TheClientGivesUpALostHost) {
  test::TestProgram t(13);
  Program& p = t.p();
  Situation(p);
  Client(p, kVisitors);  // the host manages the challenging side... of the remote
  FakePeer peer(p);
  peer.connectedPauses = 10;
  ReplayReviewSession review(p, &peer);
  peer.session = &review;
  review.Open();
  // The remote side is now home while the visitors challenge, so the person at this computer may
  // only wait.
  EXPECT_FALSE(review.View().ChallengeEnabled);
  // Nothing is queued, so the wait can end only by the drop on the tenth pause, and false reports
  // that no ruling came.
  EXPECT_FALSE(review.AwaitHost());
  EXPECT_TRUE(review.PeerLost());
  EXPECT_EQ(review.View().Ruling, kReviewPeerLostText);
}

TEST(ApplyReviewMessage, AMessageThatDoesNotFitThisComputerOrTheMomentIsDropped) {
  test::TestProgram t(14);
  Program& p = t.p();
  Situation(p);
  ReviewMessage replay;
  replay.Kind = ReviewMessageKind::Replay;
  replay.Code = "FOUL-HR";
  replay.ReversalChance = 40;
  replay.ChallengingSide = 2;
  struct Case {
    const char* name;
    bool host, client;
    std::string text;
  };
  // The first four messages do not suit the computer's role. The last two do, but no review is
  // open to take them.
  const Case cases[] = {
      {"the host is sent a call", true, false, EncodeReviewMessage(replay)},
      {"a game not played over the internet is sent a call", false, false, EncodeReviewMessage(replay)},
      {"the client is sent an acknowledgement", false, true, Got()},
      {"the client is sent an answer", false, true, ClientAnswer(true)},
      {"a ruling with no review open", false, true, HostRuling(0)},
      {"an answer with no review open", true, false, ClientAnswer(true)},
  };
  for (const Case& c : cases) {
    // Both flags are written for each case because the program is shared, and a role left from the
    // case before would change the result.
    p.session.InternetHostFlag = c.host ? "Y" : "N";
    p.session.InternetClientFlag = c.client ? "Y" : "N";
    const PlayFlags before = p.game->play;
    std::optional<ReviewMessage> m = DecodeReviewMessage(c.text);
    // The text must decode, so that a drop comes from the role or the moment and not from a
    // malformed message.
    ASSERT_TRUE(m) << c.name;
    EXPECT_EQ(ApplyReviewMessage(p, *m, nullptr), ReviewMessageAction::Dropped) << c.name;
    // A dropped message must leave no trace: the code stays as Situation set it, not "FOUL-HR",
    // and a stray acknowledgement is not noted.
    EXPECT_EQ(p.game->play.ReviewablePlayCode, before.ReviewablePlayCode) << c.name;
    EXPECT_EQ(p.game->play.PeerAcknowledged, before.PeerAcknowledged) << c.name;
  }
}

}  // namespace
}  // namespace bb
