/*
 * Shared groundwork for the rating generators: it finds the era row a player is measured against,
 * reaches his real statistic lines, and rounds and limits a result to a byte. A season goes
 * through CorrectLeagueSeason before the era table is read, and a missing or empty row comes back
 * as null, which callers must handle. Power is rated here too, from slugging texts such as those
 * ComputeDerivedStats makes.
 */
#include "engine/ratings/rating_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/stats/rate_text.h"
#include "platform/numbers/numbers.h"

namespace bb {

LeagueSeason CorrectLeagueSeason(int league, int year, EraRule rule) {
  // Replaces year and league together: league 3 in 1950 under a limit of 2 becomes league 1 of the
  // replacement year, not league 1 of 1950.
  auto standard = [&](int replacementYear, int lastLeague) {
    if (year <= 0 || year > 2050 || league <= 0 || league > lastLeague) {
      year = replacementYear;
      league = 1;
    }
  };
  switch (rule) {
    case EraRule::Standard: standard(2000, 2); break;
    case EraRule::StandardFloor:
      standard(2000, 2);
      // Runs after the standard check, so 1850 passes it and is then raised to 1880.
      if (year < 1880) year = 1880;
      break;
    case EraRule::Year2009: standard(2009, 2); break;
    case EraRule::ThreeLeagues: standard(2000, 3); break;
    case EraRule::SacrificeBunt:
      // Here year and league are corrected separately, so a bad league keeps its valid year.
      if (year < 1880 || year > 2100) year = 2020;
      if (league < 1 || league > 5) league = 1;
      break;
    case EraRule::BuntForHit:
      if (year < 1860 || year > 2050 || league < 1 || league > 3) {
        year = 2009;
        league = 1;
      }
      break;
  }
  return {league, year};
}

const EraRecord* EraRowOf(const RatingContext& ctx, const PlayerRecord& r, EraRule rule) {
  LeagueSeason s = CorrectLeagueSeason(r.StatLeague, r.StatYear, rule);
  // The table is asked before the lookup because a corrected season may still lie outside it.
  if (!EraRecordTable::Contains(s.league, s.year)) return nullptr;
  const EraRecord& e = ctx.era(s.league, s.year);
  // A row without hits counts as empty.
  return e.EraHits > 0 ? &e : nullptr;
}

// Leagues above 2 would be replaced under the standard rule, so their own row is tried first and
// the rule serves as fallback.
const EraRecord* OwnSeasonEraRowOf(const RatingContext& ctx, const PlayerRecord& r, EraRule fallback) {
  if (r.StatLeague > 2 && EraRecordTable::Contains(r.StatLeague, r.StatYear)) {
    const EraRecord& own = ctx.era(r.StatLeague, r.StatYear);
    if (own.EraHits > 0) return &own;
  }
  return EraRowOf(ctx, r, fallback);
}

// Without a league figure the player counts as exactly average.
double LeagueRatio(double num, double den) { return den > 0 ? num / den : 1.0; }

std::uint8_t StoreRating(double v, double lo, double hi) {
  // A value that is no number (counts so damaged that a ratio has no meaning) takes the floor.
  if (std::isnan(v)) v = lo;
  // Limits first, then rounds halves to the even number: 2.5 is stored as 2 and 3.5 as 4.
  return ClampToByte(RoundHalfEven(std::clamp(v, lo, hi)));
}

// Unlike StoreRating, takes halves upward: 2.5 becomes 3.
double RoundHalfUp(double x) { return std::floor(x + 0.5); }

StatLine& RealBatting(PlayerRecord& r, int split) { return BlockLine(r.SplitBattingLines, split, kRealKind); }
const StatLine& RealBatting(const PlayerRecord& r, int split) {
  return BlockLine(r.SplitBattingLines, split, kRealKind);
}
StatLine& RealPitching(PlayerRecord& r, int split) { return BlockLine(r.SplitPitchingLines, split, kRealKind); }
const StatLine& RealPitching(const PlayerRecord& r, int split) {
  return BlockLine(r.SplitPitchingLines, split, kRealKind);
}
FieldingLine& RealFielding(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}
const FieldingLine& RealFielding(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}
int RealGamesAt(const PlayerRecord& r, int position) { return RealFielding(r, position).GamesAtPosition; }

int PrimaryPosition(const PlayerRecord& r) {
  int best = 0;
  int games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    // Strictly more games are needed, so ties go to the lower position; 0 means no games anywhere.
    if (RealGamesAt(r, pos) > games) {
      games = RealGamesAt(r, pos);
      best = pos;
    }
  }
  return best;
}

// Slugging texts sit at index 1 and 2 by split, and index 0 stays empty. The hit cap changes the
// record.
std::array<std::string, 3> ComputeDerivedStats(PlayerRecord& r, int statSet) {
  int kind = statSet > 3 || statSet < 1 ? 1 : statSet;
  std::array<std::string, 3> texts;
  for (int split = 1; split <= 2; ++split) {
    StatLine& line = BlockLine(r.SplitBattingLines, split, kind);
    if (line.BaseHits > 300) line.BaseHits = 300;
    // A hit already counts one base, so extra-base hits add the rest: 150 hits with 30 doubles, 5
    // triples and 20 home runs make 250 bases.
    double bases = line.BaseHits + line.Doubles + 2.0 * line.Triples + 3.0 * line.HomeRuns;
    texts[static_cast<std::size_t>(split)] = RateTextOf(bases, line.AtBats, RateKind::Slugging);
  }
  return texts;
}

void RatePowerFromSlugging(PlayerRecord& r, const RatingContext& ctx, const std::string& sluggingVsLeft,
                           const std::string& sluggingVsRight, bool floorYear) {
  const EraRecord* e = EraRowOf(ctx, r, floorYear ? EraRule::StandardFloor : EraRule::Standard);
  double league = e ? (e->EraHits + e->EraDoubles + 2 * e->EraTriples + 3 * e->EraHomeRuns) / 1000.0 : 0.0;
  const std::string* texts[2] = {&sluggingVsLeft, &sluggingVsRight};
  for (int split = 0; split < 2; ++split) {
    double ratio = LeagueRatio(ParseStatText(*texts[split]), league);
    // Squaring widens the gap from average: a ratio of 1 gives 5, while 1.25 gives 7.8, stored as
    // 8.
    r.PowerRating[static_cast<std::size_t>(split)] = StoreRating(5.0 * ratio * ratio, 0, 10);
  }
}

}  // namespace bb
