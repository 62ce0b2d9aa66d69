/*
 * Turns a batter, a pitcher and the state of the game into chances per 1000 plate appearances. One
 * working record passes through a fixed chain of steps, each building on what the earlier ones
 * left in it: sample sizes supply the divisors, walks and hit batsmen settle how many at-bats
 * remain, hits are scaled to those at-bats, and extra-base hits are scaled to the hits. The park
 * correction comes last and acts on hits and extra-base hits alone. Random draws are made before
 * the chain starts, so the chain itself is plain arithmetic on its inputs.
 */
#include "engine/picker/base_rates.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/picker/draw_bounds.h"
#include "program/random_draws.h"
#include "records/player/intentional_walk_estimate.h"

namespace bb {

namespace {

// a / b, or 0 when b is not positive: an empty norm never divides by zero.
double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

// The factor for the heavier penalty comes first: a penalty of 1 with 1.8 and 1.4 gives 1.4. Any
// value but 1 or 2 leaves the chance as it is.
double ColdFactor(int penalty, double two, double one) {
  return penalty == 2 ? two : penalty == 1 ? one : 1.0;
}

// Holds references to the inputs, so it must not outlive them. It is filled by position, which
// fixes the order of the first three members.
struct Work {
  const BaseRateInputs& in;
  const BattingCounts& bat;
  const BattingCounts& pit;
  int hitByPitchShift = 0;  // what the replay's hit-batsman draws decided
  // The first two are hit batsmen per at-bat in each player's season, the other two the plate
  // appearances that go with 1000 at-bats there.
  double hb = 0, hp = 0, lgPAb = 0, lgPAp = 0;
  // The first two are divisors, and so start at 1 and not 0.
  double batPA = 1, pitPA = 1, pitSplitPA = 0;
  // The chances are per 1000 plate appearances; ab1000 is what is left of the 1000 once walks and
  // hit batsmen are taken off.
  double walk = 0, hbp = 0, ab1000 = 0, hits = 0, strikeouts = 0, homeRuns = 0, triples = 0, doubles = 0;
  double lgAvgB = 0;
  bool smallPitcherSample = false;  // a thin real record against a full replay one
};

// The norm's rate of an event per hit, mean of the two seasons or the game's season.
double PerHitBase(const Work& w, double EraNorms::*field, double hits) {
  const BaseRateInputs& in = w.in;
  // With no common season set, both players' seasons weigh the same. For 250 hits, norms of 30 and
  // 20 home runs per 250 hits give (30 + 20) / 2 = 25.
  if (in.GameEra == 0) {
    return (Ratio(in.BatterNorms.*field, in.BatterNorms.Hits) * hits +
            Ratio(in.PitcherNorms.*field, in.PitcherNorms.Hits) * hits) /
           2;
  }
  return Ratio(in.GameNorms.*field, in.GameNorms.Hits) * hits;
}

// The norm's rate of an event per at-bat over the at-bats of 1000 plate appearances.
double PerAtBatBase(const Work& w, double EraNorms::*field) {
  // Needs ab1000, so it may be called only after HitByPitch. With 900 at-bats and norms of 260 and
  // 250 per thousand, the result is 900 * (0.26 + 0.25) / 2 = 229.5.
  const BaseRateInputs& in = w.in;
  if (in.GameEra == 0) return w.ab1000 * (in.BatterNorms.*field / 1000 + in.PitcherNorms.*field / 1000) / 2;
  return w.ab1000 * in.GameNorms.*field / 1000;
}

// Must run first, as the later steps divide by what it sets.
void SampleSizes(Work& w) {
  const BaseRateInputs& in = w.in;
  const PlayerRecord& batter = *in.Batter;
  const PlayerRecord& pitcher = *in.Pitcher;
  w.hb = HitByPitchNorm(in.BatterNorms, in.MatchupBatterYear);
  w.hp = HitByPitchNorm(in.PitcherNorms, in.MatchupPitcherYear);
  // The norms count events per 1000 at-bats, so walks and hit batsmen are added to reach plate
  // appearances: 90 walks and a rate of 0.006 give 1000 + 90 + 6 = 1096.
  w.lgPAb = 1000 + in.BatterNorms.Walks + 1000 * w.hb;
  w.lgPAp = 1000 + in.PitcherNorms.Walks + 1000 * w.hp;

  w.batPA = std::max(1.0, PlateAppearancesOf(w.bat));
  w.pitPA = PitcherSamplePA(in);
  const StatLine& replayVsHand = BlockLine(pitcher.SplitPitchingLines, in.PitcherSplit, kReplayKind);
  const StatLine& gameVsHand = BlockLine(pitcher.SplitPitchingLines, in.PitcherSplit, kGameKind);
  w.pitSplitPA = replayVsHand.AtBats + replayVsHand.BasesOnBalls + replayVsHand.HitByPitch + gameVsHand.AtBats +
                 gameVsHand.BasesOnBalls + gameVsHand.HitByPitch;
  // With 20 plate appearances in his matchup line, a pitcher needs more than 2 * 30 + 10 = 70 in
  // replay and game against this hand to be marked.
  w.smallPitcherSample = w.pitSplitPA > 2 * (w.pitPA + 10) + 10;

  // A batter whose replay sample has outgrown his real one counts a little more.
  const StatLine& combined = batter.CombinedBattingLine;
  int seen = combined.AtBats + combined.BasesOnBalls;
  // The more the batter played, the further his replay sample must run ahead: 220 at-bats and
  // walks ask for over 1.5 times batPA, 400 for over 3 times.
  double k = seen > 350 ? 3 : seen > 300 ? 2.5 : seen > 250 ? 2 : seen > 200 ? 1.5 : 1.2;
  if (!in.AlternateReality) {
    const StatLine& replay = BlockLine(batter.SplitBattingLines, in.BatterSplit, kReplayKind);
    double replayPA = replay.AtBats + replay.BasesOnBalls + replay.HitByPitch;
    if (replayPA > k * w.batPA) {
      // The widened sample is a larger divisor, so it lowers his walk rate in Walks: 10 becomes
      // 16, and 50 becomes 56. Hits also reads it for its floor under 20, which a batter at 15 no
      // longer gets, since 15 * 1.2 + 2 = 20.
      if (w.batPA <= 10) {
        w.batPA = w.batPA * 1.3 + 3;
      } else if (w.batPA <= 25) {
        w.batPA = w.batPA * 1.2 + 2;
      } else if (w.batPA <= 50) {
        w.batPA = w.batPA * 1.1 + 1;
      }
    }
  }
}

// The share of his league's walks a pitcher's unintentional walks are set against. A
// line of a season that counted no intentional walks carries an estimate of them, a
// fixed share of his walks, which his unintentional walks leave out: the league's are
// counted the same way, or a pitcher exactly at his league's walk rate would read as one
// who walks a fourteenth fewer (a tenth estimated against the era's three hundredths).
double PitcherUnintentionalShare(const BaseRateInputs& in, double eraShare) {
  if (in.AlternateReality || !PitcherIntentionalWalksEstimated(in.Pitcher->StatYear)) return eraShare;
  return 1 - kEstimatedPitcherIntentionalWalkShare;
}

// Sets the first form of the walk chance; HitByPitch and Strikeouts still change it afterwards.
void Walks(Work& w) {
  const BaseRateInputs& in = w.in;
  const EraNorms& eb = in.BatterNorms;
  const EraNorms& ep = in.PitcherNorms;
  // Each season gives half of the 1000 plate appearances: two norms of 90 walks in 1096 come to
  // about 82.
  double w0 = in.GameEra == 0 ? eb.Walks / w.lgPAb * 500 + ep.Walks / w.lgPAp * 500
                              : in.GameNorms.Walks / w.lgPAb * 1000;
  // Intentional walks are left out on the players' side, so the league's rates below are cut by a
  // matching share.
  double batU = (w.bat.Walks - w.bat.IntentionalWalks) / w.batPA;
  double pitU = (w.pit.Walks - w.pit.IntentionalWalks) / w.pitPA;
  int year = in.MatchupBatterYear;
  double share = year <= 1919 ? 0.97 : year <= 1949 ? 0.95 : year <= 1979 ? 0.93 : 0.92;
  double lgUb = eb.Walks * share / 1000;
  double lgUp = ep.Walks * PitcherUnintentionalShare(in, share) / 1000;
  // Seasons before 1900 take both factors, 1.15 * 0.8 = 0.92 in all.
  if (year <= 1994) w0 *= 1.15;
  if (year < 1900) w0 *= 0.8;
  // Under 30 plate appearances, a few walks cannot push the batter's rate above one in ten.
  if (w.batPA < 30 && batU > 0.1) batU = 0.1;
  // If either league rate is 0 there is nothing to compare with, and the base chance stands.
  w.walk = lgUb > 0 && lgUp > 0 ? w0 * (batU / lgUb) * (pitU / lgUp) : w0;
  w.walk *= ColdFactor(in.ColdRelieverPenalty, 1.8, 1.4);

  const PlayerRecord& batter = *in.Batter;
  const StatLine& realVsHand = BlockLine(batter.SplitBattingLines, in.BatterSplit, kRealKind);
  // Only a batter with at least 150 walks, 50 of them against this hand, gets the extra. The 1.0
  // makes the division a fractional one and keeps it defined at no at-bats: 70 walks in 180
  // at-bats give 70 / 181, about 0.39, which passes.
  if (batter.CombinedBattingLine.BasesOnBalls > 149 && realVsHand.BasesOnBalls > 49 &&
      realVsHand.BasesOnBalls / (realVsHand.AtBats + 1.0) >= 0.35) {
    w.walk *= 1.15;
  }
}

// Besides its own chance, this step finishes the walk chance for thin samples and then fixes
// ab1000 for the steps that follow.
void HitByPitch(Work& w) {
  const BaseRateInputs& in = w.in;
  // Turns the per-at-bat norm into one per plate appearance: 0.006 * 1000 / 1096 is about 0.0055.
  double batNorm = w.hb * 1000 / w.lgPAb;
  double pitNorm = w.hp * 1000 / w.lgPAp;
  double h0 = batNorm * 500 + pitNorm * 500;
  double batRate = w.bat.HitByPitch / (w.bat.AtBats + w.bat.Walks + 1);
  double pitRate = w.pit.HitByPitch / (w.pit.AtBats + w.pit.Walks + w.pit.HitByPitch + w.pit.SacrificeHits +
                                       w.pit.SacrificeFlies + 1);
  w.hbp = h0 * Ratio(batRate, batNorm) * Ratio(pitRate, pitNorm);
  // Replaces the players' rates with a flat 10, but the season factors below still apply: 1995
  // makes it 12.
  if (in.AlternateReality) w.hbp = 10;

  // A batter hit more (or less) often in the replay than in his real season.
  if (w.hitByPitchShift == kHitByPitchHalved) {
    w.hbp *= 0.5;
  } else if (w.hitByPitchShift == kHitByPitchRaised) {
    w.hbp *= 1.5;
  }

  int year = in.MatchupBatterYear;
  // The bands meet without gaps from 1901 to 1999; seasons outside them are left alone.
  if (year >= 1901 && year <= 1979) {
    w.hbp *= 1.15;
  } else if (year >= 1980 && year <= 1985) {
    w.hbp *= 1.82;
  } else if (year >= 1986 && year <= 1992) {
    w.hbp *= 1.35;
  } else if (year >= 1993 && year <= 1999) {
    w.hbp *= 1.2;
  }
  if (w.hbp < 0) w.hbp = 0;

  // A thin line says little about control, so the walk chance is raised, more so the smaller the
  // sample. At 10 plate appearances a chance of 79 becomes 80 * 1.25 = 100.
  if (w.smallPitcherSample && in.MatchupPitcherLeague < 3) {
    if (w.pitPA <= 10) {
      w.walk = (w.walk + 1) * 1.25;
    } else if (w.pitPA <= 25) {
      w.walk = (w.walk + 1) * 1.15;
    } else if (w.pitPA <= 50) {
      w.walk = (w.walk + 1) * 1.05;
    }
  }
  w.hbp = std::clamp(w.hbp, 1.0, 100.0);
  // Has to follow the clamp, which would lift the 0 back to 1.
  if (in.StealCalled) w.hbp = 0;
  if (year < 1980) w.walk *= 0.97;
  // Taken once all changes above are in: 100 walks and 5 hit batsmen leave 895 at-bats. The count
  // factors applied to walks in Strikeouts do not come back to it.
  w.ab1000 = 1000 - w.walk - w.hbp;
}

void Hits(Work& w) {
  const BaseRateInputs& in = w.in;
  w.hits = PerAtBatBase(w, &EraNorms::Hits);
  double batAvg = w.bat.Hits / std::max(w.bat.AtBats, 1.0);
  // Two hits are added to a line under 15 at-bats, so a pitcher with none in 5 reads as .400 and
  // not as unhittable.
  double pitAvg = (w.pit.Hits + (w.pit.AtBats < 15 ? 2 : 0)) / std::max(w.pit.AtBats, 1.0);
  w.lgAvgB = in.BatterNorms.Hits / 1000;
  double lgAvgP = in.PitcherNorms.Hits / 1000;
  int year = in.MatchupBatterYear;
  // Seasons from 1926 to 1930 take this factor and the subtraction below as well. Both come before
  // the players' ratios, which therefore scale them too.
  if (year >= 1926 && year <= 1930) w.hits *= 0.995;
  if (year <= 1941) {
    w.hits -= 3;
  } else if (year <= 1946) {
    w.hits += 3;
  }
  // From a base of 230, a .300 batter and a .250 pitcher in .260 leagues give 230 * 1.154 * 0.962,
  // about 255.
  if (w.lgAvgB > 0 && lgAvgP > 0) w.hits *= (batAvg / w.lgAvgB) * (pitAvg / lgAvgP);

  if (!in.AlternateReality && in.MatchupPitcherLeague < 3 && w.smallPitcherSample) {
    // The raise comes first and the floor after it: 200 becomes 245, which a pitcher with 10 plate
    // appearances or fewer then has lifted to 300.
    w.hits = w.hits * 1.1 + 25;
    if (w.pitPA <= 10) {
      w.hits = std::max(w.hits, 300.0);
    } else if (w.pitPA <= 25) {
      w.hits = std::max(w.hits, 275.0);
    } else if (w.pitPA <= 35) {
      w.hits = std::max(w.hits, 250.0);
    }
  }

  // Almost no real at-bats but a long replay record: no more than a .200 chance.
  const PlayerRecord& batter = *in.Batter;
  int seen = batter.CombinedBattingLine.AtBats + batter.CombinedBattingLine.BasesOnBalls;
  double k2 = seen >= 401 ? 3.5 : seen >= 301 ? 3 : seen >= 201 ? 2.5 : 2;
  double realAB = BlockLine(batter.SplitBattingLines, 1, kRealKind).AtBats +
                  BlockLine(batter.SplitBattingLines, 2, kRealKind).AtBats;
  double replayAB = BlockLine(batter.SplitBattingLines, 1, kReplayKind).AtBats +
                    BlockLine(batter.SplitBattingLines, 2, kReplayKind).AtBats;
  // A batter with 10 real at-bats, and few enough seen to make k2 2, is held to 200 once his
  // replay at-bats pass 25.
  if (realAB < 20 && replayAB > k2 * realAB + 5 && w.hits > 200) w.hits = 200;

  if (in.AtBatMode && in.Balls > 0) w.hits += 10 * in.Balls;
  if (!in.AlternateReality) w.hits *= ColdFactor(in.ColdRelieverPenalty, 1.4, 1.2);
  w.hits = std::max(w.hits, 50.0);
  // A thin sample keeps at least 40 percent of the league's average: at .260 the floor is 104. The
  // upper limit comes last and so binds whatever the floors gave.
  if (w.batPA < 20) w.hits = std::max(w.hits, w.lgAvgB * 400);
  w.hits = std::min(w.hits, 450.0);
}

void Strikeouts(Work& w) {
  const BaseRateInputs& in = w.in;
  const EraNorms& eb = in.BatterNorms;
  const EraNorms& ep = in.PitcherNorms;
  w.strikeouts = PerAtBatBase(w, &EraNorms::Strikeouts);
  double batK = w.bat.Strikeouts / (w.bat.AtBats + 1);
  // Seasons kept without strikeouts: the batter strikes out at the league's rate.
  bool unrecorded = (in.MatchupBatterLeague == 1 && in.MatchupBatterYear < 1910) ||
                    (in.MatchupBatterLeague == 2 && in.MatchupBatterYear < 1913);
  const PlayerRecord& batter = *in.Batter;
  const PlayerRecord& pitcher = *in.Pitcher;
  // An early season alone is not enough: a long record without a single strikeout must also point
  // to missing figures.
  if (unrecorded &&
      ((batter.CombinedBattingLine.AtBats > 200 && batter.CombinedBattingLine.Strikeouts == 0) ||
       (pitcher.PitchingTotals[0].OutsPitched > 100 && pitcher.CombinedPitchingLine.Strikeouts == 0))) {
    // Equal to the league rate used below, so the batter's ratio becomes 1 and has no effect.
    batK = eb.Strikeouts / 1000;
  }
  double pitK = w.pit.Strikeouts / (w.pit.AtBats + 1);
  if (eb.Strikeouts > 0 && ep.Strikeouts > 0) {
    w.strikeouts *= (batK / (eb.Strikeouts / 1000)) * (pitK / (ep.Strikeouts / 1000));
  }
  // The limit comes before the count and cold-reliever factors, so two strikes can still carry the
  // chance to 840.
  w.strikeouts = std::min(w.strikeouts, 700.0);
  if (in.CountApplies) {
    if (in.Strikes == 1) w.strikeouts *= 1.1;
    if (in.Strikes == 2) w.strikeouts *= 1.2;
    if (in.Balls == 2) w.walk *= 1.1;
    if (in.Balls == 3) w.walk *= 1.2;
  }
  // Unlike the other chances, this one falls with a cold reliever, so both factors are below 1.
  w.strikeouts *= ColdFactor(in.ColdRelieverPenalty, 0.6, 0.8);
}

void HomeRuns(Work& w) {
  const BaseRateInputs& in = w.in;
  // Built on the hits as they stand before the park correction, so the park acts on home runs only
  // through their own table.
  w.homeRuns = PerHitBase(w, &EraNorms::HomeRuns, w.hits);
  double hrB = Ratio(in.BatterNorms.HomeRuns, in.BatterNorms.Hits);
  double hrP = Ratio(in.PitcherNorms.HomeRuns, in.PitcherNorms.Hits);
  double batHR = w.bat.Hits > 0 ? w.bat.HomeRuns / w.bat.Hits : w.bat.HomeRuns / (0.15 * w.pitPA);
  // Counts at least 10 hits, so one homer among 3 hits reads as 0.1 and not 0.33.
  double pitHits = std::max(w.pit.Hits, 10.0);
  double pitHR = w.pit.HomeRuns / pitHits;
  // No pitcher drops below a tenth of his league's rate, or one without a homer allowed would
  // bring the whole chance to 0.
  pitHR = std::max(pitHR, 0.1 * hrP);
  if (in.MatchupPitcherLeague <= 2) {
    // The floors rise as the sample thins, and taking the maximum lets the highest one win. With a
    // league rate of 0.1, 8 plate appearances give at least 0.04; 20 with over 40 in replay and
    // game give at least 0.08.
    if (w.pitPA < 30) pitHR = std::max(pitHR, 0.2 * hrP);
    if (w.pitPA < 10) pitHR = std::max(pitHR, 0.4 * hrP);
    if (w.pitPA < 40 && w.pitSplitPA > 1.5 * w.pitPA + 10) pitHR = std::max(pitHR, 0.8 * hrP);
  }
  if (batHR > 0 && pitHR == 0) pitHR = pitHits * 0.001;
  if (in.Batter->StatYear == 1902) w.homeRuns *= 0.4;
  if (hrB > 0 && hrP > 0) w.homeRuns *= (batHR / hrB) * (pitHR / hrP);
  w.homeRuns *= in.BasesOccupied == Bases{1, 2, 3} ? 0.7 : 1.03;
  w.homeRuns *= ColdFactor(in.ColdRelieverPenalty, 1.4, 1.2);
  w.homeRuns *= WindHomeRunFactor(in.WindDirection, in.WindSpeed);
}

// Tells Triples and Doubles how thin the pitcher's real record is against this hand.
int RealAtBatsAgainstHand(const Work& w) {
  return BlockLine(w.in.Pitcher->SplitPitchingLines, w.in.PitcherSplit, kRealKind).AtBats;
}

void Triples(Work& w) {
  const BaseRateInputs& in = w.in;
  w.triples = PerHitBase(w, &EraNorms::Triples, w.hits);
  double t3B = Ratio(in.BatterNorms.Triples, in.BatterNorms.Hits);
  double p3B = Ratio(in.PitcherNorms.Triples, in.PitcherNorms.Hits);
  double bat3B = w.bat.Triples / std::max(w.bat.Hits, 1.0);
  double pit3B = w.pit.Triples / std::max(w.pit.Hits, 1.0);
  // Runs only if both leagues have a rate, since Ratio returns 0 for an empty norm and would be
  // divided by here.
  if (t3B > 0 && p3B > 0) w.triples *= (bat3B / t3B) * (pit3B / p3B);
  if (!in.AlternateReality) {
    int ab = RealAtBatsAgainstHand(w);
    // Under 10 real at-bats add 20 percent, 10 to 19 add 10, and from 20 on the chance stands.
    if (ab < 10) {
      w.triples *= 1.2;
    } else if (ab <= 19) {
      w.triples *= 1.1;
    }
  }
  if (in.Outs == 0 || in.Outs == 2) w.triples *= 0.95;
  if (in.Outs == 1) w.triples *= 1.1;
  int statYear = in.Batter->StatYear;
  // The three tests add up: a batter from 1912 passes them all, for 1.05 cubed or about 1.16.
  if (statYear <= 1925) w.triples *= 1.05;
  if (statYear <= 1920) w.triples *= 1.05;
  if (statYear <= 1915) w.triples *= 1.05;
}

void Doubles(Work& w) {
  const BaseRateInputs& in = w.in;
  w.doubles = PerHitBase(w, &EraNorms::Doubles, w.hits);
  double t2B = Ratio(in.BatterNorms.Doubles, in.BatterNorms.Hits);
  double p2B = Ratio(in.PitcherNorms.Doubles, in.PitcherNorms.Hits);
  double bat2B = w.bat.Doubles / std::max(w.bat.Hits, 1.0);
  // A very short line is given one double, so that a pitcher who has allowed none does not start
  // from 0.
  double pitDoubles = w.pit.Doubles + (w.pit.AtBats < 10 && !in.AlternateReality ? 1 : 0);
  double pit2B = pitDoubles / std::max(w.pit.Hits, 1.0);
  if (bat2B > 0 && pit2B == 0) pit2B = std::max(w.pit.Hits, 1.0) * 0.01;
  if (t2B > 0 && p2B > 0) w.doubles *= (bat2B / t2B) * (pit2B / p2B);
  if (!in.AlternateReality) {
    int ab = RealAtBatsAgainstHand(w);
    // The addition comes before the factor, so even a chance of 0 ends above 0. With 9 at-bats or
    // fewer, 30 becomes 31 * 1.3 = 40.3.
    if (ab <= 9) {
      w.doubles = (w.doubles + 1) * 1.3;
    } else if (ab <= 19) {
      w.doubles = (w.doubles + 2) * 1.2;
    } else if (ab <= 29) {
      w.doubles = (w.doubles + 3) * 1.1;
    }
  }
  w.doubles *= ColdFactor(in.ColdRelieverPenalty, 1.4, 1.2);
}

// The stored factor over 100, or neutral when the park or season has none.
double ParkFactorOf(const BaseRateInputs& in, int park, int year, int table) {
  // The first test matters because calling an empty std::function throws.
  if (!in.ParkFactor || year < 1876 || year > 2050) return 100;
  int f = in.ParkFactor(park, year, table, in.PitcherSplit);
  return f > 0 ? f : 100;
}

// Runs after all the other steps because it rescales their finished chances in place.
void Park(Work& w) {
  const BaseRateInputs& in = w.in;
  if (!in.ParkEffects) return;
  int y = in.ParkYear;
  // A park season just one past the pitcher's is read as his: 1999 with a 1998 pitcher looks up
  // 1998.
  if (y == in.MatchupPitcherYear + 1) y = in.MatchupPitcherYear;
  int batPark = std::max(in.MatchupBatterPark, 1);
  int pitPark = std::max(in.MatchupPitcherPark, 1);
  // Kept so that the limits at the end are measured from the chances before any park factor.
  double triplesBefore = w.triples, doublesBefore = w.doubles;
  // Looked up before every plate appearance: kept while the parks, seasons and hand
  // are the same (the lookup gives the same factors for the same numbers).
  const std::array<int, 7> key{batPark, in.MatchupBatterYear, pitPark, in.MatchupPitcherYear, in.ParkNumber, y,
                               in.PitcherSplit};
  // Each table's row holds the batter's home park, the pitcher's and the game's, in that order;
  // the correction below relies on it.
  auto lookUp = [&](ParkFactorMemo::Factors& f) {
    for (int table = 0; table < 4; ++table) {
      auto& row = f[static_cast<std::size_t>(table)];
      row[0] = ParkFactorOf(in, batPark, in.MatchupBatterYear, table);
      row[1] = ParkFactorOf(in, pitPark, in.MatchupPitcherYear, table);
      row[2] = ParkFactorOf(in, in.ParkNumber, y, table);
    }
  };
  ParkFactorMemo::Factors fresh;
  const ParkFactorMemo::Factors* factors = &fresh;
  if (ParkFactorMemo* memo = in.KeptParkFactors; memo != nullptr && in.ParkSource != nullptr) {
    // Factors from another park table are worthless even under the same key, so all four entries
    // are dropped.
    if (memo->Source != in.ParkSource) {
      *memo = ParkFactorMemo{};
      memo->Source = in.ParkSource;
    }
    // The entry of the batting side (told by which of the two home parks is the
    // larger number) and the batter's hand.
    const std::size_t slot = (in.PitcherSplit == 1 ? 1u : 0u) + (batPark > pitPark ? 2u : 0u);
    ParkFactorMemo::Entry& e = memo->Entries[slot];
    // The slot only suggests where to look and the whole key decides, so two matchups that share a
    // slot cost a new lookup but never get each other's factors.
    if (!e.Valid || e.Key != key) {
      lookUp(e.Kept);
      e.Valid = true;
      e.Key = key;
    }
    factors = &e.Kept;
  } else {
    lookUp(fresh);
  }
  struct Chance {
    double* value;
    int table;
  };
  // The second number is the table index, which does not follow the order of this list.
  const Chance chances[] = {{&w.hits, 0}, {&w.homeRuns, 3}, {&w.triples, 2}, {&w.doubles, 1}};
  for (const Chance& c : chances) {
    // With 120 for the batter's park, 100 for the pitcher's and 110 for the game's, a chance of
    // 200 is divided by 1.1 and by 1, then multiplied by 1.1, and is 200 again.
    const auto& f = (*factors)[static_cast<std::size_t>(c.table)];
    // The players' own home parks are half of their season; that half is taken out.
    *c.value /= (f[0] + 100) / 200;
    *c.value /= (f[1] + 100) / 200;
    *c.value *= f[2] / 100;
  }
  // Triples and doubles may end no lower than 0.3 and no higher than 2.5 times their earlier
  // value: 10 stays between 3 and 25. Hits and home runs have no such limit.
  w.triples = std::clamp(w.triples, 0.3 * triplesBefore, 2.5 * triplesBefore);
  w.doubles = std::clamp(w.doubles, 0.3 * doublesBefore, 2.5 * doublesBefore);
}

}  // namespace

double HitByPitchNorm(const EraNorms& e, int year) {
  // The row counts per 1000 at-bats, so 6 becomes 0.006.
  if (e.HitByPitch > 0) return e.HitByPitch / 1000;
  return year < 1980 ? 0.006 : 0.009;
}

double WindHomeRunFactor(std::string_view dir, int windSpeed) {
  // Asked for every matchup: the directions are views, so most compare only lengths.
  static constexpr std::string_view kOut[] = {"Out to LF", "Out to LCF", "Out to CF", "Out to RCF", "Out to RF"};
  static constexpr std::string_view kIn[] = {"In from LF", "In from LCF", "In from CF", "In from RCF", "In from RF"};
  // Every listed direction of a kind begins as its first does: a wind of neither
  // kind (mostly none at all) is told by its first letters.
  if (dir.starts_with("Out to ")) {
    for (std::string_view d : kOut) {
      // A wind of 15 gives 1.15 here, and 0.85 when it blows in.
      if (dir == d) return 1 + 0.01 * windSpeed;
    }
  } else if (dir.starts_with("In from ")) {
    for (std::string_view d : kIn) {
      if (dir == d) return 1 - 0.01 * windSpeed;
    }
  }
  // Also reached by text that starts like a listed direction but matches none of them in full.
  return 1;
}

double PitcherSamplePA(const BaseRateInputs& in) { return std::max(1.0, PlateAppearancesOf(in.Pit)); }

int DrawHitByPitchShift(Program& p, const BaseRateInputs& in) {
  const PlayerRecord& batter = *in.Batter;
  const StatLine& combined = batter.CombinedBattingLine;
  // The tests before the draws keep the random sequence untouched when the shift cannot apply, and
  // the at-bat minimum also keeps the real rate below from dividing by 0.
  if (!(in.FullCall && !in.AlternateReality && combined.AtBats > 19 &&
        (AtMost<3, 1>(p.rng) || combined.HitByPitch >= RandomInt(p, 10)))) {
    return kHitByPitchKept;
  }
  const StatLine& replayL = BlockLine(batter.SplitBattingLines, 1, kReplayKind);
  const StatLine& replayR = BlockLine(batter.SplitBattingLines, 2, kReplayKind);
  double replayAB = replayL.AtBats + replayR.AtBats;
  // The replay sample needed is itself drawn: a draw of 60 asks for more than 70 at-bats.
  if (!(replayAB > RandomInt(p, 150) + 10)) return kHitByPitchKept;
  double r = (replayL.HitByPitch + replayR.HitByPitch) / replayAB;
  double real = static_cast<double>(combined.HitByPitch) / combined.AtBats;
  // The tolerance is drawn anew for each side. With 5 in 500 real at-bats and a draw of 0.5, a
  // replay rate above 0.0115 halves the chance; if it is not above, a second draw of 0.5 raises
  // the chance below 0.0085.
  if (r > (1 + 0.3 * UniformDraw(p)) * real) return kHitByPitchHalved;
  if (r < (1 - 0.3 * UniformDraw(p)) * real) return kHitByPitchRaised;
  return kHitByPitchKept;
}

BaseRateResult ComputeBaseRates(Program& p, const BaseRateInputs& in) {
  return ComputeBaseRatesAfterDraws(in, DrawHitByPitchShift(p, in));
}

BaseRateResult ComputeBaseRatesAfterDraws(const BaseRateInputs& in, int hitByPitchShift) {
  Work w{in, in.Bat, in.Pit};
  w.hitByPitchShift = hitByPitchShift;
  // The order is binding: SampleSizes feeds Walks and HitByPitch, HitByPitch sets the at-bats for
  // Hits and Strikeouts, and Hits sets the base for the three extra-base steps.
  SampleSizes(w);
  Walks(w);
  HitByPitch(w);
  Hits(w);
  Strikeouts(w);
  HomeRuns(w);
  Triples(w);
  Doubles(w);
  Park(w);

  BaseRateResult r;
  r.Rates.WalkRate = w.walk;
  r.Rates.HitByPitchRate = w.hbp;
  r.Rates.HitRate = w.hits;
  r.Rates.StrikeoutRate = w.strikeouts;
  r.Rates.HomeRunRate = w.homeRuns;
  r.Rates.TripleRate = w.triples;
  r.Rates.DoubleRate = w.doubles;
  // This is the sample after SampleSizes may have widened it, not the batter's plain count.
  r.BatPA = w.batPA;
  r.PitPA = w.pitPA;
  r.PitSplitPA = w.pitSplitPA;
  return r;
}

}  // namespace bb
