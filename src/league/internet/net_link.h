// The link between the two computers of an internet game, as one computer holds it:
// its role (host or client) and state, the handshake that introduces the caller,
// the receive passes that cut the stream into messages and hand each to its
// dispatch, the waits on the peer, and what every way of closing leaves behind.
//
//   no link -> listening (host window) -> a caller's connection taken, ID-REQUEST sent
//           -> introduced (its name arrived) -> connected ("Accept Call")
//   no link -> calling ("Connect") -> introduced (name sent on ID-REQUEST)
//           -> connected (CALLACCEPTED)
//
// Each state takes only the messages that belong to it; anything else, a keyword
// outside this computer's table, a field out of range or a flood of bytes is a
// protocol error, which closes the link and tells the user "You Are No Longer
// Connected To Your Opponent!". A game on the screen stays there, managed here.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/control/link_display.h"
#include "league/internet/chat.h"
#include "league/internet/net_frame.h"
#include "league/internet/net_play_calls.h"
#include "league/internet/net_play_result.h"
#include "league/internet/net_ui_port.h"
#include "league/internet/wait_port.h"
#include "platform/link/link_port.h"

namespace bb {

struct Program;
class MediaPort;
struct ClientLeagueCopy;

enum class LinkState : std::uint8_t { NoLink, Listening, Calling, Introduced, Connected };

// What a game in play keeps of the link: the turn, the records last taken, and the
// chat. Everything starts afresh with each link.
struct NetPlayState {
  // Host: the client's call is awaited (the last play box named the client's side).
  bool awaitingCall = false;
  // Host: a play is being sent and shown; the play box waits for its statistics.
  bool playInFlight = false;
  // Host: the game's end went out; nothing of the last play follows it.
  bool gameDone = false;
  // Host: the client's "No Throw" choice for the call stored by the pass.
  bool clientNoThrow = false;
  // Host: the client's call as the host played it (the window goes on with it).
  int lastCallOutcome = 0;
  // Client: the host's records as they last arrived.
  PlayBoxRecord playBox;
  PlayByPlayRecord play;
  int HostVideoChalkboardOn = 1;
  int VideoViewCode = 0;
  // Client: a base-coach question is open (BaseCoachShown on the client).
  bool baseCoachOpen = false;
  // Whose person acts next, as the messages of the game so far tell it: the side
  // whose person does not act watches the other for silence (NetLink's watch).
  // Host: the set-up went out (TIRED) and the client's lineup is awaited until its OK.
  bool setUpSent = false;
  bool peerLineupReady = false;
  // Client: the set-up came (TIRED); its own lineup is being set (the roster window
  // after the set-up) until it sends OK; the last play box gave its side the call,
  // until the call goes; a replay review is open until the host closes it.
  bool setUpTaken = false;
  bool ownLineup = false;
  bool ownCall = false;
  bool reviewOpen = false;
  // Client: the host's end of the game (GAMEDONE) came.
  bool gameEnded = false;
  ChatState chat;
};

// What a receive pass leaves to run after it.
enum class ClosingAction : std::uint8_t { PlayCall, AfterSetUp, GameDone };

inline constexpr const char* kLinkLostText = "You Are No Longer Connected To Your Opponent!";
inline constexpr const char* kNoAccessText =
    "You are either not connected to the internet or your firewall is blocking game access!";
inline constexpr std::size_t kScreenNameWidth = 20;

class NetLink : public LinkEvents {
 public:
  explicit NetLink(Program& p);
  ~NetLink() override;
  NetLink(const NetLink&) = delete;
  NetLink& operator=(const NetLink&) = delete;

  // The windows, the waits, the sounds and the main window's link display; each may
  // be null (then nothing is shown, waits end on their time at once, nothing plays).
  void SetUi(NetUiPort* ui) { ui_ = ui != nullptr ? ui : &noUi_; }
  NetUiPort& Ui() { return *ui_; }
  void SetWaitPort(WaitPort* w) { waits_ = w != nullptr ? w : &noWaits_; }
  WaitPort& Waits() { return *waits_; }
  void SetMedia(MediaPort* media) { media_ = media; }
  void SetDisplay(LinkDisplay* display) { display_ = display != nullptr ? display : &headless_; }
  LinkDisplay& Display() { return *display_; }

  LinkState State() const { return state_; }
  NetRole Role() const { return role_; }
  // A connection is open (from the host's taking of a caller, or the client's call
  // being answered, until either side closes).
  bool HasConnection() const;
  // The caller's screen name as the host read it (trimmed).
  const std::string& CallerName() const { return callerName_; }

  // Where the host listens and the client calls: every address of the computer on
  // the game's port unless told otherwise (tests listen on 127.0.0.1, port 0).
  void ListenOn(const std::string& address, int portNumber) {
    listenAddress_ = address;
    listenPort_ = portNumber;
  }
  void CallPort(int portNumber) { callPort_ = portNumber; }

  // ---- Hosting ("Incoming Internet Call").
  // Listens where ListenOn says; false (after the message box) when that fails.
  bool StartHosting(LinkPort& port);
  // The port listened on (the one the system chose for port 0).
  int ListeningPort() const;
  void AcceptCall();
  // The caller is sent away and the host listens for another.
  void DeclineCall();
  // The host window's close box: the link ends, listening too.
  void StopHosting();

  // ---- Joining ("Connect To Internet Baseball Session"): the screen name is the
  // settings record's InternetScreenName. False when the name or the address is
  // refused or the call fails at once (each with its message).
  bool PlaceCall(LinkPort& port, const std::string& address);
  // "Cancel" and the client window's close box.
  void CancelCall();

  // ---- Both roles.
  // The main window's "Disconnect": this side closes; the peer hears of it.
  void Disconnect();
  // One whole message (built by BuildFrame) to the peer; false without a connection.
  bool Send(std::string_view message);
  bool SendFrame(NetKey key, std::string_view payload = {}) { return Send(BuildFrame(key, payload)); }
  // Closes the link with the message to the user; `why` is kept for the log and tests.
  void ProtocolError(const std::string& why);
  const std::string& LastError() const { return lastError_; }

  // ---- Waits on the peer (timeout < 0: the NetWaitSeconds setting). A wait that
  // times out gives the peer up: the link closes as on a protocol error. Besides the
  // waits a sender runs, a connected link watches the peer whenever this side
  // awaits it (AwaitingPeer): a peer that sends nothing for NetWaitSeconds then is
  // given up the same way, at every stage from the accepted call to the game's end.
  WaitEnd WaitFor(const std::function<bool()>& met, int timeoutMs = -1);
  // Waits for the peer's answer `reply` (CLIENT-VIEWED-PBP, BASECOACHCHOICE): it is
  // taken only while awaited, and the wait ends when it has arrived.
  WaitEnd AwaitReply(NetKey reply, int timeoutMs = -1);
  // The reply is taken from now on, before the message it answers is sent (the peer
  // may answer while this side still waits for its send to complete); the next
  // AwaitReply waits for it, or ends at once when it came meanwhile.
  void ExpectReply(NetKey reply);
  bool Awaiting(NetKey reply) const { return awaited_.test(static_cast<std::size_t>(reply)); }
  // The reply arrived (the dispatch's part): false when it was not awaited.
  bool TakeReply(NetKey reply);
  int WaitTimeoutMs() const;
  // This side has nothing to do but wait for the peer: the peer's program or person
  // owes the next message of the game (false outside a connected link).
  bool AwaitingPeer() const;

  // ---- The dispatch's calls into the link.
  void CallerIntroduced(const std::string& name);
  void IdRequested();
  void CallAccepted();
  void LeaveClosing(ClosingAction action) { closing_.set(static_cast<std::size_t>(action)); }
  // The client's play call stored by this pass waits for its play (host).
  bool PlayCallStored() const { return playCallStored_; }
  void SetPlayCallStored(bool stored) { playCallStored_ = stored; }

  // LinkEvents.
  void LinkIncoming() override;
  void LinkConnected() override;
  void LinkBytes(std::string_view bytes) override;
  void LinkClosed() override;
  void LinkSendComplete() override;
  void LinkGone() override;

  // Told of each message a pass takes, before it is acted on (the log, tests).
  std::function<void(const NetFrame&)> onTaken;

  // The joining computer's own league as it stood in memory when the host's set-up
  // began (RULES): its rules, team and manager records and the slots' players, put
  // back when the game or the link ends. Nothing of it is read from or written to
  // the league's files.
  void KeepClientLeague();
  bool ClientLeagueKept() const { return kept_ != nullptr; }
  void RestoreClientLeagueIfHeld();

  NetPlayState& Play() { return play_; }
  // Runs the client's stored call on the host (after the pass that took it).
  void RunClientCall();

  // For tests: bytes waiting in the receive buffer, and completed sends counted.
  std::size_t Waiting() const { return parser_.Waiting(); }
  int SendsCompleted() const { return sendsCompleted_; }

 private:
  void Listen();
  void Pass();
  void PostClosingActions();
  void RunClosingActions();
  void EndLink();
  void Reset(NetRole role, LinkPort* port);
  void StartStageTimer();
  // The watch of a connected link: a tick every quarter of the wait's time, the
  // link given up after four ticks in a row that found this side awaiting the peer
  // and nothing arrived.
  void StartWatch();
  void WatchTick(unsigned serial);
  // What a message sent or taken tells of the turn (NetPlayState).
  void NoteSent(std::string_view message);
  void NoteTaken(NetKey key);
  void PlayLinkSound(const char* file);
  void RefuseCaller(const std::string& why);
  void FailCall(const std::string& why);

  Program& p_;
  NetUiPort noUi_;
  NetUiPort* ui_ = &noUi_;
  NoEventsWait noWaits_;
  WaitPort* waits_ = &noWaits_;
  MediaPort* media_ = nullptr;
  LinkDisplay headless_;
  LinkDisplay* display_ = &headless_;
  LinkPort* port_ = nullptr;
  std::string listenAddress_;
  int listenPort_ = kNetPort;
  int callPort_ = kNetPort;
  NetRole role_ = NetRole::Host;
  LinkState state_ = LinkState::NoLink;
  bool callerTaken_ = false;  // host: a connection is open, its name not yet in
  FrameParser parser_{NetRole::Host};
  std::string callerName_;
  std::bitset<kNetKeyCount> awaited_;
  std::bitset<kNetKeyCount> replied_;
  std::bitset<3> closing_;
  bool closingPosted_ = false;
  bool held_ = false;  // a pass ended early (TIRED): nothing is read until its actions ran
  bool playCallStored_ = false;
  unsigned serial_ = 0;  // which link a pass or a posted call belongs to
  unsigned stage_ = 0;   // which handshake stage a timer belongs to
  int sendsCompleted_ = 0;
  int silentTicks_ = 0;  // watch ticks in a row that found the peer owing and silent
  std::shared_ptr<ClientLeagueCopy> kept_;
  NetPlayState play_;
  std::string lastError_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The link of the program's internet peer (null when the program has none, as in
// headless games and most tests).
NetLink* LinkOf(Program& p);
// One whole message to the internet opponent; false when there is no connection.
bool SendToPeer(Program& p, std::string_view message);

// The client window's activation: the game state initialised and the slots' player
// tables cleared. True when the screen-name hint is to be asked now (the name is
// still the placeholder and the hint was never shown; it is marked shown and the
// settings saved).
bool BeginClientWindow(Program& p);
// Every change of the screen-name box: the name stored trimmed, blank-padded to 20,
// and the settings saved.
void StoreScreenName(Program& p, const std::string& text);

// The screen name as the caller sends it: trimmed, then blank-padded to 20.
std::string ScreenNameField(const std::string& name);
// True for a screen name (trimmed) of 3 to 20 characters, all printable.
bool ValidScreenName(std::string_view trimmed);
// True for an address (trimmed) of at least 3 characters made only of letters,
// digits, dots, hyphens and colons: a host name or a dotted or IPv6 address.
bool ValidAddress(std::string_view trimmed);

}  // namespace bb
