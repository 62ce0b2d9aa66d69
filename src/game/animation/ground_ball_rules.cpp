// The rules of the balls on the ground: where a grounder is met and how many hops
// it takes, how far a bunt rolls toward the mound, who covers first, second and
// third, how the pitcher and the catcher move on bunts and which outfielder backs
// the play up.
#include <cmath>

#include "game/animation/animation_families.h"
#include "game/animation/family_tools.h"

namespace bb {
namespace {

using namespace family;


// The neighbours who shade toward the ball and the outfielder who backs it up.
void NeighboursAndBacker(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const int bf = f.BallFielder, loc = f.BallLocation;
  const double sx = s.FieldScaleX;
  int backer = 0;
  switch (bf) {
    case 5:
      if (loc == 56) DestL(s, 6) = ZL(s, 6) - 150;
      backer = 7;
      break;
    case 6:
      if (loc == 56) DestL(s, 5) = ZL(s, 5) + 250;
      if (loc == 64) DestL(s, 4) = ZL(s, 4) - 250;
      DestT(s, 7) = ZT(s, 7) + sx * (50 + RI(s, 100));
      backer = 8;
      break;
    case 4:
      if (loc == 64) DestL(s, 6) = ZL(s, 6);
      if (loc == 43 && f.PitcherCoversFirst && !f.BuntCalled) DestL(s, 3) = ZL(s, 3) - 250;
      DestT(s, 8) = ZT(s, 8) + sx * (50 + RI(s, 100));
      backer = 9;
      break;
    case 3:
      if (loc == 43 && !f.BuntCalled) DestL(s, 3) = s.BallTargetLeft;
      if (loc == 43) DestL(s, 4) = ZL(s, 43) - 150;
      backer = 9;
      break;
    default:
      break;
  }
  if (backer > 0) DestT(s, backer) = ZT(s, backer) + sx * (50 + RI(s, 100));
}

}  // namespace

void ApplyGroundBallRules(FieldStage& s) {
  PlayFacts& f = s.facts;
  const double sx = s.FieldScaleX, sy = s.FieldScaleY;
  const int loc = f.BallLocation;
  int bf = f.BallFielder;
  const std::string& r = f.PlayResult;
  const std::string& family = s.AnimationFamily;
  const bool bunt = f.BuntCalled;
  const bool foul = r == "FOUL" || r == "CATCHER-DINGED";
  const bool buntSingle = bunt && r == "S";
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  // Steps.
  double steps = f.GrounderDepth == "S" ? 60 : (f.GrounderDepth == "L" || f.GrounderDepth == "L+") ? 40 : 50;
  if (r == "FOUL" && !bunt) steps *= 1.3;
  if (loc == 1) steps *= 0.6;
  if (loc == 2) steps *= 0.4;
  s.AnimationStepCount = steps;
  // The hops.
  s.BallArcHeight = -sy * (250 + RI(s, 50));
  if ((r == "S" && f.BattedBallType == "HIGH-HOP") || f.HighHopper == 1) s.BallArcHeight -= sy * (100 + RI(s, 100));
  // 3, 4. Where it is met.
  x = ZL(s, loc) + sx * Spread(s, 150);
  if (loc == 64 && bf == 4) x += 450;
  PickInfieldBallSpot(s);
  y = ZT(s, bf) + sy * Spread(s, 150);
  if (loc == 30 || loc == 50 || loc == 70 || loc == 90) y += sx * (100 + RI(s, 100));
  if (f.GrounderDepth == "M") y += 100 * sy;
  if (f.GrounderDepth == "S" && bf >= 3 && bf <= 6) {
    y = (5 * ZT(s, bf) + ZT(s, 2)) / 6 + sy * Spread(s, 150);
    if (bf == 3 || bf == 5) x = (6 * ZL(s, bf) + ZL(s, 1)) / 7 + sy * Spread(s, 150);
  }
  // 5, 6, 7.
  if (f.PriorResultCode == "IF-CHANCE" && bf > 2) {
    y = (2 * ZT(s, bf) + ZT(s, 2)) / 3 + sy * Spread(s, 150);
    if (bf == 3 || bf == 5) x = (2 * ZL(s, bf) + ZL(s, 1)) / 3 + sy * Spread(s, 150);
  }
  if (!bunt && (loc == 30 || loc == 50)) y += 400 * sy;
  if (foul) y = BaseT(s, 1) + 200;
  // A bunt travels part of the way from the plate to the mound.
  if (bunt) {
    double k = 0.2 + 0.3 * R(s);
    if (family == "BADBUNT") {
      k = 0.2 + 0.2 * R(s);
      if (RI(s, 3) == 1) k = 0.5 + 0.3 * R(s);
    }
    if (family == "GOODBUNT" || buntSingle) k = 0.4 + 0.3 * R(s);
    if (bf == 2) k = 0.15 + 0.15 * R(s);
    y = (1 - k) * BaseT(s, 4) + k * ZT(s, 1);
  }
  // Across the infield.
  if (family == "GOODBUNT" || family == "BADBUNT" || buntSingle) {
    if (loc == 3 || loc == 30) x = (BaseL(s, 1) + 2 * BaseL(s, 2)) / 3;
    else if (loc == 5 || loc == 50) x = (BaseL(s, 3) + 2 * BaseL(s, 2)) / 3;
    else if (loc == 1 || loc == 2 || loc == 64) x = (ZL(s, 1) + ZL(s, 2)) / 2 + 100 + Spread(s, 50);
    else if (loc == 56 || loc == 6) x = (BaseL(s, 3) + BaseL(s, 2)) / 2 + 200 + Spread(s, 50);
    else x = (BaseL(s, 1) + BaseL(s, 2)) / 2 - 200 + Spread(s, 50);
  }
  // A bunt fouled off, or a bunted third strike.
  if (bunt && (r == "FOUL" || r == "K")) {
    y = (ZT(s, 1) + 4 * ZT(s, 2)) / 5 + Spread(s, 100);
    x = 0.2 * BaseL(s, 4) + 0.8 * BaseL(s, f.BuntTowardThird == 1 ? 3 : 1);
  }
  // Never beyond the fence.
  if (double v = FenceFoot(s, loc); v > 0 && y < v) y = v;
  // 12, 13.
  DestL(s, bf) = x - 80;
  if (r != "FOUL") DestT(s, bf) = y - 80;
  if (bunt && r != "FOUL" && r != "S") {
    x += Spread(s, 150);
    int charger = bf == 3 ? 5 : bf == 5 ? 3 : 0;
    if (charger > 0) {
      DestT(s, charger) = (DestT(s, charger) + DestT(s, 1)) / 2 - 500;
      DestL(s, charger) -= 600;
    }
  }
  const bool coverFirst = f.PitcherCoversFirst || f.SecondBasemanCoversFirst;
  // Bunts fielded by the corners or the second baseman.
  if (bunt && (bf == 3 || bf == 4 || bf == 5)) {
    DestT(s, 3) = y;
    if (bf == 3) DestL(s, 3) = x;
    if (bf == 5) SendTo(s, 5, x, y);
    if (bf != 3 && coverFirst) {
      DestT(s, 3) = (ZT(s, 1) + ZT(s, 3)) / 2;
      DestL(s, 3) = std::max(DestL(s, bf) + 300, ZL(s, 1) + 200);
    }
  }
  // A booted grounder gets past the fielder.
  if (r == "GBE" && !f.ThrowingError) {
    double e = sy * s.fielder[1].markerHeight * (0.35 + 0.5 * R(s));
    if (f.ErrorBasesAdvanced == 2) e *= 1.2;
    y -= e;
    if (bf == 5 || bf == 6) x -= e;
    else if (bf == 3) x += 1.7 * e;
    else if (bf == 4) x += e;
  }
  // 16, 17.
  if (r == "FOUL" && !bunt) {
    if (bf == 5) x -= 1200 * sx + RI(s, 600);
    if (bf == 3) x += 1200 * sx + RI(s, 600);
  }
  for (int o = 7; o <= 9; ++o) DestL(s, o) = ZL(s, o);
  // Two infielders collide on the ball.
  if (r == "D" && f.BallFlightKind == "IF-COLLISION") {
    s.ChaseFielder = bf;
    SendTo(s, bf, x, y);
  }
  // 19, 20.
  NeighboursAndBacker(s);
  if (f.SecondBasemanCoversFirst) DestL(s, 4) = ZL(s, 4) - 250;
  // The first baseman to his bag.
  if (!coverFirst && !foul && f.FirstBasemanTakesIt != 1 && !bunt) {
    if (bf != 3 || (loc == 30 && f.FirstBasemanTakesIt == 0)) DestL(s, 3) = BaseL(s, 1);
    if (bf != 3) SendToBase(s, 3, 1);
  }
  // The ball hits a runner.
  if (r == "HITRUNNER") {
    const int rb = std::clamp(f.RunnerHitBase, 1, 3);
    x = (BaseL(s, rb) + BaseL(s, rb + 1)) / 2;
    y = (BaseT(s, rb) + BaseT(s, rb + 1)) / 2;
    SendTo(s, bf, x + Spread(s, 200), y - 200 - RI(s, 200));
  }
  // Covering first and third.
  if ((f.SecondBasemanCoversFirst || bunt) && bf != 4) SendToBase(s, 4, 1);
  if (f.PitcherCoversFirst) SendToBase(s, 1, 1);
  if (f.ShortstopCoversThird) SendToBase(s, 6, 3);
  // The force at second.
  if (f.BasesAtPlayStart.Has(1)) {
    int cover = 4;
    if (loc == 43 || loc == 89 || bf == 4 || bf == 3 || bunt) cover = 6;
    if (bunt && f.ShortstopCoversThird) cover = 0;
    if (cover > 0) SendToBase(s, cover, 2);
  }
  // 25, 26.
  if (bunt) SendTo(s, bf, x, y);
  if (!f.PitcherCoversFirst && (loc == 3 || loc == 30 || loc == 43) && bf != 4)
    SendTo(s, 1, (ZL(s, 1) + 2 * ZL(s, 3)) / 3, (ZT(s, 1) + 2 * ZT(s, 3)) / 3);
  // The triple play starts at third.
  if (f.TriplePlayAtThird == 1) {
    x = BaseL(s, 3);
    y = BaseT(s, 3);
    SendToBase(s, 5, 3);
  }
  // 28, 29.
  if (bunt && bf != 3 && coverFirst) {
    DestT(s, 3) = (ZT(s, 3) + 2 * DestT(s, bf)) / 3;
    DestL(s, 3) = std::max(DestL(s, bf) + 600, ZL(s, 1) + 200);
  }
  if (bf != 4 && (f.SecondBasemanCoversFirst || bunt)) SendToBase(s, 4, 1);
}

}  // namespace bb
