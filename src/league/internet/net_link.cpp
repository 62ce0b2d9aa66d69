#include "league/internet/net_link.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "league/internet/net_dispatch.h"
#include "league/internet/net_setup.h"
#include "league/internet_peer.h"
#include "platform/bytes/bytes.h"
#include "platform/media/media_port.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

void Tell(Program& p, const char* text) { p.Prompt().Message(text, text); }

void ClearLineupTables(GameState& g) {
  for (auto* table : {&g.PlayerAtPosition, &g.BattingOrderPosition, &g.BattingOrder}) {
    for (auto& side : *table) side.fill(0);
  }
}

std::string UpperAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The watch of a connected link ticks this many times in the wait's time, and gives
// the peer up at the tick after: so never before the wait's time has passed in
// silence, and at most a quarter of it after.
constexpr int kWatchTicksPerWait = 4;

// The per-game marks of the turn, cleared when a new game's set-up starts on a link
// that already carried one.
void ClearGameTurn(NetPlayState& s) {
  s.awaitingCall = s.playInFlight = s.gameDone = false;
  s.setUpSent = s.peerLineupReady = false;
  s.setUpTaken = s.ownLineup = s.ownCall = s.reviewOpen = s.gameEnded = false;
}

}  // namespace

NetLink::NetLink(Program& p) : p_(p) {}

NetLink::~NetLink() {
  if (port_ != nullptr) port_->SetEvents(nullptr);
}

bool NetLink::HasConnection() const { return port_ != nullptr && state_ != LinkState::NoLink && port_->Connected(); }

int NetLink::ListeningPort() const { return port_ != nullptr && role_ == NetRole::Host ? port_->ListeningPort() : 0; }

int NetLink::WaitTimeoutMs() const { return std::max(p_.settings->NetWaitSeconds, 1) * 1000; }

void NetLink::Reset(NetRole role, LinkPort* port) {
  if (state_ != LinkState::NoLink) EndLink();
  if (port_ != nullptr && port_ != port) {
    port_->Close();
    port_->SetEvents(nullptr);
  }
  port_ = port;
  if (port_ != nullptr) port_->SetEvents(this);
  role_ = role;
  parser_ = FrameParser(role);
  awaited_.reset();
  closing_.reset();
  closingPosted_ = held_ = playCallStored_ = callerTaken_ = false;
  callerName_.clear();
  lastError_.clear();
  // A new link starts afresh, its chat too: nothing a peer sent outlives its link.
  play_ = NetPlayState{};
  ++serial_;
  ++stage_;
}

void NetLink::EndLink() {
  const bool wasClient = role_ == NetRole::Client && state_ == LinkState::Connected;
  const bool hadCaller = role_ == NetRole::Host && (state_ == LinkState::Introduced || state_ == LinkState::Connected);
  state_ = LinkState::NoLink;
  ++serial_;
  ++stage_;
  callerTaken_ = held_ = playCallStored_ = closingPosted_ = false;
  play_.awaitingCall = play_.playInFlight = false;
  parser_.Clear();
  awaited_.reset();
  closing_.reset();
  if (port_ != nullptr) port_->Close();
  RestoreClientLeagueIfHeld();
  GameState& g = *p_.game;
  g.InternetLocalSide = g.NetLocalSide = g.NetRemoteSide = 0;
  g.OpponentReady = "N";
  p_.session.InternetHostFlag = "N";
  p_.session.InternetClientFlag = "N";
  p_.session.OpponentHasCall = false;
  // The joining computer's game was the host's: with the link it is over here, even
  // before any of it arrived, so the menus a game in progress closes open again.
  if (wasClient) {
    p_.session.GameInProgress = "N";
    p_.session.GameUnderway = "N";
  }
  ClearLinkDisplay(*display_);
  if (wasClient) ui_->ControlMarkerOff();
  if (hadCaller) ui_->HostSessionEnded();
  waits_->Wake();
}

void NetLink::StartStageTimer() {
  if (port_ == nullptr) return;
  const unsigned stage = ++stage_;
  std::weak_ptr<int> alive = alive_;
  port_->PostAfter(WaitTimeoutMs(), [this, alive, stage] {
    if (alive.expired() || stage != stage_) return;
    if (role_ == NetRole::Host) {
      // A caller that never names itself is sent away.
      RefuseCaller("the caller did not give its name in time");
    } else {
      FailCall(state_ == LinkState::Calling ? "the host did not answer the call in time"
                                            : "the host did not accept the call in time");
    }
  });
}

void NetLink::StartWatch() {
  silentTicks_ = 0;
  if (port_ == nullptr) return;
  std::weak_ptr<int> alive = alive_;
  const unsigned serial = serial_;
  port_->PostAfter(std::max(WaitTimeoutMs() / kWatchTicksPerWait, 1), [this, alive, serial] {
    if (!alive.expired()) WatchTick(serial);
  });
}

void NetLink::WatchTick(unsigned serial) {
  if (serial != serial_ || state_ != LinkState::Connected) return;
  if (!AwaitingPeer()) {
    silentTicks_ = 0;
  } else if (++silentTicks_ > kWatchTicksPerWait) {
    ProtocolError("nothing came from the other computer in time");
    return;
  }
  const int silent = silentTicks_;
  StartWatch();
  silentTicks_ = silent;
}

bool NetLink::AwaitingPeer() const {
  if (state_ != LinkState::Connected || !HasConnection()) return false;
  const NetPlayState& s = play_;
  if (role_ == NetRole::Host) {
    if (s.gameDone) return false;
    // The client's call in play, or its lineup once the set-up has gone out (a game
    // already under way when it went has no lineups to set).
    return s.awaitingCall || (s.setUpSent && !s.peerLineupReady && p_.session.GameUnderway != "Y");
  }
  if (s.gameEnded) return false;
  // From the accepted call the host's person sets the game up, then it arrives.
  if (!s.setUpTaken) return true;
  if (s.ownLineup) return false;
  // The own lineup sent: the host starts the game.
  if (p_.session.GameUnderway != "Y") return true;
  return !(s.ownCall || s.baseCoachOpen || s.reviewOpen);
}

void NetLink::NoteSent(std::string_view message) {
  if (message.size() < kNetHeaderLength) return;
  std::string_view header = message.substr(0, kNetHeaderLength);
  header = header.substr(0, header.find_last_not_of(' ') + 1);
  const std::optional<NetKey> key = FindKeyword(header);
  if (!key) return;
  switch (*key) {
    case NetKey::Rules: ClearGameTurn(play_); break;
    case NetKey::Tired: play_.setUpSent = true; break;
    case NetKey::Ok:
      if (role_ == NetRole::Client) play_.ownLineup = false;
      break;
    case NetKey::PlayCall: play_.ownCall = false; break;
    default: break;
  }
}

void NetLink::NoteTaken(NetKey key) {
  // Chat is no move of the game: only the game's own messages end a silence.
  if (key != NetKey::Chat) silentTicks_ = 0;
  if (role_ == NetRole::Host) {
    if (key == NetKey::Ok) play_.peerLineupReady = true;
    return;
  }
  const GameState& g = *p_.game;
  switch (key) {
    case NetKey::Rules: ClearGameTurn(play_); break;
    case NetKey::Tired: play_.setUpTaken = true; break;
    case NetKey::PlayBox: play_.ownCall = g.CallingTeamSide >= 1 && g.CallingTeamSide == g.NetRemoteSide; break;
    case NetKey::Replay: play_.reviewOpen = true; break;
    case NetKey::CloseChallenge: play_.reviewOpen = false; break;
    case NetKey::GameDone: play_.gameEnded = true; break;
    default: break;
  }
}

void NetLink::PlayLinkSound(const char* file) {
  if (media_ == nullptr) return;
  const std::filesystem::path path = p_.settings->SoundsFolder / file;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  media_->SetSource(0, path.string());
}

// ---- Hosting ----------------------------------------------------------------------

void NetLink::Listen() {
  callerTaken_ = false;
  callerName_.clear();
  parser_.Clear();
  ++stage_;
  if (port_ == nullptr || !port_->Listen(listenAddress_, listenPort_)) {
    state_ = LinkState::NoLink;
    Tell(p_, kNoAccessText);
    return;
  }
  state_ = LinkState::Listening;
  ui_->HostWaiting();
}

bool NetLink::StartHosting(LinkPort& port) {
  Reset(NetRole::Host, &port);
  Listen();
  return state_ == LinkState::Listening;
}

void NetLink::LinkIncoming() {
  if (role_ != NetRole::Host || state_ != LinkState::Listening || callerTaken_) return;
  callerTaken_ = true;
  parser_.Clear();
  PlayLinkSound("vpc knock.wav");
  SendFrame(NetKey::IdRequest);
  StartStageTimer();
}

void NetLink::CallerIntroduced(const std::string& name) {
  callerName_ = name;
  state_ = LinkState::Introduced;
  ++stage_;
  ui_->ShowCaller(" '" + name + "' would like to join a game session. ");
}

void NetLink::AcceptCall() {
  if (role_ != NetRole::Host || state_ != LinkState::Introduced || !HasConnection()) return;
  p_.session.InternetHostFlag = "Y";
  p_.session.InternetClientFlag = "N";
  p_.game->OpponentReady = "N";
  SetLinkLabel(*display_, " * Internet Host * ");
  ShowLinkLabel(*display_);
  state_ = LinkState::Connected;
  ++stage_;
  SendFrame(NetKey::CallAccepted);
  StartWatch();
  ui_->HideHostWindow();
  // "Host Game Session" and "Join Game Session" are off from here on.
  display_->connectedMenu = true;
  if (display_->redraw) display_->redraw(*display_);
}

void NetLink::RefuseCaller(const std::string& why) {
  if (role_ != NetRole::Host || state_ == LinkState::Connected || state_ == LinkState::NoLink) return;
  lastError_ = why;
  ++serial_;
  if (port_ != nullptr) port_->Close();
  // The window goes back to waiting, as the user left it.
  Listen();
}

void NetLink::DeclineCall() {
  if (role_ != NetRole::Host || state_ != LinkState::Introduced) return;
  ui_->HideHostWindow();
  RefuseCaller("declined");
  lastError_.clear();
}

void NetLink::StopHosting() {
  if (role_ != NetRole::Host) return;
  EndLink();
}

// ---- Joining ----------------------------------------------------------------------

bool NetLink::PlaceCall(LinkPort& port, const std::string& address) {
  InitGameSession(p_);
  ClearLineupTables(*p_.game);
  const std::string name = Trim(p_.settings->record.Get(setting::InternetScreenName));
  if (!ValidScreenName(name)) {
    Tell(p_, "Please Enter A Valid Screen Name!");
    return false;
  }
  const std::string host = UpperAscii(Trim(address));
  if (!ValidAddress(host)) {
    Tell(p_, "Please Enter A Valid Address!");
    return false;
  }
  Reset(NetRole::Client, &port);
  if (!port.Connect(host, callPort_)) {
    Tell(p_, kNoAccessText);
    return false;
  }
  state_ = LinkState::Calling;
  ui_->EnableConnect(false);
  ui_->ClientMessage("Locating host computer...");
  PlayLinkSound("vpc dial.wav");
  StartStageTimer();
  return true;
}

void NetLink::LinkConnected() {}

void NetLink::IdRequested() {
  const std::string name = Trim(p_.settings->record.Get(setting::InternetScreenName));
  state_ = LinkState::Introduced;
  SendFrame(NetKey::HereIsMyName, ScreenNameField(name));
  StartStageTimer();
}

void NetLink::CallAccepted() {
  GameState& g = *p_.game;
  SessionState& s = p_.session;
  ClearLineupTables(g);
  s.GameInProgress = "Y";
  SetLinkLabel(*display_, " * Internet Remote * ");
  ShowLinkLabel(*display_);
  SwitchMainMenuToConnected(p_, *display_);
  InitGameSession(p_);
  ui_->ClientMessage("Call Accepted!");
  InitGameSession(p_);
  for (auto& side : g.SubstitutionMark) side.fill({});
  WorkingSet& w = *p_.working;
  for (std::size_t slot = 1; slot < w.PlayerTable.size(); ++slot) w.PlayerTable[slot].fill({});
  s.InternetClientFlag = "Y";
  s.InternetHostFlag = "N";
  s.GameInProgress = "Y";
  g.OpponentReady = "N";
  state_ = LinkState::Connected;
  ++stage_;
  StartWatch();
  ui_->HideClientWindow();
}

void NetLink::FailCall(const std::string& why) {
  if (role_ != NetRole::Client) return;
  const bool calling = state_ == LinkState::Calling;
  lastError_ = why;
  EndLink();
  ui_->EnableConnect(true);
  if (calling) {
    ui_->ClientMessage("Enter IP address of host computer and select connect.");
    Tell(p_, kNoAccessText);
  } else {
    ui_->ClientMessage("Call Not Accepted.");
  }
}

void NetLink::CancelCall() {
  if (role_ != NetRole::Client) return;
  EndLink();
  ui_->HideClientWindow();
}

// ---- Both -------------------------------------------------------------------------

void NetLink::Disconnect() { EndLink(); }

bool NetLink::Send(std::string_view message) {
  if (!HasConnection()) return false;
  if (!port_->Send(message)) return false;
  NoteSent(message);
  return true;
}

void NetLink::ProtocolError(const std::string& why) {
  if (state_ == LinkState::NoLink) return;
  // Before a call is accepted the user has been told nothing: the stranger is refused.
  if (role_ == NetRole::Host && state_ != LinkState::Connected) {
    RefuseCaller(why);
    return;
  }
  lastError_ = why;
  const bool calling = role_ == NetRole::Client && state_ != LinkState::Connected;
  EndLink();
  if (calling) ui_->EnableConnect(true);
  Tell(p_, kLinkLostText);
}

void NetLink::LinkClosed() {
  if (state_ == LinkState::NoLink) return;
  if (role_ == NetRole::Host && state_ != LinkState::Connected) {
    // The caller went away before it was accepted: listen for the next one.
    ++serial_;
    Listen();
    return;
  }
  if (role_ == NetRole::Client && state_ != LinkState::Connected) {
    FailCall(state_ == LinkState::Calling ? "the call could not be made" : "the host did not accept the call");
    return;
  }
  EndLink();
}

void NetLink::LinkSendComplete() {
  ++sendsCompleted_;
  waits_->Wake();
}

void NetLink::LinkGone() {
  // Only at the windows' end: the link is dropped without showing anything, as the
  // windows that would show it may be gone already.
  port_ = nullptr;
  state_ = LinkState::NoLink;
  ++serial_;
  ++stage_;
  parser_.Clear();
  GameState& g = *p_.game;
  g.InternetLocalSide = g.NetLocalSide = g.NetRemoteSide = 0;
  p_.session.InternetHostFlag = "N";
  p_.session.InternetClientFlag = "N";
}

// ---- Receiving --------------------------------------------------------------------

void NetLink::LinkBytes(std::string_view bytes) {
  if (port_ == nullptr || state_ == LinkState::NoLink) return;
  // A port may hand over more at once than the buffer holds (the host's whole
  // set-up read in one go): the bytes go in as the buffer has room, each part cut
  // into messages before the next, so only what is left waiting counts against the
  // cap. A pass that is held, or a message that never completes, still fills it.
  const unsigned serial = serial_;
  do {
    const std::size_t part = std::min(bytes.size(), parser_.Room());
    if (part == 0 || !parser_.Append(bytes.substr(0, part))) {
      ProtocolError("more bytes waiting than the receive buffer holds");
      return;
    }
    bytes.remove_prefix(part);
    if (!held_) Pass();
  } while (!bytes.empty() && serial == serial_ && port_ != nullptr);
  waits_->Wake();
}

void NetLink::Pass() {
  const unsigned serial = serial_;
  NetFrame frame;
  while (serial == serial_ && !held_) {
    const FrameParser::Status status = parser_.Next(frame);
    if (status == FrameParser::Status::NeedMore) break;
    if (status == FrameParser::Status::Unknown) {
      ProtocolError("unknown keyword \"" + parser_.FrontKeyword() + "\"");
      return;
    }
    if (status == FrameParser::Status::Overflow) {
      ProtocolError("more bytes waiting than the receive buffer holds");
      return;
    }
    if (onTaken) onTaken(frame);
    const DispatchOutcome outcome = DispatchMessage(p_, *this, frame);
    if (serial != serial_) return;
    if (outcome == DispatchOutcome::Refused) {
      ProtocolError(std::string("message \"") + std::string(KeywordOf(frame.key).text) + "\" refused");
      return;
    }
    NoteTaken(frame.key);
    if (outcome == DispatchOutcome::EndPass) held_ = true;
  }
  if (serial == serial_ && closing_.any()) PostClosingActions();
}

void NetLink::PostClosingActions() {
  if (closingPosted_ || port_ == nullptr) return;
  closingPosted_ = true;
  std::weak_ptr<int> alive = alive_;
  const unsigned serial = serial_;
  port_->Post([this, alive, serial] {
    if (alive.expired() || serial != serial_) return;
    RunClosingActions();
  });
}

void NetLink::RunClosingActions() {
  const unsigned serial = serial_;
  closingPosted_ = false;
  const auto actions = closing_;
  closing_.reset();
  held_ = false;
  if (actions.test(static_cast<std::size_t>(ClosingAction::PlayCall))) {
    playCallStored_ = false;
    RunClientCall();
    if (serial == serial_) ui_->RunPlayCall();
  }
  if (serial == serial_ && actions.test(static_cast<std::size_t>(ClosingAction::AfterSetUp))) {
    // The roster window comes next for a game not yet begun: the client's person sets
    // its lineup, and the host waits for it.
    play_.ownLineup = !ClientAfterSetUp(p_);
    ui_->AfterSetUp();
  }
  if (serial == serial_ && actions.test(static_cast<std::size_t>(ClosingAction::GameDone))) {
    ui_->GameDone();
    RestoreClientLeagueIfHeld();
  }
  // What arrived behind the pass's last message is read now.
  if (serial == serial_ && !held_) Pass();
}

void NetLink::KeepClientLeague() {
  if (kept_ == nullptr) kept_ = CopyClientLeague(p_);
}

void NetLink::RestoreClientLeagueIfHeld() {
  if (kept_ == nullptr) return;
  const std::shared_ptr<ClientLeagueCopy> kept = std::move(kept_);
  kept_.reset();
  RestoreClientLeague(p_, *kept);
}

// ---- Waits ------------------------------------------------------------------------

WaitEnd NetLink::WaitFor(const std::function<bool()>& met, int timeoutMs) {
  if (timeoutMs < 0) timeoutMs = WaitTimeoutMs();
  const unsigned serial = serial_;
  const WaitEnd end = RunWait(*waits_, met, [&] { return serial == serial_ && HasConnection(); }, timeoutMs);
  if (end == WaitEnd::TimedOut && serial == serial_) ProtocolError("no answer in time");
  // The socket knew of the close before its notification came: the link ends now.
  if (end == WaitEnd::Closed && serial == serial_) LinkClosed();
  return end;
}

void NetLink::ExpectReply(NetKey reply) {
  const auto bit = static_cast<std::size_t>(reply);
  awaited_.set(bit);
  replied_.reset(bit);
}

WaitEnd NetLink::AwaitReply(NetKey reply, int timeoutMs) {
  const auto bit = static_cast<std::size_t>(reply);
  if (!awaited_.test(bit) && !replied_.test(bit)) ExpectReply(reply);
  const WaitEnd end = WaitFor([&] { return replied_.test(bit); }, timeoutMs);
  awaited_.reset(bit);
  replied_.reset(bit);
  return end;
}

bool NetLink::TakeReply(NetKey reply) {
  const auto bit = static_cast<std::size_t>(reply);
  if (!awaited_.test(bit)) return false;
  awaited_.reset(bit);
  replied_.set(bit);
  return true;
}

// ---- Free helpers -----------------------------------------------------------------

NetLink* LinkOf(Program& p) {
  auto* peer = dynamic_cast<InternetPeer*>(&p.Peer());
  return peer != nullptr ? &peer->Link() : nullptr;
}

bool SendToPeer(Program& p, std::string_view message) {
  NetLink* link = LinkOf(p);
  return link != nullptr && link->Send(message);
}

bool BeginClientWindow(Program& p) {
  InitGameSession(p);
  WorkingSet& w = *p.working;
  for (std::size_t slot = 1; slot < w.PlayerTable.size(); ++slot) w.PlayerTable[slot].fill({});
  SettingsRecord& r = p.settings->record;
  if (r.Get(setting::ScreenNameTipMarker) == 144 || UpperAscii(Trim(r.Get(setting::InternetScreenName))) != "MYNAME")
    return false;
  r.Set(setting::ScreenNameTipMarker, 144);
  SaveSetupFile(p);
  return true;
}

void StoreScreenName(Program& p, const std::string& text) {
  p.settings->record.Set(setting::InternetScreenName, ScreenNameField(text));
  SaveSetupFile(p);
}

std::string ScreenNameField(const std::string& name) { return PadField(Trim(name), kScreenNameWidth); }

bool ValidScreenName(std::string_view trimmed) {
  if (trimmed.size() < 3 || trimmed.size() > kScreenNameWidth) return false;
  return std::all_of(trimmed.begin(), trimmed.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != 0x7F;
  });
}

bool ValidAddress(std::string_view trimmed) {
  if (trimmed.size() < 3 || trimmed.size() > 253) return false;
  return std::all_of(trimmed.begin(), trimmed.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == ':';
  });
}

}  // namespace bb
