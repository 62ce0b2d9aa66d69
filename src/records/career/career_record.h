// A player's career totals in the career file of an encyclopedia ("Career-" and the
// encyclopedia's name in the data root, 1200-byte records): the sum of the replay
// kind of every season record the career builder joined to him, his names, hands and
// year of birth for matching, and per season year whether that season is counted.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"
#include "records/player/player_record.h"

namespace bb {

inline constexpr std::size_t kCareerRecordLength = 1200;
// Season years 1870..2100 at year - 1870.
inline constexpr int kCareerFirstSeason = 1870;
inline constexpr std::size_t kCareerSeasons = 231;

struct CareerRecord {
  std::string CareerFirstName;  // 15
  std::string CareerLastName;   // 15
  std::string CareerShortName;  // 15
  std::int16_t BirthYear = 0;   // 0 = unknown
  char CareerBats = ' ';
  char CareerThrows = ' ';
  // Batting.
  std::int32_t CareerGames = 0;
  std::int32_t CareerAtBats = 0;
  std::int32_t CareerHits = 0;
  std::int16_t CareerDoubles = 0;
  std::int16_t CareerTriples = 0;
  std::int16_t CareerHomeRuns = 0;
  std::int32_t CareerWalks = 0;
  std::int32_t CareerStrikeouts = 0;
  std::int16_t CareerSacrificeHits = 0;
  std::int16_t CareerSacrificeFlies = 0;
  std::int32_t CareerRbi = 0;
  std::int32_t CareerRuns = 0;
  std::int16_t CareerStolenBases = 0;
  std::int16_t CareerCaughtStealing = 0;
  std::int32_t CareerHitByPitch = 0;
  std::int16_t CareerGidp = 0;
  // Pitching.
  std::int32_t CareerGamesPitched = 0;
  std::int32_t CareerGamesStarted = 0;
  std::int32_t CareerOutsPitched = 0;
  std::int16_t CareerWins = 0;
  std::int16_t CareerLosses = 0;
  std::int16_t CareerSaves = 0;
  std::int16_t CareerCompleteGames = 0;
  std::int16_t CareerShutouts = 0;
  std::int32_t CareerHitsAllowed = 0;
  std::int32_t CareerAtBatsAgainst = 0;
  std::int16_t CareerDoublesAllowed = 0;
  std::int16_t CareerTriplesAllowed = 0;
  std::int16_t CareerHomeRunsAllowed = 0;
  std::int32_t CareerWalksAllowed = 0;
  std::int32_t CareerStrikeoutsPitched = 0;
  std::int16_t CareerSacrificeHitsAllowed = 0;
  std::int16_t CareerSacrificeFliesAllowed = 0;
  std::int32_t CareerRbiAllowed = 0;
  std::int32_t CareerRunsAllowed = 0;
  std::int32_t CareerEarnedRuns = 0;
  std::int16_t CareerHitBatters = 0;
  std::int16_t CareerIntentionalWalksAllowed = 0;
  // Fielding by position 1..9 at 0..8.
  std::array<std::int16_t, 9> CareerGamesAtPosition{};
  std::array<std::int16_t, 9> CareerErrorsAtPosition{};
  std::array<std::int16_t, 9> CareerDoublePlaysAtPosition{};
  std::array<std::int16_t, 9> CareerTriplePlaysAtPosition{};
  std::array<std::int16_t, 9> CareerPutoutsAtPosition{};
  std::array<std::int16_t, 9> CareerAssistsAtPosition{};
  std::array<std::int16_t, 9> CareerGreatPlaysAtPosition{};
  std::array<std::int16_t, 9> CareerGamesStartedAtPosition{};
  std::int16_t CareerPassedBalls = 0;
  std::uint8_t CareerLayoutMarker = 0;      // 99
  std::string CareerTeamAbbreviation;       // 3, blank
  std::uint8_t CareerPlayoffMarker = 0;     // 251 for a playoff career
  std::uint8_t CareerExtrasMarker = 0;      // 222
  std::int16_t CareerBattersFaced = 0;
  std::int16_t CareerGidpInduced = 0;
  std::int16_t CareerWildPitches = 0;
  std::int16_t CareerBalks = 0;
  std::int16_t CareerIntentionalWalks = 0;
  std::array<std::int16_t, 9> CareerPoorPlays{};
  std::array<std::int32_t, 9> CareerOutsAtPosition{};
  std::uint8_t CareerSeasonMarker = 0;  // 77
  // Outs pitched plus at-bats of each counted season, at year - 1870; above 0 means
  // the season is part of the totals.
  std::array<std::int16_t, kCareerSeasons> CareerSeasonIncluded{};
  std::uint8_t CareerReachedOnInterference = 0;

  Bytes raw;
};

CareerRecord DecodeCareerRecord(const Bytes& bytes);
Bytes EncodeCareerRecord(const CareerRecord& r);
std::vector<FieldSpan> CareerRecordFieldSpans();

// The file of an encyclopedia's careers: "Career-" followed by its trimmed name.
std::string CareerFileName(const std::string& encyclopediaName);

// An encyclopedia's season records are player records whose last byte (the league
// files' velocity mark) tells a playoff season (PlayoffSeasonMarker): 251, else 0.
inline constexpr std::uint8_t kPlayoffSeasonMark = 251;
inline std::uint8_t PlayoffSeasonMarker(const PlayerRecord& r) { return r.VelocityMarker; }
inline bool IsPlayoffSeason(const PlayerRecord& r) { return PlayoffSeasonMarker(r) == kPlayoffSeasonMark; }

}  // namespace bb
