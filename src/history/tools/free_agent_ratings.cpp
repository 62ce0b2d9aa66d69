/*
 * Works out the ratings of a pool record from the team records merged into it. PoolRatingSums::Add
 * takes one team record at a time and collects rating times games; ApplyPoolRatings then divides
 * by the games, so the result leans toward the team where he played more. Pitcher type, clutch
 * value and role ratings are not averaged but computed from the pool record's own totals, so those
 * must be complete before ApplyPoolRatings runs. An averaged rating with no games behind it keeps
 * its value, while the three role ratings are set on each call.
 */
#include "history/tools/free_agent_ratings.h"

#include <algorithm>
#include <cmath>

#include "platform/grid/number_text.h"
#include "program/era_state.h"

namespace bb {

namespace {

// The whole part of x + 0.5, as a rating byte.
std::uint8_t R(double x) {
  // 2.5 becomes 3; results outside a byte are held at 0 or 255 instead of wrapping in the cast.
  const double v = std::floor(x + 0.5);
  return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

const FieldingLine& Real(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

// The order must match BattingValues entry for entry: slot k of the sums is filled from that list
// and written back through this one.
std::array<std::uint8_t*, 9> BattingRatings(PlayerRecord& r) {
  return {&r.BuntSacRating,      &r.BuntHitRating,        &r.BaseRunningRating,
          &r.StealJumpRating,    &r.HitAndRunRating,      &r.BatterType,
          &r.GroundBallTendency, &r.PowerRating[0],       &r.PowerRating[1]};
}

std::array<double, 9> BattingValues(const PlayerRecord& r) {
  return {double(r.BuntSacRating),      double(r.BuntHitRating),   double(r.BaseRunningRating),
          double(r.StealJumpRating),    double(r.HitAndRunRating), double(r.BatterType),
          double(r.GroundBallTendency), double(r.PowerRating[0]),  double(r.PowerRating[1])};
}

}  // namespace

void PoolRatingSums::Add(const PlayerRecord& team) {
  for (int pos = 1; pos <= 9; ++pos) {
    const double games = Real(team, pos).GamesAtPosition;
    gamesAt[static_cast<std::size_t>(pos)] += games;
    // Range 4 in 100 games and range 7 in 50 later average to (400 + 350) / 150 = 5. The sums are
    // indexed by position, the record's ranges from 0.
    rangeAt[static_cast<std::size_t>(pos)] += team.FieldingRange[static_cast<std::size_t>(pos - 1)] * games;
    if (pos >= 7) outfieldArm += team.OutfieldArm * games;
    if (pos == 2) {
      catcherArm += team.CatcherArm * games;
      passedBalls += team.PassedBallRate * games;
    }
    if (pos == 4 || pos == 6) pivot += team.DoublePlayPivot * games;
  }
  const double played = team.BattingExtrasByKind[0].GamesPlayed;
  battingGames += played;
  const auto values = BattingValues(team);
  for (std::size_t k = 0; k < values.size(); ++k) batting[k] += values[k] * played;
  const double pitched = team.PitchingTotals[0].GamesPitched;
  pitchingGames += pitched;
  if (pitched > 0) hold += team.HoldRunnersRating * pitched;
}

std::optional<int> PoolPitcherType(const PlayerRecord& pool, const EraRecordTable& era) {
  const StatLine& s = pool.CombinedPitchingLine;
  if (!(s.HomeRuns <= 110 && s.BaseHits >= 0 && s.BaseHits <= 400 && s.BasesOnBalls >= 0 && s.BasesOnBalls <= 400))
    return 100;
  int league = pool.StatLeague;
  int year = pool.StatYear;
  // Seasons up to 1880 have no rates of their own here: they use the year-2000 row.
  if (year <= 1880 || year > 2050 || league < 1 || league > 2) {
    year = 2000;
    league = 1;
  }
  const EraRecord& row = era(league, year);
  const double extraBases = row.EraHomeRuns + row.EraDoubles;
  if (row.EraHits <= 0 || extraBases <= 0) return std::nullopt;
  // The share of home runs and doubles among hits, relative to the league's. 20 and 30 against 149
  // hits give 50 / 150 = 0.333; over a league share of 0.25 that is 1.33, type 106. The added 1
  // also keeps a line without hits from dividing by zero.
  const double x = ((s.HomeRuns + s.Doubles) / (s.BaseHits + 1.0)) / (extraBases / row.EraHits);
  // A ratio from 0.95 to 1.05 stays at 100.
  int type = 100;
  if (x > 1.5) type = 108;
  else if (x > 1.35) type = 107;
  else if (x > 1.2) type = 106;
  else if (x > 1.05) type = 105;
  else if (x < 0.5) type = 101;
  else if (x < 0.65) type = 102;
  else if (x < 0.8) type = 103;
  else if (x < 0.95) type = 104;
  // Few at bats soften the result: below 150 the type 101 becomes 102, and below 30 the type is
  // 100 whatever the ratio.
  if (type == 101 && s.AtBats < 150) type = 102;
  if (s.AtBats < 30) type = 100;
  return std::clamp(type, 100, 108);
}

int PoolClutchValue(const PlayerRecord& pool) {
  const PitchingTotalsLine& t = pool.PitchingTotals[0];
  double era = t.OutsPitched >= 1 ? t.EarnedRuns * 9.0 / (t.OutsPitched / 3.0) : 0;
  if (era > 0) era = std::round(era * 100.0) / 100.0;
  StatLine s = pool.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))];
  AddStatLine(s, pool.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(2, kRealKind))]);
  const double tb = s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns;
  double pa = static_cast<double>(s.AtBats) + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies;
  if (pa < 1) pa = 1;
  // Traced: 700 at bats, 180 hits, 30 doubles, 3 triples, 20 home runs, 60 walks, 5 hit batters, 5
  // sacrifice hits and 5 sacrifice flies give tb 276, pa 775 and rc about 94.2. Units are 520 / 26
  // = 20, so v is about 3.93; at an era of 3.00, r is about 1.22 and the value 9.
  const double rc = (s.BaseHits + s.BasesOnBalls + s.HitByPitch) *
                    (tb + 0.26 * (s.BasesOnBalls + s.HitByPitch) + 0.52 * (s.SacrificeHits + s.SacrificeFlies)) / pa;
  const double units = std::max(1.0, (s.AtBats - s.BaseHits) / 26.0);
  const double v = rc / units / 1.2;
  int value = 0;
  // Without outs or earned runs era is 0; the division is skipped and the value stays 0 unless
  // saves raise it.
  if (era != 0) {
    const double r = v / 1.075 / era;
    if (r > 1.25) value = 10;
    else if (r >= 1.2) value = 9;
    else if (r >= 1.15) value = 8;
    else if (r >= 1.1) value = 7;
    else if (r >= 1.05) value = 6;
    else if (r >= 0.95) value = 5;
    else if (r >= 0.9) value = 4;
    else if (r >= 0.85) value = 3;
    else if (r >= 0.8) value = 2;
    else if (r >= 0.01) value = 1;
  }
  const int saves = t.Saves;
  if (saves >= 41 && value < 7) value = 7;
  else if (saves >= 31 && saves <= 40 && value < 7) value = std::max(value, 6);
  else if (saves >= 21 && saves <= 30 && value < 7) value = 5;
  return value;
}

void RatePoolRoles(PlayerRecord& pool) {
  pool.StarterRating = pool.ReliefRating = pool.CloserRating = 0;
  const PitchingTotalsLine& t = pool.PitchingTotals[0];
  const double g = t.GamesPitched, gs = t.GamesStarted, sv = t.Saves;
  if (g == 0) return;
  int starter = gs / g > 0.25 ? 2 : gs / g > 0.05 ? 1 : 0;
  int relief = (g - gs) / g > 0.3 ? 2 : (g - gs) / g > 0.05 ? 1 : 0;
  int closer = 0;
  if (gs < g) closer = sv / (g - gs) > 0.2 ? 2 : sv / (g - gs) > 0.05 ? 1 : 0;
  if (sv == 0) closer = 0;
  if (gs == 0) starter = 0;
  if (gs == g) {
    relief = 0;
    closer = 0;
    starter = 2;
  }
  // 90 starts in 100 games with 3 saves give relief 1 but closer 2, since 3 / 10 is above 0.2;
  // relief is then raised to 2.
  if (relief < closer) relief = closer;
  pool.StarterRating = static_cast<std::uint8_t>(starter);
  pool.ReliefRating = static_cast<std::uint8_t>(relief);
  pool.CloserRating = static_cast<std::uint8_t>(closer);
}

void ApplyPoolRatings(PlayerRecord& pool, const PoolRatingSums& sums, const EraRecordTable& era,
                      PoolRatingNotes* notes) {
  if (sums.battingGames > 0) {
    const auto values = BattingRatings(pool);
    for (std::size_t k = 0; k < values.size(); ++k) *values[k] = R(sums.batting[k] / sums.battingGames);
  }
  if (sums.pitchingGames > 0) {
    pool.HoldRunnersRating = R(sums.hold / sums.pitchingGames);
    if (const std::optional<int> type = PoolPitcherType(pool, era)) {
      pool.PitcherType = static_cast<std::uint8_t>(*type);
    } else if (notes) {
      notes->untypedSeasons.push_back("League" + SignedText(pool.StatLeague) + " of" + SignedText(pool.StatYear));
    }
    if (pool.ClutchEdited != 1) pool.ClutchPitchingRating = static_cast<std::uint8_t>(PoolClutchValue(pool));
  }
  for (int pos = 1; pos <= 9; ++pos) {
    const double games = sums.gamesAt[static_cast<std::size_t>(pos)];
    if (games > 0) pool.FieldingRange[static_cast<std::size_t>(pos - 1)] = R(sums.rangeAt[static_cast<std::size_t>(pos)] / games);
  }
  const double outfield = sums.gamesAt[7] + sums.gamesAt[8] + sums.gamesAt[9];
  if (outfield > 0) pool.OutfieldArm = R(sums.outfieldArm / outfield);
  if (sums.gamesAt[2] > 0) {
    pool.CatcherArm = R(sums.catcherArm / sums.gamesAt[2]);
    pool.PassedBallRate = R(sums.passedBalls / sums.gamesAt[2]);
  }
  const double middle = sums.gamesAt[4] + sums.gamesAt[6];
  if (middle > 0) pool.DoublePlayPivot = R(sums.pivot / middle);
  RatePoolRoles(pool);
}

}  // namespace bb
