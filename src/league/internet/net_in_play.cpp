// The messages of a game in play between the two computers: the senders the game
// calls (through the program's peer) and the receivers the dispatch calls. The host
// plays every pitch; the client shows what the host sends and answers only its own
// side's calls and questions. Each wait of the host ends on its answer, a close or
// its time, and a close leaves the game with the host's user managing both sides.
#include <algorithm>
#include <cctype>

#include "engine/driver/play_driver_state.h"
#include "engine/runners/base_coach.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/ports/presentation_port.h"
#include "engine/session/scoring/play_line_display.h"
#include "game/game_screen_model.h"
#include "game/play_call.h"
#include "game/play_presentation.h"
#include "game/presentation/game_end_sequence.h"
#include "game/screen/screen_panels.h"
#include "league/internet/net_base_coach.h"
#include "league/internet/net_link.h"
#include "league/internet/net_pacing.h"
#include "league/internet/net_play_calls.h"
#include "league/internet/net_play_result.h"
#include "league/internet/net_records.h"
#include "league/internet/net_stats_returns.h"
#include "league/internet_messages.h"
#include "platform/desktop/prompt.h"
#include "platform/files/text_file.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "engine/session/game_options.h"

namespace bb {
namespace {

using K = NetKey;

std::size_t U(int v) { return static_cast<std::size_t>(v); }

bool Host(const Program& p) { return p.session.InternetHostFlag == "Y"; }
bool Client(const Program& p) { return p.session.InternetClientFlag == "Y"; }

// The link of a game in play: the host's or the client's, connected.
NetLink* PlayLink(Program& p, bool host) {
  if (host ? !Host(p) : !Client(p)) return nullptr;
  NetLink* link = LinkOf(p);
  return link != nullptr && link->HasConnection() ? link : nullptr;
}

constexpr std::int32_t kMarkerRed = 0x0000FF;

// The client's own side is the working one again (the team slot and its team).
void BackToLocalSide(Program& p) {
  const int side = p.game->InternetLocalSide;
  if (side < 1 || side > 2) return;
  p.working->TeamSlot = side;
  p.working->CurrentTeam = p.working->SlotTeamNumber[U(side)];
}

// The host waits until everything handed to the socket has gone out.
void AwaitSendComplete(NetLink& link, int before) {
  link.WaitFor([&] { return link.SendsCompleted() > before; });
}

void SendPlayerStats(Program& p, NetKey key, int player, int side) {
  NetLink* link = PlayLink(p, true);
  if (link == nullptr || link->Play().gameDone) return;
  if (player < 1 || player > 100 || side < 1 || side > 2) return;
  const WorkingSet& w = *p.working;
  link->Send(PlayerStatsMessage(key, w.PlayerTable[U(side)][U(player)], w.PlayerExtraTable[U(side)][U(player)]));
}

void SendPlayoffStats(Program& p, NetKey key, int player, int side) {
  NetLink* link = PlayLink(p, true);
  if (link == nullptr || link->Play().gameDone) return;
  if (player < 1 || player > 100 || side < 1 || side > 2) return;
  link->Send(PlayoffStatsMessage(key, p.working->PlayerPlayoffTable[U(side)][U(player)]));
}

void SendRuns(Program& p, bool playoff) {
  NetLink* link = PlayLink(p, true);
  if (link == nullptr || link->Play().gameDone) return;
  link->Send(FieldBaseRunMessage(playoff ? K::FieldBaseRunPlayoff : K::FieldBaseRun, FieldBaseRunOf(p, playoff)));
}

// The client acknowledges a play or a line it has shown.
void SendViewed(Program& p) {
  if (NetLink* link = PlayLink(p, false)) link->SendFrame(K::ClientViewedPbp);
}

// A call's kind: the defence's calls and the offence's differ by their names.
bool DefenceCall(const std::string& call) {
  return call == "1 Pitch" || call.rfind("2 ", 0) == 0 || call.rfind("3 Aggress", 0) == 0 ||
         call.rfind("3 Pitch", 0) == 0 || call == "4 Int BB" || call.rfind("5 PickOff", 0) == 0 || call == "6 PitchOut";
}

void WriteClosedStatus(Program& p) {
  try {
    WriteFieldLines(p.paths.ToNative("\\quorvant-data\\Baseball-status.txt"), {TextField::Quoted("Closed")});
  } catch (const std::exception&) {
    // The status file is a note for the desktop; the game closes all the same.
  }
}

}  // namespace

// ---- The host's senders --------------------------------------------------------------

void SendFieldBaseRun(Program& p) { SendRuns(p, false); }
void SendFieldBaseRunPlayoff(Program& p) { SendRuns(p, true); }
void SendBatter(Program& p) { SendPlayerStats(p, K::Batter, ReturnedBatter(p, true), p.game->BattingSide); }
void SendBatterPlayoffStats(Program& p) {
  SendPlayoffStats(p, K::BatterPlayoff, ReturnedBatter(p, true), p.game->BattingSide);
}
void SendPitcher(Program& p) { SendPlayerStats(p, K::Pitcher, ReturnedPitcher(p), p.game->FieldingSide); }
void SendPitcherPlayoffStats(Program& p) {
  SendPlayoffStats(p, K::PitcherPlayoff, ReturnedPitcher(p), p.game->FieldingSide);
}

void SendGameDone(Program& p) {
  NetLink* link = PlayLink(p, true);
  if (link == nullptr || link->Play().gameDone) return;
  link->SendFrame(K::GameDone);
  link->Play().gameDone = true;
  link->Play().awaitingCall = false;
}

void SendChanceGrid(Program& p) {
  if (NetLink* link = PlayLink(p, true)) link->Send(ChanceGridMessage(ChanceGridOf(p)));
}

void SendPlayBox(Program& p) {
  NetLink* link = PlayLink(p, true);
  if (link == nullptr || link->Play().playInFlight || link->Play().gameDone) return;
  link->Send(PlayBoxMessage(PlayBoxOf(p)));
  const GameState& g = *p.game;
  link->Play().awaitingCall = g.CallingTeamSide == g.NetRemoteSide;
}

void SendCloseBaseChoice(Program& p) {
  if (NetLink* link = PlayLink(p, true)) link->SendFrame(K::CloseBaseChoice);
}

void SendPlayByPlay(Program& p) {
  NetLink* link = PlayLink(p, true);
  if (link == nullptr || link->Play().gameDone) return;
  GameState& g = *p.game;
  // The runners' questions belong to each side's manager in an internet game.
  p.settings->record.Set(setting::ComputerBaseCoach, std::uint8_t{0});
  p.settings->record.Set(setting::ComputerBaseStealing, std::uint8_t{0});
  g.PeerViewedPlay = 0;
  link->Play().playInFlight = true;
  link->Play().awaitingCall = false;
  const int before = link->SendsCompleted();
  link->ExpectReply(K::ClientViewedPbp);
  const std::string message = PlayByPlayMessage(PlayByPlayOf(p));
  g.PlayLineCount = std::min(g.PlayLineCount, kNetPlayLines);
  if (!link->Send(message)) return;
  AwaitSendComplete(*link, before);
}

void AwaitPlayViewed(Program& p) {
  NetLink* link = PlayLink(p, true);
  if (link == nullptr || !link->Play().playInFlight) return;
  link->AwaitReply(K::ClientViewedPbp);
}

void SendQuickPrint(Program& p) {
  NetLink* link = PlayLink(p, true);
  if (link == nullptr || link->Play().gameDone) return;
  p.game->PeerViewedPlay = 0;
  link->ExpectReply(K::ClientViewedPbp);
  if (!link->Send(QuickPrintMessage(QuickPrintOf(p)))) return;
  link->AwaitReply(K::ClientViewedPbp);
}

// ---- The client's senders --------------------------------------------------------------

void SendPlayCall(Program& p) {
  NetLink* link = PlayLink(p, false);
  if (link == nullptr) return;
  link->Send(PlayCallMessage(PlayCallOf(p, p.game->driver.NoThrowOn == 1)));
  // The call is the host's now: the box offers nothing until its next play box.
  if (GameScreenModel* screen = p.View().Screen()) {
    screen->playCall.PlayList.clear();
    screen->Item("ControlShape", 0, ItemKind::Shape).backColor = kMarkerRed;
  }
  p.session.OpponentHasCall = true;
}

void AcknowledgeShownPlay(Program& p) { SendViewed(p); }

void EndClientGame(Program& p) {
  if (!Client(p) || !p.game) return;
  CloseJoinedGame(p);
}

// ---- Received by the host --------------------------------------------------------------

bool ReceivePlayCall(Program& p, std::string_view message) {
  const PlayCallRecord r = DecodePlayCall(MessageBytes(message, 21, kPlayCallRecordSize));
  if (!PlayCallValid(r)) return false;
  // A call of the other half of the turn (an offence call while the defence is
  // awaited, or the reverse) is out of turn.
  const bool defence = p.game->CallingTeamSide == p.game->FieldingSide;
  if (DefenceCall(r.PlayCallText) != defence) return false;
  const bool noThrow = ApplyPlayCall(p, r);
  if (NetLink* link = LinkOf(p)) link->Play().clientNoThrow = noThrow;
  return true;
}

void NetLink::RunClientCall() {
  play_.lastCallOutcome = static_cast<int>(PlayCalled(p_, play_.clientNoThrow));
}

bool ReceiveBaseCoachChoice(Program& p, std::string_view message) {
  p.game->play.BaseCoachChoice = std::toupper(static_cast<unsigned char>(message[20])) == 'Y' ? "Y" : "N";
  p.session.BaseCoachShown = 0;
  return true;
}

// ---- Received by the client ------------------------------------------------------------

bool ReceivePlayBox(Program& p, std::string_view message) {
  const PlayBoxRecord r = DecodePlayBox(MessageBytes(message, 21, kPlayBoxRecordSize));
  if (!PlayBoxValid(r)) return false;
  // The park is one of this computer's catalogue (the set-up checked the same).
  const auto parks = p.catalog->BallparkTable.size();
  if (r.ParkNumber < 1 || static_cast<std::size_t>(r.ParkNumber) >= parks) return false;
  NetLink* link = LinkOf(p);
  if (link != nullptr) link->Play().playBox = r;
  GameState& g = *p.game;
  // The "Outfield:" choices are offered from the eighth inning on.
  if (GameScreenModel* screen = p.View().Screen()) {
    const bool late = g.Inning > 7;
    if (DisplayItem* item = screen->Find("OutfieldCommand")) item->visible = late;
    if (DisplayItem* item = screen->Find("OutfieldLabel2")) item->visible = late;
    if (DisplayItem* hold = screen->Find("HoldLabel")) {
      hold->caption = r.HoldRunnerState == 'B' ? "B" : "H";
      hold->tip = r.HoldRunnerState == 'B' ? "Playing behind the runner" : "Holding the runner";
    }
  }
  const int slot = p.working->TeamSlot;
  ApplyPlayBox(p, r);
  p.Presenter().RefreshGameScreen(p);
  p.working->TeamSlot = slot;
  g.QuickPlayMode = 0;
  p.session.OpponentHasCall = false;
  RefreshPlayBox(p);
  p.session.BaseCoachShown = 0;
  if (link != nullptr) link->Play().baseCoachOpen = false;
  return true;
}

bool ReceiveChanceGrid(Program& p, std::string_view message) {
  ApplyChanceGrid(p, DecodeChanceGrid(MessageBytes(message, 21, kChanceGridRecordSize)));
  BackToLocalSide(p);
  if (GameScreenModel* screen = p.View().Screen()) DisplayOutcomeAnalysis(p, *screen);
  BackToLocalSide(p);
  return true;
}

bool ReceivePlayByPlay(Program& p, std::string_view message) {
  const PlayByPlayRecord r = DecodePlayByPlay(MessageBytes(message, 21, kPlayByPlayRecordSize));
  NetLink* link = LinkOf(p);
  const std::string refusal = EditionRefusal(r.EditionYear, p.session.EditionYear);
  if (!refusal.empty()) {
    p.Prompt().Message(refusal, "Incompatible Game Editions!", PromptButtons::Ok, PromptIcon::Critical);
    WriteClosedStatus(p);
    p.View().HideGameScreen();
    if (link != nullptr) link->Disconnect();
    return true;
  }
  ApplyPlayByPlay(p, r);
  if (link != nullptr) {
    link->Play().play = r;
    link->Play().HostVideoChalkboardOn = r.cues.VideoChalkboardOn;
    link->Play().VideoViewCode = CameraViewCode(CameraFactsOf(p, r), p.rng);
  }
  // The host's chalkboard off turns the client's off for the play.
  if (r.cues.VideoChalkboardOn == 0) p.settings->record.Set(setting::VideoChalkboardOn, std::uint8_t{0});
  if (link != nullptr) link->Ui().BeforeArrivedPlay(true);
  p.Presenter().PresentPlayResult(p);
  if (link == nullptr || !link->Ui().ShowArrivedPlay()) SendViewed(p);
  return true;
}

bool ReceiveQuickPrint(Program& p, std::string_view message) {
  ApplyQuickPrint(p, DecodeQuickPrint(MessageBytes(message, 21, kQuickPrintRecordSize)));
  NetLink* link = LinkOf(p);
  if (link != nullptr) link->Ui().BeforeArrivedPlay(false);
  ShowPlayByPlayLine(p);
  if (link == nullptr || !link->Ui().ShowArrivedPlay()) SendViewed(p);
  BackToLocalSide(p);
  return true;
}

namespace {

// The client's copies of the batter's or the pitcher's records.
bool TakePlayerStats(Program& p, std::string_view message, int side, int player) {
  p.session.GameUnderway = "Y";
  if (side < 1 || side > 2 || player < 1 || player > 100) return true;
  WorkingSet& w = *p.working;
  w.PlayerTable[U(side)][U(player)] = DecodePlayerRecord(MessageBytes(message, 21, 1200));
  w.PlayerExtraTable[U(side)][U(player)] = DecodePlayerExtraRecord(MessageBytes(message, 1221, 5000));
  return true;
}

bool TakePlayoffStats(Program& p, std::string_view message, int side, int player) {
  if (side < 1 || side > 2 || player < 1 || player > 100) return true;
  p.working->PlayerPlayoffTable[U(side)][U(player)] = DecodePlayoffStatsRecord(MessageBytes(message, 21, 500));
  return true;
}

bool TakeRuns(Program& p, std::string_view message, bool playoff) {
  const FieldBaseRunRecord r = DecodeFieldBaseRun(MessageBytes(message, 21, kFieldBaseRunSize));
  if (!FieldBaseRunValid(r)) return false;
  ApplyFieldBaseRun(p, r, playoff);
  return true;
}

}  // namespace

bool ReceiveBatter(Program& p, std::string_view m) { return TakePlayerStats(p, m, p.game->BattingSide, ReturnedBatter(p, false)); }
bool ReceivePitcher(Program& p, std::string_view m) { return TakePlayerStats(p, m, p.game->FieldingSide, ReturnedPitcher(p)); }
bool ReceiveBatterPlayoff(Program& p, std::string_view m) {
  p.session.GameUnderway = "Y";
  return TakePlayoffStats(p, m, p.game->BattingSide, ReturnedBatter(p, false));
}
bool ReceivePitcherPlayoff(Program& p, std::string_view m) {
  return TakePlayoffStats(p, m, p.game->FieldingSide, ReturnedPitcher(p));
}
bool ReceiveFieldBaseRun(Program& p, std::string_view m) { return TakeRuns(p, m, false); }
bool ReceiveFieldBaseRunPlayoff(Program& p, std::string_view m) { return TakeRuns(p, m, true); }

bool ReceiveBaseCoach(Program& p, std::string_view message) {
  BaseCoachMessage m;
  if (!DecodeBaseCoach(message, m)) return false;
  GameState& g = *p.game;
  // Only a question of this computer's own side comes here.
  if (m.Side != g.InternetLocalSide) return false;
  RunnerAdvanceFlags& r = g.play.runners;
  r.BaseCoachQuestion = m.Question;
  r.BaseCoachDecidingSide = m.Side;
  r.BaseCoachRunner = m.Runner;
  g.play.FielderPosition = m.PlayFielder;
  g.play.grounder.BaseCoachPromptText = m.PromptText;
  g.driver.DelayedDoubleSteal = m.DelayedDoubleSteal;
  NetLink* link = LinkOf(p);
  if (link != nullptr) link->Play().baseCoachOpen = true;
  p.session.BaseCoachShown = 1;
  const int clock = p.rules->LeagueRules.BatterPitcherClockList;
  char answer = '\0';
  if (BaseCoach* coach = p.Coach()) {
    BaseCoachAsk ask;
    ask.Question = m.Question;
    ask.DecidingSide = m.Side;
    ask.Runner = m.Runner;
    ask.PromptText = m.PromptText;
    ask.ClockSeconds = 5 * clock;
    answer = coach->Answer(ask) ? 'Y' : 'N';
  } else if (clock != 0) {
    // Nobody here to answer: the clock runs out, and its answer is "N".
    answer = 'N';
  }
  // With no clock and nobody answering, no answer is sent: the host's own wait ends it.
  if (answer == '\0') return true;
  g.play.BaseCoachChoice = Flag(answer);
  if (link != nullptr && link->HasConnection()) link->Send(BaseCoachChoiceMessage(answer));
  return true;
}

bool ReceiveCloseBaseChoice(Program& p, std::string_view) {
  p.session.BaseCoachShown = 0;
  if (NetLink* link = LinkOf(p)) link->Play().baseCoachOpen = false;
  return true;
}

}  // namespace bb
