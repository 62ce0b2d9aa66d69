/*
 * Holds the table of keywords with their lengths and senders, and uses it to build messages and to
 * cut them from a byte stream. Arriving bytes go in through Append, and repeated calls of Next
 * take whole messages off the front until one reports that more are needed. The table is the sole
 * source of message boundaries, so both computers must agree on every length in it. An overflow
 * holds until Clear.
 */
#include "league/internet/net_frame.h"

#include <algorithm>
#include <array>

namespace bb {
namespace {

using S = NetSender;

// Each length includes the 20-byte header: BASECOACH at 126 carries 106 bytes of payload. A row's
// place must equal its key's value, because KeywordOf indexes by it.
constexpr std::array<NetKeyword, kNetKeyCount> kCatalogue{{
    {NetKey::IdRequest, "ID-REQUEST", 20, S::Host},
    {NetKey::HereIsMyName, "HERE IS MY NAME", 45, S::Client},
    {NetKey::CallAccepted, "CALLACCEPTED", 20, S::Host},
    {NetKey::Chat, "CHAT", 85, S::Both},
    {NetKey::Ok, "OK", 20, S::Both},
    {NetKey::GameReady, "GAMEREADY", 20, S::Host},
    {NetKey::Rules, "RULES", 10020, S::Host},
    {NetKey::GameData, "GAMEDATA", 1020, S::Host},
    {NetKey::TeamGameData, "TEAMGAMEDATA", 2020, S::Host},
    {NetKey::PlayerGameData, "PLAYERGAMEDATA", 6226, S::Host},
    {NetKey::PlayerPlayoffData, "PLAYERPLAYOFFDATA", 100020, S::Host},
    {NetKey::Manager1, "MANAGER-1", 20020, S::Host},
    {NetKey::Manager2, "MANAGER-2", 20020, S::Host},
    {NetKey::PregamePbpLines, "PRE-GAME-PBPLINES", 32020, S::Host},
    {NetKey::AbText, "ABTEXT", 32020, S::Host},
    {NetKey::Tired, "TIRED", 1020, S::Host},
    {NetKey::Update, "UPDATE", 6320, S::Host},
    {NetKey::Lineup, "LINEUP", 670, S::Both},
    {NetKey::PlayCall, "PLAYCALL", 321, S::Client},
    {NetKey::PlayBox, "PLAYBOX", 337, S::Host},
    {NetKey::ChanceGrid, "CHANCE-GRID", 220, S::Host},
    {NetKey::PlayByPlay, "PLAYBYPLAY", 6980, S::Host},
    {NetKey::ClientViewedPbp, "CLIENT-VIEWED-PBP", 20, S::Client},
    {NetKey::QuickPrint, "QUICKPRINT", 520, S::Host},
    {NetKey::Batter, "BATTER", 6220, S::Host},
    {NetKey::Pitcher, "PITCHER", 6220, S::Host},
    {NetKey::BatterPlayoff, "BATTERPLAYOFF", 520, S::Host},
    {NetKey::PitcherPlayoff, "PITCHERPLAYOFF", 520, S::Host},
    {NetKey::FieldBaseRun, "FIELDBASERUN", 6320, S::Host},
    {NetKey::FieldBaseRunPlayoff, "FIELDBASERUNPLAYOFF", 6320, S::Host},
    {NetKey::BaseCoach, "BASECOACH", 126, S::Host},
    {NetKey::BaseCoachChoice, "BASECOACHCHOICE", 21, S::Client},
    {NetKey::CloseBaseChoice, "CLOSEBASECHOICE", 20, S::Host},
    {NetKey::GameDone, "GAMEDONE", 20, S::Host},
    {NetKey::Replay, "REPLAY", 90, S::Host},
    {NetKey::ClientChallenge, "CLIENT-CHALLENGE", 21, S::Client},
    {NetKey::CloseChallenge, "CLOSE-CHALLENGE", 21, S::Host},
    {NetKey::ClientGotReplay, "CLIENT-GOT-REPLAY", 20, S::Client},
}};

// The catalogue's order is NetKey's, which the lookups rely on.
constexpr bool InKeyOrder() {
  // Checked at compile time. A forgotten row fails too: the array's last element would be
  // zero-filled, and its key 0 would not match its index.
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    if (static_cast<std::size_t>(kCatalogue[i].key) != i) return false;
  }
  return true;
}
static_assert(InKeyOrder());

std::string_view TrimmedRight(std::string_view s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

}  // namespace

const NetKeyword& KeywordOf(NetKey key) { return kCatalogue[static_cast<std::size_t>(key)]; }

std::optional<NetKey> FindKeyword(std::string_view text) {
  for (const NetKeyword& k : kCatalogue) {
    if (k.text == text) return k.key;
  }
  return std::nullopt;
}

std::size_t NetReceiveCap(NetRole receiver) {
  std::size_t longest = 0;
  for (const NetKeyword& k : kCatalogue)
    if (Receives(receiver, k.key)) longest = std::max(longest, k.length);
  // The longest message a client sends is LINEUP at 670, so a host holds up to 8 * 670 = 5360
  // bytes. A client's cap comes to 8 * 100020 = 800160.
  return std::min(8 * longest, kNetReceiveCap);
}

bool Receives(NetRole receiver, NetKey key) {
  const NetSender sender = KeywordOf(key).sender;
  if (sender == NetSender::Both) return true;
  return receiver == NetRole::Host ? sender == NetSender::Client : sender == NetSender::Host;
}

std::string PadField(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  // Resizing fills a short text with blanks; a longer one was already cut above. "OK" at width 4
  // becomes "OK" and two blanks.
  out.resize(width, ' ');
  return out;
}

std::string BuildFrame(NetKey key, std::string_view payload) {
  const NetKeyword& k = KeywordOf(key);
  std::string out = PadField(k.text, kNetHeaderLength);
  // No catalogue length is below 20, so this unsigned subtraction cannot wrap; a 20-byte message
  // gets an empty payload.
  out += PadField(payload, k.length - kNetHeaderLength);
  return out;
}

std::string_view NetFrame::Chars(std::size_t from, std::size_t to) const {
  // A start past the end gives an empty view, while an end past it is cut to the last byte.
  // Chars(21, 45) on a 45-byte message gives the final 25. The view points into this frame's bytes
  // and must not outlive them.
  if (from < 1 || to < from || from > bytes.size()) return {};
  std::size_t last = to < bytes.size() ? to : bytes.size();
  return std::string_view(bytes).substr(from - 1, last - from + 1);
}

bool FrameParser::Append(std::string_view bytes) {
  // Compared with the remaining room rather than by adding, so a huge size cannot wrap. The buffer
  // never exceeds the cap, since this test guards its only growth.
  if (overflowed_ || bytes.size() > cap_ - buffer_.size()) {
    overflowed_ = true;
    buffer_.clear();
    return false;
  }
  buffer_.append(bytes);
  return true;
}

std::string FrameParser::FrontKeyword() const {
  if (buffer_.size() < kNetHeaderLength) return {};
  return std::string(TrimmedRight(std::string_view(buffer_).substr(0, kNetHeaderLength)));
}

FrameParser::Status FrameParser::Next(NetFrame& frame) {
  if (overflowed_) return Status::Overflow;
  if (buffer_.size() < kNetHeaderLength) return Status::NeedMore;
  std::optional<NetKey> key = FindKeyword(TrimmedRight(std::string_view(buffer_).substr(0, kNetHeaderLength)));
  // The unknown bytes stay in the buffer, so FrontKeyword can still name them.
  if (!key || !Receives(receiver_, *key)) return Status::Unknown;
  const std::size_t length = KeywordOf(*key).length;
  // Nothing is removed yet; the next call reads the same header again.
  if (buffer_.size() < length) return Status::NeedMore;
  frame.key = *key;
  // Copied out before the erase, so the frame does not depend on the buffer.
  frame.bytes.assign(buffer_, 0, length);
  buffer_.erase(0, length);
  return Status::Frame;
}

}  // namespace bb
