/*
 * Turns a runner question into a fixed-width message and back, and gets its answer from whichever
 * computer manages the deciding side. On the host, Answer either passes the question to the local
 * coach or sends it over the link and blocks. The reply does not come back as a return value:
 * while Answer waits, the dispatch writes it to the shared play state, and Answer reads it there
 * afterwards.
 */
#include "league/internet/net_base_coach.h"

#include <cctype>

#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "league/internet/net_frame.h"
#include "league/internet/net_link.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"

namespace bb {
namespace {

// The number of a text field, -1 when it is none (blanks around the digits allowed).
int NumberOf(std::string_view text) {
  const std::string t = Trim(std::string(text));
  // Three digits at most keep the value within 999, so the sum below cannot overflow. A blank
  // field gives -1, which the decoder's range checks then refuse.
  if (t.empty() || t.size() > 3) return -1;
  int v = 0;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Margin over the decision clock for the answer to cross the link.
constexpr int kLinkMarginSeconds = 10;

}  // namespace

std::string EncodeBaseCoach(const BaseCoachMessage& m) {
  std::string s = PadField("BASECOACH", kNetHeaderLength);
  s += PadField(m.Question, 50);
  s += std::to_string(m.Side).substr(0, 1);
  s += std::to_string(m.PlayFielder).substr(0, 1);
  s += PadField(std::to_string(m.Runner), 3);
  s += PadField(m.PromptText, 50);
  s += std::to_string(m.DelayedDoubleSteal).substr(0, 1);
  // The fields fill 20 + 50 + 1 + 1 + 3 + 50 + 1 = 126 bytes, the catalogue's length. The decoder
  // reads by fixed offsets, so a change of width here must be made there too.
  s.resize(KeywordOf(NetKey::BaseCoach).length, ' ');
  return s;
}

bool DecodeBaseCoach(std::string_view message, BaseCoachMessage& out) {
  if (message.size() < KeywordOf(NetKey::BaseCoach).length) return false;
  BaseCoachMessage m;
  m.Question = Trim(std::string(message.substr(20, 50)));
  m.Side = NumberOf(message.substr(70, 1));
  m.PlayFielder = NumberOf(message.substr(71, 1));
  m.Runner = NumberOf(message.substr(72, 3));
  m.PromptText = Trim(std::string(message.substr(75, 50)));
  m.DelayedDoubleSteal = NumberOf(message.substr(125, 1));
  if (m.Side < 1 || m.Side > 2 || m.PlayFielder < 0 || m.Runner < 0 || m.Runner > 100 || m.DelayedDoubleSteal < 0 ||
      m.DelayedDoubleSteal > 1)
    return false;
  // Written only after the checks, so a refused message leaves the caller's record untouched.
  out = m;
  return true;
}

std::string BaseCoachChoiceMessage(char choice) {
  return PadField("BASECOACHCHOICE", kNetHeaderLength) + std::string(1, choice);
}

int BaseCoachWaitMs(Program& p, int clockSeconds) {
  // A clock of 30 seconds gives (30 + 10) * 1000 = 40000 ms.
  if (clockSeconds > 0) return (clockSeconds + kLinkMarginSeconds) * 1000;
  NetLink* link = LinkOf(p);
  return link != nullptr ? link->WaitTimeoutMs() : 0;
}

bool NetBaseCoach::Answer(const BaseCoachAsk& ask) {
  GameState& g = *p_.game;
  NetLink* link = LinkOf(p_);
  const bool peerDecides = p_.session.InternetHostFlag == "Y" && link != nullptr && link->HasConnection() &&
                           ask.DecidingSide != g.InternetLocalSide && ask.DecidingSide == g.NetRemoteSide;
  if (!peerDecides) return local_ != nullptr && local_->Answer(ask);
  BaseCoachMessage m;
  m.Question = ask.Question;
  m.Side = ask.DecidingSide;
  // Out-of-range values go out as 0, because a minus sign or an extra digit would be cut to the
  // field's width and read as something else.
  m.PlayFielder = g.play.FielderPosition >= 0 && g.play.FielderPosition <= 9 ? g.play.FielderPosition : 0;
  m.Runner = ask.Runner >= 0 && ask.Runner <= 100 ? ask.Runner : 0;
  m.PromptText = ask.PromptText;
  m.DelayedDoubleSteal = g.driver.DelayedDoubleSteal == 1 ? 1 : 0;
  g.play.BaseCoachChoice = "N";
  // Announced before the send, since the dispatch refuses an answer that nobody awaits.
  link->ExpectReply(NetKey::BaseCoachChoice);
  if (!link->Send(EncodeBaseCoach(m))) return false;
  // The answer sets BaseCoachChoice; a close or a silent peer leaves "N", and the
  // game goes on here.
  const WaitEnd end = link->AwaitReply(NetKey::BaseCoachChoice, BaseCoachWaitMs(p_, ask.ClockSeconds));
  return end == WaitEnd::Met && g.play.BaseCoachChoice == "Y";
}

}  // namespace bb

namespace bb {

void InstallNetBaseCoach(Program& p, std::unique_ptr<BaseCoach> local) {
  p.SetBaseCoach(std::make_unique<NetBaseCoach>(p, std::move(local)));
}

}  // namespace bb
