// Where, near its fielder, the ball of the play is met: a first target refined by
// the fielder, the zone, how close the ball came to him, the depth and the infield
// alignment, with a random spread so the same play looks a little different each
// time.
#include <algorithm>
#include <cmath>

#include "game/animation/animation_families.h"
#include "game/animation/family_tools.h"

namespace bb {
namespace {

using namespace family;

// The ball is not right at the fielder (one draw where the test is used).
bool Near(FieldStage& s) { return s.facts.BallCloseness < RI(s, 10); }
// A one-in-three draw, or the ball not right at him.
bool OftenMoved(FieldStage& s) { return RI(s, 3) == 1 || Near(s); }
bool HalfMoved(FieldStage& s) { return RI(s, 2) == 1 || Near(s); }
// (3 ZL(own) + ZL(a or b)) / 4, a or b by a coin.
double QuarterToward(FieldStage& s, int own, int a, int b) { return (3 * ZL(s, own) + ZL(s, RI(s, 2) == 1 ? a : b)) / 4; }

// Straightaway left or right: a home run that does not clear the fence by much is
// met close to the fielder's zone.
void FenceDistanceRule(FieldStage& s, double& x, int zone, int fenceIndex) {
  const int fence = s.facts.FenceDistances[Ix(fenceIndex)];
  if (s.facts.HomeRunDistance < fence + 20) x = ZL(s, zone) + RI(s, 200);
  if (s.facts.HomeRunDistance < fence + 10) x = ZL(s, zone) + RI(s, 100);
}

bool UnderReview(const FieldStage& s) {
  return s.facts.HomeRunReviewKind == "HR-REVIEW" || (s.facts.PlayResult == "FOUL" && s.facts.FoulKind == "HR-REVIEW");
}

}  // namespace

int DrawBallCloseness(FieldStage& s) {
  const int drawn = RI(s, 10);
  return static_cast<int>(std::lround(drawn * std::clamp(s.facts.FielderReach, 0, 10) / 10.0));
}

void PickOutfieldBallSpot(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const double w = s.fielder[1].width;
  s.WorkNumber = w;
  const double sx = s.FieldScaleX, sy = s.FieldScaleY;
  const int loc = f.BallLocation;
  const std::string& r = f.PlayResult;
  double& x = s.BallTargetLeft;
  switch (f.BallFielder) {
    case 7:
      if (loc == 7) {
        x = ZL(s, 7);
        if (OftenMoved(s)) x = RI(s, 2) == 1 ? (3 * ZL(s, 7) + ZL(s, 70)) / 4 : (3 * ZL(s, 7) + ZL(s, 78)) / 4;
        FenceDistanceRule(s, x, 7, 1);
      } else if (loc == 50 || loc == 70) {
        x = s.FenceBottomLeft[70] + sx * (50 + RI(s, 100)) + w;
        if (r == "LO") x += w;
        if (AnyOf(r, {"HR", "D", "T"}) || Begins(f.HitDepth, "L+")) x = s.FenceBottomLeft[70] + 10 * sx + RI(s, 100);
        if (UnderReview(s)) x = s.FenceBottomLeft[70];
      } else if (loc == 78) {
        x = (ZL(s, 7) + ZL(s, 78)) / 2;
        if (HalfMoved(s)) x = (2 * ZL(s, 7) + ZL(s, 78)) / 3;
      }
      break;
    case 8:
      if (loc == 8) {
        x = ZL(s, 8);
        if (OftenMoved(s)) x = QuarterToward(s, 8, 78, 89);
      } else if (loc == 78 || loc == 89) {
        x = (ZL(s, 8) + ZL(s, loc)) / 2;
        if (HalfMoved(s)) x = (2 * ZL(s, 8) + ZL(s, loc)) / 3;
      }
      break;
    case 9:
      if (loc == 9) {
        x = ZL(s, 9);
        if (OftenMoved(s)) x = QuarterToward(s, 9, 90, 89);
        FenceDistanceRule(s, x, 9, 5);
      } else if (loc == 30 || loc == 90) {
        x = s.FenceBottomLeft[90] - w;
        if (r == "LO") x -= w;
        if (UnderReview(s)) x = s.FenceBottomLeft[90];
      } else if (loc == 89) {
        x = (ZL(s, 9) + ZL(s, 89)) / 2;
        if (HalfMoved(s)) x = (2 * ZL(s, 9) + ZL(s, 89)) / 3;
      }
      break;
    default:
      break;
  }
  // The common spread; never along the lines.
  if (loc != 70 && loc != 90 && (RI(s, 3) == 1 || f.BallCloseness >= RI(s, 10))) x += Spread(s, 200);
  x = std::max(x, 1.0);
  s.BallTargetTop += sy * Spread(s, 250);
  if (f.FoulKind == "FO") {
    if (loc == 70) x -= 0.05 * s.ParkWidth;
    if (loc == 90) x += 0.05 * s.ParkWidth;
  }
}

void PickInfieldBallSpot(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const double w = s.fielder[1].width;
  s.WorkNumber = w;
  const double sx = s.FieldScaleX, sy = s.FieldScaleY, P = s.ParkWidth;
  const int loc = f.BallLocation, bf = f.BallFielder;
  const std::string& r = f.PlayResult;
  const bool foul = r == "FOUL";
  const bool infieldIn = f.InfieldDefense == "IN" || f.InfieldDefense == "CORNERS";
  double& x = s.BallTargetLeft;
  double& y = s.BallTargetTop;
  auto fifthToward = [&](int own, int zone) {
    x = (ZL(s, own) + 4 * ZL(s, zone)) / 5;
    if (HalfMoved(s)) x = (3 * ZL(s, own) + ZL(s, zone)) / 4;
  };
  switch (bf) {
    case 2:
      x = ZL(s, 2);
      break;
    case 3:
      if (loc == 3) {
        x = ZL(s, 3);
        if (OftenMoved(s)) x = QuarterToward(s, 3, 43, 30);
      } else if (loc == 30) {
        x = ZL(s, 30) - 1.5 * w;
        if (f.GrounderDepth == "S") x -= 2.5 * w;
        else if (f.GrounderDepth == "L" || f.GrounderDepth == "L+") x += 0.25 * w;
        x -= sx * (100 - 10 * f.BallCloseness + RI(s, 50));
        if (infieldIn) x = (3 * ZL(s, 1) + ZL(s, 3)) / 4;
        if (foul) x += 500 * sx + sx * RI(s, 500);
      } else if (loc == 43) {
        fifthToward(3, 43);
      }
      break;
    case 4:
      if (loc == 4) {
        x = ZL(s, 4);
        if (OftenMoved(s)) x = QuarterToward(s, 4, 64, 43);
      } else if (loc == 64 || loc == 43) {
        fifthToward(4, loc);
      } else if (loc == 30) {
        x = ZL(s, 30) + 500 * sx;
        if (foul) x += sx * (500 + RI(s, 500));
      }
      break;
    case 5:
      if (loc == 5) {
        x = ZL(s, 5);
        if (OftenMoved(s)) x = QuarterToward(s, 5, 50, 56);
      } else if (loc == 50) {
        x = ZL(s, 5) + 0.3 * w;
        if (f.GrounderDepth == "S") x += 2.5 * w;
        else if (f.GrounderDepth == "L" || f.GrounderDepth == "L+") x -= 0.25 * w;
        if (infieldIn) x = (2 * ZL(s, 1) + ZL(s, 5)) / 3;
        if (foul) x -= 700 * sx + sx * RI(s, 500);
      } else if (loc == 56) {
        fifthToward(5, 56);
      }
      if (f.TriplePlayAtThird == 1) {
        x = BaseL(s, 3);
        y = BaseT(s, 3);
      }
      break;
    case 6:
      if (loc == 6) {
        x = ZL(s, 6);
        // For the shortstop the closeness test runs the other way.
        if (RI(s, 3) == 1 || f.BallCloseness >= RI(s, 10)) x = QuarterToward(s, 6, 56, 64);
      } else if (loc == 56 || loc == 64) {
        fifthToward(6, loc);
      } else if (loc == 50) {
        x = ZL(s, 50) - 500 * sx;
        if (foul) x -= 700 * sx + sx * RI(s, 500);
      }
      break;
    default:
      break;
  }
  // 1, 2. Balls back to the pitcher.
  if (loc == 1 && !f.BuntCalled) {
    double a = R(s), b = R(s);
    x = ZL(s, 1) + 0.02 * P * a - 0.02 * P * b;
    if (r != "LO") {
      a = R(s);
      b = R(s);
      x = ZL(s, 1) + 0.12 * P * a - 0.12 * P * b;
      if (RI(s, 5) == 1 || f.FirstBasemanTakesIt == 1) x = ZL(s, 1) + (0.05 + 0.07 * R(s)) * P;
    }
  }
  if (loc == 1 && Begins(r, "BANG")) {
    double c = 0.5 + 0.3 * R(s);
    x = c * ZL(s, 1) + (1 - c) * BaseL(s, 1);
  }
  // 3 to 5. The spreads.
  if (loc != 30 && loc != 50 && (RI(s, 3) == 1 || f.BallCloseness >= RI(s, 10))) x += Spread(s, 200);
  if (r == "GBE" && RI(s, 3) == 1) x += sx * Spread(s, 250);
  if (bf == loc && (r == "LO" || r == "PO")) {
    x += sx * Spread(s, 200);
    y += sy * Spread(s, 200);
  }
  // The catcher ranges wide, and back toward the screen on a foul.
  const double backstop = s.GrandstandTop[2];
  if (bf == 2) {
    x += sx * Spread(s, 1500);
    y += sy * Spread(s, 500);
    if (foul) {
      y += sy * RI(s, 1000);
      if (y < backstop) y = backstop - RI(s, 300);
    }
  }
  // Foul balls drift toward the stands.
  if (foul && bf >= 2 && bf <= 6) {
    double c = R(s);
    if (RI(s, 3) == 1) c = R(s);
    else c *= bf == 2 ? 0.4 : 0.5;
    if (bf == 2) {
      y = backstop * (1 - c) + ZT(s, 2) * c;
    } else if (bf == 3 || bf == 4) {
      x = s.GrandstandLeft[1] * (1 - c) + ZL(s, 3) * c;
      y += RI(s, 500);
      if (bf == 4) {
        y += 300;
        x += 300;
      }
    } else {
      x = s.GrandstandLeft[3] * (1 - c) + ZL(s, 5) * c;
      y += RI(s, 500);
      if (bf == 6) {
        y += 500;
        x -= 300;
      }
    }
  }
  // A pop-up near a foul line brings an outfielder a third of the way in.
  if (r == "PO" && bf >= 1 && bf < 7) {
    int o = (loc == 3 || loc == 30) ? 9 : (loc == 5 || loc == 50) ? 7 : 0;
    if (o > 0) SendTo(s, o, (2 * ZL(s, o) + x) / 3, (2 * ZT(s, o) + y) / 3);
  }
}

}  // namespace bb
