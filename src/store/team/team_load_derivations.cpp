/*
 * Works out a player's ratings, usage flags and repaired totals from his real statistics and
 * writes the results back into the records passed in. The functions hold no state of their own;
 * what they share is the record, so the caller's order matters. Repairs of totals and split lines
 * have to come before the ratings that read them, since batters faced decides the display lists
 * and extra-base hits allowed decide the pitcher type. Several results are stamped with a marker,
 * and a later call then keeps the stored value.
 */
#include "store/team/team_load_derivations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// These are the kind numbers that BlockLine takes for the split lines. The totals arrays count
// from 0 instead, so real totals are PitchingTotals[0] and replay totals PitchingTotals[1].
constexpr int kReal = 1;
constexpr int kReplay = 2;

const StatLine& RealPitch(const PlayerRecord& r, int split) { return BlockLine(r.SplitPitchingLines, split, kReal); }
const PitchingTotalsLine& RealTotals(const PlayerRecord& r) { return r.PitchingTotals[0]; }
int RealGames(const PlayerRecord& r) { return r.BattingExtrasByKind[0].GamesPlayed; }

// Spaces are dropped and the whole remainder must parse: " .512" gives .512, while an empty text,
// trailing characters or a non-finite value give 0.
double ParseRate(const std::string& text) {
  std::string t;
  for (char c : text)
    if (c != ' ') t += c;
  if (t.empty()) return 0;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  return (end && *end == '\0' && std::isfinite(v)) ? v : 0;
}

std::uint8_t ToByte(double v) { return ClampToByte(RoundHalfEven(v)); }

}  // namespace

EraRates EraRatesOf(const EraRecordTable& era, int league, int year) {
  if (!EraRecordTable::Contains(league, year)) return {};
  const EraRecord& e = era(league, year);
  return {e.EraHits, e.EraDoubles, e.EraTriples, e.EraHomeRuns};
}

EraRates OwnSeasonEraRates(const EraRecordTable& era, int league, int year, int firstYear) {
  if (league > 2) {
    const EraRates own = EraRatesOf(era, league, year);
    // A row with zero hits counts as absent, so the call goes on to the substitute season below:
    // league 5 in 1990 without a row ends up with league 1 of 2000.
    if (own.Hits > 0) return own;
  }
  if (year < firstYear || year > 2050 || league <= 0 || league > 2) {
    year = 2000;
    league = 1;
  }
  return EraRatesOf(era, league, year);
}

namespace {
// The rating of a batter who slugs exactly as his league does.
constexpr std::uint8_t kNeutralPowerRating = 5;
}  // namespace

void DerivePowerRating(PlayerRecord& r, const EraRecordTable& era, const std::string& sluggingVsLeft,
                       const std::string& sluggingVsRight) {
  // Early or unset years are raised to 1880 rather than replaced, so year 0 in league 1 is
  // measured against 1880, while league 3 in any year goes to league 1 of 2000.
  int y = std::max<int>(r.StatYear, 1880);
  int l = r.StatLeague;
  if (l < 1 || l > 2 || y <= 0 || y > 2050) {
    y = 2000;
    l = 1;
  }
  EraRates e = EraRatesOf(era, l, y);
  // Total bases per 1000: each hit counts once already, so doubles add one more, triples two and
  // home runs three. Rates of 270, 50, 5 and 30 give 270 + 50 + 10 + 90 = 420, a league slugging
  // of .420.
  double sum = e.Hits + e.Doubles + 2 * e.Triples + 3 * e.HomeRuns;
  double s = sum > 0 ? sum / 1000.0 : 0;
  const std::string* texts[2] = {&sluggingVsLeft, &sluggingVsRight};
  for (int split = 0; split < 2; ++split) {
    // Without a league slugging there is nothing to measure against; the player
    // counts as an average hitter of his league.
    if (s <= 0) {
      r.PowerRating[split] = kNeutralPowerRating;
      continue;
    }
    double ratio = ParseRate(*texts[split]) / s;
    // Squaring widens the gaps: .500 against .420 is a ratio of 1.19 and a rating of 7, and the
    // cap of 10 is reached at about 1.41 times the league.
    r.PowerRating[split] = ToByte(std::clamp(5.0 * ratio * ratio, 0.0, 10.0));
  }
}

void EstimateBattersFaced(PlayerRecord& r) {
  PitchingTotalsLine& t = r.PitchingTotals[0];
  if (t.OutsPitched <= 0 || t.BattersFaced != 0) return;
  const StatLine& c = r.CombinedPitchingLine;
  // Outs count as 2.7 batters an inning, and everyone who reached base or sacrificed is added: 300
  // outs give 270, and with 90 hits, 30 walks, 2 hit batters and 6 sacrifices the estimate is 398.
  double bf = t.OutsPitched / 3.0 * 2.7 + c.BaseHits + c.BasesOnBalls + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies;
  t.BattersFaced = ClampToInt16(RoundHalfEven(bf));
}

namespace {

void Distribute(const StatLine& combined, StatLine& vsLeft, StatLine& vsRight, double share) {
  auto spread = [&](std::uint8_t StatLine::*field) {
    int total = combined.*field;
    // Splits that already add up to the combined count are kept, so a second run changes nothing.
    if (total == 0 || total == vsLeft.*field + vsRight.*field) return;
    int left = static_cast<int>(IntFloor(share * total + 0.5));
    vsLeft.*field = ClampToByte(left);
    // The right side takes the remainder instead of being rounded itself, which keeps the two
    // sides equal to the total: 7 at a share of .31 becomes 2 and 5.
    vsRight.*field = ClampToByte(total - left);
  };
  spread(&StatLine::HitByPitch);
  spread(&StatLine::SacrificeHits);
  spread(&StatLine::SacrificeFlies);
}

}  // namespace

void DistributeSplitCounts(PlayerRecord& r) {
  double share = 0;
  if (r.Bats == 'L') share = .24;
  else if (r.Bats == 'R') share = .31;
  else if (r.Bats == 'B' || r.Bats == 'S') share = .29;
  Distribute(r.CombinedBattingLine, BlockLine(r.SplitBattingLines, 1, kReal), BlockLine(r.SplitBattingLines, 2, kReal),
             share);
  if (r.Throws == 'L') share = .24;
  else if (r.Throws == 'R') share = .31;
  Distribute(r.CombinedPitchingLine, BlockLine(r.SplitPitchingLines, 1, kReal),
             BlockLine(r.SplitPitchingLines, 2, kReal), share);
}

void DeriveHandLimits(PlayerRecord& r) {
  // Marker 11 with both limits at 0 or 1 means the limits are settled. Otherwise both are cleared
  // and the marker is set before the tests below, so a pitcher who fails them is not examined
  // again.
  if (r.HandLimitMarker == 11 && r.LimitVsLeftHandedBatters <= 1 && r.LimitVsRightHandedBatters <= 1) return;
  r.HandLimitMarker = 11;
  r.LimitVsLeftHandedBatters = 0;
  r.LimitVsRightHandedBatters = 0;
  const PitchingTotalsLine& t = RealTotals(r);
  if (t.GamesPitched <= 9 || t.GamesStarted != 0) return;
  if (t.OutsPitched / static_cast<double>(t.GamesPitched) / 3.0 >= 1.1) return;
  const StatLine& a = RealPitch(r, 1);
  const StatLine& b = RealPitch(r, 2);
  double left = a.AtBats + a.BasesOnBalls;
  // The added 1 keeps the divisor above zero for empty lines. With 50 left-handed and 149
  // right-handed batters the share is 50 / 200 = .25, which gives a right-hander the limit against
  // left-handers.
  double share = left / (left + b.AtBats + b.BasesOnBalls + 1);
  if (share < .3 && r.Throws == 'R') r.LimitVsLeftHandedBatters = 1;
  if (share > .4 && r.Throws == 'L') r.LimitVsRightHandedBatters = 1;
}

namespace {

// Each side is tested from its extreme inwards, so the first match is the right band: 1.3 gives
// 106 and .7 gives 103. Ratios from .95 to 1.05, both included, give 100.
int PitcherTypeFromRatio(double q) {
  if (q > 1.5) return 108;
  if (q > 1.35) return 107;
  if (q > 1.2) return 106;
  if (q > 1.05) return 105;
  if (q < .5) return 101;
  if (q < .65) return 102;
  if (q < .8) return 103;
  if (q < .95) return 104;
  return 100;
}

}  // namespace

int PitcherTypeFromLine(const PlayerRecord& r, const EraRates& e) {
  const StatLine& c = r.CombinedPitchingLine;
  double league = EraRatio(e.HomeRuns + e.Doubles, e.Hits, 0);
  // The added 1 avoids dividing by zero hits. For example, 50 doubles and homers on 199 hits give
  // .25; against a league rate of .296 the ratio is .84, type 104.
  double own = (c.HomeRuns + c.Doubles) / (c.BaseHits + 1.0);
  // Without league rates the pitcher is taken as average.
  int t = league > 0 ? PitcherTypeFromRatio(own / league) : 100;
  // Small samples are held back: below 150 at bats the lowest type is 102, and below 30 the type
  // is 100 whatever the ratio.
  if (t == 101 && c.AtBats < 150) t = 102;
  if (c.AtBats < 30) t = 100;
  return t;
}

void DerivePitcherType(PlayerRecord& r, const EraRecordTable& era) {
  // A stored type outside 100..108 voids the marker and forces a new derivation; with a type in
  // range, marker 99 keeps it.
  if (r.PitcherType <= 99 || r.PitcherType > 108) r.PitcherTypeMarker = 0;
  if (r.PitcherTypeMarker == 99) return;
  r.PitcherTypeMarker = 99;
  int t = 100;
  const StatLine& c = r.CombinedPitchingLine;
  // Counts outside these bounds are not used for a ratio, and the type stays at 100.
  if (c.BaseHits >= 0 && c.BaseHits <= 400 && c.HomeRuns <= 110 && c.BasesOnBalls >= 0 && c.BasesOnBalls <= 400) {
    t = PitcherTypeFromLine(r, OwnSeasonEraRates(era, r.StatLeague, r.StatYear, 1881));
  }
  r.PitcherType = static_cast<std::uint8_t>(std::clamp(t, 100, 108));
}

int ClutchPitchingValue(const PlayerRecord& r) {
  const PitchingTotalsLine& t = RealTotals(r);
  double era = t.OutsPitched > 0 ? 9.0 * t.EarnedRuns / (t.OutsPitched / 3.0) : 0;
  era = std::round(era * 100.0) / 100.0;
  StatLine s = RealPitch(r, 1);
  AddStatLine(s, RealPitch(r, 2));
  double pa = std::max(1, s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies);
  double tb = s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns;
  // Runs predicted from times on base multiplied by bases advanced, per plate appearance; the
  // floor of 1 on pa protects the division.
  double rc = (s.BaseHits + s.BasesOnBalls + s.HitByPitch) *
              (tb + .26 * (s.BasesOnBalls + s.HitByPitch) + .52 * (s.SacrificeHits + s.SacrificeFlies)) / pa;
  double games = std::max(1.0, (s.AtBats - s.BaseHits) / 26.0);
  double rc27 = rc / games / 1.2;
  int rating = 0;
  if (era != 0) {
    // Above 1 means he allowed fewer earned runs than predicted. With rc27 at 4.3 the prediction
    // is 4.0, and an ERA of 3.70 gives 1.08, rating 6. An ERA of 0 skips this and leaves the
    // rating to the saves.
    double q = (rc27 / 1.075) / era;
    struct Band {
      double lo, hi;
      int value;
    };
    // Neighbouring bands share their edges and the first match wins, so the descending order
    // matters: exactly 1.2 gives 9, not 8.
    static const Band kBands[] = {{1.2, 1.25, 9}, {1.15, 1.2, 8}, {1.1, 1.15, 7}, {1.05, 1.1, 6}, {.95, 1.05, 5},
                                  {.9, .95, 4},   {.85, .9, 3},   {.8, .86, 2},   {.01, .8, 1}};
    if (q > 1.25) {
      rating = 10;
    } else {
      for (const auto& b : kBands)
        if (q >= b.lo && q <= b.hi) {
          rating = b.value;
          break;
        }
    }
  }
  rating = std::clamp(rating, 0, 10);
  // Ratings of 7 and up stand whatever the saves, and 20 saves or fewer change nothing.
  if (rating < 7) {
    if (t.Saves >= 21 && t.Saves <= 30) rating = 5;
    else if (t.Saves >= 31 && t.Saves <= 40) rating = 6;
    else if (t.Saves >= 41) rating = 7;
  }
  return rating;
}

void DeriveClutchPitchingRating(PlayerRecord& r) {
  if (r.ClutchEdited != 1) r.ClutchPitchingRating = static_cast<std::uint8_t>(ClutchPitchingValue(r));
}

void RaisePitcherBaseRunning(PlayerRecord& r) {
  if (RealTotals(r).GamesPitched <= 9) return;
  int times = r.CombinedBattingLine.AtBats + r.CombinedBattingLine.BasesOnBalls;
  const BattingExtraLine& e = r.BattingExtrasByKind[0];
  // Runs or steals beyond his times at bat and walks raise the level, and later tests override
  // earlier ones: 3 times up with 6 steals gives 6. The stored rating is never lowered.
  int level = 1;
  if (e.BatterRuns > times) level = 4;
  if (e.StolenBases > times) level = 5;
  if (e.StolenBases > times + 2) level = 6;
  if (r.BaseRunningRating < level) r.BaseRunningRating = static_cast<std::uint8_t>(level);
}

void DerivePullForCloserDefaults(PlayerRecord& r) {
  if (r.StatYear > 1980) return;
  // The default is written first and then cleared by the tests below, so this must run before
  // ApplyCloserExclusions, which only clears the flag.
  r.PullForCloser = 1;
  const PitchingTotalsLine& t = RealTotals(r);
  double outsPerGame = t.OutsPitched / (t.GamesPitched + .1);
  double cgRate = t.CompleteGames / (t.GamesStarted + .1);
  if (t.CompleteGames > 1 && ((outsPerGame >= 6.5 && cgRate > .3) || (outsPerGame >= 7 && cgRate > .2)))
    r.PullForCloser = 0;
  // Comparing starts with games first keeps the relief-game divisor above zero. Three saves in 18
  // relief games are .167 and clear the flag.
  if (t.Saves > 1 && t.GamesStarted < t.GamesPitched &&
      t.Saves / static_cast<double>(t.GamesPitched - t.GamesStarted) >= .15)
    r.PullForCloser = 0;
}

bool DerivePitcherBuntRating(PlayerRecord& r, PlayerExtraRecord& x) {
  int best = RealTotals(r).GamesPitched;
  for (int pos = 2; pos <= 9; ++pos) {
    int g = r.FieldingByPosition[FieldingIndex(kReal, pos)].GamesAtPosition;
    // A tie still counts as mainly a pitcher. Leaving here touches neither the rating nor the
    // stamp.
    if (g > best) return false;  // another position is his main one
  }
  const StatLine& c = r.CombinedBattingLine;
  int level = c.AtBats + c.BasesOnBalls > 19 ? 4 : 3;
  if (c.BaseHits > 1 && c.AtBats > 0 && c.BaseHits / static_cast<double>(c.AtBats) >= .2) level += 1;
  level = std::min(level, 5);
  // The rating is stored with 100 added: 25 at bats and walks with 5 hits in 22 at bats (.227)
  // give level 5, stored as 105.
  r.BuntSacRating = static_cast<std::uint8_t>(level + 100);
  x.PitcherBuntStamp = 123;
  return true;
}

void DeriveOpenerSetting(const PlayerRecord& r, PlayerExtraRecord& x) {
  x.PullStarterOpenerSetting = 0;
  const PitchingTotalsLine& t = RealTotals(r);
  if (r.StatYear <= 2017 || t.GamesPitched == 0 || t.GamesStarted == 0 || t.CompleteGames != 0) return;
  double ipg = t.OutsPitched / 3.0 / t.GamesPitched;
  if (ipg < 2) x.PullStarterOpenerSetting = 5;
  // Must follow the test for 2 innings, because a shorter outing passes both: .9 innings a game
  // ends at 3, 1.5 at 5.
  if (ipg < 1) x.PullStarterOpenerSetting = 3;
}

// The steps build on one another. With 5 batters faced, 200 at bats and no flags set, the first
// step lists him with the batters and the third adds the pitchers. The last step removes the
// pitchers' list if he has no games pitched, but only when the batters' list still holds him.
void DeriveDisplayLists(PlayerRecord& r) {
  const int bf = RealTotals(r).BattersFaced;
  if (bf < 15 && r.CombinedBattingLine.AtBats > 15 && r.ListWithPitchers == 0) r.ListWithBatters = 1;
  if (bf == 0 && r.ListWithPitchers == 0) r.ListWithBatters = 1;
  if (bf > 0) r.ListWithPitchers = 1;
  if (r.ListWithBatters == 0 && r.ListWithPitchers == 0) r.ListWithBatters = 1;
  if (RealTotals(r).GamesPitched == 0 && r.ListWithBatters == 1) r.ListWithPitchers = 0;
}

void CapFieldingRanges(PlayerRecord& r) {
  int best = 0, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    int g = r.FieldingByPosition[FieldingIndex(kReal, pos)].GamesAtPosition;
    // The strict comparison gives a tie to the lower position number. Without games at any
    // position the ranges stay as they are.
    if (g > most) {
      most = g;
      best = pos;
    }
  }
  if (best == 0) return;
  const std::uint8_t cap = r.FieldingRange[best - 1];
  for (int pos = 1; pos <= 9; ++pos)
    if (pos != best && r.FieldingRange[pos - 1] > cap) r.FieldingRange[pos - 1] = cap;
}

void DeriveBlowoutUsage(PlayerRecord& r) {
  const PitchingTotalsLine& t = RealTotals(r);
  double innings = t.OutsPitched / 3.0;
  if (t.GamesPitched == 0 || innings <= 100) return;
  double ipg = innings / t.GamesPitched;
  double c = t.CompleteGames / (t.GamesPitched + .01);
  // The fewer innings a game, the higher the share of complete games required: 240 innings in 32
  // games (7.5) with 11 complete games (.34) qualify. The flag is only set here, never cleared.
  if ((ipg > 7 && c > .3) || (ipg > 6 && c > .4) || (ipg > 5 && c > .5)) r.DontPitchInBlowouts = 1;
}

void ApplyCloserExclusions(PlayerRecord& r) {
  const PitchingTotalsLine& t = RealTotals(r);
  if (t.GamesPitched == 0) return;
  double c = t.CompleteGames / static_cast<double>(t.GamesPitched);
  const int sv = t.Saves, cg = t.CompleteGames, year = r.StatYear;
  // The more complete games, the lower the share needed: 12 in 22 games (.55) pass the third test.
  // The saves needed fall with earlier seasons, and before 1920 everyone who pitched is excluded.
  bool exclude = (cg > 3 && c > .7) || (cg > 7 && c > .6) || (cg > 11 && c > .5) ||
                 (sv > 4 && sv / static_cast<double>(t.GamesPitched) > .15) || (sv > 4 && year < 1976) ||
                 (sv > 3 && year < 1966) || (sv > 1 && year < 1956) || (sv > 0 && year < 1946) || year < 1920;
  if (exclude) r.PullForCloser = 0;
}

void DeriveActivationFlags(PlayerRecord& r) {
  const PitchingTotalsLine& t = RealTotals(r);
  const int games = RealGames(r), gp = t.GamesPitched, outs = t.OutsPitched;
  const int ab = r.CombinedBattingLine.AtBats, abbb = ab + r.CombinedBattingLine.BasesOnBalls;
  r.AlwaysActiveIfAvailable = (games > 119 || abbb > 399 || (gp > 29 && outs > 149) || gp > 49 || outs > 149) ? 1 : 0;
  r.OnlyActivateInEmergency = ((games < 10 && gp < 5) || (ab < 20 && gp < 5) || (ab < 30 && gp == 0)) ? 1 : 0;
}

void RepairPitchingTotalsAndRuns(Program& p, PlayerRecord& r, bool playerOfTeam,
                                 const std::function<void()>& estimateSplits) {
  PitchingTotalsLine& t = r.PitchingTotals[0];
  StatLine& c = r.CombinedPitchingLine;
  auto plateAppearances = [&] { return c.AtBats + c.BasesOnBalls + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies; };
  // Batters faced must cover 2.7 outs an inning beyond those who reached, with 10 to spare. With
  // 300 outs, 350 faced and 122 on base, 238 is below 270, so the total is rebuilt.
  if (playerOfTeam && t.OutsPitched > 9 &&
      t.BattersFaced - c.BaseHits - c.BasesOnBalls - c.HitByPitch + 10 < t.OutsPitched / 3.0 * 2.7) {
    // Runs before the at bats are summed, since that sum reads the split lines; an empty function
    // is skipped.
    if (estimateSplits) estimateSplits();
    c.AtBats = ClampToInt16(RealPitch(r, 1).AtBats + RealPitch(r, 2).AtBats);
    t.BattersFaced = ClampToInt16(plateAppearances());
  }
  if (t.BattersFaced > 1.05 * plateAppearances()) t.BattersFaced = ClampToInt16(plateAppearances());
  BattingExtraLine& e = r.BattingExtrasByKind[0];
  // The random draw is used up only when runs are missing and he has 30 hits or more, so repairing
  // a player also moves the random sequence. 100 hits give roughly 40 to 50 runs.
  if (e.BatterRuns == 0 && r.CombinedBattingLine.BaseHits >= 30)
    e.BatterRuns = ToByte(r.CombinedBattingLine.BaseHits * (.4 + UniformDraw(p) * .1));
}

double BatterFormFactorOf(const PlayerRecord& r, double realRc27, double replayRc27) {
  const double combined = r.CombinedBattingLine.AtBats;
  const double replay = BlockLine(r.SplitBattingLines, 1, kReplay).AtBats + BlockLine(r.SplitBattingLines, 2, kReplay).AtBats;
  if (combined <= 30 || replay <= .15 * combined || realRc27 <= 0) return 1;
  // With 400 at bats at 5.0 and 100 replay at bats at 6.0 the blend is 5.2, or 1.04 of the real
  // rate; the tenth power makes that about 1.48.
  double blended = (replay * replayRc27 + combined * realRc27) / (replay + combined) / realRc27;
  return std::pow(blended, 10);
}

double PitcherFormFactorOf(const PlayerRecord& r, double realEra, double replayEra) {
  const double realOuts = r.PitchingTotals[0].OutsPitched;
  const double replayOuts = r.PitchingTotals[1].OutsPitched;
  // Replay outs must exceed 15 percent of the real ones, so 600 real outs need at least 91. A real
  // ERA of 0 returns 1 before the division.
  if (realOuts <= 20 || replayOuts <= .15 * realOuts || realEra <= 0) return 1;
  return std::clamp(replayEra / realEra, .5, 2.0);
}

void EstimateExtraBaseHitsAllowed(PlayerRecord& r, const EraRecordTable& era) {
  // The season's own row is read with no substitute, so without one both counts become 0. Existing
  // counts are overwritten.
  EraRates e = EraRatesOf(era, r.StatLeague, r.StatYear);
  int doubles = 0, triples = 0;
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = BlockLine(r.SplitPitchingLines, split, kReal);
    s.Doubles = e.Hits > 0 ? ClampToByte(IntFloor(e.Doubles / e.Hits * s.BaseHits + .5)) : 0;
    s.Triples = e.Hits > 0 ? ClampToByte(IntFloor(e.Triples / e.Hits * s.BaseHits + .5)) : 0;
    doubles += s.Doubles;
    triples += s.Triples;
  }
  // Summed from the rounded splits rather than estimated afresh, so that the combined line agrees
  // with them up to the byte limit.
  r.CombinedPitchingLine.Doubles = ClampToByte(doubles);
  r.CombinedPitchingLine.Triples = ClampToByte(triples);
}

}  // namespace bb
