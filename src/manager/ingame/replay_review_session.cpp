// The challenge dialog's work, without the window: what it shows, who may answer,
// the review's little wait with its dots (the closer the chance is to even, the
// longer the umpires look), and in an internet game the messages that keep both
// computers in step. Every wait for the opponent watches the connection and gives
// up after a time limit; the call then stands and no challenge is spent.
#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/session/ports/peer_port.h"
#include "manager/ingame/review_messages.h"
#include "manager/replay_review.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

bool ValidSide(int side) { return side == 1 || side == 2; }
bool Host(Program& p) { return IsYes(p.session.InternetHostFlag); }
bool Client(Program& p) { return IsYes(p.session.InternetClientFlag); }
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }


// The name the question and the REPLAY message carry: the runner from first on a
// steal (his last name; on the client the name the host sent), the runner of a
// base play, else the batter.
std::string ReviewName(Program& p) {
  GameState& g = *p.game;
  std::string_view code = g.play.ReviewablePlayCode.View();
  if (StartsWith(code, "STEAL-")) {
    if (Client(p)) return Trim(g.play.runners.RunnerName);
    // Slot 1 is the runner who began the play on first. The host puts the name found here into the
    // Replay message, and ApplyReviewMessage stores it on the client as RunnerName, which the
    // branch above reads.
    return PlayerDisplayName(p, g.BattingSide, g.RunnerAtPlayStart[1]);
  }
  if (StartsWith(code, "BASEPLAY-")) return Trim(g.play.runners.RunnerName);
  return Trim(g.BatterName);
}

}  // namespace

void ReviewPacer::SendToPeer(Program& p, const std::string& message) { p.Peer().SendReviewMessage(p, message); }

void ReplayReviewSession::Send(const ReviewMessage& m) { pacer_->SendToPeer(p_, EncodeReviewMessage(m)); }

// Both values are set whatever the kind is. EncodeReviewMessage writes only the one that kind
// carries, so a ClientGotReplay message ignores both.
void ReplayReviewSession::SendSimple(ReviewMessageKind kind, int outcome, bool challenge) {
  ReviewMessage m;
  m.Kind = kind;
  m.Outcome = outcome;
  m.Challenge = challenge;
  Send(m);
}

// A null pacer selects the session's own default, so the other methods use pacer_ without a check.
// A pacer passed in is held by pointer and has to outlive the session.
ReplayReviewSession::ReplayReviewSession(Program& p, ReviewPacer* pacer) : p_(p), pacer_(pacer ? pacer : &defaultPacer_) {}

void ReplayReviewSession::Pause(int ms) { pacer_->Pause(ms); }
void ReplayReviewSession::Redraw() { pacer_->Redraw(view_); }

// True when the review can go ahead without an answer: the challenging side is run by the computer
// and one of the three review flags is set. With a human manager it is false even for a crew chief
// or booth review, so someone still has to press Challenge.
bool ReplayReviewSession::RunsByItself() const {
  const GameState& g = *p_.game;
  const PlayFlags& f = g.play;
  if (view_.Closed || !ValidSide(f.ChallengingSide)) return false;
  bool reviewOn = f.CrewChiefReview == 1 || f.BoothReview == 1 || f.ComputerChallenge == 1;
  return reviewOn && g.SideManagerKind[At(f.ChallengingSide)] == "C";
}

// Rebuilds the whole view from the game state and resets ChallengeMade to "N". Without a valid
// challenging side the view is closed at once, and a closed view makes every answer method return
// without acting.
void ReplayReviewSession::Fill() {
  GameState& g = *p_.game;
  PlayFlags& f = g.play;
  int side = f.ChallengingSide;
  view_ = ReplayReviewView{};
  if (!ValidSide(side)) {
    view_.Closed = true;
    return;
  }
  bool computer = g.SideManagerKind[At(side)] == "C";
  const TeamRecord& team = SideTeam(p_, side);
  std::string city = Trim(team.TeamCity);
  view_.BigReplay = computer ? city + " requested a review" : "Replay";
  view_.ChallengesRemaining = "Challenges Remaining: " + std::to_string(g.ManagerChallengesLeft[At(side)]);
  if (f.CrewChiefReview == 1) {
    view_.WhoReviews = "Crew Chief Review..";
    view_.WhoReviewsColours = ReviewColours::WhiteOnBlack;
    view_.BigReplay = "Crew Chief Review";
  } else if (f.BoothReview == 1) {
    view_.WhoReviews = "Replay Booth Review..";
    view_.WhoReviewsColours = ReviewColours::WhiteOnBlack;
    view_.BigReplay = "Replay Booth Review";
  } else {
    view_.WhoReviews = city + " challenge the ruling on the field?";
    view_.WhoReviewsColours = ReviewColours::Team;
    view_.TeamBackColour = team.HomeBackColor;
    view_.TeamForeColour = team.HomeForeColor;
  }
  view_.ReversalChance = "Reversal Chance: " + std::to_string(g.ReversalChance) + "%";
  view_.TeamImageSide = g.QuickPlayMode != 1 ? side : 0;
  f.ReviewBaseText = ReviewBaseTextFor(f.runners.TargetBase);
  std::string name = ReviewName(p_);
  // The same name goes in as runner and as batter, because ReviewName has already picked the right
  // one for this code and the question uses only one of them.
  view_.Question = ReviewQuestion(f.ReviewablePlayCode.View(), name, name, f.ReviewBaseText) + "?";
  view_.RulingColours = ReviewColours::BlackOnWhite;
  view_.RulingVisible = false;
  f.ChallengeMade = "N";

  bool internet = Host(p_) || Client(p_);
  // Outside an internet game the local user may answer for either side. In one, the host answers
  // for NetLocalSide and the client for NetRemoteSide: if side 2 challenges, the host's buttons
  // work only when its NetLocalSide is 2.
  bool mine = !internet || (Host(p_) ? side == g.NetLocalSide : side == g.NetRemoteSide);
  view_.ShapeGreen = view_.ChallengeEnabled = view_.CancelEnabled = mine;
  // The buttons can be off here because Challenge() also accepts a review for which RunsByItself()
  // is true.
  if (computer && (!internet || f.CrewChiefReview == 1)) {
    view_.ShapeGreen = view_.ChallengeEnabled = view_.CancelEnabled = false;
    view_.WhoReviews = city + " is challenging the ruling on the field.";
  }
  // A review called by the crew chief or the booth cannot be declined, so LetStand() has to refuse
  // it; that method goes by CancelEnabled.
  if (f.CrewChiefReview == 1 || f.BoothReview == 1) view_.CancelEnabled = false;
}

// The host does not draw its dialog until the client has confirmed the Replay message, so neither
// side can answer a question the other has not received. If the confirmation does not come, the
// session closes before any answer is taken.
void ReplayReviewSession::Open() {
  GameState& g = *p_.game;
  PlayFlags& f = g.play;
  Fill();
  if (view_.Closed) return;
  if (Host(p_)) {
    ReviewMessage m;
    m.Kind = ReviewMessageKind::Replay;
    m.Code = f.ReviewablePlayCode.Text();
    m.ReversalChance = g.ReversalChance;
    m.ChallengingSide = f.ChallengingSide;
    m.CrewChiefReview = f.CrewChiefReview;
    m.BoothReview = f.BoothReview;
    m.Name = ReviewName(p_);
    // Cleared before the send: a confirmation left from an earlier message would end the wait at
    // once, and clearing it afterwards could wipe out a quick reply.
    f.PeerAcknowledged = 0;
    Send(m);
    if (!WaitForPeer()) {
      GiveUpPeer();
      return;
    }
  }
  if (Client(p_)) SendSimple(ReviewMessageKind::ClientGotReplay);
  Redraw();
}

// The link ending (either side's close, or a refused message) drops the role flags,
// so a wait stops at once rather than at its time limit.
bool ReplayReviewSession::PeerStillThere() const { return pacer_->PeerConnected() && (Host(p_) || Client(p_)); }

// Polls a flag that ApplyReviewMessage sets, so incoming messages have to be handled while this
// loop pauses. The time limit adds up the requested 50 ms steps and does not read a clock.
bool ReplayReviewSession::WaitForPeer() {
  PlayFlags& f = p_.game->play;
  int waited = 0;
  while (f.PeerAcknowledged != 1) {
    if (!PeerStillThere() || waited >= kReviewPeerTimeoutMs) return false;
    Pause(50);
    waited += 50;
  }
  return true;
}

// Holds the client until CloseFromHost() closes the view. Anywhere but on the client it returns
// true at once; false means the wait was abandoned and GiveUpPeer() has already closed the
// session.
bool ReplayReviewSession::AwaitHost() {
  if (!Client(p_)) return true;
  int waited = 0;
  while (!view_.Closed) {
    if (!PeerStillThere() || waited >= kReviewPeerTimeoutMs) {
      GiveUpPeer();
      return false;
    }
    Pause(50);
    waited += 50;
  }
  return true;
}

void ReplayReviewSession::GiveUpPeer() {
  PlayFlags& f = p_.game->play;
  peerLost_ = true;
  // Once decided_ is set the outcome has already been settled, and in a review OverturnCall or
  // RulingStands has already acted on the game. Resetting the flags then would make them disagree
  // with what was done, so only an undecided call falls back to standing unchallenged.
  if (!decided_) {
    f.CallOverturned = 0;
    f.ChallengeMade = "N";
  }
  view_.ChallengeEnabled = view_.CancelEnabled = false;
  view_.Ruling = kReviewPeerLostText;
  view_.RulingColours = ReviewColours::BlackOnWhite;
  view_.RulingVisible = true;
  view_.Busy = false;
  view_.Closed = true;
  Redraw();
}

void ReplayReviewSession::Challenge() {
  // A disabled button is no answer; a review the computer runs needs none.
  if (view_.Closed || answered_ || (!view_.ChallengeEnabled && !RunsByItself())) return;
  // Set before the review starts, since its pauses may let another answer in. LetStand() and
  // AnswerFromClient() test the same flag, so the first answer is the one that counts.
  answered_ = true;
  view_.ChallengeEnabled = view_.CancelEnabled = false;
  view_.BigReplay = "This Play Is Under Review";
  Redraw();
  RunReview();
}

void ReplayReviewSession::RunReview() {
  GameState& g = *p_.game;
  PlayFlags& f = g.play;
  view_.Busy = true;
  f.ChallengeMade = "Y";
  // The client makes no draws and rules on nothing. It sends its request and returns with the view
  // still open and busy; CloseFromHost() finishes the job when the host's result arrives.
  if (Client(p_)) {
    view_.ChallengeEnabled = view_.CancelEnabled = false;
    SendSimple(ReviewMessageKind::ClientChallenge, 0, true);
    Redraw();
    return;
  }
  view_.BigReplay = "This Play Is Under Review";
  Redraw();
  Pause(200);
  // Every pair of draws is made whether or not the first one hits, so the review
  // takes the same draws however it looks.
  int dots = RandomInt(p_, 2) + 1;
  // Four bands around even, narrowing from about 10-80 to about 40-50, with each edge raised by a
  // draw. Each band that holds the chance adds a dot if its own draw hits. A chance of 15 can fit
  // only the first band, since the others start at 20 or more, while 45 can fit all four.
  static constexpr int kLow[] = {10, 20, 30, 40}, kHigh[] = {80, 70, 60, 50};
  for (int i = 0; i < 4; ++i) {
    bool draw = RandomInt(p_, 2) == 1;
    int low = RandomInt(p_, 10) + kLow[i];
    int high = RandomInt(p_, 10) + kHigh[i];
    if (draw && g.ReversalChance > low && g.ReversalChance < high) ++dots;
  }
  view_.Dots = dots;
  for (int i = 0; i < dots; ++i) {
    Pause(200);
    view_.BigReplay += ".";
    Redraw();
  }
  f.CallOverturned = DrawReviewOverturns(p_) ? 1 : 0;
  // Copied before the ruling is applied, so the text below does not depend on what OverturnCall or
  // RulingStands leaves in the play code. For "BASEPLAY-OUT-1" with the base text "3rd", an
  // overturned call reads "Safe at 3rd".
  std::string code = f.ReviewablePlayCode.Text();
  if (f.CallOverturned == 1) {
    OverturnCall(p_);
    view_.Ruling = "Replay Overturned The Call. " + OverturnedCallText(code, f.ReviewBaseText) + ".";
  } else {
    RulingStands(p_);
    view_.Ruling = "The Ruling On The Field Stands" + RulingStandsSuffix(code);
  }
  // From here on a lost connection no longer changes the result; see GiveUpPeer().
  decided_ = true;
  view_.RulingColours = ReviewColours::WhiteOnBlack;
  view_.RulingVisible = true;
  Redraw();
  if (Host(p_)) {
    // The flag is still 1 from the wait in Open(), so without this the next wait would end before
    // the client had shown the ruling.
    f.PeerAcknowledged = 0;
    SendSimple(ReviewMessageKind::CloseChallenge, f.CallOverturned);
    if (!WaitForPeer()) {
      GiveUpPeer();
      return;
    }
  }
  for (int i = 0; i < 10; ++i) Pause(100);
  view_.Busy = false;
  view_.Closed = true;
  Redraw();
}

void ReplayReviewSession::LetStand() {
  if (view_.Closed || answered_ || !view_.CancelEnabled) return;
  answered_ = true;
  NotChallenged();
}

// Makes no draw and does not call RulingStands, which is where a challenge is deducted, so
// declining costs nothing. The client only reports the answer and stays open until the host sends
// back outcome 2.
void ReplayReviewSession::NotChallenged() {
  PlayFlags& f = p_.game->play;
  view_.ChallengeEnabled = view_.CancelEnabled = false;
  view_.Ruling = "Call Not Challenged.";
  view_.RulingColours = ReviewColours::BlackOnWhite;
  view_.RulingVisible = true;
  f.ChallengeMade = "N";
  if (Client(p_)) {
    SendSimple(ReviewMessageKind::ClientChallenge, 0, false);
    Redraw();
    return;
  }
  decided_ = true;
  if (Host(p_)) {
    f.PeerAcknowledged = 0;
    SendSimple(ReviewMessageKind::CloseChallenge, 2);
    if (!WaitForPeer()) {
      GiveUpPeer();
      return;
    }
  }
  view_.Closed = true;
  Redraw();
}

// Runs the client's answer through the same code as a local one, but only for a side the host does
// not manage itself. It returns after the closing exchange, so the client's confirmation has to be
// handled while this call is still running.
bool ReplayReviewSession::AnswerFromClient(bool challenge) {
  const GameState& g = *p_.game;
  if (!Host(p_) || view_.Closed || answered_ || g.play.ChallengingSide == g.NetLocalSide) return false;
  answered_ = true;
  view_.ChallengeEnabled = view_.CancelEnabled = false;
  if (challenge) RunReview();
  else NotChallenged();
  return true;
}

bool ReplayReviewSession::CloseFromHost(int outcome) {
  // The outcome is checked here because it indexes the three texts below.
  if (!Client(p_) || view_.Closed || outcome < 0 || outcome > 2) return false;
  PlayFlags& f = p_.game->play;
  f.CallOverturned = outcome == 1 ? 1 : 0;
  static const char* const kText[] = {"The Ruling On The Field Is Confirmed.", "The Ruling On The Field Has Been Overturned.",
                                      "Call Not Challenged."};
  view_.Ruling = kText[outcome];
  view_.RulingColours = outcome == 1 ? ReviewColours::WhiteOnRed : ReviewColours::BlackOnWhite;
  view_.RulingVisible = true;
  view_.ChallengeEnabled = view_.CancelEnabled = false;
  decided_ = true;
  Redraw();
  for (int i = 0; i < 30; ++i) Pause(100);
  view_.Busy = false;
  view_.Closed = true;
  Redraw();
  // Sent after the ruling has been on screen for three seconds (30 pauses of 100 ms). The host is
  // in WaitForPeer() all that time, so kReviewPeerTimeoutMs has to stay well above this display
  // time.
  SendSimple(ReviewMessageKind::ClientGotReplay);
  return true;
}

// Checks that a message suits this computer's role and the session's state before acting on it.
// OpenDialog only reports that the play state is filled in; opening the session is left to the
// caller.
ReviewMessageAction ApplyReviewMessage(Program& p, const ReviewMessage& m, ReplayReviewSession* open) {
  GameState& g = *p.game;
  PlayFlags& f = g.play;
  switch (m.Kind) {
    case ReviewMessageKind::Replay:
      if (!Client(p) || (open != nullptr && !open->View().Closed)) return ReviewMessageAction::Dropped;
      f.ReviewablePlayCode = m.Code;
      g.ReversalChance = std::clamp(m.ReversalChance, 1, 99);
      f.ChallengingSide = m.ChallengingSide;
      f.CrewChiefReview = m.CrewChiefReview;
      f.BoothReview = m.BoothReview;
      f.ComputerChallenge = 0;
      // Makes ClearPendingChallenge return before it draws a review of its own for this play.
      f.ReviewDecided = 1;
      // ReviewName reads this back for steals and base plays. For the other codes the client uses
      // its own BatterName.
      f.runners.RunnerName = m.Name;
      return ReviewMessageAction::OpenDialog;
    case ReviewMessageKind::ClientGotReplay:
      if (!Host(p)) return ReviewMessageAction::Dropped;
      f.PeerAcknowledged = 1;
      return ReviewMessageAction::Applied;
    case ReviewMessageKind::ClientChallenge:
      if (open == nullptr || !open->AnswerFromClient(m.Challenge)) return ReviewMessageAction::Dropped;
      return ReviewMessageAction::Applied;
    case ReviewMessageKind::CloseChallenge:
      if (open == nullptr || !open->CloseFromHost(m.Outcome)) return ReviewMessageAction::Dropped;
      return ReviewMessageAction::Applied;
  }
  return ReviewMessageAction::Dropped;
}

}  // namespace bb
