/*
 * Rates pitchers from their real pitching lines and stores each result as a byte on the record.
 * Holding runners is worked out here against the era's strikeouts and walks; type, clutch and
 * velocity come from shared helpers, with this code checking the input, choosing the era row or
 * limiting the result. Rating the hold can also change the statistics themselves, since damaged
 * counts are repaired in place.
 */
#include "engine/ratings/pitching_ratings.h"

#include <algorithm>

#include "program/working_set.h"
#include "store/gameday/pitch_repertoire.h"
#include "store/team/team_load_derivations.h"

namespace bb {
namespace {

// A damaged line against left-handed batters clears the counts of both real lines.
void ClearDamagedPitchingLines(PlayerRecord& r) {
  const StatLine& left = RealPitching(r, 1);
  if (left.AtBats <= 1200 && left.AtBats >= 0) return;
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = RealPitching(r, split);
    s.AtBats = 0;
    s.BaseHits = 0;
    s.Doubles = 0;
    s.Triples = 0;
    s.HomeRuns = 0;
    s.BasesOnBalls = 0;
    s.Strikeouts = 0;
    s.RunsBattedIn = 0;
    s.SacrificeHits = 0;
    s.SacrificeFlies = 0;
  }
  r.PitchingTotals[kRealKind - 1].EarnedRuns = 0;
}

}  // namespace

void RatePitcherHold(PlayerRecord& r, const RatingContext& ctx) {
  if (r.PitchingTotals[kRealKind - 1].GamesPitched == 0) {
    r.HoldRunnersRating = 0;
    return;
  }
  // Left-handers face first base; a pitcher without a recorded hand starts as a
  // right-hander.
  double h = r.Throws == 'L' ? 7 : 4;
  const EraRecord* e = EraRowOf(ctx, r, EraRule::Standard);
  StatLine& left = RealPitching(r, 1);
  // The cap is written to the record and must precede the sum below.
  if (left.BasesOnBalls > 350) left.BasesOnBalls = 350;
  const StatLine& right = RealPitching(r, 2);
  double kw = left.Strikeouts + right.Strikeouts + left.BasesOnBalls + right.BasesOnBalls;
  // The references left and right see the cleared counts. After a clearing outsInPlay is 0, so the
  // league comparison is skipped and the starting value for the hand stands.
  ClearDamagedPitchingLines(r);
  double outsInPlay = (left.AtBats + right.AtBats) - (left.BaseHits + right.BaseHits);
  if (kw > 0 && outsInPlay > 0 && e && 1000 - e->EraHits > 0) {
    // Era figures are per 1000 at-bats, so 1000 minus hits matches the pitcher's own outs. With a
    // league value of 0.4 and a pitcher at 200 / 400 = 0.5, h falls by 20 * 0.1 = 2, taking a
    // right-hander from 4 to 2.
    double league = (e->EraWalks + e->EraStrikeouts) / (1000 - e->EraHits);
    h -= 20 * (kw / outsInPlay - league);
  }
  // Anyone who pitched gets at least 1, which keeps 0 for those without a game.
  if (h < 1) h = 1;
  r.HoldRunnersRating = StoreRating(h, 0, 10);
}

void RatePitcherGroundFly(PlayerRecord& r, const RatingContext& ctx) {
  const StatLine& c = r.CombinedPitchingLine;
  // 100 is kept when the combined line fails the limits below.
  int t = 100;
  if (c.BaseHits >= 0 && c.BaseHits <= 400 && c.HomeRuns <= 110 && c.BasesOnBalls >= 0 && c.BasesOnBalls <= 400) {
    const EraRecord* e = OwnSeasonEraRowOf(ctx, r, EraRule::Standard);
    // Without an era row the rates stay at their defaults and the type is still computed.
    EraRates rates;
    if (e) rates = {e->EraHits, e->EraDoubles, e->EraTriples, e->EraHomeRuns};
    t = PitcherTypeFromLine(r, rates);
  }
  r.PitcherType = static_cast<std::uint8_t>(t);
}

void RateClutchPitching(PlayerRecord& r) {
  // The clamp comes before the cast because a negative value would wrap around in a byte.
  r.ClutchPitchingRating = static_cast<std::uint8_t>(std::clamp(ClutchPitchingValue(r), 0, 10));
}

void RatePitchVelocity(PlayerRecord& r, const RatingContext& ctx) {
  // An empty table stands in when the context carries none, so the estimate can take a reference
  // either way.
  static const std::vector<HardThrowerRow> kNone;
  r.FastballSpeed =
      static_cast<std::uint8_t>(EstimateFastballSpeed(r, ctx.era, ctx.VelocityTable ? *ctx.VelocityTable : kNone));
}

void GeneratePitcherHoldRatings(PlayerList& players, const RatingContext& ctx) {
  ForEachRecord(players, [&](PlayerRecord& r) { RatePitcherHold(r, ctx); });
}
void GeneratePitcherGroundFlyRatings(PlayerList& players, const RatingContext& ctx) {
  ForEachRecord(players, [&](PlayerRecord& r) { RatePitcherGroundFly(r, ctx); });
}
void GenerateClutchPitchingRatings(PlayerList& players, const RatingContext&) {
  ForEachRecord(players, RateClutchPitching);
}
void GeneratePitchVelocityRatings(PlayerList& players, const RatingContext& ctx) {
  ForEachRecord(players, [&](PlayerRecord& r) { RatePitchVelocity(r, ctx); });
}

}  // namespace bb
