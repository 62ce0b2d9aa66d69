// The payloads of the record messages of an internet game: each record in its
// stored form (the league codecs' bytes, or the fixed layout of a game record),
// read back as a slot of characters, then the keyword's filler, the whole cut to
// the keyword's length. Bytes go through as they are (0x00 and 0x80..0xFF too).
//
// Everything is built and read in memory; no scratch file is written.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "league/internet/net_frame.h"
#include "platform/bytes/bytes.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

namespace bb {

// How a keyword's records sit in its payload: each record's slot of `slot`
// characters, of which `readBack` are kept, then `fillerCount` copies of `filler`;
// the message is cut to the keyword's length.
struct RecordLayout {
  std::size_t slot = 0;
  std::size_t readBack = 0;
  char filler = ' ';
  std::size_t fillerCount = 0;
};
RecordLayout LayoutOf(NetKey key);

// The records of a fixed game layout and their stored sizes.
inline constexpr std::size_t kGameSetupSize = 665;
inline constexpr std::size_t kPregameLogSize = 31462;
inline constexpr std::size_t kScoresheetTextSize = 28001;
inline constexpr std::size_t kFatigueSize = 1000;
inline constexpr std::size_t kLineupMessageSize = 587;
inline constexpr std::size_t kGameStateSize = 5930;
inline constexpr std::size_t kPlayLogEntrySize = 143;
inline constexpr int kCarriedPlayLogEntries = 220;
inline constexpr int kCarriedScoresheetCycles = 14;
inline constexpr int kScoresheetCellWidth = 20;

// `stored` cut or padded with zero bytes to `width` characters.
std::string SlotText(const Bytes& stored, std::size_t width);
// The message of one-slot records: the keyword's header, each record as its slot
// reads back, the filler, cut to the keyword's length.
std::string RecordMessage(NetKey key, const Bytes& record);
// `length` bytes of the message from its 1-based character `from` (zeros past its end).
Bytes MessageBytes(std::string_view message, std::size_t from, std::size_t length);
// Record n (1-based) of a message of one-slot records, a slot long.
Bytes SlotBytes(NetKey key, std::string_view message, int n = 1);

// ---- The league's stored records.
std::string RulesMessage(const LeagueRulesRecord& r);
LeagueRulesRecord RulesOfMessage(std::string_view message);
std::string TeamGameDataMessage(const TeamRecord& side1, const TeamRecord& side2);
TeamRecord TeamOfMessage(std::string_view message, int side);
// PLAYERGAMEDATA: the player's two records, then the slot and the roster index as
// 3-character numbers.
std::string PlayerGameDataMessage(const PlayerRecord& r, const PlayerExtraRecord& x, int slot, int rosterIndex);
PlayerRecord PlayerOfMessage(std::string_view message);
PlayerExtraRecord PlayerExtraOfMessage(std::string_view message);
// The 3-character number at the 1-based character `from`; -1 when it is not a
// number (blanks around the digits allowed).
int NumberField(std::string_view message, std::size_t from, std::size_t width = 3);
// PLAYERPLAYOFFDATA: side 1's roster places 1..100, then side 2's.
using PlayoffRecords = std::array<const PlayoffStatsRecord*, 200>;
std::string PlayoffDataMessage(const PlayoffRecords& records);
PlayoffStatsRecord PlayoffOfMessage(std::string_view message, int side, int rosterIndex);
std::string ManagerMessage(int slot, const ManagerRecord& m);
ManagerRecord ManagerOfMessage(std::string_view message);

}  // namespace bb
