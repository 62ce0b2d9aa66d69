/*
 * Turns a matchup's chances per 1000 plate appearances into its final ones by passing one
 * OutcomeRates through a fixed chain of small steps, each scaling, shifting or bounding it in
 * place from an AdjustmentContext. The chain has two halves, ApplyAdjustmentsBeforeUsage and
 * ApplyAdjustmentsAfterUsage. Factors, plain additions and bounds are mixed, so moving a step
 * changes the result even when its own numbers stay. The second half takes its early random draws
 * up front in DrawAfterUsage, runs a stretch that draws nothing, then finishes with steps that
 * draw again. The only thing carried from one call to the next is the tied-game side, which the
 * caller keeps.
 */
#include "engine/picker/rate_adjustments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/driver/code_lists.h"
#include "engine/picker/draw_bounds.h"
#include "program/random_draws.h"
#include "engine/picker/replay_drift.h"

namespace bb {

namespace {

// On the scale of FieldDefenceOf, the total that leaves hits alone. Each 10 points below it add 1
// hit per 1000, so nine fielders of range 5 (500) add 5.775.
constexpr double kNeutralDefence = 557.75;

int RunDifference(const AdjustmentContext& c) { return std::abs(c.BattingRuns - c.FieldingRuns); }

// Hits, walks, home runs, doubles and triples alike.
void ScaleOffence(OutcomeRates& r, double f) {
  r.HitRate *= f;
  r.WalkRate *= f;
  r.HomeRunRate *= f;
  r.DoubleRate *= f;
  r.TripleRate *= f;
}

// The fewer the active teams, the stronger the effect: with 8 teams offence is cut to 0.95 and
// strikeouts rise by 1/0.95, about 5 percent. Above 24 teams, or against a batter who bats 'L',
// the factor is 1 and nothing changes.
void LeftyPitcherBoost(const AdjustmentContext& c, OutcomeRates& r) {
  if (c.Pitcher->Throws != 'L' || !c.LhPitcherBoostRule) return;
  int n = c.ActiveTeamCount;
  double x = n <= 8 ? 0.95 : n <= 12 ? 0.96 : n <= 16 ? 0.97 : n <= 20 ? 0.98 : n <= 24 ? 0.99 : 1;
  if (c.Batter->Bats == 'L') x = 1;
  ScaleOffence(r, x);
  r.StrikeoutRate /= x;
}

// Only the rating of the role he is pitching in now counts, with 0 the worst. A 2 helps slightly
// only if his other role is rated 1, and higher ratings change nothing. The closer's rating is
// read only in a full call, so a chances-only call treats a save pitcher as any other reliever.
void PitcherRoleRating(const AdjustmentContext& c, OutcomeRates& r) {
  if (c.MatchupAnalysisCall && !c.GameInProgress) return;
  const PlayerRecord& pitcher = *c.Pitcher;
  auto byRating = [&r](int rating, bool otherRoleGood) {
    if (rating == 0) r.HitRate *= 1.1;
    if (rating == 1) r.HitRate *= 1.03;
    if (rating == 2 && otherRoleGood) r.HitRate *= 0.995;
  };
  if (c.PitchersUsed <= 1) {
    byRating(pitcher.StarterRating, pitcher.ReliefRating == 1);
  } else if (c.FullCall && c.IsSavePitcher) {
    byRating(pitcher.CloserRating, false);
  } else {
    byRating(pitcher.ReliefRating, pitcher.StarterRating == 1);
  }
}

// Without the play on, the rating is a slight nudge around 6: a 10 gives 1.004. With it on, a 6
// gives 0.1 - 0.15 + 1 = 0.95, and the long hits lose a further 20 to 30 percent.
void HitAndRun(const AdjustmentContext& c, OutcomeRates& r) {
  int rating = c.Batter->HitAndRunRating;
  if (!c.HitAndRunOn) {
    double f = 1 + 0.001 * (rating - 6);
    r.HitRate *= f;
    r.HomeRunRate *= f;
    r.TripleRate *= f;
    r.DoubleRate *= f;
    return;
  }
  // On 3-2 with at most one out the runners go anyway: no hit-and-run swing.
  if (c.PitchByPitch && c.Balls == 3 && c.Strikes == 2 && c.Outs <= 1) return;
  double f = std::clamp(0.1 * rating / 6 - 0.15 + 1, 0.5, 1.05);
  r.HitRate *= f;
  r.HomeRunRate *= 0.7 * f;
  r.TripleRate *= 0.8 * f;
  r.DoubleRate *= 0.8 * f;
}

}  // namespace

// Either side may be the one ahead. Each runner on base lowers the needed margin by one, and so do
// later innings: in the 8th with two on, 5 - 2 = 3 runs are enough, while in the 1st with nobody
// on it takes 11.
int Blowout(const AdjustmentContext& c) {
  int diff = RunDifference(c);
  int r = c.BasesOccupied.Count();
  int i = c.Inning;
  bool blowout = diff >= 11 - r || (i > 3 && diff >= 9 - r) || (i > 4 && diff >= 8 - r) ||
                 (i > 5 && diff >= 7 - r) || (i > 6 && diff >= 6 - r) || (i > 7 && diff >= 5 - r);
  return blowout ? 1 : 0;
}

// Decides which fatigue applies without touching the rates. A blowout or a 9th inning lead of more
// than 2 switches fatigue off, but a human on either side, or a pitcher more than 50 pitches over
// his limit, switches it back on. With 95 pitches on a limit of 80, Share is 2 (95/80 is above
// 0.95) and Row is 2 (15 over).
FatigueStep PitchCountFatigueStep(const AdjustmentContext& c, int blowout) {
  FatigueStep step;
  int count = c.GamePitchCount, limit = c.PitchCountLimit;
  step.Runs = !((blowout == 1 && count < limit + 15) || (RunDifference(c) > 2 && c.Inning == 9));
  if (c.EitherSideHuman || (count > 20 && limit < count - 50)) step.Runs = true;
  if (!step.Runs) return step;
  // A limit of 9 or less gives no share, which also keeps a limit of 0 out of the division.
  if (limit > 9) {
    double e = static_cast<double>(count) / limit;
    step.Share = e >= 0.95 ? 2 : e >= 0.9 ? 1 : 0;
  }
  int over = count - limit;
  // Runs from the largest excess down because the first match wins; in rising order any excess
  // would stop at the mildest row. The index is also the row of kRows in PitchCountFatigue, so the
  // two tables must keep the same order.
  static const int kFrom[] = {30, 20, 10, 1};
  for (std::int8_t i = 0; i < 4; ++i) {
    if (over >= kFrom[i]) {
      step.Row = i;
      break;
    }
  }
  return step;
}

namespace {

// The share factor comes first and the row works on its result. At 95 pitches on a limit of 80, a
// hit rate of 250 becomes 250 * 1.014 = 253.5, then 253.5 * 1.05 + 20, about 286.
void PitchCountFatigue(const AdjustmentContext& c, int blowout, OutcomeRates& r) {
  const FatigueStep step = PitchCountFatigueStep(c, blowout);
  if (!step.Runs) return;
  if (step.Share != FatigueStep::kNoShare) {
    static const double kShareFactors[3] = {0.999, 1.004, 1.014};
    double f = kShareFactors[step.Share];
    r.HitRate *= f;
    r.WalkRate *= f;
    r.HomeRunRate *= f;
  }
  // These floors stand before the row, so a tired pitcher with few games is raised from the floor:
  // 300 in the first row becomes 300 * 1.15 + 40 = 385. They hold without a row too, but not when
  // the step does not run at all.
  if (c.Pitcher->PitchingTotals[0].GamesPitched < 4 && c.MatchupPitcherLeague < 3) {
    r.HitRate = std::max(r.HitRate, 300.0);
    r.WalkRate = std::max(r.WalkRate, 150.0);
  }
  struct Row {
    double hitsTimes, hitsPlus, walksTimes, walksPlus, longHits, strikeouts;
  };
  static const Row kRows[] = {{1.15, 40, 1.2, 40, 1.4, 0.81},
                              {1.1, 30, 1.15, 30, 1.3, 0.87},
                              {1.05, 20, 1.1, 20, 1.2, 0.91},
                              {1, 15, 1, 15, 1.1, 0.95}};
  if (step.Row == FatigueStep::kNoRow) return;
  const Row& row = kRows[step.Row];
  r.HitRate = r.HitRate * row.hitsTimes + row.hitsPlus;
  r.WalkRate = r.WalkRate * row.walksTimes + row.walksPlus;
  r.HomeRunRate *= row.longHits;
  r.DoubleRate *= row.longHits;
  r.StrikeoutRate *= row.strikeouts;
}

// Applies to batters' seasons from 1997 on. Hits, home runs and walks take the factor twice, the
// rest once: in league 1 hits end at 0.985 * 0.985, about 0.970, while strikeouts are divided by
// 0.985 and rise. Leagues other than 1 and 2 have a factor of 1.
void RecentSeasons(const AdjustmentContext& c, OutcomeRates& r) {
  if (c.MatchupBatterYear <= 1996) return;
  double m = c.MatchupBatterLeague == 1 ? 0.985 : c.MatchupBatterLeague == 2 ? 1.012 : 1;
  for (int twice = 0; twice < 2; ++twice) {
    r.HitRate *= m;
    r.HomeRunRate *= m;
    r.WalkRate *= m;
  }
  r.DoubleRate *= m;
  r.TripleRate *= m;
  r.StrikeoutRate /= m;
}

// The additions weigh most on low rates: pitching around a batter with 80 walks gives 80 * 1.7 +
// 50 = 186. Any other approach leaves the rates as they are.
void PitchApproach(const AdjustmentContext& c, OutcomeRates& r) {
  if (!c.FullCall) return;
  if (OneOf(c.PitchApproach, {"AROUND"})) {
    r.WalkRate = r.WalkRate * 1.7 + 50;
    r.StrikeoutRate *= 0.3;
    r.HitRate *= 0.8;
    r.HomeRunRate *= 0.7;
    r.TripleRate *= 0.7;
    r.DoubleRate *= 0.7;
  } else if (OneOf(c.PitchApproach, {"AGGRESSIVE"})) {
    r.StrikeoutRate = r.StrikeoutRate * 1.1 + 20;
    r.WalkRate *= 0.6;
    r.HitRate *= 1.15;
    r.HomeRunRate *= 1.25;
    r.TripleRate *= 1.2;
    r.DoubleRate *= 1.2;
  }
}

// For a PRO team the neutral value cancels out, leaving 0.1 * (real defence - field defence): 600
// in the real season and 550 on the field add 5 hits. For other teams only the field defence
// counts, measured against the neutral value.
void Defence(const AdjustmentContext& c, OutcomeRates& r) {
  if (c.MatchupAnalysisCall && (!c.GameInProgress || !c.GameUnderway)) return;
  // The real season's defence is in the pitcher's record already; the defence on the
  // field takes its place.
  if (c.TeamMakeupPro) r.HitRate -= 0.1 * (kNeutralDefence - c.RealSeasonDefence);
  r.HitRate += 0.1 * (kNeutralDefence - c.FieldDefence);
  // Only teams that are not PRO are touched here. With 10 active teams and players from both
  // leagues the hits rise by 3 + 11 = 14; a team count of 0 or above 28 leaves just the 3.
  if (c.RecentMixedLeagueYear) {
    int n = c.ActiveTeamCount;
    if (c.AllPlayersInPitchersLeague) {
      if (!c.TeamMakeupPro && n < 13) r.HitRate -= 12;
    } else if (!c.TeamMakeupPro) {
      r.HitRate += 3;
      if (n >= 1 && n <= 8) {
        r.HitRate += 13;
      } else if (n >= 9 && n <= 12) {
        r.HitRate += 11;
      } else if (n >= 13 && n <= 16) {
        r.HitRate += 9;
      } else if (n >= 17 && n <= 20) {
        r.HitRate += 7;
      } else if (n >= 21 && n <= 24) {
        r.HitRate += 5;
      } else if (n >= 25 && n <= 28) {
        r.HitRate += 3;
      }
    }
  }
  // Extra hits for a position whose range is 0, on top of the nothing such a position adds in
  // FieldDefenceOf. An unrated shortstop (6) costs 15.
  static const int kUnrated[10] = {0, 3, 3, 4, 8, 6, 15, 3, 7, 3};
  for (int pos = 1; pos <= 9; ++pos) {
    if (c.RangeAtFieldPosition[static_cast<std::size_t>(pos)] == 0) r.HitRate += kUnrated[pos];
  }
}

}  // namespace

namespace {
// By fielding position, with index 0 unused so that positions index directly. The weights add up
// to 100, so a defence total is 100 times the weighted mean range.
constexpr int kDefenceWeights[10] = {0, 3, 4, 9, 18, 13, 27, 8, 11, 7};
}  // namespace

// A position outside 1..9 weighs 0 instead of reading past the table.
int DefenceWeight(int position) { return position >= 1 && position <= 9 ? kDefenceWeights[position] : 0; }

// Brings a league's running rating to a mean of 5: a league at 4 gets 5/4 = 1.25. Outside a
// real-season replay, or with a rating of 0, the scale is 1, so there is no division by zero.
// Speed applies it to the doubles.
double LeagueSpeedScaleOf(bool realSeasonReplay, double leagueRunningRating) {
  return realSeasonReplay && leagueRunningRating > 0 ? 5 / leagueRunningRating : 1;
}

// A mean of range times weight over games, times 9. Each player's games are shared out by where he
// played: 100 games with 120 listed at short and 30 at second count as 80 and 20. Pitchers' games
// are left out. Eight regulars with 162 games and range 5 give 78570 / 1297 * 9, about 545. An
// empty list gives 0, as the 1 added to the divisor keeps it above zero.
double RealSeasonDefenceOf(const std::vector<DefenderSeason>& players) {
  double s1 = 0, s2 = 0;
  for (const DefenderSeason& d : players) {
    int g = 0;
    for (int pos = 2; pos <= 9; ++pos) g += d.RealGamesAtPosition[static_cast<std::size_t>(pos)];
    g = std::max(g, 1);
    for (int pos = 2; pos <= 9; ++pos) {
      int at = d.RealGamesAtPosition[static_cast<std::size_t>(pos)];
      if (at <= 0) continue;
      double e = static_cast<double>(d.RealGamesPlayed) * at / g;
      s2 += e;
      // The divisor already took the full share, so playing hurt lowers the team's mean rather
      // than just removing games: 80 games count as 60 above the line and 80 below it.
      long long n = std::llround(e);
      if (d.PlayingHurt) n = std::llround(n * 0.75);
      s1 += static_cast<double>(n) * d.RangeAtPosition[static_cast<std::size_t>(pos)] * DefenceWeight(pos);
    }
  }
  return s1 / (s2 + 1) * 9;
}

double FieldDefenceOf(const std::array<int, 10>& rangeAtPosition) {
  // Asked before every pitch. Every term is a whole number and so is every partial
  // sum, far inside what a double holds exactly: the sum is kept as an integer and
  // converted once, which gives the same value as adding the terms as reals.
  long long d = 0;
  for (std::size_t pos = 1; pos <= 9; ++pos) {
    // A negative range counts as 0, so a fielder never takes away from the others' total.
    d += static_cast<long long>(std::max(rangeAtPosition[pos], 0)) * kDefenceWeights[pos];
  }
  return static_cast<double>(d);
}

// Blowout must come before PitchCountFatigue, which reads its answer. Defence is last, so the hits
// it adds are not scaled by the factors of the steps before it.
void ApplyAdjustmentsBeforeUsage(Program&, const AdjustmentContext& c, OutcomeRates& r, AdjustmentResult& out) {
  LeftyPitcherBoost(c, r);
  out.TeamMakeup = c.TeamMakeupPro ? "PRO" : "DRAFT";
  PitcherRoleRating(c, r);
  HitAndRun(c, r);
  out.BlowoutSituation = Blowout(c);
  PitchCountFatigue(c, out.BlowoutSituation, r);
  RecentSeasons(c, r);
  PitchApproach(c, r);
  Defence(c, r);
}

namespace {

// Both layers multiply. With the bases empty, doubles and home runs gain 1.03 * 1.02; with first
// alone occupied they end at 0.97 * 1.02, about 0.989; with runners on but first open, at 0.97 *
// 0.88, about 0.854. First and another base occupied leaves only the 0.97.
void BaseSituation(const AdjustmentContext& c, OutcomeRates& r) {
  if (!c.FullCall) return;
  const Bases b = c.BasesOccupied;
  double longHits = b.Empty() ? 1.03 : 0.97;
  r.DoubleRate *= longHits;
  r.HomeRunRate *= longHits;
  if (b.Empty() || b == Bases{1}) {
    r.WalkRate *= 0.97;
    r.HomeRunRate *= 1.02;
    r.DoubleRate *= 1.02;
  } else if (!b.Has(1)) {
    // First base open with runners on: the pitcher works around the batter.
    r.WalkRate *= 1.1;
    r.HomeRunRate *= 0.88;
    r.DoubleRate *= 0.88;
  }
}

void LeagueSettings(const AdjustmentContext& c, OutcomeRates& r) {
  // Level 3 is neutral (5 * 3 - 15 = 0) and level 5 adds 10 hits and 6 walks. At 0 the setting is
  // skipped; run through the formula it would take away 15 and 9.
  if (c.LeagueOffenseLevel > 0) {
    r.HitRate += 5 * c.LeagueOffenseLevel - 15;
    r.WalkRate += 3 * c.LeagueOffenseLevel - 9;
  }
  if (c.AllowReplayReviews) {
    if (c.HrReviewsOnly) {
      r.HomeRunRate *= 1.005;
    } else {
      r.DoubleRate *= 1.05;
      r.TripleRate *= 1.005;
      r.HomeRunRate *= 1.01;
    }
  }
  const PlayerRecord& b = *c.Batter;
  const PlayerRecord& p = *c.Pitcher;
  // The batter's and the pitcher's shifts are opposite, so two players of such seasons cancel out
  // while the rates stay above the limits. The pitcher's test sees the rates after the batter's
  // cut.
  if (b.StatLeague == 5 && b.StatYear < 1950 && r.HitRate > 100 && r.WalkRate > 50) {
    r.HitRate -= 15;
    r.WalkRate -= 5;
  }
  if (p.StatLeague == 5 && p.StatYear < 1950 && r.HitRate > 100 && r.WalkRate > 50) {
    r.HitRate += 15;
    r.WalkRate += 5;
  }
  // From here on the factors are for every matchup. Told pitch by pitch, hits end at 0.99 * 1.04,
  // about 1.030.
  r.HitRate *= 0.99;
  if (c.PitchByPitch) {
    r.HitRate *= 1.04;
    r.StrikeoutRate *= 0.99;
  }
  r.DoubleRate *= 1.08;
  r.TripleRate *= 0.92;
  r.HomeRunRate *= 1.02;
  r.WalkRate *= 1.025;
  r.StrikeoutRate *= 0.99;
}

// The batter's season alone picks between the two sets of columns; the long hits have one set for
// all seasons.
void Hands(const AdjustmentContext& c, OutcomeRates& r) {
  struct Row {
    std::string_view hands;
    double hits, hitsOld, walks, walksOld, strikeouts, strikeoutsOld, doubles, triples, homeRuns;
  };
  static constexpr Row kRows[] = {{"LL", 1.03, 0.98, 1.04, 1.04, 0.99, 0.86, 1.09, 0.93, 1.31},
                                  {"LR", 0.99, 0.98, 0.94, 1.03, 1.03, 1.15, 0.92, 0.91, 0.96},
                                  {"RL", 0.95, 0.97, 1.05, 1.14, 1.03, 1.07, 0.96, 0.99, 0.89},
                                  {"RR", 1.01, 1.01, 1.07, 1.08, 0.99, 0.92, 1.03, 1.00, 1.02}};
  // The lookup below trusts the row order: "RL" is 1 * 2 + 0 = row 2. A reordered table would
  // silently use the wrong hands, so it must not compile.
  static_assert(kRows[0].hands == "LL" && kRows[1].hands == "LR" && kRows[2].hands == "RL" && kRows[3].hands == "RR");
  bool old = c.Batter->StatYear < 2005;
  // The rows stand in the order of their two letters, L before R: the hands name
  // their row by the letters themselves, without a compare of the texts (asked
  // before every pitch). Hands of any other text have no row.
  const std::string_view h = c.MatchupHands;
  auto hand = [](char x) { return x == 'L' ? 0 : x == 'R' ? 1 : -1; };
  const int first = h.size() == 2 ? hand(h[0]) : -1, second = h.size() == 2 ? hand(h[1]) : -1;
  if (first >= 0 && second >= 0) {
    const Row& row = kRows[static_cast<std::size_t>(first * 2 + second)];
    r.HitRate *= old ? row.hitsOld * 0.99 : row.hits;
    r.WalkRate *= old ? row.walksOld : row.walks;
    r.StrikeoutRate *= old ? row.strikeoutsOld : row.strikeouts;
    r.DoubleRate *= row.doubles;
    r.TripleRate *= row.triples;
    r.HomeRunRate *= row.homeRuns;
  }
  if (c.PitcherBatting) {
    // The cuts stack: 25 at-bats give 0.9, 15 give 0.81 and 8 give about 0.73.
    int ab = c.Batter->CombinedBattingLine.AtBats;
    if (ab < 30) r.HitRate *= 0.9;
    if (ab < 20) r.HitRate *= 0.9;
    if (ab < 10) r.HitRate *= 0.9;
  }
}

// Hits are bounded first because they are then the ceiling for each long hit. The last line gives
// a batter with under 20 plate appearances who has pitched in more than 4 games at least 350
// strikeouts.
void FirstBounds(const AdjustmentContext& c, OutcomeRates& r) {
  r.HitRate = std::clamp(r.HitRate, 25.0, 450.0);
  if (c.BatPA < 50) r.HitRate = std::min(r.HitRate, 350.0);
  r.HomeRunRate = std::min(r.HomeRunRate, 250.0);
  r.HomeRunRate = std::min(r.HomeRunRate, r.HitRate);
  r.DoubleRate = std::min(r.DoubleRate, r.HitRate);
  r.TripleRate = std::min(r.TripleRate, r.HitRate);
  if (c.BatPA < 50) {
    r.HomeRunRate = std::min(r.HomeRunRate, 150.0);
    r.TripleRate = std::min(r.TripleRate, 100.0);
  }
  if (c.BatPA < 20 && c.Batter->PitchingTotals[0].GamesPitched > 4) r.StrikeoutRate = std::max(r.StrikeoutRate, 350.0);
}

// This test and ChicagoCase are shared by DrawAfterUsage and Clutch, so the draw is made exactly
// when Clutch will read it. A change to either must go in here, not in one caller.
bool ClutchApplies(const AdjustmentContext& c) {
  return c.GameInProgress && BlockLine(c.Pitcher->SplitPitchingLines, c.PitcherSplit, kRealKind).AtBats > 49;
}
bool ChicagoCase(const AdjustmentContext& c) {
  return c.FullCall && c.MatchupPitcherYear == 1969 && c.ChicagoFieldingSide;
}

// A pitcher at his best or worst with runners on, by his clutch rating.
void Clutch(const AdjustmentContext& c, const AfterUsageDraws& d, OutcomeRates& r) {
  const PlayerRecord& pitcher = *c.Pitcher;
  if (!ClutchApplies(c)) return;
  int n = c.PitchersUsed;
  double rating = pitcher.ClutchPitchingRating - 5.0;
  // A rating of 5 is neutral. At 8, the first pitcher gives 1 - 3 * 0.02 = 0.94 with runners on
  // and 1 + 3 * 0.015 = 1.045 with the bases empty; a later pitcher gives 0.97 and 1.06.
  double m = !c.BasesOccupied.Empty() ? 1 - rating * (n == 1 ? 0.02 : 0.01) : 1 + rating * (n == 1 ? 0.015 : 0.02);
  if (ChicagoCase(c)) {
    r.WalkRate *= 1.1;
    r.HomeRunRate *= 1.1;
    if (d.ChicagoLongHits) {
      r.HitRate *= 1.1;
      r.HomeRunRate *= 1.2;
      r.DoubleRate *= 1.2;
      r.TripleRate *= 1.2;
    }
  }
  // Under 100 at-bats the clutch rating is ignored, but the factors for the Chicago case above
  // have already been applied and stay.
  if (pitcher.CombinedPitchingLine.AtBats < 100) m = 1;
  r.HitRate *= m;
  r.DoubleRate *= m;
  r.TripleRate *= m;
  r.HomeRunRate *= m;
  r.WalkRate *= m;
}

// Ties the rates to what the batter really did against this hand. BatPA is a divisor here and must
// not be 0.
void SplitRecordBounds(const AdjustmentContext& c, OutcomeRates& r) {
  if (c.AlternateReality || c.GenericSplits) return;
  const PlayerRecord& b = *c.Batter;
  const StatLine& split = BlockLine(b.SplitBattingLines, c.BatterSplit, kRealKind);
  if (split.Triples == 0) r.TripleRate = 0;
  if (split.BaseHits == 0) r.HitRate *= 0.1;
  if (split.Doubles == 0) r.DoubleRate *= 0.1;
  if (split.HomeRuns == 0) r.HomeRunRate = 0;
  r.DoubleRate = std::min(r.DoubleRate, 0.5 * r.HitRate);
  r.TripleRate = std::min(r.TripleRate, 0.5 * r.HitRate);
  r.HomeRunRate = std::min(r.HomeRunRate, 0.7 * r.HitRate);
  auto per1000 = [&c](int count) { return count / c.BatPA * 1000; };
  auto within = [](double& v, double lo, double hi) { v = std::min(std::max(v, lo), hi); };
  double rh = per1000(split.BaseHits), rd = per1000(split.Doubles), rt = per1000(split.Triples),
         rhr = per1000(split.HomeRuns);
  // With 50 hits in 200 plate appearances the real rate is 250, so hits must lie between 75 and
  // 1250. A count of 0 makes the band 0 to 0 and the rate 0; the floors below and in MiddleBounds
  // can raise hits again.
  within(r.HitRate, 0.3 * rh, 5 * rh);
  within(r.DoubleRate, 0.2 * rd, 5 * rd);
  within(r.TripleRate, 0.3 * rt, 5 * rt);
  within(r.HomeRunRate, 0.3 * rhr, 5 * rhr);
  if (c.BatPA > 100 && c.Pitcher->PitchingTotals[0].OutsPitched < 90 && c.MatchupPitcherLeague < 3) {
    auto lift = [](double& v, double rate) {
      if (v < 0.2 * rate) v = 0.4 * rate;
    };
    lift(r.HitRate, rh);
    lift(r.DoubleRate, rd);
    lift(r.TripleRate, rt);
    lift(r.HomeRunRate, rhr);
  }
  int combinedAB = b.CombinedBattingLine.AtBats;
  // Batters who have pitched are left out, so their weak hitting is not lifted to a share of the
  // league's.
  if (c.MatchupBatterYear > 0 && combinedAB < 50 && b.PitchingTotals[0].GamesPitched == 0) {
    r.HitRate = std::max(r.HitRate, 0.7 * c.League1BatterSeason.Hits);
    r.WalkRate = std::max(r.WalkRate, 0.2 * c.League1BatterSeason.Walks);
    r.StrikeoutRate = std::max(r.StrikeoutRate, 0.7 * c.League1BatterSeason.Strikeouts);
  }
  if (combinedAB <= 4) {
    r.StrikeoutRate = std::max(r.StrikeoutRate, 400.0);
  } else if (combinedAB <= 14) {
    r.StrikeoutRate = std::max(r.StrikeoutRate, 300.0);
  } else if (combinedAB <= 24) {
    r.StrikeoutRate = std::max(r.StrikeoutRate, 200.0);
  }
}

// With so few at-bats a low rate says little, so the pitcher's record replaces it: 12 hits in 60
// at-bats is 12/61, about 0.197, and gives 125. The 1.0 makes the division real and keeps the
// divisor above zero.
void ThinBatter(const AdjustmentContext& c, OutcomeRates& r) {
  if (c.AlternateReality) return;
  if (c.Batter->CombinedBattingLine.AtBats >= 20 || r.HitRate >= 100) return;
  const StatLine& split = BlockLine(c.Pitcher->SplitPitchingLines, c.PitcherSplit, kRealKind);
  double o = split.BaseHits / (split.AtBats + 1.0);
  r.HitRate = o > 0.151 ? 125 : o > 0.075 ? 100 : 50;
}

bool NoRealDoubles(const AdjustmentContext& c) {
  const PlayerRecord& b = *c.Batter;
  return BlockLine(b.SplitBattingLines, 1, kRealKind).Doubles + BlockLine(b.SplitBattingLines, 2, kRealKind).Doubles == 0;
}

// Looks at the batter's record against both hands together, where SplitRecordBounds looks only at
// the current one. The doubles follow a draw already made, so nothing is drawn here.
void NoHistory(const AdjustmentContext& c, const AfterUsageDraws& d, OutcomeRates& r) {
  const PlayerRecord& b = *c.Batter;
  const StatLine& left = BlockLine(b.SplitBattingLines, 1, kRealKind);
  const StatLine& right = BlockLine(b.SplitBattingLines, 2, kRealKind);
  if (left.HomeRuns + right.HomeRuns == 0) r.HomeRunRate = 0;
  if (left.Triples + right.Triples == 0) r.TripleRate = 0;
  if (d.DoublesWiped) r.DoubleRate = 0;
  if (left.BaseHits + right.BaseHits == 0) r.HitRate *= 0.1;
  if (left.HitByPitch + right.HitByPitch == 0) r.HitByPitchRate *= 0.1;
}

void MiddleBounds(const AdjustmentContext& c, OutcomeRates& r) {
  for (double* v : {&r.WalkRate, &r.DoubleRate, &r.TripleRate, &r.StrikeoutRate, &r.HomeRunRate}) {
    *v = std::max(*v, 0.0);
  }
  r.HitRate = std::clamp(r.HitRate, 25.0, 550.0);
  if (!OneOf(c.PitchApproach, {"AROUND"})) r.WalkRate = std::min(r.WalkRate, 200.0);
  r.HomeRunRate = std::min(r.HomeRunRate, 250.0);
  r.DoubleRate = std::min(r.DoubleRate, 250.0);
  r.TripleRate = std::min(r.TripleRate, 200.0);
  r.WalkRate = std::max(r.WalkRate, 1.0);
  r.StrikeoutRate = std::max(r.StrikeoutRate, 1.0);
  r.DoubleRate = std::min(r.DoubleRate, 0.5 * r.HitRate);
  r.HomeRunRate = std::min(r.HomeRunRate, 0.7 * r.HitRate);
  r.DoubleRate = std::min(r.DoubleRate, 150.0);
  r.TripleRate = std::min(r.TripleRate, 100.0);
  r.HitRate = std::min(r.HitRate, 450.0);
  if (c.BatPA < 50) r.WalkRate = std::min(r.WalkRate, 150.0);
  if (c.BatPA < 100) r.WalkRate = std::min(r.WalkRate, 200.0);
  r.WalkRate = std::min(r.WalkRate, 250.0);
  double onBase = r.HitRate + r.WalkRate;
  // Hits are capped at 450 and walks at 200 unless the batter is pitched around, so only that
  // approach gets past 650. Scaling keeps their proportion: 450 and 250 become about 386 and 214.
  if (onBase > 650) {
    r.HitRate *= 600 / onBase;
    r.WalkRate *= 600 / onBase;
  }
}

// The batter's own season rates of his long hits, in place of a pitcher's thin record.
void LongHitsFromBatter(const AdjustmentContext& c, OutcomeRates& r, double scale) {
  const StatLine& combined = c.Batter->CombinedBattingLine;
  // The added 1 avoids dividing by zero. With a scale of 1.5, 9 home runs in 299 at-bats give
  // 9/300 * 1.5 * 1000 = 45, which replaces the rate whatever the earlier steps made of it.
  double perAtBat = (combined.AtBats + 1.0);
  r.HomeRunRate = combined.HomeRuns / perAtBat * scale * 1000;
  r.TripleRate = combined.Triples / perAtBat * scale * 1000;
  r.DoubleRate = combined.Doubles / perAtBat * scale * 1000;
}

// The first block needs hardly any PitPA but a much larger PitSplitPA: with 4, more than 38. The
// caps follow it, so they also hold the rates just taken from the batter.
void UnknownPitcher(const AdjustmentContext& c, const AfterUsageDraws& d, OutcomeRates& r) {
  if (c.PitPA < 5 && c.PitSplitPA > 2 * (c.PitPA + 10) + 10 && !c.AlternateReality && c.MatchupPitcherLeague < 3) {
    r.WalkRate = std::max(r.WalkRate, 100.0);
    r.HitRate = std::max(r.HitRate, 300.0);
    LongHitsFromBatter(c, r, 1.5);
    r.StrikeoutRate = std::max(r.StrikeoutRate, 150.0);
  }
  if (d.ThinPitcherCapped) {
    r.HitRate = std::min(r.HitRate, 350.0);
    r.HomeRunRate = std::min(r.HomeRunRate, 100.0);
    r.DoubleRate = std::min(r.DoubleRate, 150.0);
    r.TripleRate = std::min(r.TripleRate, 100.0);
    r.WalkRate = std::min(r.WalkRate, 150.0);
  }
}

// Bunt ratings are kept on a 0..10 scale with 100 added; a value outside that scale
// (an unrated player holds 0) is read at the nearest end of it.
int BuntRating(std::uint8_t stored) { return std::clamp<int>(stored, 100, 110); }

// Up to 107 only the sacrifice rating counts: 108 adds 8 * 1.5 = 12 hits. Above that only the
// bunt-hit rating counts and takes hits away: 3 at 108, 6 + 3 = 9 at 109 and 9 + 6 = 15 at 110,
// where doubles also fall to 0.85.
void BuntRatings(const AdjustmentContext& c, OutcomeRates& r) {
  int hit = BuntRating(c.Batter->BuntHitRating);
  int sac = BuntRating(c.Batter->BuntSacRating);
  if (hit <= 107) {
    r.HitRate += (sac - 100) * 1.5;
    return;
  }
  r.HitRate -= 3 * hit - 321;
  if (hit > 108) r.HitRate -= 3 * hit - 324;
  r.DoubleRate *= 1 - 0.05 * (hit - 107);
  r.TripleRate *= 1 - 0.07 * (hit - 107);
}

void Speed(const AdjustmentContext& c, OutcomeRates& r) {
  if (!c.FullCall) return;
  // The league's scale reaches the doubles only, which the replays of the early seasons
  // lacked with the rating read as it stands; the triples' take-out keeps the game's own
  // reading, as the scale there only added to triples those replays already had too many of.
  const double rating = c.Batter->BaseRunningRating;
  // Taken before the doubles change. HitRate stays, so what leaves the doubles and triples becomes
  // singles. With 260 hits, 45 doubles, 5 triples, 30 home runs, rating 5 and scale 1, there are
  // 180 singles: doubles lose 5.94, and triples then lose about 0.97, worked out from the lowered
  // doubles.
  double singles = r.HitRate - r.DoubleRate - r.TripleRate - r.HomeRunRate;
  const double speed = rating * c.LeagueSpeedScale;
  r.DoubleRate = std::max(r.DoubleRate - 0.0066 * speed * singles, 0.0);
  r.TripleRate = std::max(r.TripleRate - 0.00495 * rating * r.DoubleRate, 0.0);
}

void LastBounds(const AdjustmentContext& c, OutcomeRates& r) {
  if (c.AlternateReality) return;
  for (double* v : {&r.HitRate, &r.DoubleRate, &r.TripleRate, &r.HomeRunRate}) *v = std::max(*v, 0.0);
  r.HitRate = std::min(r.HitRate, 450.0);
  r.HomeRunRate = std::min(r.HomeRunRate, 250.0);
  r.DoubleRate = std::min(r.DoubleRate, 250.0);
  r.TripleRate = std::min(r.TripleRate, 150.0);
  r.WalkRate = std::max(r.WalkRate, 1.0);
  r.StrikeoutRate = std::max(r.StrikeoutRate, 1.0);
  r.DoubleRate = std::min(r.DoubleRate, 0.5 * r.HitRate);
  r.HomeRunRate = std::min(r.HomeRunRate, 0.6 * r.HitRate);
  // A pitcher with under 5 at-bats on this split gets floors and the batter's own long hits
  // tripled. They are written after the caps above and are not held to them.
  if (BlockLine(c.Pitcher->SplitPitchingLines, c.PitcherSplit, kRealKind).AtBats < 5 && c.MatchupPitcherLeague < 3) {
    r.WalkRate = std::max(r.WalkRate, 150.0);
    r.HitRate = std::max(r.HitRate, 350.0);
    LongHitsFromBatter(c, r, 3);
    r.StrikeoutRate = std::max(r.StrikeoutRate, 150.0);
  }
}

// The favoured side is chosen once per tie and kept in edgeSide, so it does not flip between
// batters; any lead clears it, in a chances-only call too.
void LateTie(Program& p, const AdjustmentContext& c, OutcomeRates& r, int& edgeSide) {
  bool tied = c.BattingRuns == c.FieldingRuns;
  if (!tied) {
    edgeSide = 0;
    return;
  }
  // The test for a full call comes first so that a chances-only call uses up no random number.
  if (!c.FullCall || c.Inning < RandomInt(p, 2) + 5) return;
  // The chance of side 2 grows with the inning: by the 9th it is about 54.5 percent.
  if (edgeSide == 0) edgeSide = RandomInt(p, 1000) <= 5 * c.Inning + 500 ? 2 : 1;
  double f = 1.1;
  if (c.Inning >= RandomInt(p, 3) + 9) f = std::pow(1.1, 1.05);
  if (c.BattingSide != edgeSide) f = 1 / f;
  r.HitRate *= f;
  r.WalkRate *= f;
  r.DoubleRate *= f;
  r.HomeRunRate *= f;
}

// Sides 2 and 4 gain and sides 1 and 3 lose by the same factor, in hits and walks only. In the
// later innings of a full call it grows to 1.02 cubed, about 1.061.
void HomeSide(Program& p, const AdjustmentContext& c, OutcomeRates& r) {
  double f = 1.02;
  if (c.FullCall && c.Inning >= RandomInt(p, 2) + 6) f = std::pow(1.02, 3);
  if (c.BattingSide == 1 || c.BattingSide == 3) {
    r.HitRate /= f;
    r.WalkRate /= f;
  } else if (c.BattingSide == 2 || c.BattingSide == 4) {
    r.HitRate *= f;
    r.WalkRate *= f;
  }
}

void HoldRunner(const AdjustmentContext& c, OutcomeRates& r) {
  if (!c.BasesOccupied.Has(1)) return;
  int type = c.Batter->BatterType <= 2 ? c.Batter->BatterType : 1;  // an unknown type is the common one
  bool left = c.PitcherSplit == 1;
  bool held = c.HoldRunnerState == RunnerHold::Behind;
  static const double kNotHeld[2][3] = {{1.005, 1, 0.995}, {1.005, 1.01, 1.015}};
  static const double kHeld[2][3] = {{0.915, 0.92, 0.925}, {0.915, 0.91, 0.905}};
  // The first row is for pitcher split 1 and the column is the batter's type. The held table cuts
  // hits by 7.5 to 9.5 percent; the other stays within 1.5 percent of no change.
  r.HitRate *= (held ? kHeld : kNotHeld)[left ? 0 : 1][type];
}

void Alignment(const AdjustmentContext& c, OutcomeRates& r) {
  const std::string_view in = c.InfieldDefense;
  // An infield setting that matches none of the names below still gets these slight cuts. A match
  // replaces them rather than adding to them, while the outfield's factors multiply on top: both
  // drawn in give 1.1 * 0.85 = 0.935 for hits.
  double hits = 0.995, doubles = 0.99, triples = 0.99;
  bool buntCut = false;
  if (OneOf(in, {"GUARD"})) {
    hits = 1.05, doubles = 0.7, triples = 0.75;
  } else if (OneOf(in, {"IN"})) {
    hits = 1.1, doubles = 1.2, triples = 1.3;
  } else if (OneOf(in, {"IN-3RD"})) {
    bool leftBatter = c.PitcherSplit == 1;
    hits = leftBatter ? 1.01 : 1.05, doubles = leftBatter ? 1.07 : 1.15, triples = leftBatter ? 1.1 : 1.2;
    buntCut = true;
  } else if (OneOf(in, {"CORNERS"})) {
    hits = 1.07, doubles = 1.2, triples = 1.3;
    buntCut = true;
  } else if (OneOf(in, {"HALFWAY"})) {
    hits = 1.05, doubles = 1.1, triples = 1.15;
  }
  // Corners drawn in against a bunt take the bunt hit away.
  if (buntCut && c.BuntOn) hits = 0.6;
  r.HitRate *= hits;
  r.DoubleRate *= doubles;
  r.TripleRate *= triples;

  if (OneOf(c.OutfieldDefense, {"IN"})) {
    r.HitRate *= 0.85;
    r.DoubleRate *= 1.3;
    r.TripleRate *= 1.3;
  } else if (OneOf(c.OutfieldDefense, {"NO-DOUBLES"})) {
    r.HitRate *= 1.2;
    r.DoubleRate *= 0.35;
    r.TripleRate *= 0.35;
    const StatLine& combined = c.Batter->CombinedBattingLine;
    // A batter with few doubles loses half again: 5 in 299 at-bats is under 0.02 * 300 = 6, so his
    // doubles end at 0.35 * 0.5 = 0.175.
    if (combined.Doubles < 0.02 * (combined.AtBats + 1)) r.DoubleRate *= 0.5;
  }
}

}  // namespace

// Each draw is made only when its condition holds, and in this order. Adding, dropping or moving
// one shifts every later random result of the game.
AfterUsageDraws DrawAfterUsage(Program& p, const AdjustmentContext& c) {
  AfterUsageDraws d;
  if (ClutchApplies(c) && ChicagoCase(c)) d.ChicagoLongHits = RandomInt(p, 2) >= c.BasesOccupied.Count();
  if (c.FullCall && NoRealDoubles(c)) d.DoublesWiped = AtMost<10, 9>(p.rng);
  // The threshold is random, so the cap fades out as PitPA grows instead of ending at one fixed
  // number.
  if (c.FullCall && c.MatchupPitcherLeague < 3) d.ThinPitcherCapped = c.PitPA < RandomInt(p, 50) + 10;
  return d;
}

// Takes no Program and draws nothing, so the same context, draws and rates give the same result.
// MiddleBounds follows the steps that can push a rate to 0 or too high, and UnknownPitcher follows
// it to set its own floors and caps.
void ApplyAdjustmentsAfterUsageBeforeDrift(const AdjustmentContext& c, const AfterUsageDraws& d, OutcomeRates& r) {
  BaseSituation(c, r);
  LeagueSettings(c, r);
  Hands(c, r);
  FirstBounds(c, r);
  if (c.FullCall) r.HitRate += c.PitchersUsed == 1 ? 1 : -2;
  Clutch(c, d, r);
  SplitRecordBounds(c, r);
  ThinBatter(c, r);
  NoHistory(c, d, r);
  MiddleBounds(c, r);
  UnknownPitcher(c, d, r);
  BuntRatings(c, r);
  Speed(c, r);
}

// The steps after LastBounds are not bounded again: a hit rate held to 450 can still reach 459
// through HomeSide. LateTie draws before HomeSide, and that order is part of the random sequence.
void FinishAdjustmentsAfterUsage(Program& p, const AdjustmentContext& c, OutcomeRates& r, int& tiedGameEdgeSide) {
  CorrectReplayDrift(p);
  LastBounds(c, r);
  LateTie(p, c, r, tiedGameEdgeSide);
  HomeSide(p, c, r);
  HoldRunner(c, r);
  Alignment(c, r);
}

// The whole second half in one call. A caller running the three parts itself must keep this order
// and pass the same context to each, since the draws answer conditions read from it.
void ApplyAdjustmentsAfterUsage(Program& p, const AdjustmentContext& c, OutcomeRates& r, int& tiedGameEdgeSide) {
  const AfterUsageDraws d = DrawAfterUsage(p, c);
  ApplyAdjustmentsAfterUsageBeforeDrift(c, d, r);
  FinishAdjustmentsAfterUsage(p, c, r, tiedGameEdgeSide);
}

}  // namespace bb
