// One playoff bracket (30000 bytes, records 1..5 of ZTPLAYOFFS).
//
// Series 1..15: round 1 = 1..8, round 2 = 9..12, round 3 = 13..14, final = 15;
// per-series arrays use entry s (entry 0 unused). Per-round arrays use entry r
// (1..4). Per-game arrays use entry s + 16 * g for game g (1..9) of series s.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kPlayoffRecordLength = 30000;
inline constexpr int kPlayoffBracketCount = 5;
inline constexpr int kPlayoffSeriesCount = 15;
inline constexpr int kPlayoffGamesPerSeries = 9;

// The per-game array entry of game g of series s.
constexpr int PlayoffGameEntry(int series, int game) { return series + 16 * game; }

struct PlayoffStateRecord {
  std::array<std::uint8_t, 17> SeedTeams{};  // 1..8 first half, 9..16 second half
  std::array<std::int16_t, 16> SeriesHomeTeam{};
  std::array<std::int16_t, 16> SeriesOtherTeam{};
  std::array<std::uint8_t, 16> SeriesOtherWins{};
  std::array<std::uint8_t, 16> SeriesHomeWins{};
  std::array<std::uint8_t, 6> RoundWinsNeeded{};  // 1 one game .. 5 best of 9
  std::uint8_t SpareSettingsMarker = 0;
  std::array<std::uint8_t, 2> SpareSettings{};
  std::array<std::uint8_t, 16> NextGameMonth{};
  std::array<std::uint8_t, 16> NextGameDay{};
  std::array<std::string, 160> GameBoxNames;     // 20 each
  std::array<std::string, 160> GameResultTexts;  // 50 each
  std::array<std::uint8_t, 16> LastGameMonth{};
  std::array<std::uint8_t, 16> LastGameDay{};
  std::array<std::uint8_t, 160> GamePlayedMonth{};
  std::array<std::uint8_t, 160> GamePlayedDay{};
  std::uint8_t FinalHomeSwapped = 0;
  std::uint8_t PlayoffRecordsOption = 0;
  std::uint8_t PlayoffCalendarMarker = 0;
  std::array<std::uint8_t, 160> PlayoffGameMonth{};
  std::array<std::uint8_t, 160> PlayoffGameDay{};
  std::array<std::uint8_t, 160> GameNightFlag{};
  std::uint8_t ReseedMarker = 0;
  std::uint8_t ReseedBetweenRounds = 0;
  std::uint8_t DaysOffMarker = 0;
  std::uint8_t DaysOffBetweenRounds = 0;
  std::uint8_t TravelDaysOff = 0;

  Bytes raw;
};

// A cleared bracket: numbers zero, text blank.
PlayoffStateRecord BlankPlayoffState();
PlayoffStateRecord DecodePlayoffState(const Bytes& b);
Bytes EncodePlayoffState(const PlayoffStateRecord& r);

// The round (1..4) a series (1..15) belongs to.
int PlayoffRoundOfSeries(int series);
// The series the winner of series s (1..14) moves on to; 0 for the final.
int PlayoffTargetSeries(int series);

// Where each field lies (layout checks).
std::vector<FieldSpan> PlayoffStateFieldSpans();

}  // namespace bb
