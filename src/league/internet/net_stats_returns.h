// The statistics the host returns after every play of an internet game: the batter's
// and the pitcher's stored records and playoff records, and the fielding, run and
// runs-batted-in counts a play can change for other players. Only the host credits
// statistics and writes them to its league; the joining computer keeps its copies in
// memory current for its screen and writes none of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/internet/net_frame.h"
#include "platform/bytes/bytes.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

struct Program;

inline constexpr std::size_t kFieldBaseRunSize = 1602;
inline constexpr std::size_t kFieldBaseRunBlock = 6300;

// Kind 2 (the replay season) and 3 (the current game); side 1..2; player 1..100.
struct FieldBaseRunRecord {
  // [kind - 2][position - 1], positions 1..10 (10 never filled).
  std::array<std::array<FieldingLine, 10>, 2> Fielding{};
  // [kind - 2][side - 1][player - 1]
  std::array<std::array<std::array<std::uint8_t, 100>, 2>, 2> BatterRuns{};
  // [split - 1][kind - 2][side - 1][player - 1]
  std::array<std::array<std::array<std::array<std::uint8_t, 100>, 2>, 2>, 2> RunsBattedIn{};
  int BattingSide = 1, FieldingSide = 2;
  std::array<std::uint8_t, 100> EarnedRuns{}, PitcherRunsAllowed{};  // the fielding side's, by player
  friend bool operator==(const FieldBaseRunRecord&, const FieldBaseRunRecord&) = default;
};
Bytes EncodeFieldBaseRun(const FieldBaseRunRecord& r);
FieldBaseRunRecord DecodeFieldBaseRun(const Bytes& b);
bool FieldBaseRunValid(const FieldBaseRunRecord& r);

// A count as it travels in one byte (a count past 255 goes as 255).
std::uint8_t CountByte(int v);

// From the season and current-game lines, or (`playoff`) the playoff records.
FieldBaseRunRecord FieldBaseRunOf(Program& p, bool playoff);
// The client's copies take the counts; earned runs and runs allowed only below 20.
void ApplyFieldBaseRun(Program& p, const FieldBaseRunRecord& r, bool playoff);

// The messages.
std::string PlayerStatsMessage(NetKey key, const PlayerRecord& r, const PlayerExtraRecord& x);
std::string PlayoffStatsMessage(NetKey key, const PlayoffStatsRecord& r);
std::string FieldBaseRunMessage(NetKey key, const FieldBaseRunRecord& r);

// The batter of the returns: on the host the player at BatterIndex, on the client
// the one at BattingSide's current place; the pitcher is position 1 of FieldingSide.
// 0 when there is none.
int ReturnedBatter(const Program& p, bool host);
int ReturnedPitcher(const Program& p);

}  // namespace bb
