/*
 * Decides whether a message cut from the stream may be acted on, and routes it to the code that
 * does so. DispatchMessage checks the length, then the link state, then hands the frame to the
 * host's or the client's switch, where turn checks and the record receivers follow. The outcome
 * tells the receive pass whether to go on, stop or end the link. Work that must wait for the pass
 * to finish is left with the link through LeaveClosing.
 */
#include "league/internet/net_dispatch.h"

#include <cctype>
#include <optional>
#include <string>

#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "league/internet/net_link.h"
#include "league/internet_messages.h"
#include "manager/ingame/review_messages.h"
#include "manager/replay_review.h"
#include "platform/bytes/bytes.h"
#include "media/announcer.h"
#include "platform/media/speech_port.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "game/game_preferences.h"

namespace bb {
namespace {

using K = NetKey;
using Outcome = DispatchOutcome;

constexpr const char* kLoadingLabel = " Loading game data, please wait.. ";

Outcome Taken(bool ok) { return ok ? Outcome::Done : Outcome::Refused; }

std::string Trimmed(std::string_view s) { return Trim(std::string(s)); }

// ---- The small messages both sides know.

void OpponentIsReady(Program& p, NetLink& link) {
  link.Ui().ShowOpponentReady();
  p.Prompt().Beep();
  p.game->OpponentReady = "Y";
}

// A chat line: listed under the other side's tag, spoken when asked, the window
// shown. The host's opponent telling of its disconnect ends the link here, and the
// host's user manages both sides; the pass ends with it.
Outcome ChatArrived(Program& p, NetLink& link, const NetFrame& f) {
  // Characters 21 to 85 are the whole 65-byte payload; the trim removes the blanks that padded it.
  const std::string text = Trimmed(f.Chars(21, 85));
  TakeChatLine(p, link.Play().chat, text);
  if (p.settings->record.Get(setting::NarrateChat) != 0) SpeakText(p, text, kSpeakQueued);
  link.Ui().ChatLine(text);
  if (link.Role() == NetRole::Host && IsDisconnectLine(text)) {
    link.Disconnect();
    p.game->SideManagerKind[1] = p.game->SideManagerKind[2] = "H";
    // The link has just been disconnected, so the pass must not go on to messages still waiting
    // behind this one.
    return Outcome::EndPass;
  }
  return Outcome::Done;
}

// A replay review's message goes through the review's own checks; one that does not
// fit the review in progress (or arrives with none) is out of turn.
Outcome ReviewArrived(Program& p, NetLink& link, const NetFrame& f) {
  std::optional<ReviewMessage> m = DecodeReviewMessage(f.bytes);
  if (!m) return Outcome::Refused;
  ReplayReviewSession* open = link.Ui().OpenReview();
  // The client's word that it has the replay makes sense only for a review still open here. The
  // other kinds go on with a null session if there is none, and ApplyReviewMessage judges them.
  if (m->Kind == ReviewMessageKind::ClientGotReplay && (open == nullptr || open->View().Closed)) return Outcome::Refused;
  switch (ApplyReviewMessage(p, *m, open)) {
    case ReviewMessageAction::Dropped: return Outcome::Refused;
    case ReviewMessageAction::Applied: return Outcome::Done;
    case ReviewMessageAction::OpenDialog: link.Ui().ShowReplayDialog(); return Outcome::Done;
  }
  // Reached only if the action is none of the three listed; such a value counts as a refusal.
  return Outcome::Refused;
}

void LoadingLabel(NetLink& link) { SetLinkLabel(link.Display(), kLoadingLabel); }

// ---- The host.

// The client's call is taken only while the host waits for it: the game under way,
// the client's side to call, and no call of this turn already stored.
bool ClientsTurnToCall(const Program& p, NetLink& link) {
  const GameState& g = *p.game;
  // SendPlayBox sets awaitingCall when the calling side is the remote one, and SendPlayByPlay
  // clears it. The stored flag covers the gap between taking a call and running it after the pass,
  // so a second call cannot replace the first.
  return p.session.GameUnderway == "Y" && (g.NetRemoteSide == 1 || g.NetRemoteSide == 2) &&
         g.CallingTeamSide == g.NetRemoteSide && !link.PlayCallStored() && link.Play().awaitingCall;
}

Outcome OnHost(Program& p, NetLink& link, const NetFrame& f) {
  switch (f.key) {
    case K::Ok:
      if (p.settings->record.Get(setting::AlertOpponentLineupReady) != 0) SpeakText(p, "Your opponents lineup is ready", kSpeakQueued);
      OpponentIsReady(p, link);
      return Outcome::Done;
    case K::HereIsMyName: {
      // The name is the last 25 characters, blanks trimmed at both ends.
      const std::string name = Trimmed(f.Chars(21, 45));
      if (!ValidScreenName(name)) return Outcome::Refused;
      link.CallerIntroduced(name);
      return Outcome::Done;
    }
    case K::ClientViewedPbp:
      // SendPlayByPlay and SendQuickPrint announce this reply and set PeerViewedPlay to 0 before
      // they send. An acknowledgement that was not announced is refused before it can set the
      // flag.
      if (!link.TakeReply(f.key)) return Outcome::Refused;
      p.game->PeerViewedPlay = 1;
      return Outcome::Done;
    case K::ClientGotReplay:
    case K::ClientChallenge: return ReviewArrived(p, link, f);
    case K::Chat: return ChatArrived(p, link, f);
    case K::BaseCoachChoice: {
      // Index 20 is character 21, the first after the header. It exists because the length was
      // already checked against the catalogue's 21. A lower-case letter is accepted as well.
      const char choice = static_cast<char>(std::toupper(static_cast<unsigned char>(f.bytes[20])));
      // The letter is tested first, so a wrong one is refused without using up the awaited reply.
      if ((choice != 'Y' && choice != 'N') || !link.TakeReply(f.key)) return Outcome::Refused;
      return Taken(ReceiveBaseCoachChoice(p, f.bytes));
    }
    case K::Lineup: return Taken(ReceiveLineup(p, f.bytes));
    case K::PlayCall:
      // The turn is checked first because ReceivePlayCall already applies the call to the game.
      // Only a call that passes both is marked as stored.
      if (!ClientsTurnToCall(p, link) || !ReceivePlayCall(p, f.bytes)) return Outcome::Refused;
      link.SetPlayCallStored(true);
      link.Play().awaitingCall = false;
      // Playing the call sends messages and waits for replies, so it is left until this pass is
      // over.
      link.LeaveClosing(ClosingAction::PlayCall);
      return Outcome::Done;
    default: return Outcome::Refused;
  }
}

// ---- The client.

Outcome OnClient(Program& p, NetLink& link, const NetFrame& f) {
  SessionState& s = p.session;
  const std::string_view m = f.bytes;
  switch (f.key) {
    case K::IdRequest: link.IdRequested(); return Outcome::Done;
    case K::CloseChallenge:
    case K::Replay: return ReviewArrived(p, link, f);
    case K::Chat: return ChatArrived(p, link, f);
    case K::BaseCoach: return Taken(ReceiveBaseCoach(p, m));
    case K::CloseBaseChoice:
      s.BaseCoachShown = 0;
      return Taken(ReceiveCloseBaseChoice(p, m));
    case K::PregamePbpLines: return Taken(ReceivePregamePbpLines(p, m));
    case K::AbText: return Taken(ReceiveAtBatText(p, m));
    case K::Ok: OpponentIsReady(p, link); return Outcome::Done;
    case K::CallAccepted: link.CallAccepted(); return Outcome::Done;
    case K::ChanceGrid: return Taken(ReceiveChanceGrid(p, m));
    case K::QuickPrint: return Taken(ReceiveQuickPrint(p, m));
    case K::Tired:
      LoadingLabel(link);
      // A refused record returns before the follow-up is scheduled, so the game's start is not
      // queued on bad data.
      if (!ReceiveTired(p, m)) return Outcome::Refused;
      link.LeaveClosing(ClosingAction::AfterSetUp);
      // Ending the pass lets the start after the set-up run before any later message is handled.
      return Outcome::EndPass;
    case K::GameData:
      LoadingLabel(link);
      // Initialised before the record is applied; in the reverse order the initialisation would
      // run over the data just received.
      InitGameSession(p);
      s.GameInProgress = "Y";
      return Taken(ReceiveGameData(p, m));
    case K::Manager1:
    case K::Manager2:
      LoadingLabel(link);
      // Both keywords share one receiver, which is not told the side. The slot must therefore be
      // set before the call.
      p.working->TeamSlot = f.key == K::Manager1 ? 1 : 2;
      return Taken(ReceiveManager(p, m));
    case K::TeamGameData: LoadingLabel(link); return Taken(ReceiveTeamGameData(p, m));
    case K::Rules: LoadingLabel(link); return Taken(ReceiveRules(p, m));
    case K::PlayerGameData: LoadingLabel(link); return Taken(ReceivePlayerGameData(p, m));
    case K::PlayerPlayoffData: LoadingLabel(link); return Taken(ReceivePlayerPlayoffData(p, m));
    case K::Lineup: return Taken(ReceiveLineup(p, m));
    case K::GameReady:
      // Once a game: a second start is out of turn.
      if (s.GameUnderway == "Y") return Outcome::Refused;
      // Setting this also makes the test above refuse a repeat. The batter and pitcher receivers
      // set the same flag, so this message must come before theirs.
      s.GameUnderway = "Y";
      s.GameSetupConfirmed = "Y";
      s.GameScreenShown = 1;
      link.Ui().ShowGameScreen();
      return Outcome::Done;
    case K::PlayBox:
      SetLinkLabel(link.Display(), " * Internet Remote * ");
      return Taken(ReceivePlayBox(p, m));
    case K::PlayByPlay: return Taken(ReceivePlayByPlay(p, m));
    case K::Update: return Taken(ReceiveUpdate(p, m));
    case K::FieldBaseRunPlayoff: return Taken(ReceiveFieldBaseRunPlayoff(p, m));
    case K::FieldBaseRun: return Taken(ReceiveFieldBaseRun(p, m));
    case K::Batter: return Taken(ReceiveBatter(p, m));
    case K::Pitcher: return Taken(ReceivePitcher(p, m));
    case K::BatterPlayoff: return Taken(ReceiveBatterPlayoff(p, m));
    case K::PitcherPlayoff: return Taken(ReceivePitcherPlayoff(p, m));
    // Only noted here; the link ends the client's game once the pass is over.
    case K::GameDone: link.LeaveClosing(ClosingAction::GameDone); return Outcome::Done;
    default: return Outcome::Refused;
  }
}

}  // namespace

bool TakenInState(NetRole role, LinkState state, NetKey key) {
  // Direction comes first: a keyword this role's peer does not send is refused in every state.
  if (!Receives(role, key)) return false;
  if (role == NetRole::Host) {
    switch (state) {
      case LinkState::Listening: return key == K::HereIsMyName;
      // The name is what moves a listening host onward, so a second one on a connected link is
      // refused.
      case LinkState::Connected: return key != K::HereIsMyName;
      default: return false;
    }
  }
  // The client's call goes through a fixed order: ID-REQUEST while calling, CALLACCEPTED once
  // introduced, then the game's messages. Neither of the first two is taken again when connected.
  switch (state) {
    case LinkState::Calling: return key == K::IdRequest;
    case LinkState::Introduced: return key == K::CallAccepted;
    case LinkState::Connected: return key != K::IdRequest && key != K::CallAccepted;
    default: return false;
  }
}

DispatchOutcome DispatchMessage(Program& p, NetLink& link, const NetFrame& frame) {
  // The handlers index and slice the bytes by fixed positions, so a frame of any other length must
  // stop here.
  if (frame.bytes.size() != KeywordOf(frame.key).length) return Outcome::Refused;
  if (!TakenInState(link.Role(), link.State(), frame.key)) return Outcome::Refused;
  return link.Role() == NetRole::Host ? OnHost(p, link, frame) : OnClient(p, link, frame);
}

// ---- The senders of the small messages ----------------------------------------------

void SendReviewMessage(Program& p, const std::string& message) { SendToPeer(p, message); }

// With no link the text is dropped silently.
void SendChat(Program& p, const std::string& text) {
  if (NetLink* link = LinkOf(p)) SendChatText(p, link->Play().chat, text);
}

}  // namespace bb
