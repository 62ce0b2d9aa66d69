/*
 * Turns the matchup's chances into one play result. DrawPlateAppearance applies the last
 * adjustments, stacks the seven chances into rising upper bounds, and compares a draw out of 1000
 * with them; a draw above the last bound is a ball in play, which is then sorted into grounders,
 * flies, pop-ups, liners and chance plays. The chances are changed in place, so each step works on
 * what the one before left. Many conditions draw random numbers and stop at the first false term,
 * so reordering them changes every later draw of the same sequence.
 */
#include "engine/picker/pa_draw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/conversions/pitch_rare_conversions.h"
#include "engine/picker/draw_bounds.h"
#include "program/random_draws.h"

namespace bb {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

// The hits and extra-base hits together, as most adjustments move them.
void ScaleHits(OutcomeRates& r, double f) {
  r.HitRate *= f;
  r.DoubleRate *= f;
  r.TripleRate *= f;
}

// The penalty compounds: with all three conditions met, hits and walks are multiplied by 1.1 three
// times (1.331) and strikeouts by 0.9 three times (0.729). A limit under 10 switches it off, which
// also keeps the division below away from zero.
void TiredPitcher(const PaDrawContext& c, OutcomeRates& r) {
  if (c.TiredToday != 1 || c.PitchCountLimit < 10) return;
  auto tire = [&r] {
    r.HitRate *= 1.1;
    r.WalkRate *= 1.1;
    r.HomeRunRate *= 1.1;
    r.DoubleRate *= 1.1;
    r.TripleRate *= 1.1;
    r.StrikeoutRate *= 0.9;
  };
  tire();
  if (static_cast<double>(c.GamePitchCount) / c.PitchCountLimit > 0.7) tire();
  if (c.RecentDaysPitched >= 3) tire();
}

// Negative form helps the batter and positive form the pitcher; 0 leaves the chances alone. Home
// runs are not touched here.
void DailyForm(const PaDrawContext& c, OutcomeRates& r) {
  switch (c.PitcherDailyForm) {
    case -2:
      ScaleHits(r, 1.2);
      // The 10 is added before scaling, so even a pitcher who walks nobody gets some walks: 0
      // becomes 12, and 80 becomes 108.
      r.WalkRate = (r.WalkRate + 10) * 1.2;
      r.StrikeoutRate *= 0.8;
      break;
    case -1:
      ScaleHits(r, 1.1);
      r.WalkRate *= 1.1;
      r.StrikeoutRate *= 0.9;
      break;
    case 1:
      ScaleHits(r, 0.95);
      r.WalkRate *= 0.95;
      r.StrikeoutRate *= 1.05;
      break;
    case 2:
      ScaleHits(r, 0.9);
      r.WalkRate *= 0.9;
      r.StrikeoutRate *= 1.1;
      break;
    default: break;
  }
}

// A batter whose chances came out without any long hit still gets a rare one.
void NoZeroExtraBaseHits(Program& p, const PaDrawContext& c, OutcomeRates& r) {
  // Only a chance of exactly zero is filled in, so this has to follow the scalings above, which
  // leave a zero at zero. The draw makes the gift likelier the better the batter hits.
  if (r.HomeRunRate == 0 && r.HitRate > RandomInt(p, 100) + 50 && r.DoubleRate >= 1) {
    bool rightWithWind = c.PitcherSplit == 2 && StartsWith(c.WindDirection, "Out to L") &&
                         c.WindSpeed >= RandomInt(p, 15);
    bool leftWithWind = c.PitcherSplit == 1 && StartsWith(c.WindDirection, "Out to R") &&
                        c.WindSpeed >= RandomInt(p, 15);
    if (rightWithWind || leftWithWind) r.HomeRunRate = 1;
    if (r.DoubleRate >= RandomInt(p, 300)) r.HomeRunRate = 1;
  }
  // Doubles are filled in before triples, because the triple's test accepts a double chance of at
  // least 1 in place of running speed.
  if (r.DoubleRate == 0 && r.HitRate > RandomInt(p, 100) + 50) r.DoubleRate = 1;
  if (r.TripleRate == 0 && r.HitRate > RandomInt(p, 100) + 50 && AtMost<5, 1>(p.rng) &&
      (r.DoubleRate >= 1 || c.Batter->BaseRunningRating >= RandomInt(p, 8) + 2)) {
    r.TripleRate = 1;
  }
}

void HomeRunHistory(Program& p, const PaDrawContext& c, OutcomeRates& r) {
  const PlayerRecord& b = *c.Batter;
  // The larger the home run chance, the more often this correction applies. A homer already hit in
  // this game, against either hand, lowers the chance; none raises it slightly.
  if (r.HomeRunRate > 100 * UniformDraw(p)) {
    int today = BlockLine(b.SplitBattingLines, 1, kGameKind).HomeRuns +
                BlockLine(b.SplitBattingLines, 2, kGameKind).HomeRuns;
    r.HomeRunRate *= today > 0 ? 0.9 : 1.01;
  }
  const StatLine& realL = BlockLine(b.SplitBattingLines, 1, kRealKind);
  const StatLine& realR = BlockLine(b.SplitBattingLines, 2, kRealKind);
  // A batter with neither a homer nor a sacrifice fly in his real lines keeps a tenth of his
  // chance, including the 1 that NoZeroExtraBaseHits may just have given him.
  if (realL.HomeRuns + realR.HomeRuns == 0 && realL.SacrificeFlies + realR.SacrificeFlies == 0) {
    r.HomeRunRate *= 0.1;
  }
}

void RunUpScore(Program& p, const PaDrawContext& c, OutcomeRates& r) {
  if (c.BattingRuns < RandomInt(p, 7) + 20) return;
  // Scaled first and capped after: a hit chance of 500 goes to 350 and then to 300, while 250
  // simply becomes 175. Triples have no cap.
  r.HitRate = std::min(r.HitRate * 0.7, 300.0);
  r.WalkRate = std::min(r.WalkRate * 0.7, 100.0);
  r.HomeRunRate = std::min(r.HomeRunRate * 0.7, 100.0);
  r.TripleRate *= 0.7;
  r.DoubleRate = std::min(r.DoubleRate * 0.7, 100.0);
}

// The two marks use inverse factors, so when both players are hurt they cancel, apart from
// rounding.
void PlayingHurt(const PaDrawContext& c, OutcomeRates& r) {
  if (c.BatterPlayingHurt) {
    ScaleHits(r, 1 / 1.1);
    r.HomeRunRate /= 1.1;
    r.StrikeoutRate *= 1.1;
  }
  if (c.PitcherPlayingHurt) {
    ScaleHits(r, 1.1);
    r.HomeRunRate *= 1.1;
    r.StrikeoutRate /= 1.1;
  }
}

// Strikeouts and hit batsmen keep their chances, so a stopped side still gets those and balls in
// play. It runs after the infield-hit and dive deductions; zeroing earlier would let those push
// the hit chance below zero.
void ScoringStop(Program& p, const PaDrawContext& c, OutcomeRates& r) {
  bool stop = (c.BattingInningRuns > 5 && c.BattingRuns > RandomInt(p, 5) + 10) ||
              c.BattingRuns > RandomInt(p, 15) + 20;
  if (!stop) return;
  auto zero = [&r] { r.HitRate = r.HomeRunRate = r.DoubleRate = r.TripleRate = r.WalkRate = 0; };
  if (AtMost<3, 1>(p.rng)) zero();
  if (c.FieldingManagerKind == "C" && c.BattingInningRuns > 10 && AtMost<2, 1>(p.rng)) zero();
}

void LastAdjustments(Program& p, const PaDrawContext& c, OutcomeRates& r, PaDrawResult& out) {
  const PlayerRecord& b = *c.Batter;
  if (c.BattingManagerKind == "H" && c.FieldingManagerKind == "C") r.HitRate -= 1;
  if (c.BattingManagerKind == "C" && c.FieldingManagerKind == "H") r.HitRate += 1;
  TiredPitcher(c, r);
  DailyForm(c, r);
  NoZeroExtraBaseHits(p, c, r);
  if (c.MatchupBatterYear == 1901 || c.MatchupBatterYear == 1902) {
    r.HitRate *= 0.95;
    r.WalkRate *= 0.86;
  }
  HomeRunHistory(p, c, r);
  // The count matters here only when the plate appearance is drawn in one go: three balls multiply
  // walks by 1.3 and two strikes multiply strikeouts by 1.14.
  if (!c.PitchByPitch) {
    if (c.Balls > 0) r.WalkRate *= 1 + 0.1 * c.Balls;
    if (c.Strikes > 0) r.StrikeoutRate *= 1 + 0.07 * c.Strikes;
  }
  RunUpScore(p, c, r);
  if (c.TiredCatcherBatting) {
    r.HitRate *= 0.9;
    r.HomeRunRate *= 0.9;
    r.DoubleRate *= 0.9;
    r.TripleRate *= 0.9;
    r.StrikeoutRate *= 1.3;
  }
  PlayingHurt(c, r);
  // The steps add up for older seasons: a 1975 batter passes the tests for 1990 and 1980, so his
  // doubles grow by 1.03 twice; a 1965 batter passes all three.
  for (int year : {1990, 1980, 1970}) {
    if (b.StatYear <= year) {
      r.DoubleRate *= 1.03;
      r.TripleRate *= 1.04;
    }
  }
  // Outs divided by three are innings. The fewer a pitcher has, the more often walks and hits are
  // cut; one with 50 or more is never affected.
  if (c.Pitcher->PitchingTotals[0].OutsPitched / 3.0 < RandomInt(p, 50) && !c.AlternateReality &&
      c.MatchupPitcherLeague < 3) {
    r.WalkRate *= 0.9;
    r.HitRate *= 0.9;
  }
  if (c.PitchByPitch) {
    // Balls, strikes, walks and strikeouts come from the pitch draw; the rest share
    // the plate appearances that end with the ball in play or a hit batsman.
    double rest = 1000 - r.StrikeoutRate - r.WalkRate;
    // With 200 strikeouts and 100 walks, 700 remain, so a hit chance of 210 becomes 300. This must
    // follow every adjustment of walks and strikeouts, since it reads them and then clears them.
    // The factor stays 1 when nothing remains.
    double a = rest > 0 ? 1000 / rest : 1;
    r.TripleRate *= a;
    r.DoubleRate *= a;
    r.HomeRunRate *= a;
    r.HitRate *= a;
    r.HitByPitchRate *= a;
    r.WalkRate = 0;
    r.StrikeoutRate = 0;
  }
  r.HitByPitchRate *= 0.93;
  RaiseBeanballChance(p);

  // The allowance leaves the hits here and comes back in BallInPlay as a band of "BANG" plays
  // twice as wide.
  out.InfieldHitAllowance = InfieldHitAllowanceFor(b.BaseRunningRating, c.PitcherSplit, c.BasesOccupied, c.Outs);
  r.HitRate -= out.InfieldHitAllowance;
  if (c.DiveAndRiskyPlay) {
    r.HitRate -= 4.2;
    r.DoubleRate -= 0.8;
    if (b.CombinedBattingLine.Triples > 0) r.TripleRate -= b.BaseRunningRating / 50.0;
    r.DoubleRate = std::max(r.DoubleRate, 0.0);
    // The same speed times 0.28 taken from the hits is the width of the "IF-CHANCE" band in
    // BallInPlay; keep the two factors equal.
    r.HitRate -= b.BaseRunningRating * 0.28;
  }
  ScoringStop(p, c, r);
  // Taken before StackRates, which overwrites the separate chances with running bounds.
  out.SingleRate = r.HitRate - r.DoubleRate - r.TripleRate - r.HomeRunRate;
  out.NonDoubleHitRate = r.HitRate - r.DoubleRate;
}

bool Tied(const PaDrawContext& c) { return c.BattingRuns == c.FieldingRuns; }

bool InsideTheParkTriple(Program& p, const PlayerRecord& b) {
  int speed = b.BaseRunningRating;
  // The year test can pass only for seasons up to 1915, and it gets rarer from 1907 on.
  if (!(AtMost<3, 1>(p.rng) && b.StatYear <= RandomInt(p, 10) + 1905 && speed >= RandomInt(p, 6) + 4)) return false;
  int homers = b.CombinedBattingLine.HomeRuns;
  if (!(homers <= RandomInt(p, 5) && speed >= RandomInt(p, 6) + 4)) return false;
  return AtMost<10, 1>(p.rng) || (homers < 6 && speed >= RandomInt(p, 4) + 5);
}

// The fielder's replay putouts per game over his real ones at his position, when
// both seasons are long enough to say (false otherwise).
bool PutoutDrift(Program& p, const PaDrawContext& c, int position, double& q) {
  const PlayerRecord* f = c.Fielders[static_cast<std::size_t>(position)];
  if (f == nullptr) return false;
  const FieldingLine& real = f->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
  const FieldingLine& replay =
      f->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))];
  if (!(real.GamesAtPosition > 20 && replay.GamesAtPosition > 2 && replay.Putouts > RandomInt(p, 5) + 5 &&
        real.Putouts > 3)) {
    return false;
  }
  // The extra game in the divisor pulls a short replay season down a little. Real 300 putouts in
  // 150 games are 2 a game; 60 in 24 replay games count as 60 / 25 = 2.4, giving q = 1.2.
  q = (replay.Putouts / (replay.GamesAtPosition + 1.0)) /
      (static_cast<double>(real.Putouts) / real.GamesAtPosition);
  return true;
}

}  // namespace

// Zero means no correction: nobody at the position, under 10 games in either season, no real
// putouts, or a replay pace that has caught up. The games test also keeps both divisions away from
// zero.
double PutoutsBehindShare(const PaDrawContext& c, int position) {
  const PlayerRecord* f = c.Fielders[static_cast<std::size_t>(position)];
  if (f == nullptr) return 0;
  const FieldingLine& real = f->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
  const FieldingLine& replay =
      f->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))];
  if (real.GamesAtPosition < 10 || replay.GamesAtPosition < 10 || real.Putouts <= 0) return 0;
  const double realPace = static_cast<double>(real.Putouts) / real.GamesAtPosition;
  if (static_cast<double>(replay.Putouts) / replay.GamesAtPosition >= realPace) return 0;
  // Three outs an inning turn putouts per game into a share of outs: 150 putouts in 150 games over
  // 9 innings give 1 / 27, about 0.037, or 37 draws in 1000 in BallInPlay.
  return realPace / (3.0 * std::max(c.RegulationInnings, 1));
}

namespace {

bool OverLimit(const PaDrawContext& c) { return c.GamePitchCount > c.PitchCountLimit; }

ResultCode AirBall(Program& p, const PaDrawContext& c, ResultCode type) {
  double q = 0;
  bool shift = false;
  if (type == "FO") {
    // An outfielder (7 to 9) running ahead of his real putouts gives up some flies to liners and
    // pop-ups; below, an infielder (3 to 6) ahead of his gives up pop-ups to flies. A liner passes
    // this step unchanged.
    shift = PutoutDrift(p, c, RandomInt(p, 3) + 6, q) && q > 1 + 0.1 * UniformDraw(p) && AtMost<100, 15>(p.rng);
  } else if (type == "PO") {
    shift = PutoutDrift(p, c, RandomInt(p, 4) + 2, q) && q > 1 + 0.05 * UniformDraw(p) && AtMost<100, 15>(p.rng);
  }
  if (shift) {
    if (type == "PO") {
      type = "FO";
    } else {
      type = "LO";
      if (AtMost<41, 12>(p.rng)) type = "PO";
    }
  }
  if (OverLimit(c) && AtMost<10, 1>(p.rng)) type = "FO";
  // Good form can turn a fly into a pop-up and bad form a pop-up into a fly. Form 0 does neither,
  // as the draw is at least 1.
  if (type == "FO" && c.PitcherDailyForm >= RandomInt(p, 2) && AtMost<10, 1>(p.rng)) type = "PO";
  if (type == "PO" && c.PitcherDailyForm <= -RandomInt(p, 2) && AtMost<10, 1>(p.rng)) type = "FO";
  return type;
}

ResultCode BallInPlay(Program& p, const PaDrawContext& c, const OutcomeRates& r, int n, PaDrawResult& out) {
  const PlayerRecord& b = *c.Batter;
  double dive = c.DiveAndRiskyPlay ? 1 : 0;
  // The chances are stacked by now, so StrikeoutRate is the upper bound of all the earlier
  // results. Without the dive the band has no width and the test fails, because n is already above
  // that bound.
  if (n <= r.StrikeoutRate + b.BaseRunningRating * 0.28 * dive) {
    if (c.Inning > 8 && !c.BasesOccupied.Has(2) && c.BasesOccupied.Has(3)) return "GB";
    return "IF-CHANCE";
  }
  if (c.DiveAndRiskyPlay && n >= 901 && n <= 906) {
    if (c.BattingSide == 2 && c.Inning >= c.RegulationInnings && Tied(c) && !c.BasesOccupied.Empty()) {
      return AtMost<2, 1>(p.rng) ? "LO" : "S";
    }
    return "OF-CHANCE";
  }
  // An allowance of 14 makes every n from 972 up a close play. This is tested before the fly and
  // grounder draws, which use fresh numbers.
  if (n >= 1000 - 2 * out.InfieldHitAllowance) {
    out.BangBang = true;
    return "BANG";
  }
  // The catcher's foul flies and pop-ups about the plate come at the league's own
  // share of its outs: the fixed pop-up share and the catcher's weight among the
  // infielders give him a small fraction of what the early catchers, with the wide
  // foul ground of their parks, caught.
  if (c.LeagueCatcherFlyShare > 0 && RandomInt(p, 1000) <= c.LeagueCatcherFlyShare * 1000) {
    out.CatcherFly = true;
    return "PO";
  }
  // The old game's third basemen caught foul flies and pop-ups about their base that
  // the fixed pop-up share never gives them, and the other fielders took those outs
  // instead (more grounders to the rest of the infield, more flies to the outfield).
  // While the third baseman's putouts run behind his real ones, a ball in play for an
  // out is his pop-up at his real share of a game's outs.
  if (const double share = PutoutsBehindShare(c, 5); share > 0 && RandomInt(p, 1000) <= share * 1000) {
    out.InfielderFly = 5;
    return "PO";
  }
  double g = GroundBallPercentage(p, c);
  if (RandomInt(p, 100) < g) return "GB";
  int t = RandomInt(p, 100);
  return AirBall(p, c, t <= 12 ? "PO" : t <= 22 ? "LO" : "FO");
}

ResultCode DrawResult(Program& p, const PaDrawContext& c, const OutcomeRates& r, PaDrawResult& out) {
  // A hit batsman in pitch-by-pitch mode is sometimes drawn again; the walk and
  // strikeout ranges are empty there. The number of redraws is bounded all the same.
  for (int attempt = 0;; ++attempt) {
    // A redraw takes a new n against the same bounds; the chances are not adjusted again.
    int n = RandomInt(p, 1000);
    ResultCode code = StackedResultOf(r, n);
    if (code == "HBP" && c.PitchByPitch && attempt < 1000 && AtMost<100, 18>(p.rng)) continue;
    if ((code == "W" || code == "K") && c.PitchByPitch && attempt < 1000) continue;
    const PlayerRecord& b = *c.Batter;
    bool lateHomeTied = c.BattingSide == 2 && c.Inning > 8 && Tied(c);
    if (code == "HR") {
      out.HomeRunDrawn = true;
      if (InsideTheParkTriple(p, b)) {
        out.TripleFromHomeRunDraw = 1;
        return "T";
      }
      return "HR";
    }
    if (code == "T") {
      // In a tied late inning the home side needs one run, so the hit is cut to the bases that
      // bring it in. The runner on third is tested last, so with men on second and third the
      // triple ends as a single.
      if (lateHomeTied && c.BasesOccupied.Has(2)) code = "D";
      if (lateHomeTied && c.BasesOccupied.Has(3)) code = "S";
      return code;
    }
    if (code == "D") return lateHomeTied && c.BasesOccupied.Has(3) ? "S" : "D";
    if (!code.empty()) return code;
    return BallInPlay(p, c, r, n, out);
  }
}

}  // namespace

// DrawPlateAppearance does not call this; it works on separate chances, so it has to come before
// StackRates.
void ApplyPlateAppearanceFloors(const PaDrawContext& c, OutcomeRates& r) {
  if (c.PickoffAttempts > 1) {
    // Three attempts give 1.04 and eight give 1.14; from nine on the cap of 1.15 holds.
    double f = std::min(1 + 0.02 * (c.PickoffAttempts - 1), 1.15);
    ScaleHits(r, f);
    r.HomeRunRate *= f;
    r.WalkRate *= f;
    r.StrikeoutRate /= f;
  }
  if (c.Batter->CombinedBattingLine.AtBats <= 9) {
    bool leftBatter = c.PitcherSplit == 1;
    bool leftPitcher = c.BatterSplit == 1;
    // With 9 at bats or fewer the record says little, so minimum chances by hand stand in: a
    // left-handed batter against a left-handed pitcher gets at least 90 hits, 3 walks and 3
    // doubles. Higher chances are kept.
    double hits = leftBatter ? (leftPitcher ? 90 : 130) : (leftPitcher ? 120 : 110);
    double walks = leftBatter ? (leftPitcher ? 3 : 6) : 4;
    double doubles = leftBatter ? (leftPitcher ? 3 : 8) : (leftPitcher ? 7 : 4);
    r.HitRate = std::max(r.HitRate, hits);
    r.WalkRate = std::max(r.WalkRate, walks);
    r.DoubleRate = std::max(r.DoubleRate, doubles);
  }
  for (double* v : {&r.HitRate, &r.DoubleRate, &r.TripleRate, &r.HomeRunRate, &r.WalkRate, &r.HitByPitchRate,
                    &r.StrikeoutRate}) {
    // Written as a negated test so that a NaN, which fails every comparison, becomes zero along
    // with the negatives.
    if (!(*v >= 0)) *v = 0;
  }
  if (c.Batter->InjuredUntilMonth > 102) {
    r.HitRate *= 0.97;
    r.DoubleRate *= 0.99;
    r.TripleRate *= 0.99;
    r.WalkRate *= 0.97;
    r.StrikeoutRate *= 1.03;
  }
}

namespace {

int InfieldHitAllowanceOf(int baseRunningRating, int batterHand) {
  double k = batterHand == 1 ? 1.2 : 0.7;
  // Adding 0.5 before the floor rounds to the nearest whole number. Speed 9 gives about 19.95 for
  // the power: 24 for hand 1 and 14 for the other. Speed 0 would give 1 and is raised to 3.
  int allowance = static_cast<int>(std::floor(std::pow(baseRunningRating + 1.0, 1.3) * k + 0.5));
  return std::max(allowance, 3);
}

}  // namespace

int InfieldHitAllowanceFor(int baseRunningRating, int batterHand, Bases bases, int outs) {
  // With a runner on third and fewer than two outs there is no allowance, so no hits are taken
  // away and the "BANG" band shrinks to its very edge.
  if (bases.Has(3) && outs < 2) return 0;
  // Asked before most plate appearances: every rating's allowance for each hand is
  // worked out once (a power is dear), when first asked for, and read from then on.
  if (baseRunningRating < 0 || baseRunningRating > 255) return InfieldHitAllowanceOf(baseRunningRating, batterHand);
  static const auto allowances = [] {
    std::array<std::array<int, 256>, 2> a{};
    for (int rating = 0; rating < 256; ++rating) {
      a[0][static_cast<std::size_t>(rating)] = InfieldHitAllowanceOf(rating, 1);
      a[1][static_cast<std::size_t>(rating)] = InfieldHitAllowanceOf(rating, 2);
    }
    return a;
  }();
  return allowances[batterHand == 1 ? 0 : 1][static_cast<std::size_t>(baseRunningRating)];
}

// The order matters, since each line reads the bound just made. HitRate already includes the
// extra-base hits, so it stays as it is and walks start from it. Homers 30, triples 5, doubles 45,
// hits 250, walks 80, hit batsmen 8 and strikeouts 150 become 30, 35, 80, 250, 330, 338 and 488.
void StackRates(OutcomeRates& r) {
  r.TripleRate = r.HomeRunRate + r.TripleRate;
  r.DoubleRate = r.TripleRate + r.DoubleRate;
  r.WalkRate = r.HitRate + r.WalkRate;
  r.HitByPitchRate = r.WalkRate + r.HitByPitchRate;
  r.StrikeoutRate = r.HitByPitchRate + r.StrikeoutRate;
}

// Expects stacked chances and takes the first bound that n does not exceed. With the bounds 30,
// 35, 80, 250, n = 60 is a double and n = 200 a single. The empty result means a ball in play.
ResultCode StackedResultOf(const OutcomeRates& s, int n) {
  if (n <= s.HomeRunRate) return "HR";
  if (n <= s.TripleRate) return "T";
  if (n <= s.DoubleRate) return "D";
  if (n <= s.HitRate) return "S";
  if (n <= s.WalkRate) return "W";
  if (n <= s.HitByPitchRate) return "HBP";
  if (n <= s.StrikeoutRate) return "K";
  return "";
}

double GroundBallPercentage(Program& p, const PaDrawContext& c) {
  const PlayerRecord& b = *c.Batter;
  double g = 47;
  // A fly share of 0.41 leaves 47, and 0.5 gives about 38.5. A share outside 0.2 to 0.7, zero
  // included, keeps the default, and the clamp turns the 77 of a 0.25 share into 65.
  if (c.LeagueFlyBallShare > 0.2 && c.LeagueFlyBallShare < 0.7) g = 0.41 / c.LeagueFlyBallShare * 47;
  g = std::clamp(g, 30.0, 65.0);
  if (c.HitAndRunOn) g += 3.33 * b.HitAndRunRating;
  // Certain for seasons up to 1931, rarer after that, and impossible past 1970.
  if (b.StatYear <= RandomInt(p, 40) + 1930) g -= 5;
  switch (b.GroundBallTendency) {
    case 101: g += 14; break;
    case 102: g += 7; break;
    case 103: g -= 7; break;
    case 104: g -= 14; break;
    default: break;
  }
  if (c.Pitcher->PitcherType >= 101 && c.Pitcher->PitcherType <= 108) {
    static const int kShift[] = {28, 21, 14, 7, -7, -14, -21, -28};
    g += kShift[c.Pitcher->PitcherType - 101];
  }

  // A batter grounding into more (or fewer) double plays in the replay than in life.
  int realGidp = b.BattingExtrasByKind[0].GroundedIntoDoublePlays;
  if (b.StatYear > 1939 && realGidp >= RandomInt(p, 3)) {
    int combinedAB = b.CombinedBattingLine.AtBats;
    double replayAB = BlockLine(b.SplitBattingLines, 1, kReplayKind).AtBats +
                      BlockLine(b.SplitBattingLines, 2, kReplayKind).AtBats;
    int replayGidp = b.BattingExtrasByKind[1].GroundedIntoDoublePlays;
    // The added 1 keeps both divisions away from zero. 15 in 500 real at bats against 10 in 200
    // replay ones gives q of about 1.66.
    double a = realGidp / (combinedAB + 1.0);
    double bRate = replayGidp / (replayAB + 1);
    if (a > 0 && realGidp >= RandomInt(p, 3) && replayGidp >= RandomInt(p, 3) &&
        combinedAB > RandomInt(p, 50) + 50 && replayAB > 0.1 * combinedAB + 20) {
      double q = bRate / a;
      if (q > 1 + 0.3 * UniformDraw(p)) {
        // Pulls the replay back toward life: too many double plays take 50 down to 42, too few
        // take it up to 58. Each comparison makes its own draw, the second only when the first
        // fails.
        g = 0.9 * g - 3;
      } else if (q < 1 - 0.3 * UniformDraw(p)) {
        g = 1.1 * g + 3;
      }
    }
  }
  // An outfielder catching more (or fewer) flies in the replay than in life.
  double q = 0;
  // An outfielder ahead of his real pace raises the grounders, leaving fewer flies to catch; one
  // behind lowers them.
  if (PutoutDrift(p, c, RandomInt(p, 3) + 6, q)) {
    if (q > 1 + 0.05 * UniformDraw(p)) {
      g += 3;
    } else if (q < 1 - 0.05 * UniformDraw(p)) {
      g -= 3;
    }
  }
  if (OverLimit(c)) g -= 10;
  g += 5 * c.PitcherDailyForm;
  if (c.DiveAndRiskyPlay) g *= 1.07;
  // However the shifts add up, both grounders and balls in the air stay possible.
  return std::clamp(g, 15.0, 85.0);
}

// On return r holds the stacked bounds, not separate chances, so it must not be passed in again;
// the single and non-double chances are in the result.
PaDrawResult DrawPlateAppearance(Program& p, const PaDrawContext& c, OutcomeRates& r) {
  PaDrawResult out;
  LastAdjustments(p, c, r, out);
  StackRates(r);
  out.PlayResult = DrawResult(p, c, r, out);
  return out;
}

}  // namespace bb
