#include "engine/ratings/batting_ratings.h"

#include <algorithm>
#include <cmath>

#include "records/team_record.h"

namespace bb {
namespace {

const BattingExtraLine& RealExtras(const PlayerRecord& r) { return r.BattingExtrasByKind[kRealKind - 1]; }
const PitchingTotalsLine& RealTotals(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1]; }

// Totals outside these bounds are taken as damaged: the rating falls back.
bool PlausibleTotals(const StatLine& c) {
  return c.BaseHits >= 0 && c.BaseHits <= 400 && c.HomeRuns <= 110 && c.BasesOnBalls >= 0 && c.BasesOnBalls <= 400;
}

int CombinedSingles(const StatLine& c) { return c.BaseHits - c.Doubles - c.Triples - c.HomeRuns; }

int BaseRunningBand(double r) {
  static const std::pair<double, int> kBands[] = {{0.32, 10}, {0.24, 9},   {0.17, 8},   {0.11, 7},  {0.071, 6},
                                                 {0.035, 5}, {0.015, 4}, {0.009, 3}, {0.003, 2}};
  for (const auto& [above, rating] : kBands)
    if (r > above) return rating;
  return 1;
}

double SacrificeValue(PlayerRecord& r, const RatingContext& ctx) {
  const EraRecord* e = EraRowOf(ctx, r, EraRule::SacrificeBunt);
  double q = 0;
  if (e) {
    double den = 1000 + e->EraWalks + e->EraHitByPitch + e->EraSacrificeHits + e->EraSacrificeFlies;
    q = e->EraSacrificeHits / (den <= 0 ? 1 : den);
  }
  StatLine& left = RealBatting(r, 1);
  StatLine& right = RealBatting(r, 2);
  if (left.SacrificeHits >= 51 || right.SacrificeHits >= 51 || !IsTeamNumber(r.PlayerTeamNumber)) return 0;
  const int primary = PrimaryPosition(r);
  if (q == 0) {
    // No league sacrifice rate to measure against: the runner's speed and his usual
    // positions stand in for it.
    double v = r.BaseRunningRating;
    if (RealTotals(r).OutsPitched > 10) v += 1;
    if (RealGamesAt(r, 3) > 3) v -= 1;
    if (RealGamesAt(r, 2) > 3) v -= 1;
    if (RealGamesAt(r, 4) > 3) v += 1;
    if (RealGamesAt(r, 6) > 3) v += 1;
    return v;
  }
  double s = left.SacrificeHits + right.SacrificeHits;
  for (StatLine* line : {&left, &right})
    if (line->AtBats > 1000) line->AtBats = 0;
  double pa = left.AtBats + right.AtBats + left.BasesOnBalls + right.BasesOnBalls + left.SacrificeHits +
              right.SacrificeHits + left.SacrificeFlies + right.SacrificeFlies + 1;
  double share = pa > 0 ? (s / pa) / q : 0.0;
  double f = share > 0 ? std::pow(share, 0.8) : 0.0;
  double v = RoundHalfUp((primary == 1 ? 3.5 : 5.0) * f);
  if (r.StatYear <= 1920) v *= 1.3;
  if (RealTotals(r).GamesPitched >= 11) v *= 0.5;
  switch (r.CombinedBattingLine.SacrificeHits) {
    case 0: v = 0; break;
    case 1: v = std::min(v, 3.0); break;
    case 2: v = std::min(v, 4.0); break;
    case 3: v = std::min(v, 5.0); break;
    default: break;
  }
  // Pitchers of designated-hitter leagues seldom bat: a few trips give them the middle.
  if (primary == 1 && r.PlayerTeamNumber > 40 && r.StatYear > 1972 && pa <= 9) v = 5;
  return v;
}

double BuntForHitValue(const PlayerRecord& r, const RatingContext& ctx) {
  const StatLine& c = r.CombinedBattingLine;
  if (!PlausibleTotals(c)) return 0;
  const EraRecord* e = EraRowOf(ctx, r, EraRule::BuntForHit);
  double league = e ? (e->EraHits - e->EraDoubles - e->EraTriples - e->EraHomeRuns) / 1000.0 : 0.0;
  double v = LeagueRatio(CombinedSingles(c) / (c.AtBats + 1.0), league) * 5;
  const double running = r.BaseRunningRating;
  v = v * running / 5;
  if (v > 3 && c.BaseHits < 10) v = 3;
  double j = c.SacrificeHits / (c.AtBats + 1.0);
  if (j == 0) v *= 0.5;
  else if (j > 0 && j < 0.005) v *= 0.7;
  v = std::min(v, running);
  if (running < 7) v = std::min(v, 4.0);
  if (running < 6) v = std::min(v, 3.0);
  if (running < 5) v = std::min(v, 2.0);
  if (running < 4) v = std::min(v, 1.0);
  if (PrimaryPosition(r) == 1) v -= 3;
  return v;
}

}  // namespace

void RateBaseRunning(PlayerRecord& r) {
  const StatLine& c = r.CombinedBattingLine;
  const BattingExtraLine& x = RealExtras(r);
  double n = c.BaseHits + c.BasesOnBalls + 1;
  double e = 1.05 * x.StolenBases + 0.9 * x.CaughtStealing;
  // Before 1900 steals were counted loosely: extra bases on hits weigh in instead.
  e += r.StatYear < 1900 ? 3.0 * c.Triples + c.Doubles : c.Triples;
  FieldingLine& second = RealFielding(r, 4);
  if (second.GamesAtPosition > 200) second.GamesAtPosition = 0;
  if (RealGamesAt(r, 6) + RealGamesAt(r, 4) > 10) e += 1;
  if (e < 0) e = 0;
  if (n < 20) {
    n += 35;
    e += 1;
  }
  if (r.StatYear <= 1920) e *= 0.5;
  double rating = BaseRunningBand(e / n);
  if (r.StatYear <= 1884) rating *= 1.35;
  r.BaseRunningRating = StoreRating(rating, 0, 10);
}

void RatePlayerBunting(PlayerRecord& r, const RatingContext& ctx) {
  r.BuntSacRating = StoreRating(100 + SacrificeValue(r, ctx), 100, 110);
  r.BuntHitRating = StoreRating(100 + BuntForHitValue(r, ctx), 100, 110);
}

void RateBatterGroundFly(PlayerRecord& r, const RatingContext& ctx) {
  const StatLine& c = r.CombinedBattingLine;
  int t = 100;
  if (PlausibleTotals(c)) {
    const EraRecord* e = OwnSeasonEraRowOf(ctx, r, EraRule::Standard);
    double league = e ? LeagueRatio(e->EraHomeRuns, e->EraHits) : 0.0;
    double x = LeagueRatio(c.HomeRuns / (c.BaseHits + 1.0), league);
    if (x > 1.4) t = 104;
    else if (x > 1.15) t = 103;
    else if (x < 0.6) t = 101;
    else if (x < 0.85) t = 102;
  }
  if (c.AtBats < 30) t = 100;
  r.GroundBallTendency = static_cast<std::uint8_t>(t);
}

void RateBattingType(PlayerRecord& r) {
  const StatLine& c = r.CombinedBattingLine;
  double x = (3.5 * c.HomeRuns + c.Strikeouts) / (c.AtBats + 1.0);
  int t = x > 0.45 ? 2 : x > 0.3 ? 1 : 0;
  if (c.BaseHits / (c.AtBats + 1.0) >= 0.325 && c.HomeRuns < 40) t -= 1;
  if (c.AtBats < 30 || c.HomeRuns < 5 || t < 0) t = 0;
  r.BatterType = static_cast<std::uint8_t>(t);
}

void RateHitAndRun(PlayerRecord& r, const RatingContext& ctx) {
  const StatLine& c = r.CombinedBattingLine;
  auto within = [](int v) { return v >= 0 && v <= 1000; };
  if (!(within(c.Strikeouts) && within(c.BaseHits) && within(c.BasesOnBalls) && within(c.RunsBattedIn))) {
    r.HitAndRunRating = 0;
    return;
  }
  const EraRecord* e = EraRowOf(ctx, r, EraRule::Year2009);
  double league = e ? LeagueRatio(1000 - e->EraStrikeouts, 1000 + e->EraWalks) : 0.0;
  double contact = (c.AtBats - c.Strikeouts) / std::max(1.0, c.AtBats + static_cast<double>(c.BasesOnBalls));
  double ratio = LeagueRatio(contact, league);
  double v = 5 * std::pow(ratio, 4);
  if (c.AtBats <= 5) v = std::min(v, 4.0);
  else if (c.AtBats <= 15) v = std::min(v, 5.0);
  else if (c.AtBats <= 30) v = std::min(v, 6.0);
  r.HitAndRunRating = StoreRating(v, 0, 10);
}

void RateStealJump(PlayerRecord& r) {
  const StatLine& c = r.CombinedBattingLine;
  const BattingExtraLine& x = RealExtras(r);
  double v = 0;
  if (PlausibleTotals(c)) {
    double f = CombinedSingles(c) + c.BasesOnBalls + c.HitByPitch + 1.0;
    if (f > 0) {
      double a = x.StolenBases + x.CaughtStealing;
      // Without caught-stealing counts the attempts are estimated from the steals.
      if (x.CaughtStealing == 0) a = 1.5 * x.StolenBases;
      v = 40 * std::pow(a / f, 1.2);
      if (v > 4 && a < 3) v = 4;
      if (v > 5 && a < 5) v = 5;
      if (v > 6 && a < 7) v = 6;
    }
  }
  r.StealJumpRating = StoreRating(100 + v, 100, 110);
}

void RateDurability(PlayerRecord& r, const RatingContext& ctx) {
  const PitchingTotalsLine& t = RealTotals(r);
  double g = RealExtras(r).GamesPlayed;
  if (t.GamesPitched > 2) g = 4.0 * t.GamesPitched;
  double atBats = RealBatting(r, 1).AtBats + RealBatting(r, 2).AtBats;
  // A part-timer who batted a few times a game played more than his games say. With
  // no games at all there is nothing to scale.
  if (t.GamesPitched < 5 && atBats > 50 && g > 0) {
    double perGame = atBats / g;
    if (perGame < 1.5) g *= 1.4;
    else if (perGame < 2) g *= 1.3;
    else if (perGame < 2.5) g *= 1.2;
    else if (perGame < 3) g *= 1.1;
  }
  LeagueSeason s = CorrectLeagueSeason(r.StatLeague, r.StatYear, EraRule::ThreeLeagues);
  double n = (EraRecordTable::Contains(s.league, s.year) ? ctx.era(s.league, s.year).EraSeasonGames : 0) + 1.0;
  static const double kShare[] = {0.9, 0.75, 0.6, 0.4, 0.25};
  if (r.AvailableFromMonth >= 5 && r.AvailableFromMonth <= 9) n *= kShare[r.AvailableFromMonth - 5];
  if (r.AvailableToMonth >= 5 && r.AvailableToMonth <= 9) n *= kShare[9 - r.AvailableToMonth];
  if (n < 45) n = 45;
  r.Durability = StoreRating(RoundHalfUp(10 * g / n), 0, 10);
}

void GenerateBaseRunningRatings(PlayerList& players, const RatingContext&) { ForEachRecord(players, RateBaseRunning); }
void GenerateBuntingRatings(PlayerList& players, const RatingContext& ctx) {
  ForEachRecord(players, [&](PlayerRecord& r) { RatePlayerBunting(r, ctx); });
}
void GenerateBatterGroundFlyRatings(PlayerList& players, const RatingContext& ctx) {
  ForEachRecord(players, [&](PlayerRecord& r) { RateBatterGroundFly(r, ctx); });
}
void GenerateBattingTypeRatings(PlayerList& players, const RatingContext&) { ForEachRecord(players, RateBattingType); }
void GenerateHitAndRunRatings(PlayerList& players, const RatingContext& ctx) {
  ForEachRecord(players, [&](PlayerRecord& r) { RateHitAndRun(r, ctx); });
}
void GenerateStealJumpRatings(PlayerList& players, const RatingContext&) { ForEachRecord(players, RateStealJump); }
void GenerateDurabilityRatings(PlayerList& players, const RatingContext& ctx) {
  ForEachRecord(players, [&](PlayerRecord& r) { RateDurability(r, ctx); });
}
void GeneratePowerRatings(PlayerList& players, const RatingContext& ctx) {
  ForEachRecord(players, [&](PlayerRecord& r) {
    auto texts = ComputeDerivedStats(r, kRealKind);
    RatePowerFromSlugging(r, ctx, texts[1], texts[2], false);
  });
}

}  // namespace bb
