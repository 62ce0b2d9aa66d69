// The replay review of a close call: the outcome of a review, the call confirmed
// or overturned (and the play rewritten), and the challenge dialog's content and
// work, which the windows only show. Whether a call goes to review and its offer
// are ClearPendingChallenge and OfferReplayChallenge (in_game_decisions.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

struct Program;
struct ReviewMessage;
enum class ReviewMessageKind;

// ---- The outcome of a review.
// True when the review overturns the call: RandomInt(100) <= ReversalChance.
bool DrawReviewOverturns(Program& p);
// The review confirms the call: "REPLAY: The ruling on the field stands." and, for
// a manager's own challenge (neither crew chief nor booth), one challenge spent.
// On an internet client nothing happens (the host decides).
void RulingStands(Program& p);
// The review overturns the call: the play is rewritten (outs, runners, count, every
// line the first call credited, the scoresheet, summary, notes and play log).
void OverturnCall(Program& p);
// Puts back from the play's snapshot the outs, count, the batting side's runs, hits,
// runners and batting place, the batter's cell, the batters' runs and runs batted
// in, then what RestoreFieldingFromSnapshot puts back.
void RestorePlayFromSnapshot(Program& p);
// Puts back the fielding side's putouts, assists, double plays and outs at each
// position 1..9, and the pitcher's runs, earned runs and outs.
void RestoreFieldingFromSnapshot(Program& p);
// One hit on (or off) every line a hit is credited to; AddHitCredit also raises
// the batting side's hits and the inning's.
void AddHitCredit(Program& p);
void RemoveHitCredit(Program& p);

// ---- Texts of the reviewable calls.
// The overturned call as words ("Safe at 2nd", "Out at home", "Foul ball").
std::string OverturnedCallText(std::string_view code, std::string_view baseText);
// What follows "The Ruling On The Field Stands" (": Out", ": Home Run", or nothing).
std::string RulingStandsSuffix(std::string_view code);
// "2nd", "3rd" or "home" for the base a runner went for (2, 3, 4; "2nd" otherwise).
std::string ReviewBaseTextFor(int targetBase);
// The dialog's question without its "?" ("Smith out at 2nd").
std::string ReviewQuestion(std::string_view code, const std::string& runner, const std::string& batter,
                           const std::string& baseText);

// ---- The challenge dialog's content.
enum class ReviewColours : std::uint8_t { BlackOnWhite, WhiteOnBlack, WhiteOnRed, Team };

struct ReplayReviewView {
  std::string Caption = "Challenge The Ruling On The Field?";
  std::string BigReplay = "REPLAY";
  std::string ChallengesRemaining = "Challenges Remaining:";
  std::string WhoReviews = "Challenge The Ruling On The Field?";
  ReviewColours WhoReviewsColours = ReviewColours::BlackOnWhite;
  std::int32_t TeamBackColour = 0xFFFFFF, TeamForeColour = 0;  // blue-green-red, as the team file keeps them
  std::string ReversalChance = "Reversal Chance: 33%";
  std::string Question = "NONE";
  std::string Ruling;
  ReviewColours RulingColours = ReviewColours::BlackOnWhite;
  bool RulingVisible = false;
  bool ShapeGreen = true;  // this computer may answer
  bool ChallengeEnabled = true, CancelEnabled = true;
  int TeamImageSide = 0;  // the side whose logo shows (0: none)
  int Dots = 0;           // the dots the review in progress draws after its headline
  bool Busy = false;      // the hourglass pointer
  bool Closed = false;    // the review is over and the dialog hides
};

// What the dialog's review needs of the program around it: pauses that keep the
// window (and the internet socket) alive, a redraw, and the link to an internet
// opponent (its state, and the way out for the review's messages). The default
// pauses and draws nothing, stays connected and sends through the internet
// messages, so a review runs headless at once.
class ReviewPacer {
 public:
  virtual ~ReviewPacer() = default;
  // Lets the program handle its events for about `ms` milliseconds.
  virtual void Pause(int /*ms*/) {}
  // The dialog shows the view as it now stands.
  virtual void Redraw(const ReplayReviewView& /*view*/) {}
  // The internet opponent is still connected.
  virtual bool PeerConnected() const { return true; }
  // One review message to the opponent.
  virtual void SendToPeer(Program& p, const std::string& message);
};

// How long the host waits for the client's acknowledgement before it gives the
// opponent up for lost.
constexpr int kReviewPeerTimeoutMs = 30000;
constexpr const char* kReviewPeerLostText = "You Are No Longer Connected To Your Opponent!";

// One review as the dialog runs it. Open() fills the view (and on the internet host
// sends the call to the client and waits for it); a review the computer runs by
// itself (RunsByItself) is then started with Challenge(); a person presses
// Challenge() or LetStand().
class ReplayReviewSession {
 public:
  explicit ReplayReviewSession(Program& p, ReviewPacer* pacer = nullptr);
  const ReplayReviewView& View() const { return view_; }
  void Open();
  bool RunsByItself() const;
  void Challenge();
  void LetStand();
  // The internet client waits, once it has answered or cannot answer, for the host's
  // ruling; false when the host was lost on the way (the dialog then closes).
  bool AwaitHost();
  // The internet client's copy of the review hears the host's ruling (0 stands,
  // 1 overturned, 2 not challenged); false when no such answer fits now.
  bool CloseFromHost(int outcome);
  // The host hears the client's answer; false when the client may not answer now.
  bool AnswerFromClient(bool challenge);
  // The connection was lost while the review waited: the ruling stands.
  bool PeerLost() const { return peerLost_; }

 private:
  void Fill();
  void RunReview();
  void NotChallenged();
  void Send(const ReviewMessage& m);
  void SendSimple(ReviewMessageKind kind, int outcome = 0, bool challenge = false);
  bool WaitForPeer();
  bool PeerStillThere() const;
  void GiveUpPeer();
  void Pause(int ms);
  void Redraw();
  Program& p_;
  ReviewPacer defaultPacer_;
  ReviewPacer* pacer_;
  ReplayReviewView view_;
  bool peerLost_ = false;
  bool answered_ = false;  // the challenge was made or declined
  bool decided_ = false;   // the outcome is applied (a lost peer no longer changes it)
};

// ---- The review's internet messages, as the internet receiver hands them over.
enum class ReviewMessageAction : std::uint8_t { Dropped, Applied, OpenDialog };
// Applies a message decoded by DecodeReviewMessage to this computer's game: the host
// hears the client's acknowledgement and answer, the client the call and the
// ruling. `open` is the dialog's review in progress (null when none). A message
// that does not fit this computer's role or the review in progress is dropped.
// OpenDialog: the client has taken the call and now shows the dialog.
ReviewMessageAction ApplyReviewMessage(Program& p, const ReviewMessage& m, ReplayReviewSession* open);

}  // namespace bb
