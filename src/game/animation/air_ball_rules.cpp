// The rules of the balls hit in the air that are caught or fall foul: fly balls
// (with foul flies and singles off the wall), pop-ups (with foul pops, foul tips and
// a ball off the catcher) and line drives.
#include <cmath>

#include "game/animation/air_ball_rules.h"
#include "game/animation/animation_families.h"
#include "game/animation/family_tools.h"

namespace bb {
namespace {

using namespace family;

// A catch at the foot of the wall of the ball's zone.
void CatchAtWall(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const int loc = std::clamp(f.BallLocation, 0, 99);
  // "L+" as a prefix covers "L++" too; a wall catch or a crash into the wall counts as deep
  // whatever the depth says.
  bool deep = Begins(f.HitDepth, "L+") || f.WallCatchFlag == 1 || f.WallCrash == 1;
  // A home run must keep its target beyond the wall. Zones without a stored fence point are
  // skipped, or the ball would be pulled to the corner of the field picture.
  if (f.PlayResult != "HR" && deep && s.FenceBottomTop[Ix(loc)] > 0 && s.FenceBottomLeft[Ix(loc)] > 0) {
    s.BallTargetLeft = s.FenceBottomLeft[Ix(loc)];
    // Larger top values lie nearer the plate, so the added 100 keeps the ball just in front of the
    // wall.
    s.BallTargetTop = s.FenceBottomTop[Ix(loc)] + 100 * s.FieldScaleY;
  }
}

// The fence foot of the ball's zone, where a zone has one.
void ToFenceFoot(FieldStage& s, double& y) {
  double v = FenceFoot(s, s.facts.BallLocation);
  if (v > 0) y = v;
}

void FoulFly(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const double sx = s.FieldScaleX;
  // x and y are references into the stage: each assignment moves the ball's target at once, and a
  // fielder sent afterwards gets the new values.
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  const int bf = f.BallFielder;
  DestL(s, bf) = x;
  if (bf == 7) DestL(s, bf) += sx * (600 + RI(s, 300));
  if (bf == 9) DestL(s, bf) -= sx * (800 + RI(s, 300));
  y += RI(s, 700);
  // Outfielders follow the ball's new depth; an infielder keeps the one he was given before.
  if (bf >= 7) DestT(s, bf) = y;
  const bool deep = Begins(f.HitDepth, "L+");
  if (bf == 7) {
    y = s.GrandstandTop[7] + RI(s, 500);
    // The ball's fixed 400 and the fielder's 100 have opposite signs, so the ball lands in the
    // seats while he stops on the field side of the stand's edge.
    x = s.GrandstandLeft[7] - 400 - RI(s, 1500);
    SendTo(s, 7, s.GrandstandLeft[7] + 100 + RI(s, 100), s.GrandstandTop[7]);
    if (RI(s, 4) == 1) y -= 300;
    // A deep foul replaces both targets with ones at the fence of zone 70. The fielder goes
    // halfway between the fence point and his previous destination: 1000 and 1400 give 1200.
    if (deep) {
      x = s.FenceBottomLeft[70] - 200 - RI(s, 500);
      y = s.FenceBottomTop[70] - 50 - RI(s, 300);
      SendTo(s, 7, (s.FenceBottomLeft[70] + DestL(s, 7)) / 2, s.FenceBottomTop[70]);
    }
  } else if (bf == 9) {
    y = s.GrandstandTop[9] + RI(s, 500);
    // The right side mirrors the left with the signs turned round.
    x = s.GrandstandLeft[9] + 400 + RI(s, 1500);
    SendTo(s, 9, s.GrandstandLeft[9] - 250 - RI(s, 200), s.GrandstandTop[9]);
    if (RI(s, 4) == 1) y -= 300;
    if (deep) {
      x = s.FenceBottomLeft[90] + 200 + RI(s, 500);
      y = s.FenceBottomTop[90] - 50 - RI(s, 300);
      SendTo(s, 9, (s.FenceBottomLeft[90] + DestL(s, 9)) / 2, s.FenceBottomTop[90]);
    }
  }
}

}  // namespace

// The target is built in stages that each overwrite or shift the last: a first guess from the
// depth, the wall, the outfield spot, the depth again, then the wall again. The fielder is sent
// last because he is placed relative to the final target.
void ApplyFlyBallRules(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const double sx = s.FieldScaleX, sy = s.FieldScaleY;
  const int bf = f.BallFielder, loc = f.BallLocation;
  const std::string& depth = f.HitDepth;
  const std::string& r = f.PlayResult;
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  // 1, 2.
  double steps = 100;
  if (depth == "S") steps *= 0.8;
  else if (depth == "L") steps *= 1.1;
  else if (depth == "L+" || depth == "L++") steps *= 1.2;
  // Short flies take 80 steps, long ones 110, deeper ones 120 and the rest 100; the "L" and review
  // cases below replace the count.
  s.AnimationStepCount = steps;
  s.BallArcHeight = -sy * (3000 + RI(s, 700));
  x = ZL(s, bf) + sx * Spread(s, 200);
  const double zt = ZT(s, bf);
  if (depth == "S") y = zt + sy * (200 + RI(s, 200));
  else if (depth == "L") y = zt - sy * (150 + RI(s, 200));
  else if (depth == "L+" || depth == "L++") y = zt - sy * (200 + RI(s, 200));
  else y = zt + 50 + sy * Spread(s, 200);
  // 3, 4.
  CatchAtWall(s);
  PickOutfieldBallSpot(s);
  // The depth.
  if (depth == "S") {
    y += 200 + Spread(s, 50);
  } else if (depth == "M") {
    y += Spread(s, 50);
  } else if (depth == "L") {
    // Arc heights are negative upwards, so subtracting makes the ball fly higher.
    s.BallArcHeight -= sy * (150 + RI(s, 250));
    s.AnimationStepCount = 90 + RI(s, 10);
    ToFenceFoot(s, y);
    y += 200 + RI(s, 250);
  } else {
    // Takes every depth other than S, M and L. An unknown depth therefore starts like a medium fly
    // but is finished as a deep one.
    s.BallArcHeight -= sy * (300 + RI(s, 600));
    if (r == "FOUL" || r == "CATCHER-DINGED") y -= 500 + RI(s, 500);
    if (loc == 70) x -= 200;
    if (loc == 90) x += 200;
    // Where the zone has a fence foot this overrides the y worked out so far, so the shift for
    // fouls above lasts only in zones without one.
    ToFenceFoot(s, y);
    y += sy * (100 + RI(s, 100));
  }
  // 6.
  x = std::max(x, 1.0);
  // Needed a second time because the depth step has moved the target since the first.
  CatchAtWall(s);
  // 7, 8. The fielder under it.
  if (f.FoulKind == "HR-REVIEW") {
    // The fielder is sent before y is lifted to 500 beyond the fence foot. He stays with the old
    // target while the ball carries over the wall; in the other order he would follow it.
    SendTo(s, bf, x - 120, y - 120);
    s.AnimationStepCount = 90 + RI(s, 30);
    s.BallArcHeight -= sy * (300 + RI(s, 600));
    y = s.FenceBottomTop[Ix(std::clamp(loc, 0, 99))] - 500;
  } else if (r != "HR") {
    SendTo(s, bf, x - 120, y - 120);
  }
  // Foul flies go into the stands.
  if (r == "FOUL" && f.FoulKind != "HR-REVIEW") FoulFly(s);
  // 10.
  DestL(s, bf) = std::max(DestL(s, bf), 1.0);
}

void ApplyPopUpRules(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const double sx = s.FieldScaleX, sy = s.FieldScaleY;
  const int bf = f.BallFielder;
  const std::string& r = f.PlayResult;
  const bool tip = (r == "FOUL" || r == "CATCHER-DINGED") && f.FoulKind == "TIP";
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  (void)sx;
  // 1 to 4.
  s.BallArcHeight = -sy * (4500 + RI(s, 1000));
  // One step for each 40 units of height: an arc of -5000 gives 125 steps. It is taken before a
  // popped-up bunt lowers the arc, so the bunt does not shorten it.
  s.AnimationStepCount = std::floor(std::abs(s.BallArcHeight) / 40);
  x = ZL(s, bf);
  y = ZT(s, bf);
  if (f.PlayContinuation == "FO-CONTINUE") y -= sy * (500 + RI(s, 300));
  if (f.BuntPoppedUp == 1) {
    s.BallArcHeight = -sy * (700 + RI(s, 500));
    y = (ZT(s, 2) + ZT(s, 1)) / 2;
  }
  if (r == "FOUL" && f.FoulKind == "TIP") s.AnimationStepCount = 8 + RI(s, 10);
  if (r == "CATCHER-DINGED") s.AnimationStepCount = 6 + RI(s, 6);
  // 5 to 7.
  if (bf <= 6) PickInfieldBallSpot(s);
  else PickOutfieldBallSpot(s);
  // Shifted before anyone is sent, so both fielders converge on the same depth.
  if (f.PopUpSecondFielder > 0) y -= 500;
  SendTo(s, bf, x - 80, y);
  // A pop that falls in for a single.
  if (r == "S" && f.BattedBallType == "POP") {
    // The fielder has already been sent to the catching spot, so moving the ball now makes it drop
    // away from him: behind an infielder, in front of an outfielder.
    if (bf < 7) y -= 500 * sy + RI(s, 400);
    else y += 500 * sy + RI(s, 400);
    // Who closes in on a ball falling at one location. A 0 ends the fielder list, and raised runs
    // parallel to it: a 1 sends that fielder 250 further up the picture.
    struct Near {
      int location;
      int fielders[4];
      int raised[4];
    };
    static constexpr Near kNear[] = {
        {56, {5, 6, 7, 0}, {0, 0, 1, 0}}, {64, {4, 6, 8, 0}, {0, 0, 1, 0}}, {43, {4, 3, 9, 0}, {0, 0, 0, 0}},
        {78, {5, 6, 7, 8}, {0, 0, 1, 1}}, {89, {3, 4, 9, 8}, {0, 0, 1, 1}},
    };
    for (const Near& n : kNear) {
      // Locations that are not in the table move no extra fielders.
      if (n.location != f.BallLocation) continue;
      for (int k = 0; k < 4 && n.fielders[k] > 0; ++k) {
        int i = n.fielders[k];
        // Weighted one part to two towards the ball: 300 and a ball at 900 give (300 + 1800) / 3 =
        // 700, so they close in without reaching it.
        SendTo(s, i, (ZL(s, i) + 2 * x) / 3, (ZT(s, i) + 2 * y) / 3 - (n.raised[k] != 0 ? 250 : 0));
      }
    }
  }
  // 9.
  if (f.PopUpSecondFielder > 0) SendTo(s, f.PopUpSecondFielder, x - 80, y);
  // Foul tips and balls off the catcher.
  if (tip) {
    // A tip discards the high arc and the target worked out above and starts again behind the
    // plate.
    s.BallArcHeight = -sy * RI(s, 200);
    y = s.GrandstandTop[2] + RI(s, 1000);
    x = ZL(s, 2);
    // A ball off the catcher comes down at him, so this replaces the grandstand target just set.
    if (r == "CATCHER-DINGED") y = ZT(s, 2) + s.fielder[2].height;
    DestL(s, 2) = x - 80;
    DestT(s, bf) = ZT(s, 2);
  }
  // Foul pops.
  if (r == "FOUL" && !tip) {
    if (bf == 2) {
      x = ZL(s, 2) + Spread(s, 200);
      if (RI(s, 3) == 1 && f.PitcherSplit == 1) x -= RI(s, 500);
      if (RI(s, 3) == 1 && f.PitcherSplit == 2) x += RI(s, 500);
      // With a bunt called y keeps its earlier value, and the ball does not go back to the stands.
      if (!f.BuntCalled) y = s.GrandstandTop[2] + 500 + RI(s, 1500);
      SendTo(s, 2, x - 80, s.GrandstandTop[2] + 100);
    } else if (bf == 3 || bf == 4) {
      // Grandstand points 1 and 3 are the right and left infield stands, not fielder numbers; for
      // 7 and 9 the point and the outfielder share a number.
      y = s.GrandstandTop[1] + RI(s, 500);
      x = s.GrandstandLeft[1] + 400 + RI(s, 1500);
      SendTo(s, bf, s.GrandstandLeft[1] - RI(s, 100), s.GrandstandTop[1]);
    } else if (bf == 5 || bf == 6) {
      y = s.GrandstandTop[3] + RI(s, 500);
      x = s.GrandstandLeft[3] - 400 - RI(s, 1500);
      SendTo(s, bf, s.GrandstandLeft[3] + 250 + RI(s, 200), s.GrandstandTop[3]);
    }
  }
  // 12.
  if (f.BuntCalled) s.AnimationStepCount *= 2;
}

// Places the ball low and fast on the fielder, then moves fouls into the stands, and lastly sets
// the runners off when two are out.
void ApplyLineDriveRules(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const double sx = s.FieldScaleX, sy = s.FieldScaleY;
  const int bf = f.BallFielder, loc = f.BallLocation;
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  // 1.
  s.BallArcHeight = -sy * (400 + RI(s, 150));
  if (bf > 6) s.BallArcHeight -= sy * (150 - RI(s, 100));
  // 30 steps to the pitcher, 40 to the corner infielders, 60 to the outfield and 45 to fielders 2,
  // 4 and 6.
  s.AnimationStepCount = bf == 1 ? 30 : (bf == 3 || bf == 5) ? 40 : bf > 6 ? 60 : 45;
  // 2, 3.
  x = ZL(s, bf);
  y = ZT(s, bf);
  if (loc == 30 || loc == 50 || loc == 70 || loc == 90) y += sx * (100 + RI(s, 100));
  if (f.OutfielderCharging == 1) y += sy * (200 + RI(s, 100));
  double v = FenceFoot(s, loc);
  // A smaller y is deeper, so a liner aimed past the wall is brought back to its foot; zones
  // without a fence foot have no limit.
  if (v > 0 && y < v) y = v;
  // 4, 5.
  if (bf <= 6) PickInfieldBallSpot(s);
  else PickOutfieldBallSpot(s);
  DestL(s, bf) = x - 80;
  // A foul leaves the fielder's depth alone here, because the branches below send him to the
  // stands instead.
  if (f.PlayResult != "FOUL") DestT(s, bf) = y;
  // Foul liners into the stands.
  if (f.PlayResult == "FOUL") {
    s.AnimationStepCount *= 1.5;
    if (bf == 3 || bf == 4) {
      // One part of the infield stand to two of the outfield stand: 3000 and 1500 give 2000, so
      // the ball lands further out than a foul pop.
      y = (s.GrandstandTop[1] + 2.0 * s.GrandstandTop[9]) / 3 + Spread(s, 500);
      x = s.GrandstandLeft[1] + 400 + RI(s, 1500);
      // He runs about half the way to the stand and the 300 holds him back on the field side; the
      // left side adds it instead.
      SendTo(s, bf, (ZL(s, bf) + s.GrandstandLeft[1]) / 2 + Spread(s, 500) - 300, s.GrandstandTop[1]);
    } else if (bf == 5 || bf == 6) {
      y = (s.GrandstandTop[3] + 2.0 * s.GrandstandTop[7]) / 3 + Spread(s, 500);
      x = s.GrandstandLeft[3] - 400 - RI(s, 1500);
      SendTo(s, bf, (ZL(s, bf) + s.GrandstandLeft[3]) / 2 + Spread(s, 500) + 300, s.GrandstandTop[3]);
    } else if (bf == 7) {
      y = s.GrandstandTop[7] + Spread(s, 500);
      x = s.GrandstandLeft[7] - 400 - RI(s, 1500);
      SendTo(s, 7, (ZL(s, 7) + s.GrandstandLeft[7]) / 2 + Spread(s, 500), s.GrandstandTop[7]);
    } else if (bf == 9) {
      y = s.GrandstandTop[9] + Spread(s, 500);
      x = s.GrandstandLeft[9] + 400 + RI(s, 1500);
      SendTo(s, 9, (ZL(s, 9) + s.GrandstandLeft[9]) / 2 + Spread(s, 500), s.GrandstandTop[9]);
    }
  }
  // With two outs every runner is off with the crack of the bat.
  if (f.OutsAtPlayStart == 2) {
    const int L = Line(s);
    for (int r = 1; r <= 3; ++r) {
      if (f.RunnerAtPlayStart[Ix(r)] == 0) continue;
      // A runner with a coordinate already set was placed earlier and keeps that spot; both at 0
      // or less means not yet placed.
      if (s.LineRunnerLeft[Ix(L)][Ix(r)] > 0 || s.LineRunnerTop[Ix(L)][Ix(r)] > 0) continue;
      // The weights add up to 2, which puts him 65% of the way: bases at 1000 and 2000 give 1650.
      // For the runner on third the next base is number 4.
      s.LineRunnerLeft[Ix(L)][Ix(r)] = (0.7 * BaseL(s, r) + 1.3 * BaseL(s, r + 1)) / 2;
      s.LineRunnerTop[Ix(L)][Ix(r)] = (0.7 * BaseT(s, r) + 1.3 * BaseT(s, r + 1)) / 2;
    }
  }
}

}  // namespace bb
