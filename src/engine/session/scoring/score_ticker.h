// The out-of-town score ticker: during a league game every game writes small score
// records stamped with a game clock into the league file ZTTICKER, and a game in
// progress shows only other games' records whose clock equals its own, so a game
// never gives away results that were played later in the day.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

inline constexpr std::size_t kTickerRecordLength = 1500;
inline constexpr int kMaxTickerRecords = 4000;
inline constexpr const char* kTickerFileName = "ZTTICKER";
inline constexpr const char* kTickerPreviousDayFileName = "ZTTICKER2";

// One ticker entry (ZTTICKER, 1500 bytes a record).
struct TickerRecord {
  std::int16_t GameNumber = 0;  // the number this game will have among the played games
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::int16_t Clock = 0;  // game clock as HHMM
  std::uint8_t Inning = 0;
  std::uint8_t Half = 0;                // 1 top, 2 bottom
  std::uint8_t Final = 0;               // 1 once the game is over
  std::array<std::uint8_t, 2> Teams{};  // team numbers of side 1 and side 2
  std::array<std::uint8_t, 2> Runs{};
  std::array<std::string, 2> PitcherNotes;  // 40 characters each
  std::string BatterLine;                   // 50
  std::string PitcherLine;                  // 50
  Bytes raw;                                // the reserved lines at 195..1394 and the rest of the slot stay as read
  friend bool operator==(const TickerRecord&, const TickerRecord&) = default;
};

TickerRecord DecodeTickerRecord(const Bytes& bytes);
Bytes EncodeTickerRecord(const TickerRecord& r);

// The clock after one more write: +5 minutes once the game is under way, and a
// minute value of 60 rolls into the next hour (1455 -> 1500).
int AdvanceTickerClock(int clock, bool gameUnderWay);

// The day's ticker at game start (the caller checks the ticker option and the
// game kind): loads ZTTICKER into TickerTable; when any record belongs to another
// day, the file is copied to ZTTICKER2 and emptied.
void LoadTickerForDay(Program& p);
// Writes this game's record at TickerCount + 1 (at most record 4000).
void WriteTickerRecord(Program& p);
// Picks another game's record of the same clock and shows its score under the
// scoreboard.
void ShowTickerScore(Program& p);
// The text of a record as the ticker label shows it.
std::string TickerScoreText(Program& p, const TickerRecord& r);

}  // namespace bb
