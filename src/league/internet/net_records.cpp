/*
 * Turns the stored records of an internet game into keyword messages and back. On the way out a
 * record is encoded, fitted to its slot by SlotText and closed by Finish, which adds the header,
 * the filler and the final length. On the way in MessageBytes cuts a run of bytes out of the
 * message and a codec decodes it; SlotBytes works out where a numbered record starts. LayoutOf
 * serves both directions, so the two computers must agree on its numbers.
 */
#include "league/internet/net_records.h"

#include <algorithm>
#include <cctype>

namespace bb {
namespace {

using K = NetKey;

std::string Header(NetKey key) { return PadField(KeywordOf(key).text, kNetHeaderLength); }

// The header, the body, the filler, cut to the keyword's length (and never shorter:
// a body that falls short is padded with blanks, as BuildFrame pads).
std::string Finish(NetKey key, std::string body) {
  const RecordLayout l = LayoutOf(key);
  std::string message = Header(key) + std::move(body);
  message.append(l.fillerCount, l.filler);
  const std::size_t total = KeywordOf(key).length;
  message.resize(total, ' ');
  return message;
}

}  // namespace

// Messages of several records pack them `readBack` apart, while SlotBytes steps by `slot`, so such
// a keyword needs the two equal, as TeamGameData and PlayerPlayoffData have. AbText may differ
// because it carries a single record.
RecordLayout LayoutOf(NetKey key) {
  switch (key) {
    case K::Rules: return {10000, 10000, ' ', 2000};
    case K::GameData: return {1000, 1000, ' ', 0};
    case K::TeamGameData: return {1000, 1000, ' ', 0};
    case K::PlayerGameData: return {1200, 1200, ' ', 0};
    case K::PlayerPlayoffData: return {500, 500, ' ', 0};
    case K::Manager1:
    case K::Manager2: return {20000, 20000, ' ', 0};
    case K::PregamePbpLines: return {32000, 32000, ' ', 20000};
    case K::AbText: return {32000, 30000, ' ', 20000};
    case K::Tired: return {1000, 1000, ' ', 100};
    case K::Lineup: return {650, 650, ' ', 0};
    case K::Update: return {6300, 6300, '*', 2000};
    default: return {};
  }
}

std::string SlotText(const Bytes& stored, std::size_t width) {
  std::string text(width, '\0');
  std::copy_n(stored.begin(), std::min(width, stored.size()), text.begin());
  return text;
}

std::string RecordMessage(NetKey key, const Bytes& record) { return Finish(key, SlotText(record, LayoutOf(key).readBack)); }

Bytes MessageBytes(std::string_view message, std::size_t from, std::size_t length) {
  Bytes out(length, 0);
  // Position 0 would wrap round in `from - 1`, and a start well past the end would make substr
  // throw; both give zeros instead.
  if (from == 0 || from > message.size()) return out;
  const std::string_view part = message.substr(from - 1, length);
  std::transform(part.begin(), part.end(), out.begin(), [](char c) { return static_cast<std::uint8_t>(c); });
  return out;
}

Bytes SlotBytes(NetKey key, std::string_view message, int n) {
  const std::size_t slot = LayoutOf(key).slot;
  // Record 101 of PlayerPlayoffData, for instance, starts 100 * 500 = 50000 characters after the
  // header.
  return MessageBytes(message, kNetHeaderLength + 1 + static_cast<std::size_t>(n - 1) * slot, slot);
}

std::string RulesMessage(const LeagueRulesRecord& r) { return RecordMessage(K::Rules, EncodeLeagueRulesRecord(r)); }

LeagueRulesRecord RulesOfMessage(std::string_view message) {
  Bytes b = SlotBytes(K::Rules, message);
  return DecodeLeagueRulesRecord(b);
}

std::string TeamGameDataMessage(const TeamRecord& side1, const TeamRecord& side2) {
  const std::size_t n = LayoutOf(K::TeamGameData).readBack;
  return Finish(K::TeamGameData, SlotText(EncodeTeamRecord(side1), n) + SlotText(EncodeTeamRecord(side2), n));
}

TeamRecord TeamOfMessage(std::string_view message, int side) {
  return DecodeTeamRecord(SlotBytes(K::TeamGameData, message, side));
}

std::string PlayerGameDataMessage(const PlayerRecord& r, const PlayerExtraRecord& x, int slot, int rosterIndex) {
  std::string body = SlotText(EncodePlayerRecord(r), kPlayerRecordLength);
  body += SlotText(EncodePlayerExtraRecord(x), kPlayerExtraRecordLength);
  // The two numbers follow the records directly. ReceivePlayerGameData looks for them at
  // characters 6221 and 6224, so a change in either record's length must be matched there.
  body += PadField(std::to_string(slot), 3) + PadField(std::to_string(rosterIndex), 3);
  return Finish(K::PlayerGameData, std::move(body));
}

PlayerRecord PlayerOfMessage(std::string_view message) {
  return DecodePlayerRecord(MessageBytes(message, kNetHeaderLength + 1, kPlayerRecordLength));
}

PlayerExtraRecord PlayerExtraOfMessage(std::string_view message) {
  return DecodePlayerExtraRecord(
      MessageBytes(message, kNetHeaderLength + kPlayerRecordLength + 1, kPlayerExtraRecordLength));
}

int NumberField(std::string_view message, std::size_t from, std::size_t width) {
  if (from == 0 || from - 1 + width > message.size()) return -1;
  std::string_view f = message.substr(from - 1, width);
  while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
  while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
  // Signs and inner blanks fail here: " 7 " gives 7, while "1 2" and "-5" give -1.
  if (f.empty() || !std::all_of(f.begin(), f.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return -1;
  int n = 0;
  for (const char c : f) n = n * 10 + (c - '0');
  return n;
}

std::string PlayoffDataMessage(const PlayoffRecords& records) {
  const std::size_t n = LayoutOf(K::PlayerPlayoffData).readBack;
  std::string body;
  body.reserve(records.size() * n);
  // A null entry becomes 500 zero bytes, so the records after it keep their places.
  for (const PlayoffStatsRecord* r : records) body += SlotText(r != nullptr ? EncodePlayoffStatsRecord(*r) : Bytes{}, n);
  return Finish(K::PlayerPlayoffData, std::move(body));
}

PlayoffStatsRecord PlayoffOfMessage(std::string_view message, int side, int rosterIndex) {
  // Side 2's roster place 1 is record (2 - 1) * 100 + 1 = 101.
  return DecodePlayoffStatsRecord(SlotBytes(K::PlayerPlayoffData, message, (side - 1) * 100 + rosterIndex));
}

std::string ManagerMessage(int slot, const ManagerRecord& m) {
  return RecordMessage(slot == 2 ? K::Manager2 : K::Manager1, EncodeManager(m));
}

ManagerRecord ManagerOfMessage(std::string_view message) {
  return DecodeManager(MessageBytes(message, kNetHeaderLength + 1, kManagerRecordLength));
}

}  // namespace bb
