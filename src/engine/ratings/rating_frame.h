// What every rating generator shares: the list of player records it walks, the
// inputs it reads besides the records (the rating context), how a record's season
// is matched to a row of the era table, and how values are clamped and stored.
//
// A generator reads a player's real statistics, measures them against his league
// season and writes its rating fields into the record in memory. Generators draw no
// random numbers, so the same records always get the same ratings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/era_state.h"
#include "records/player/player_record.h"

namespace bb {

struct HardThrowerRow;
struct HistoricalCorrectionTable;

// Records by record number; element 0 is never rated.
using PlayerList = std::vector<PlayerRecord>;

// Runs `rate` on records 1.. of the list, in order.
template <class Rate>
void ForEachRecord(PlayerList& players, Rate rate) {
  for (std::size_t n = 1; n < players.size(); ++n) rate(players[n]);
}

struct RatingContext {
  const EraRecordTable& era;
  // League chances per game (or per inning) at positions 1..9; the range rating turns
  // an entry of 0 into 5 where it needs one, and the 5 stays.
  std::array<double, 10>& PositionChanceAverage;
  int FieldingRangePerInning = 0;  // 1: chances per inning at the position
  bool NegroLeagueData = false;    // seasons of the Negro-league builder: longer scale, range at most 8
  const std::vector<HardThrowerRow>* VelocityTable = nullptr;
  const HistoricalCorrectionTable* FieldingOverrides = nullptr;
};

// How a generator corrects a record's season before it looks up the era row.
enum class EraRule {
  Standard,       // year <= 0 or > 2050, or league not 1..2: league 1 of 2000
  StandardFloor,  // Standard, then a year below 1880 becomes 1880
  Year2009,       // as Standard with 2009 in place of 2000
  ThreeLeagues,   // as Standard, leagues 1..3 kept
  SacrificeBunt,  // year outside 1880..2100: 2020; league outside 1..5: 1
  BuntForHit,     // year outside 1860..2050 or league outside 1..3: league 1 of 2009
};

struct LeagueSeason {
  int league = 0;
  int year = 0;
};
LeagueSeason CorrectLeagueSeason(int league, int year, EraRule rule);

// The era row of the record's corrected season, or nullptr when the table holds no
// such row or the row has no rates (no hits per 1000 at-bats). A rating that would be
// measured against a missing row takes its neutral value: the player counts as
// exactly as good as his league.
const EraRecord* EraRowOf(const RatingContext& ctx, const PlayerRecord& r, EraRule rule);
// The row of the record's own league season when it is a league beyond 1..2 and the
// table holds its row with rates (a league of the old majors has its own rows), else the
// row `fallback` gives. A ground-ball or fly-ball tendency only means something against
// the player's own league: an 1880s hitter measured against a modern league is always a
// ground-ball one.
const EraRecord* OwnSeasonEraRowOf(const RatingContext& ctx, const PlayerRecord& r, EraRule fallback);

// num / den, or 1 (the player equals his league) when den is not positive.
double LeagueRatio(double num, double den);

// Clamped to lo..hi and rounded to the nearest whole number, halves to even; a value
// that is not a number stores lo.
std::uint8_t StoreRating(double v, double lo, double hi);
// The whole part of x + 0.5.
double RoundHalfUp(double x);

// Real (kind 1) lines and counts of a record.
StatLine& RealBatting(PlayerRecord& r, int split);
const StatLine& RealBatting(const PlayerRecord& r, int split);
StatLine& RealPitching(PlayerRecord& r, int split);
const StatLine& RealPitching(const PlayerRecord& r, int split);
FieldingLine& RealFielding(PlayerRecord& r, int position);
const FieldingLine& RealFielding(const PlayerRecord& r, int position);
int RealGamesAt(const PlayerRecord& r, int position);

// The position 1..9 with the most real games (the lowest of equal ones), 0 for none.
int PrimaryPosition(const PlayerRecord& r);

// The slugging texts of splits 1 and 2 for statistics kind `statSet` (above 3 counts
// as 1): split hits above 300 are first cut to 300 in the record. Element 0 unused.
std::array<std::string, 3> ComputeDerivedStats(PlayerRecord& r, int statSet);

// Power against left- [1] and right-handers [2] from the two slugging texts against
// the league slugging of the record's season (Standard rule; StandardFloor when
// `floorYear`).
void RatePowerFromSlugging(PlayerRecord& r, const RatingContext& ctx, const std::string& sluggingVsLeft,
                           const std::string& sluggingVsRight, bool floorYear);

}  // namespace bb
