// The rules of the base hits: singles with their chase and the infielders the ball
// gets past, doubles and triples chased into the gaps and to the wall, and home
// runs over the fence with the outfielder left looking up at it.
#include <cmath>

#include "game/animation/air_ball_rules.h"
#include "game/animation/animation_families.h"
#include "game/animation/ball_animation_steps.h"
#include "game/animation/family_tools.h"

namespace bb {
namespace {

using namespace family;

// Turns a base hit into a ball target, an arc, a flight mode, a step count and fielder
// destinations, all written into the shared stage. ApplyAirBallAndHitRules picks the rule set from
// AnimationFamily. Singles and extra-base hits first choose a chase zone and a chaser, because the
// ball target is built from that zone; home runs work from the ball's location and the fence
// instead. The spot pickers then adjust the target, and the fielders are placed last, since their
// destinations are taken from the finished target. A smaller top value is deeper in the field.
bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The range rating of the player at position `player`, playing position `at`.
int RangeAt(const FieldStage& s, int player, int at) {
  // Both indexes are held to 0 to 9, so an odd fielder number reads an existing entry and not
  // memory past the table.
  return s.facts.RangeAtPosition[Ix(std::clamp(player, 0, 9))][Ix(std::clamp(at, 0, 9))];
}
int Range(const FieldStage& s, int i) { return s.facts.FielderRange[Ix(std::clamp(i, 0, 9))]; }

// The first baseman back to his bag, unless he has the ball.
void FirstBasemanToBag(FieldStage& s, bool staysOnThreeAndNine) {
  // When the ball is his, his destination is left alone. The flag does the same for locations 3
  // and 9, so a destination given earlier survives there.
  const PlayFacts& f = s.facts;
  if (f.BallFielder == 3) return;
  const int loc = f.BallLocation;
  if (loc == 30 || loc == 90) SendTo(s, 3, BaseL(s, 1) + RI(s, 200), BaseT(s, 1));
  else if (loc == 43 || loc == 89) SendTo(s, 3, BaseL(s, 1) - RI(s, 300), BaseT(s, 1));
  else if (staysOnThreeAndNine && (loc == 3 || loc == 9)) return;
  else SendToBase(s, 3, 1);
}

// An outfield location is chased where it is by the ball's own fielder. An infield location is
// mapped to the outfield zone behind it, so a ball through 56 is chased in 78 by fielder 7.
// Locations 1 and 2 match no branch and keep the previous zone and chaser.
void SingleChase(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const int loc = f.BallLocation;
  int& zone = s.ChaseZone;
  int& who = s.ChaseFielder;
  if (loc == 7 || loc == 8 || loc == 9 || loc >= 70) {
    zone = loc;
    who = f.BallFielder;
  } else if (loc == 50) {
    zone = 70, who = 7;
  } else if (loc == 5) {
    zone = 7, who = 7;
  } else if (loc == 56 || loc == 6) {
    zone = 78, who = 7;
  } else if (loc == 64) {
    zone = 8, who = 8;
  } else if (loc == 4) {
    zone = 89, who = 8;
  } else if (loc == 43) {
    zone = RI(s, 2) == 1 ? 9 : 89;
    who = 9;
  } else if (loc == 3) {
    zone = 9, who = 9;
  } else if (loc == 30) {
    zone = 90, who = 9;
  }
}

void GrounderSingle(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const int loc = f.BallLocation, bf = f.BallFielder;
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  s.BallArcHeight = -150 * s.FieldScaleY;
  // The chase zone is the fallback target: the picker below replaces the left only for the fielder
  // and location pairs it knows, then adds its spreads.
  x = ZL(s, s.ChaseZone);
  y = ZT(s, s.ChaseZone) + 100 - s.MarkerInsetTop;
  s.BallFlightMode = "GB";
  PickInfieldBallSpot(s);
  // WorkNumber is filled by PickInfieldBallSpot, so it can only be read after that call.
  const double w = s.WorkNumber;
  DestL(s, bf) = (x + s.fielder[Ix(std::clamp(bf, 1, 9))].left) / 2;  // a dive, halfway
  if (loc == 56) {
    x = (ZL(s, 56) + ZL(s, s.ChaseZone)) / 2;
    // The infielders are placed around the ball before it is shifted. A midpoint of 1000 and a
    // width of 100 send fielder 6 to 1100, fielder 5 to 900 and the ball to 800.
    DestL(s, 6) = x + w;
    DestL(s, 5) = x - w;
    x -= 2 * w;
  } else if (loc == 64) {
    // Two opposite draws of up to a width scatter the ball around the zone. The infielders are set
    // from the scattered value, so the ball still passes between them.
    x = ZL(s, 64) + RI(s, static_cast<int>(w)) - RI(s, static_cast<int>(w));
    DestL(s, 6) = x - w;
    DestL(s, 4) = x + w;
  } else if (loc == 43) {
    DestL(s, 4) = s.fielder[4].left + RI(s, static_cast<int>(1.5 * w));
    DestL(s, 3) = ZL(s, 43) - w;
    x = (ZL(s, 43) + ZL(s, s.ChaseZone)) / 2;
    if (f.PitcherSplit == 1) x += 2.5 * w;
  }
  if (bf != 3 && !f.PitcherCoversFirst && !f.SecondBasemanCoversFirst) SendToBase(s, 3, 1);
  if (f.PitcherCoversFirst) SendToBase(s, 1, 1);
  if (f.SecondBasemanCoversFirst) SendToBase(s, 4, 1);
}

}  // namespace

void ApplySingleRules(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const double sy = s.FieldScaleY, p = 0.01 * s.ParkWidth;
  const int loc = f.BallLocation;
  const std::string& type = f.BattedBallType;
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  // 1, 2.
  s.AnimationStepCount = 45;
  SingleChase(s);
  // The infielders nearest the ball's path step 300 toward it. GrounderSingle runs later and
  // replaces some of these steps with its own.
  if (loc == 50 || loc == 70) {
    DestL(s, 5) = ZL(s, 5) - 300;
  } else if (loc == 56 || loc == 78) {
    DestL(s, 5) = ZL(s, 5) + 300;
    DestL(s, 6) = ZL(s, 6) - 300;
  } else if (loc == 64 || loc == 8) {
    DestL(s, 6) = ZL(s, 6) + 300;
    DestL(s, 4) = ZL(s, 4) - 300;
  } else if (In(loc, {43, 89, 9, 30, 90})) {
    DestL(s, 3) = ZL(s, 3) - 300;
  }
  // By the kind of single.
  double c = 1;
  if (type == "BLOOP") {
    s.AnimationStepCount *= 1.5;
    s.BallArcHeight = -sy * (450 + RI(s, 100));
    x = ZL(s, s.ChaseZone) + 100;
    y = ZT(s, s.ChaseZone) + 50;
    s.BallFlightMode = "MIX";
    const double h = 0.01 * s.ParkHeight;
    // On a bloop to the left side fielder 6 drifts back, on one to the right side fielder 4;
    // elsewhere neither does.
    int out = In(loc, {78, 6, 56, 7}) ? 6 : In(loc, {89, 4, 43, 8}) ? 4 : 0;
    if (out > 0) DestT(s, out) = ZT(s, out) - 0.5 * h - R(s) * h;
    c = 1.1;
  } else if (type == "LINER") {
    s.BallArcHeight = -sy * (400 + RI(s, 150));
    if (f.BallFielder > 6) s.BallArcHeight -= sy * (150 - RI(s, 100));
    x = ZL(s, s.ChaseZone) + 100;
    y = ZT(s, s.ChaseZone) + 50;
    s.BallFlightMode = "MIX";
    c = 0.3;
  } else if (type == "GROUNDER" || type == "GROUNDER-THROW-RARE") {
    GrounderSingle(s);
    c = 2;
  }
  // The gaps: a chaser of lesser range lets the ball get further.
  if (s.ChaseZone == 78 && s.ChaseFielder == 7) x -= (10 - Range(s, 7)) * 5 * p / 8;
  // A range of 10 shifts nothing. With range 6 and p = 120 the ball moves 4 * 5 * 120 / 8 = 300
  // toward the chaser's own side of the gap.
  if (s.ChaseZone == 78 && s.ChaseFielder == 8) x += (10 - Range(s, 8)) * 5 * p / 8;
  if (s.ChaseZone == 89 && s.ChaseFielder == 8) x -= (10 - Range(s, 8)) * 5 * p / 8;
  if (s.ChaseZone == 89 && s.ChaseFielder == 9) x += (10 - Range(s, 9)) * 5 * p / 8;
  // 5, 6.
  if (loc != 30 && loc != 50) x += Spread(s, 200);
  // The factor c sets how shallow the ball is met: with p = 120 a grounder comes in by 240 and a
  // liner by 36. The chaser's top is copied from y afterwards, so he gets the same spread.
  y += c * p + Spread(s, 100);
  DestT(s, s.ChaseFielder) = y;
  // Backing up in the gaps.
  int backer = 0, sign = 0;
  if (s.ChaseZone == 78) backer = s.ChaseFielder == 7 ? 8 : s.ChaseFielder == 8 ? 7 : 0;
  if (s.ChaseZone == 89) backer = s.ChaseFielder == 8 ? 9 : s.ChaseFielder == 9 ? 8 : 0;
  if (backer > 0) {
    sign = backer > s.ChaseFielder ? 1 : -1;  // from the right, or from the left
    // A better range brings the backer closer to the play: range 6 with p = 120 leaves him 320 +
    // 120 = 440 to the side, before the spread. He stays deeper than the ball to catch what gets
    // through.
    SendTo(s, backer, ZL(s, s.ChaseZone) + sign * (800 - 80 * Range(s, backer) + p) + Spread(s, 100), y - 100 - RI(s, 200));
  }
  // The first baseman.
  FirstBasemanToBag(s, true);
  // The pitcher toward first on grounders to the right side.
  const int bf = f.BallFielder;
  // Skipped when the pitcher covers first, since it would overwrite the destination at the bag.
  if ((bf == 3 || bf == 4) && !f.PitcherCoversFirst) DestL(s, 1) = (ZL(s, 1) + ZL(s, 3)) / 2 + Spread(s, 300);
  // 10.
  SendTo(s, bf, x - 80, y - 80);
}

void ApplyExtraBaseRules(FieldStage& s) {
  // The facts are writable here because the flight kind of a triple and the ball's fielder are
  // replaced, and whatever reads them later sees the new values.
  PlayFacts& f = s.facts;
  const double sx = s.FieldScaleX, sy = s.FieldScaleY;
  const int loc = f.BallLocation;
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  // 1, 2.
  if (f.PlayResult == "T" && !f.TripleFlightKind.empty()) f.BallFlightKind = f.TripleFlightKind;
  s.AnimationStepCount = 45;
  // The table differs from the one for singles: 56 is chased in zone 7, and locations 1 and 2
  // share the choice made for 43.
  if (In(loc, {7, 8, 9, 78, 89})) s.ChaseZone = loc, s.ChaseFielder = f.BallFielder;
  else if (In(loc, {50, 70})) s.ChaseZone = 70, s.ChaseFielder = 7;
  else if (In(loc, {5, 56})) s.ChaseZone = 7, s.ChaseFielder = 7;
  else if (loc == 6) s.ChaseZone = 78, s.ChaseFielder = 7;
  else if (loc == 64) s.ChaseZone = 8, s.ChaseFielder = 8;
  else if (loc == 4) s.ChaseZone = 89, s.ChaseFielder = 8;
  else if (In(loc, {43, 1, 2})) s.ChaseZone = RI(s, 2) == 1 ? 9 : 89, s.ChaseFielder = 9;
  else if (loc == 3) s.ChaseZone = 9, s.ChaseFielder = 9;
  else if (In(loc, {30, 90})) s.ChaseZone = 90, s.ChaseFielder = 9;
  const int cz = s.ChaseZone, cf = s.ChaseFielder;
  // The chaser starts part of the way toward the ball.
  double k = 0.3 + 0.4 * R(s) * (10 - RangeAt(s, cf, f.BallFielder));
  // k weighs the chaser's own zone against the chase zone. At 0.5 he starts two thirds of the way
  // to the ball, at 2 only one third, so a lesser range tends to start him further off.
  k = std::clamp(k, 0.5, 2.0);
  SendTo(s, cf, (ZL(s, cz) + k * ZL(s, cf)) / (k + 1), (ZT(s, cz) + k * ZT(s, cf)) / (k + 1) - 150);
  // Comes after the range lookup, which needs the old fielder, and before the spot picker, which
  // needs the new one.
  f.BallFielder = cf;
  const int bf = cf;
  // By the flight of the ball.
  const std::string& kind = f.BallFlightKind;
  const double w = s.fielder[1].width;
  const int wi = std::max(1, static_cast<int>(w));
  bool backUp = false;
  if (kind == "FLY" || kind == "GROUNDRULE-FLY") {
    s.BallFlightMode = "AIR";
    s.AnimationStepCount = 105;
    if (bf == loc) x = ZL(s, loc) + sx * Spread(s, 600);
    PickOutfieldBallSpot(s);
    if (loc == 70) x += w;
    if (loc == 90) x -= w;
    if (loc != 70) x += RI(s, 200);
    if (loc != 90) x -= RI(s, 200);
    if (loc != 70 && loc != 90) {
      int ww = std::max(1, static_cast<int>(0.02 * s.ParkWidth));
      x += Spread(s, ww);
      x += sx * Spread(s, 400);
    }
    y = ZT(s, loc) + 200;
    if (kind == "FLY") {
      TakeZoneFence(s, 0);
      double c = 0.7 + 0.3 * R(s);
      // The fly comes down at least 70% of the way up the fence: a top of 1000, a foot of 2000 and
      // a zero draw give 1300, plus 100.
      y = s.ZoneFenceTopTop * c + s.ZoneFenceFrontTop * (1 - c) + 100;
    }
    DestL(s, bf) = x;
    // The deeper of his present destination and a point just short of the fence wins. A dive takes
    // him to the ball instead, and the last check keeps him from ending in front of his own zone.
    DestT(s, bf) = std::min(DestT(s, bf), s.ZoneFenceFrontTop + 300 * sy);
    if (f.DivingPlay) DestT(s, bf) = y + 150;
    if (DestT(s, bf) > ZT(s, bf)) DestT(s, bf) = ZT(s, bf) - RI(s, 100);
    s.BallArcHeight = -sy * (3500 + RI(s, 750));
    backUp = true;
  } else if (kind == "GROUND") {
    s.BallFlightMode = "GB";
    s.BallArcHeight = -sy * (150 + RI(s, 100));
    x = ZL(s, cz);
    y = ZT(s, cz);
  } else if (AnyOf(kind, {"LINEDRIVE", "HUSTLE", "IF-COLLISION", "GROUNDRULE-INT"})) {
    s.BallFlightMode = "MIX";
    s.BallArcHeight = -sy * (500 + RI(s, 500));
    x = (ZL(s, bf) + ZL(s, cz)) / 2;
    y = (ZT(s, bf) + ZT(s, cz)) / 2 - 150;
    const bool liner = kind == "LINEDRIVE" || kind == "GROUNDRULE-INT";
    if (kind == "GROUNDRULE-INT") {
      if (bf == 7) x = s.FenceBottomLeft[70] - 1500 * sx, y = s.FenceBottomTop[70] + 500 * sy;
      if (bf == 9) x = s.FenceBottomLeft[90] + 1500 * sx, y = s.FenceBottomTop[90] + 500 * sy;
    } else if (loc == cz) {
      x = ZL(s, cz);
    }
    if (liner && cz == 70) y -= 700, x -= 850 * sx;
    if (liner && cz == 90) y -= 800, x += 850 * sx;
    if (!liner && bf > 6) {
      PickOutfieldBallSpot(s);
      // Moves the ball into the field from the foul line, to the right on the left side and to the
      // left on the right side.
      double shift = sx * (200 + 2.5 * w + RI(s, 200));
      if (cz == 70) x += shift;
      if (cz == 90) x -= shift;
    }
    if (liner && bf > 6) {
      if (loc == 70 || loc == 50) x += w;
      else if (loc == 90 || loc == 30) x -= w;
      else x += Spread(s, wi) + Spread(s, wi);
      if (loc == 50) {
        y = s.FenceTopTop[70];
        x = s.FenceBottomLeft[70] + RI(s, wi);
      } else if (loc == 30) {
        y = s.FenceTopTop[90];
        x = s.FenceBottomLeft[90] - RI(s, wi);
      } else {
        // An infield location has no fence of its own: the liner goes to the fence
        // foot of the zone it is chased in.
        int fenceZone = loc == 7 ? 78 : loc == 9 ? 89 : loc;
        // Zones 7 and 9 borrow the fence foot of the neighbouring gap. Location 5, chased in zone
        // 7, therefore ends at the foot of 78.
        if (FenceFoot(s, fenceZone) <= 0) fenceZone = cz == 7 ? 78 : cz == 9 ? 89 : cz;
        y = s.FenceBottomTop[Ix(std::clamp(fenceZone, 0, 99))];
      }
    }
    if (!liner && f.PlayResult == "D") SendTo(s, cf, x, y);
    backUp = true;
  }
  if (kind == "GROUND" || backUp) {
    TakeZoneFence(s, 0);
    // These kinds stay in the park: a target deeper than the fence foot is pulled back to it.
    // Flies are left out, so they can hit higher up or clear it.
    if (AnyOf(kind, {"GROUND", "LINEDRIVE", "HUSTLE"}) && y < s.ZoneFenceFrontTop) y = s.ZoneFenceFrontTop;
    if (f.BallToWall) y = s.ZoneFenceFrontTop;
    // With false he also goes to the bag on locations 3 and 9; the later call with true leaves
    // that destination standing.
    FirstBasemanToBag(s, false);
  }
  // Backing up in the gaps.
  if (backUp) {
    int backer = 0;
    // The test is on the ball's location, not the chase zone, so a ball from location 6 chased in
    // 78 gets no backer.
    if (loc == 78) backer = cf == 7 ? 8 : cf == 8 ? 7 : 0;
    if (loc == 89) backer = cf == 8 ? 9 : cf == 9 ? 8 : 0;
    if (backer > 0) {
      double toward = backer > cf ? -10.0 * Range(s, 8) : 10.0 * Range(s, 8);
      SendTo(s, backer, (x + ZL(s, backer)) / 2 + toward + Spread(s, 100), y + Spread(s, 200));
    }
  }
  // 6, 7.
  FirstBasemanToBag(s, true);
  // Waits until y has been checked against the fence, so the chaser stops where the ball does.
  if (kind == "GROUND") SendTo(s, cf, x - 150, y);
}

void ApplyHomeRunRules(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const double sy = s.FieldScaleY;
  const int loc = f.BallLocation, bf = f.BallFielder;
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  // 1.
  s.AnimationStepCount = 127;
  SendTo(s, bf, ZL(s, loc), ZT(s, bf) - 300 * sy - sy * RI(s, 200));
  x = ZL(s, loc);
  PickOutfieldBallSpot(s);
  // Follows the picker, which moves x. At the lines he is then set 500 further into the field.
  DestL(s, bf) = x - 150;
  if (loc == 90) DestL(s, bf) -= 500;
  if (loc == 70) DestL(s, bf) += 500;
  // The fence and its distance.
  const auto& top = s.FenceTopTop;
  const auto& foot = s.FenceBottomTop;
  double fence = 0;
  if (In(loc, {70, 78, 8, 89, 90})) {
    y = top[Ix(loc)];
    fence = foot[Ix(loc)];
  } else if (loc == 7) {
    // Straightaway left lies between two known fence points, nearer the gap: tops of 900 at the
    // line and 600 at 78 give 700. Right field mirrors it.
    y = (top[70] + 2.0 * top[78]) / 3;
    fence = (foot[70] + 2.0 * foot[78]) / 3;
  } else if (loc == 9) {
    y = (top[90] + 2.0 * top[89]) / 3;
    fence = (foot[90] + 2.0 * foot[89]) / 3;
  }
  int fenceIndex = In(loc, {7, 70}) ? 1 : loc == 78 ? 2 : loc == 8 ? 3 : loc == 89 ? 4 : In(loc, {9, 90}) ? 5 : 0;
  // A 420 home run over a 400 fence is aimed 15 * 20 = 300 above the fence top, plus the fixed 250
  // scaled by the field.
  const double distance = fenceIndex > 0 ? f.FenceDistances[Ix(fenceIndex)] : 0;
  // Beyond the top of the fence, further for every foot it clears it by.
  y -= 15 * (f.HomeRunDistance - distance) + 250 * sy;
  if (loc == 7 || loc == 9) y -= 200 * sy;
  // The fielder goes back to the fence, or gives up short of it.
  const double clears = f.HomeRunDistance - distance;
  // A ball that clears by 50 or less always draws him right up to the fence; beyond that the draw
  // decides whether he pulls up earlier.
  if (clears > 50 + RI(s, 30)) DestT(s, bf) = fence + 100 * sy + RI(s, 100);
  else DestT(s, bf) = fence + RI(s, 100);
  // The arc; one in three is a line drive.
  s.BallArcHeight = -sy * (2500 + RI(s, 1000));
  // The flat arc gets a much shorter loop. The extra height for deep hits is added afterwards, so
  // it applies to both arcs.
  if (RI(s, 3) == 1) {
    s.BallArcHeight = -(500 + RI(s, 350));
    s.AnimationStepCount = 52;
  }
  if (f.HitDepth == "L+" || f.HitDepth == "L++") s.BallArcHeight -= sy * (500 + RI(s, 1000));
  s.BallFlightMode = "AIR";
}

void ApplyAirBallAndHitRules(FieldStage& s) {
  // A family not named here changes nothing on the stage.
  const std::string& family = s.AnimationFamily;
  if (family == "FO" || family == "FOE") ApplyFlyBallRules(s);
  else if (family == "PO") ApplyPopUpRules(s);
  else if (family == "LO") ApplyLineDriveRules(s);
  else if (family == "S") ApplySingleRules(s);
  else if (family == "D" || family == "T") ApplyExtraBaseRules(s);
  else if (family == "HR") ApplyHomeRunRules(s);
}

}  // namespace bb
