/*
 * Turns a ball-in-play result into a fielder, a zone, a hardness grade and a depth. The entry
 * point chooses by result code between the infield and the outfield draw; both fill the weights in
 * the detail, bend them by situation and hand them to one shared weighted draw. Hardness, zone and
 * depth then follow in that order, because the zone reads the grade. Every step takes its random
 * numbers from one stream, so adding, dropping or reordering a roll, even inside a short-circuited
 * condition, changes the results after it. Figures that need no roll are cached in the context.
 */
#include "engine/picker/batted_ball.h"

#include <algorithm>
#include <string_view>

#include "engine/picker/draw_bounds.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"

namespace bb {

namespace {

// Codes are read as views: the lengths differ for most codes, and then no bytes are
// compared (a fielder is drawn for every ball in play, and again for every redraw).
bool IsBuntCode(std::string_view code) {
  using namespace std::string_view_literals;
  return code == "GOODBUNT"sv || code == "BADBUNT"sv || code == "BUNT"sv;
}
// The call alone is enough: with BuntOn set, a result such as "GB" is also treated as a bunt.
bool IsBunt(const BattedBallContext& c) { return c.BuntOn || IsBuntCode(c.PlayResult.View()); }
bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

// Weights are whole numbers: a product is rounded half to even.
void Times(std::array<int, 10>& w, int pos, double f) {
  // Rounding happens at each step, so the order of scalings matters and small weights can vanish:
  // 3 halved is 1.5 and becomes 2, while 1 halved is 0.5 and becomes 0, which no later factor can
  // raise.
  w[static_cast<std::size_t>(pos)] = static_cast<int>(RoundHalfEven(w[static_cast<std::size_t>(pos)] * f));
}

int& W(std::array<int, 10>& w, int pos) { return w[static_cast<std::size_t>(pos)]; }

// An unknown batter type is read as the common one (pull); a hand other than left as right.
int TypeOf(const PlayerRecord& b) { return b.BatterType <= 2 ? b.BatterType : 1; }
bool LeftHanded(const BattedBallContext& c) { return c.BatterHand == 1; }

// Null means nobody stands at the position. The real and replay lines come from the same record,
// so callers need to test only one of them for null.
const FieldingLine* LineAt(const BattedBallContext& c, int pos, int kind) {
  const PlayerRecord* f = c.Fielders[static_cast<std::size_t>(pos)];
  if (f == nullptr) return nullptr;
  return &f->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, pos))];
}

// The draws of the ball's grade, zone and depth are made in one run over the stream
// (`r` is the run, or the source itself while queued values wait).

template <typename Draws>
bool OffForm(Draws& r, const BattedBallContext& c) {
  // RandomInt gives 1 to n, so a daily form of -2 or lower always counts as off, -1 counts half
  // the time and 0 never. A pitcher over his limit counts without a roll being taken.
  return c.PitcherOverLimit || c.PitcherDailyForm <= -RandomInt(r, 2);
}

// Fielders whose replay chances run ahead of their real ones get fewer balls.
void ReplayChanceDrift(Program& p, const BattedBallContext& c, std::array<int, 10>& w) {
  const std::string_view code = c.PlayResult.View();
  bool grounder = code == "GB";
  if (!grounder && code != "PO" && code != "LO") return;
  for (int pos = 1; pos <= 6; ++pos) {
    const FieldingLine* real = LineAt(c, pos, kRealKind);
    const FieldingLine* replay = LineAt(c, pos, kReplayKind);
    if (real == nullptr) continue;
    double realN = 0, replayN = 0;
    if (grounder) {
      // Both game minimums are rolled: more than 4 to 13 replay games and more than 6 to 30 real
      // ones. The assist minimums also keep the real rate above zero for the division below.
      if (!(replay->GamesAtPosition > RandomInt(p, 10) + 3 && real->GamesAtPosition > RandomInt(p, 25) + 5 &&
            real->Assists > 3 && replay->Assists > 3)) {
        continue;
      }
      realN = static_cast<double>(real->Assists) / real->GamesAtPosition;
      replayN = static_cast<double>(replay->Assists) / replay->GamesAtPosition;
    } else {
      if (!(real->GamesAtPosition > 3 && replay->GamesAtPosition > 3 && real->Putouts > 3 && replay->Putouts > 3)) {
        continue;
      }
      realN = static_cast<double>(real->Putouts) / real->GamesAtPosition;
      replayN = static_cast<double>(replay->Putouts) / replay->GamesAtPosition;
    }
    double f = replayN / realN;
    // Drift within five percent is judged by a roll. A ratio of 1.02 halves the weight when the
    // draw is under 0.4 and otherwise scales it by 0.8; 1.10 always halves it. The second roll is
    // taken only when the ratio is not above 1, and a ratio of exactly 1 leaves the weight alone.
    if (f > 1 + 0.05 * UniformDraw(p)) {
      Times(w, pos, 0.5);
    } else if (f > 1) {
      Times(w, pos, 0.8);
    } else if (f < 1 - 0.05 * UniformDraw(p)) {
      Times(w, pos, 1.5);
    } else if (f < 1) {
      Times(w, pos, 1.2);
    }
  }
}

// Replaces the weights of positions 1 to 6, so whatever the hand and type table gave is dropped.
// The later assignments win over the earlier ones: alignment first, then runners, then a bad bunt.
void BuntWeights(Program& p, const BattedBallContext& c, std::array<int, 10>& w) {
  W(w, 1) = 20;
  W(w, 2) = 40;
  // True for every season up to 1890 and for none from 1910 on; in between the chance falls year
  // by year, and 1900 passes half the time. The catcher's 40 then becomes 52.
  if (c.Batter->StatYear < 1890 + RandomInt(p, 20)) Times(w, 2, 1.3);
  W(w, 3) = 10;
  W(w, 4) = 1;
  W(w, 5) = 12;
  W(w, 6) = 1;
  const CallCode& in = c.InfieldDefense;
  if (in == "IN" || in == "CORNERS") {
    W(w, 3) = 40;
    W(w, 5) = 40;
  } else if (in == "IN-3RD") {
    W(w, 3) = 1;
    W(w, 5) = 25;
  }
  // This overrides the alignment in both directions: the third baseman's 12 rises to 25, and the
  // 40 of a drawn-in infield drops to 25. The next test needs first base to be the only one
  // occupied.
  if (c.BasesOccupied.Has(2)) W(w, 5) = 25;
  if (c.BasesOccupied == Bases{1}) W(w, 3) = 25;
  if (c.PlayResult == "BADBUNT") W(w, 2) = 50;
}

// Where between the fielders a ball goes, by the fielder who takes it.
template <typename Draws>
int ZoneBetweenFielders(Draws& r, int fielder, std::string_view code, int location) {
  // The side is rolled first and a pop-up may then replace it. For fielder 5 the first roll gives
  // 50 or 56 evenly and half the pop-ups are then forced to 50, so 50 comes up three times in
  // four. Positions without a case keep their location and take no roll.
  bool popUp = StartsWith(code, "PO");
  auto pick = [&r](int a, int b) { return AtMost<2, 1>(r) ? a : b; };
  switch (fielder) {
    case 2: return popUp && AtMost<2, 1>(r) ? 20 : location;
    case 3: {
      int z = pick(43, 30);
      return popUp && AtMost<2, 1>(r) ? 30 : z;
    }
    case 4: {
      int z = pick(64, 43);
      return popUp && AtMost<4, 1>(r) ? 30 : z;
    }
    case 5: {
      int z = pick(50, 56);
      return popUp && AtMost<2, 1>(r) ? 50 : z;
    }
    case 6: {
      int z = pick(56, 64);
      return popUp && AtMost<5, 1>(r) ? 50 : z;
    }
    case 7: return pick(70, 78);
    case 8: return pick(78, 89);
    case 9: return pick(89, 90);
    default: return location;
  }
}

// A fielder catching more liners in the replay than in life gets fewer of them: the
// outfield's share moves against an outfielder's drift and with an infielder's.
double LineDriveShift(double e, bool outfielder) {
  // An exact match of the two rates leaves both factors at 1. At a ratio of 1.05 an outfielder
  // returns 0.7 and an infielder 1.3, each to be multiplied into the outfield's share.
  double more = 1, less = 1;
  if (e > 1.02) {
    more = 0.7, less = 1.3;
  } else if (e > 1) {
    more = 0.9, less = 1.1;
  } else if (e < 0.98) {
    more = 1.3, less = 0.7;
  } else if (e < 1) {
    more = 1.1, less = 0.9;
  }
  return outfielder ? more : less;
}

// `bunt` is IsBunt(c), asked once for the whole detail.
template <typename Draws>
std::string Hardness(Draws& r, const BattedBallContext& c, const BattedBallDetail& d, bool bunt) {
  const PlayerRecord& b = *c.Batter;
  // Starts at 10% "S", 10% "L" and 80% "M". The steps below run in sequence and each sees the
  // grade left by the one before, so their order is part of the odds.
  int n = RandomInt(r, 100);
  // The grade is one of the literals below, read as a view while it is settled.
  std::string_view h = n <= 10 ? "S" : n <= 20 ? "L" : "M";
  int f = d.FielderPosition;
  if (((LeftHanded(c) && f == 3) || (!LeftHanded(c) && f == 5)) && AtMost<5, 1>(r)) h = "L";
  if (OffForm(r, c)) {
    if (AtMost<3, 1>(r)) h = "L";
    if (h == "S" && AtMost<2, 1>(r) && c.PitcherDailyForm <= -RandomInt(r, 2)) h = "L";
  }
  if (h == "L" && c.HomeRunRate == 0 && AtMost<4, 1>(r)) h = "M";
  if (h == "L" && c.HitRate < RandomInt(r, 250) && AtMost<4, 1>(r)) h = "M";
  if (h == "S" && c.HomeRunRate > RandomInt(r, 50) + 20 && AtMost<4, 1>(r)) h = "L";
  // The league rate must be positive because it is the divisor below. The at-bat minimum is rolled
  // between 51 and 150, and only once the one-in-three roll and the season test have passed.
  if (AtMost<3, 1>(r) && b.StatYear > 1939 && b.CombinedBattingLine.AtBats >= RandomInt(r, 100) + 50 &&
      !bunt && c.League1Gidp > 0) {
    // Brought to the league figure's scale of 1000 at-bats, with the extra at-bat keeping the
    // divisor above zero. For example, 15 double plays in 499 at-bats give 30, and against a
    // league rate of 24 the ratio is 1.25, which always grades "L". Between 0.75 and 1 the two
    // rolls are independent, and the second, "S", wins if both pass.
    double g = (b.BattingExtrasByKind[0].GroundedIntoDoublePlays / (b.CombinedBattingLine.AtBats + 1.0) * 1000) /
               c.League1Gidp;
    if (g > 1 - 0.25 * r.Uniform()) h = "L";
    if (g < 1 - 0.25 * r.Uniform()) h = "S";
  }
  if (c.PlayResult == "GBE" && h == "S" && AtMost<10, 8>(r)) h = "L";
  if (b.StatYear < 1921 && AtMost<4, 1>(r)) h = "L";
  // Comes last so that no earlier step can leave a bunt with another grade.
  if (bunt) h = "S";
  return std::string(h);
}

// The parts of the batter's fly power that take no draw: kept in the context.
const BattedBallContext::Derived& FlyPowerFacts(const BattedBallContext& c) {
  // The cache is written through a const context. Changing the batter in a context already used
  // here would leave the old figures in place, so a new batter needs a fresh Derived.
  BattedBallContext::Derived& k = c.Kept;
  if (k.FlyPowerKnown) return k;
  k.FlyPowerKnown = true;
  const PlayerRecord& b = *c.Batter;
  const StatLine& all = b.CombinedBattingLine;
  if (b.StatYear <= 1953) {
    k.FlyPowerBase = (0.5 * all.HomeRuns + 0.5 * all.Doubles + 0.1 * all.BaseHits) / (all.AtBats + 1.0) + 0.01;
    return k;
  }
  // Later seasons are measured by sacrifice flies. The added 0.1 keeps a batter with none above
  // zero; 5 in 509 at-bats give 5.1 / 510 * 1.5 = 0.015.
  k.FlyPowerBase = (all.SacrificeFlies + 0.1) / (all.AtBats + 1.0) * 1.5;
  const StatLine& realL = BlockLine(b.SplitBattingLines, 1, kRealKind);
  const StatLine& realR = BlockLine(b.SplitBattingLines, 2, kRealKind);
  const StatLine& replayL = BlockLine(b.SplitBattingLines, 1, kReplayKind);
  const StatLine& replayR = BlockLine(b.SplitBattingLines, 2, kReplayKind);
  double realAB = realL.AtBats + realR.AtBats, replayAB = replayL.AtBats + replayR.AtBats;
  // A replay sample of 20 at-bats or fewer, or of no more than a tenth of the real ones, is
  // ignored. The real rate must also be above zero, since it is the divisor.
  if (replayAB > 20 && replayAB > 0.1 * realAB) {
    double sr = (realL.SacrificeFlies + realR.SacrificeFlies) / (realAB + 1);
    double sp = (replayL.SacrificeFlies + replayR.SacrificeFlies) / (replayAB + 1);
    if (sr > 0) {
      k.ReplaySacrificeFlies = true;
      k.ReplaySacrificeFlyRatio = sp / sr;
    }
  }
  return k;
}

// Seasons through 1953 return the base with no roll and no league factor. The cut-off year must
// agree with the one in FlyPowerFacts, which chooses the formula.
template <typename Draws>
double FlyPower(Draws& r, const BattedBallContext& c) {
  const BattedBallContext::Derived& k = FlyPowerFacts(c);
  if (c.Batter->StatYear <= 1953) return k.FlyPowerBase;
  double power = k.FlyPowerBase;
  // Holds for every season up to 1960 and for none from 1990 on, with falling odds between.
  if (c.Batter->StatYear < 1960 + RandomInt(r, 30)) power *= 1.5;
  if (k.ReplaySacrificeFlies) {
    const double q = k.ReplaySacrificeFlyRatio;
    if (q > 1 + 0.03 * r.Uniform()) {
      power *= 0.5;
    } else if (q < 1 - 0.03 * r.Uniform()) {
      power *= 1.5;
    }
  }
  return power * c.FlyBallFactor;
}

// Settles the depth through successive rolls, starting from 30% "S", 30% "L" and 40% "M". Early
// steps mostly lengthen the ball and the closing ones shorten it, each reading the value left by
// the last.
template <typename Draws>
std::string Depth(Draws& r, const BattedBallContext& c) {
  const PlayerRecord& b = *c.Batter;
  const StatLine& all = b.CombinedBattingLine;
  double hr = c.HomeRunRate;
  int n = RandomInt(r, 100);
  // The depth is one of the literals below, read as a view while it is settled.
  std::string_view d = n <= 30 ? "S" : n <= 60 ? "L" : "M";
  if (OffForm(r, c)) {
    if (AtMost<4, 1>(r)) d = "L";
    if (d == "S" && AtMost<4, 1>(r) && c.PitcherDailyForm <= -RandomInt(r, 2)) d = "L";
  }
  double power = FlyPower(r, c);
  if (AtMost<2, 1>(r) && all.AtBats >= RandomInt(r, 20) + 20) {
    // With a power of 0.002 the product is 1.2, so this roll gives "L" when the draw is under 0.3.
    // The check two lines down can turn an "L" into "S" when its draw is above 0.8.
    if (600 * power > 4 * r.Uniform()) d = "L";
    if (hr > 25 * r.Uniform()) d = "L";
    if (d == "L" && 1.5 * r.Uniform() > 600 * power) d = "S";
  }
  if (b.StatYear < 1930 + RandomInt(r, 24)) {
    if (AtMost<5, 1>(r) && (hr > 50 * r.Uniform() || AtMost<10, 1>(r))) d = "L";
    if (d == "L" && hr > 10 * r.Uniform() && AtMost<4, 1>(r)) d = "L+";
  }
  if (AtMost<3, 1>(r) && d == "L" && b.StatYear > 1953 && all.AtBats >= RandomInt(r, 100) + 100) {
    if (AtMost<3, 1>(r) && 2 * r.Uniform() > power && hr < RandomInt(r, 10)) d = "M";
    if (AtMost<4, 1>(r) && hr > RandomInt(r, 50) + 10) d = "L+";
    if (AtMost<4, 1>(r) && (c.PitcherAtLimit || c.PitcherDailyForm <= -RandomInt(r, 2)) &&
        hr > RandomInt(r, 50) + 10) {
      d = "L+";
    }
    if (power == 0 && hr == 0 && AtMost<10, 8>(r)) d = "M";
  }
  // "L+" survives only for a batter with a home run rate above zero, and then in proportion to his
  // power: at 0.001 the product is 0.6 and the grade holds three times in ten.
  if (d == "L+" && (hr == 0 || 2 * r.Uniform() >= 600 * power)) d = "L";
  if (AtMost<4, 1>(r)) {
    if (d == "M" && power > 1 + 5 * r.Uniform()) d = "L";
    if (d == "S" && AtMost<3, 1>(r) && power > 1 + 5 * r.Uniform()) d = "L";
  }
  // A batter with home runs and a power of 1/300 or more is spared, because 600 times his power
  // reaches 2, which the doubled draw cannot exceed.
  if (d == "L" && all.AtBats >= RandomInt(r, 100) + 100 && 2 * r.Uniform() > power &&
      (hr == 0 || 2 * r.Uniform() > 600 * power)) {
    if (AtMost<2, 1>(r) || (AtMost<10, 9>(r) && all.SacrificeFlies <= RandomInt(r, 2))) {
      d = "M";
      if (AtMost<3, 1>(r)) d = "S";
    }
  }
  if (r.Uniform() > power && (hr == 0 || 2 * r.Uniform() > 600 * power)) {
    if (power == 0 && hr == 0 && AtMost<10, 9>(r)) {
      if (d == "L") {
        d = "M";
      } else if (d == "M") {
        d = "S";
      }
    }
    // The two tests run one after the other, so an "L" can fall to "M" and on to "S" in the same
    // pass, one time in four. "L+" is not touched.
    if (d == "L" && AtMost<2, 1>(r)) d = "M";
    if (d == "M" && AtMost<2, 1>(r)) d = "S";
  }
  return std::string(d);
}

// The liners' share sent to the outfield, of 1000, by the fielders' replay catches
// against their real ones (no draw): kept in the context.
double LineDriveOutfieldShare(const BattedBallContext& c) {
  BattedBallContext::Derived& k = c.Kept;
  if (k.LineDriveShareKnown) return k.LineDriveOutfieldShare;
  // Starts at an even split and is multiplied once for each fielder with enough games and putouts.
  // One outfielder at a ratio of 1.05 alone gives 350. The product is not capped; at 1000 or more,
  // every liner goes to the outfield.
  double toOutfield = 500;
  for (int pos = 1; pos <= 9; ++pos) {
    const FieldingLine* real = LineAt(c, pos, kRealKind);
    const FieldingLine* replay = LineAt(c, pos, kReplayKind);
    if (real == nullptr || !(real->GamesAtPosition >= 4 && real->Putouts >= 4 && replay->GamesAtPosition >= 4 &&
                             replay->Putouts >= 4)) {
      continue;
    }
    double e = (static_cast<double>(replay->Putouts) / replay->GamesAtPosition) /
               (static_cast<double>(real->Putouts) / real->GamesAtPosition);
    toOutfield *= LineDriveShift(e, pos >= 7);
  }
  k.LineDriveShareKnown = true;
  k.LineDriveOutfieldShare = toOutfield;
  return toOutfield;
}

}  // namespace

namespace {

// `bunt` is IsBunt(c): the detail asks it once for all its steps.
void DrawFielderByWeightOf(Program& p, const BattedBallContext& c, BattedBallDetail& d, bool bunt) {
  std::array<int, 10>& w = d.FielderWeights;
  // The weights are scaled in place, so drawing twice from the same detail applies the factors
  // twice. After an infield pick these three weights are zero and stay so.
  for (int pos = 7; pos <= 9; ++pos) Times(w, pos, c.OutfieldPutoutFactors[static_cast<std::size_t>(pos)]);
  int top = 0, best = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    if (W(w, pos) > top) {
      top = W(w, pos);
      best = pos;
    }
  }
  int chosen = 0;
  if (top <= 0) {
    chosen = 1;  // nobody weighted: the pitcher (an outfield draw then picks an outfielder)
  } else {
    // Each try picks a position and a height under the largest weight; a position
    // wins in proportion to its weight. The tries are bounded all the same.
    // A dozen tries or so, two draws each, made in one run.
    p.rng.InRun([&](auto& draws) {
      // The height runs from 1 to the top weight, so a weight of zero can never win. With weights
      // of 40 and 10, the first is accepted whenever its position comes up and the second one time
      // in four.
      for (int attempt = 0; attempt < 100000 && chosen == 0; ++attempt) {
        int x = RandomInt(draws, top);
        int pos = RandomInt(draws, 9);
        if (W(w, pos) >= x) chosen = pos;
      }
    });
    if (chosen == 0) chosen = best;
  }
  d.FielderPosition = chosen;
  // A bunt is never left with position 4 or 6. The third baseman keeps six in ten of his; the rest
  // go to the catcher twice as often as to the pitcher, and the location moves with them.
  if (bunt) {
    if (chosen == 4 || chosen == 6) d.FielderPosition = 2;
    if (chosen == 5 && RandomInt(p, 10) <= 4) {
      d.FielderPosition = RandomInt(p, 3) == 1 ? 1 : 2;
      d.BallLocation = d.FielderPosition;
    }
  }
}

// Builds the weights in layers: base table, result code, replay drift, then situation. Some later
// layers overwrite instead of scale, so moving one changes which rule prevails. The drift's rolls
// are taken even when BangBang then discards the weights.
void PickInfieldFielderOf(Program& p, const BattedBallContext& c, BattedBallDetail& d, bool bunt) {
  std::array<int, 10>& w = d.FielderWeights;
  w.fill(0);
  d.FielderPosition = 0;
  const std::string_view code = c.PlayResult.View();
  W(w, 1) = 8;
  W(w, 2) = code == "PO" ? 20 : 2;
  if (c.BuntOn) {
    W(w, 1) = 25;
    W(w, 2) = 45;
  }
  // Indexed by hand (left first), batter type and position 3 to 6. A right-handed pull batter
  // reads 3, 10, 45, 30, which favours the third baseman.
  static const int kByHand[2][3][4] = {{{8, 28, 10, 18}, {25, 35, 2, 8}, {45, 27, 1, 3}},
                                       {{10, 20, 19, 30}, {3, 10, 45, 30}, {1, 5, 55, 30}}};
  const int* row = kByHand[LeftHanded(c) ? 0 : 1][TypeOf(*c.Batter)];
  for (int i = 0; i < 4; ++i) W(w, 3 + i) = row[i];

  if (code == "GB") {
    Times(w, 1, 1.15);
    // The usual weight of 2 becomes at most 0.1 and rounds to 0. Only the 45 set with BuntOn can
    // leave something here, at most 2.
    Times(w, 2, 0.05 * UniformDraw(p));
    Times(w, 3, 1.3);
    Times(w, 4, 1.1);
    Times(w, 6, 1.15);
  } else if (code == "LO") {
    Times(w, 1, 0.3);
    W(w, 2) = 0;
    Times(w, 3, 0.7);
    Times(w, 4, 1.1);
    Times(w, 6, 0.9);
  } else if (code == "PO") {
    Times(w, 1, 0.001);
    Times(w, 2, 1.2);
  } else if (IsBuntCode(code)) {
    BuntWeights(p, c, w);
  }
  ReplayChanceDrift(p, c, w);
  if (c.BangBang) {
    w.fill(0);
    W(w, 1) = 15;
    W(w, 3) = 10;
    W(w, 4) = 10;
    W(w, 5) = 75;
    W(w, 6) = 90;
  }
  // Runs after the BangBang weights, so positions 4 and 6 are cleared for a bunt even then. The
  // shift from the third baseman to the pitcher and catcher needs first and second occupied, with
  // or without third.
  if (bunt) {
    if (c.BasesOccupied == Bases{1, 2} || c.BasesOccupied == Bases{1, 2, 3}) {
      Times(w, 5, 0.15);
      W(w, 1) += 10;
      W(w, 2) += 20;
    }
    W(w, 4) = 0;
    W(w, 6) = 0;
  }
  bool runnerOnFirstFewOuts = c.Outs < 2 && c.BasesOccupied.Has(1);
  if (code == "PO") {
    Times(w, 2, 0.9);
    Times(w, 5, 1.25);
    Times(w, 6, 1.35);
  } else if (code == "GB") {
    Times(w, 1, 0.97);
    Times(w, 2, 1.2);
    Times(w, 3, 1.3);
    if (runnerOnFirstFewOuts) Times(w, 3, 0.95);
    Times(w, 4, 1.05);
    Times(w, 5, 1.05);
    Times(w, 6, 1.1);
    Times(w, 6, runnerOnFirstFewOuts ? 1.4 : 0.95);
  }
  if ((c.HitAndRunOn || c.RunAndHitOn) && (code == "GB" || code == "S")) {
    Times(w, 5, 0.1);
    Times(w, 6, 0.1);
  }
  // The catcher's pop-ups are drawn at his league's share before the ball is placed:
  // such a ball is his, and under that rule no other pop-up is.
  if (code == "PO" && c.CatcherFly) {
    // A single weight of 1 makes the draw certain, whatever the layers above produced. CatcherFly
    // is tested first, so it prevails if InfielderFly is set as well.
    w.fill(0);
    W(w, 2) = 1;
  } else if (code == "PO" && c.InfielderFly >= 3 && c.InfielderFly <= 6) {
    w.fill(0);
    W(w, c.InfielderFly) = 1;
  } else if (code == "PO" && c.CatcherFlyRule) {
    W(w, 2) = 0;
  }
  DrawFielderByWeightOf(p, c, d, bunt);
}

// Fills only positions 7 to 9, from a table by hand and batter type, then corrects each for replay
// drift. Unlike the infield's drift, a ratio inside the rolled five percent band leaves the weight
// unchanged.
void PickOutfieldFielderOf(Program& p, const BattedBallContext& c, BattedBallDetail& d, bool bunt) {
  std::array<int, 10>& w = d.FielderWeights;
  w.fill(0);
  d.FielderPosition = 0;
  static const int kByHand[2][3][3] = {{{16, 42, 30}, {3, 30, 60}, {1, 15, 75}},
                                       {{25, 42, 25}, {50, 35, 5}, {60, 25, 2}}};
  const int* row = kByHand[LeftHanded(c) ? 0 : 1][TypeOf(*c.Batter)];
  for (int i = 0; i < 3; ++i) W(w, 7 + i) = row[i];
  for (int pos = 7; pos <= 9; ++pos) {
    const FieldingLine* real = LineAt(c, pos, kRealKind);
    const FieldingLine* replay = LineAt(c, pos, kReplayKind);
    if (real == nullptr || !(real->GamesAtPosition > 5 && real->Putouts > 10 && replay->GamesAtPosition > 5 &&
                             replay->Putouts > 10)) {
      continue;
    }
    double u = (static_cast<double>(replay->Putouts) / replay->GamesAtPosition) /
               (static_cast<double>(real->Putouts) / real->GamesAtPosition);
    if (u > 1 + 0.05 * UniformDraw(p)) {
      Times(w, pos, 0.7);
    } else if (u < 1 - 0.05 * UniformDraw(p)) {
      Times(w, pos, 1.3);
    }
  }
  Times(w, 7, 0.9);
  Times(w, 8, 0.95);
  DrawFielderByWeightOf(p, c, d, bunt);
  // Reached when no outfield weight is positive and the draw fell back to the pitcher.
  // RandomInt(p, 3) + 6 gives 7, 8 or 9 evenly.
  if (d.FielderPosition <= 6) {
    d.FielderPosition = RandomInt(p, 3) + 6;
    d.BallLocation = d.FielderPosition;
  }
}

}  // namespace

// Uses the weights the caller has already put in the detail; unlike the two picks below, it does
// not reset them first.
void DrawFielderByWeight(Program& p, const BattedBallContext& c, BattedBallDetail& d) {
  DrawFielderByWeightOf(p, c, d, IsBunt(c));
}

void PickInfieldFielder(Program& p, const BattedBallContext& c, BattedBallDetail& d) {
  PickInfieldFielderOf(p, c, d, IsBunt(c));
}

void PickOutfieldFielder(Program& p, const BattedBallContext& c, BattedBallDetail& d) {
  PickOutfieldFielderOf(p, c, d, IsBunt(c));
}

// Result codes outside the branches below draw no fielder and keep the caller's, yet still get a
// hardness, a zone and a depth.
void PickBattedBallDetail(Program& p, const BattedBallContext& c, BattedBallDetail& d) {
  const std::string_view code = c.PlayResult.View();
  // Asked at several steps of every draw, redraws included; the calls and the code
  // stay the same throughout.
  const bool bunt = IsBunt(c);
  // The fielder.
  if (code == "PO" || code == "POE") {
    PickInfieldFielderOf(p, c, d, bunt);
  } else if (code == "FO" || code == "FOE") {
    PickOutfieldFielderOf(p, c, d, bunt);
  } else if (code == "LO") {
    if (RandomInt(p, 1000) <= LineDriveOutfieldShare(c)) {
      PickOutfieldFielderOf(p, c, d, bunt);
    } else {
      PickInfieldFielderOf(p, c, d, bunt);
    }
  } else if (code == "GB" || code == "GOODBUNT" || code == "BADBUNT" || code == "BANG" || code == "HITRUNNER" ||
             code == "RUNDOWN-GB") {
    PickInfieldFielderOf(p, c, d, bunt);
    // With second the only base occupied, half of the third baseman's bad bunts go to the pitcher
    // or catcher, since RandomInt(p, 2) gives position 1 or 2.
    if (code == "BADBUNT" && d.FielderPosition == 5 && c.BasesOccupied == Bases{2} && RandomInt(p, 2) == 1) {
      d.FielderPosition = RandomInt(p, 2);
    }
    if (bunt) {
      d.BallLocation = d.FielderPosition;
      if (RandomInt(p, 10) == 1) {
        int f = d.FielderPosition;
        if (f == 1 || f == 2) d.BallLocation = RandomInt(p, 2) == 1 ? 50 : 30;
        if (f == 5) d.BallLocation = 50;
        if (f == 3) d.BallLocation = 30;
      }
    }
    if (code == "GB" && d.FielderPosition == 1 && c.BasesOccupied.Has(3) && RandomInt(p, 3) == 1) {
      d.FielderPosition = RandomInt(p, 4) + 2;
      d.BallLocation = d.FielderPosition;
    }
    // A drag bunt ends the whole pick: hardness, depth and prior result code stay as the caller
    // handed them in. The flag is reset only when this condition holds, so otherwise it also keeps
    // its incoming value.
    if (bunt && c.BuntOn && c.BuntHitCall == "BUNT-HIT" && LeftHanded(c)) {
      d.DragBuntFlag = 0;
      if (RandomInt(p, 100) <= (code == "GOODBUNT" ? 30 : 10)) {
        d.DragBuntFlag = 1;
        d.FielderPosition = 4;
        d.BallLocation = RandomInt(p, 4) == 1 ? 30 : 43;
        return;
      }
    }
  }

  // What follows draws from nothing but the stream: its draws are made in one run.
  p.rng.InRun([&](auto& r) {
    // How hard it was hit.
    d.BallHardness = Hardness(r, c, d, bunt);

    // And 4. The zone: at the fielder or between two fielders.
    int f = d.FielderPosition;
    // The fielder may be the caller's own value, so it is checked before it indexes the array;
    // outside 1 to 9 the range counts as 0.
    int range = f >= 1 && f <= 9 ? c.RangeAtPosition[static_cast<std::size_t>(f)] : 0;
    d.BallLocation = f;
    bool between = AtMost<10, 1>(r);
    // A wider range makes a ball between fielders likelier: a range of 4 passes the first roll
    // four times in ten and the second three in ten, 12% together.
    if (range >= RandomInt(r, 10) && AtMost<100, 30>(r)) between = true;
    if (AtMost<100, 30>(r)) between = true;
    if (code == "GB") {
      if (AtMost<100, 35>(r)) between = true;
      if (f == 3 && AtMost<10, 5>(r)) between = false;
    }
    if (StartsWith(code, "PO") && AtMost<2, 1>(r)) between = true;
    if (f >= 7 && AtMost<5, 1>(r)) between = true;
    if (between) d.BallLocation = ZoneBetweenFielders(r, f, code, d.BallLocation);
    // A short range pulls the ball back to the fielder, undoing the zone just drawn. A range of 5
    // or more never does so here, and one of 3 or more never does in the last such test.
    if (AtMost<3, 1>(r) && range < RandomInt(r, 5)) d.BallLocation = f;
    if (AtMost<3, 1>(r) && (code == "LO" || (code == "GB" && d.BallHardness == "L")) && range < RandomInt(r, 5)) {
      d.BallLocation = f;
    }
    if (AtMost<3, 1>(r) && range < RandomInt(r, 3)) d.BallLocation = f;

    // How far it carried.
    d.HitDepth = Depth(r, c);

    // 6.-9. The last corrections.
    if (code == "GB" && f == 2 && !c.BuntOn) {
      d.BallHardness = "S";
      d.BallLocation = 2;
    }
    d.PriorResultCode = ResultCode::FromText(code);
    // Matches "L+" as well as "L", so an outfield playing in leaves no deep ball except on a plain
    // grounder.
    if (code != "GB" && c.OutfieldDefense == "IN" && StartsWith(d.HitDepth, "L")) d.HitDepth = "M";
    bool buntCode = code == "GB" || IsBuntCode(code);
    // With a runner on third or a squeeze on, the ball stays in the catcher's zone but another man
    // takes it: the pitcher six times in ten, the first or third baseman twice each. Seven times
    // in ten a drawn-in alignment then replaces that choice with a corner man.
    if (bunt && (c.BasesOccupied.Has(3) || c.SqueezeOn) && d.FielderPosition == 2 && buntCode) {
      d.BallLocation = 2;
      int n = RandomInt(r, 10);
      d.FielderPosition = n <= 2 ? 3 : n <= 4 ? 5 : 1;
      if (AtMost<10, 7>(r)) {
        if (c.InfieldDefense == "CORNERS" || c.InfieldDefense == "IN") {
          d.FielderPosition = AtMost<2, 1>(r) ? 5 : 3;
        } else if (c.InfieldDefense == "IN-3RD") {
          d.FielderPosition = 5;
        }
      }
    }
  });
}

}  // namespace bb
