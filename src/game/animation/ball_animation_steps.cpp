/*
 * Decides where fielders, runners and ball end up on a ball in play, then plays the movement out
 * as frames. The family rules choose a ball target first; ConvergeFielders and
 * ApplyCommonAdjustments then settle the fielders' destinations in FielderCurrentLeft and
 * FielderCurrentTop and the runners' targets in the row of AnimatedLine. RunBallSteps covers those
 * distances in small shares, and FinishBallAnimation adds what follows the landing. The calls must
 * keep that order, as each reads what the one before left on the stage. Random draws share the
 * stage's generator, so adding or moving one changes those after it.
 */
#include "game/animation/ball_animation_steps.h"

#include <algorithm>
#include <cmath>

#include "game/animation/field_stage.h"
#include "game/animation/stage_tools.h"

namespace bb {
namespace {

// The clamp lets a ball without a fielder (BallFielder 0) read and write slot 0, which the
// movement loop from 1 to 9 never touches.
double& DestLeft(FieldStage& s, int i) { return s.FielderCurrentLeft[Ix(std::clamp(i, 0, 9))]; }
double& DestTop(FieldStage& s, int i) { return s.FielderCurrentTop[Ix(std::clamp(i, 0, 9))]; }
// Base 4 is the catcher's spot, rounded to whole units by TakeStartPoints, which therefore has to
// run first.
double BaseL(const FieldStage& s, int b) { return s.BaseScreenLeft[Ix(std::clamp(b, 1, 4))]; }
double BaseT(const FieldStage& s, int b) { return s.BaseScreenTop[Ix(std::clamp(b, 1, 4))]; }
// Replaces a destination and moves nothing yet, so the last call for a fielder wins.
void SendTo(FieldStage& s, int i, double left, double top) {
  DestLeft(s, i) = left;
  DestTop(s, i) = top;
}
int Line(const FieldStage& s) { return std::clamp(s.AnimatedLine, 0, kStageLines - 1); }

// RunBallSteps asks this both of the family and of the play result, and the two can differ: a bunt
// single has the family "BANGS" but the result "S".
bool GroundFamily(const std::string& f) {
  return AnyOf(f, {"GB", "GBE", "BANG", "BANGS", "GOODBUNT", "BADBUNT", "ODD-BASES-EMPTY-OUT", "RUNDOWN-GB"});
}

// 12.1 The hustle of the backing fielders.
double Hustle(FieldStage& s) {
  // The weight BackUp gives the ball's side. A short fly lowers it and a deep one raises it; for
  // grounders it is the other way round. With draws of 0.5, a fly of depth "L+" gives 0.25 * 1.35
  // = 0.3375. Other families and depths keep the plain weight.
  double m = 0.2 + 0.1 * StageUniform(s);
  const std::string& family = s.AnimationFamily;
  if (family == "FO") {
    const std::string& d = s.facts.HitDepth;
    if (d == "S") m *= 0.4 + 0.3 * StageUniform(s);
    else if (d == "L") m *= 1.1 + 0.4 * StageUniform(s);
    else if (d == "L+" || d == "L++" || d == "L+++") m *= 1.1 + 0.5 * StageUniform(s);
  } else if (family == "GB") {
    const std::string& d = s.facts.GrounderDepth;
    if (d == "S") m *= 1.1 + 0.5 * StageUniform(s);
    else if (d == "L") m *= 0.3 + 0.3 * StageUniform(s);
    else if (d == "L+") m *= 0.1 + 0.1 * StageUniform(s);
  }
  return m;
}

// 12.2 Who drifts toward the fielder of the ball, and how keenly.
struct Backing {
  int fielder, location, backer;
  double base, spread;  // q = base + spread * r(); base 1 and spread 0 for q = 1
};
// A row counts when fielder and location both match, and a pair can have two rows: 8 at location 8
// draws in both 7 and 9, while 8 at 78 draws in 7 alone.
constexpr Backing kBacking[] = {
    {3, 3, 4, 1, 0},   {3, 43, 4, 1.1, 0.4}, {4, 4, 6, 1, 0},    {4, 64, 6, 1.1, 0.4}, {5, 5, 6, 1, 0},
    {5, 56, 6, 1.1, 0.4}, {6, 6, 5, 1, 0},  {6, 56, 5, 1.1, 0.3}, {6, 64, 4, 1.1, 0.4}, {7, 7, 8, 1, 0},
    {7, 78, 8, 1.1, 0.4}, {8, 8, 7, 1, 0},  {8, 8, 9, 1, 0},    {8, 78, 7, 1.1, 0.4}, {8, 89, 9, 1.1, 0.4},
    {9, 9, 8, 1, 0},   {9, 89, 8, 1.1, 0.4},
};

void BackUp(FieldStage& s, double m) {
  const int bf = s.facts.BallFielder, loc = s.facts.BallLocation;
  // StartFielders can give a poor range a negative factor, about -2.5 for rating 1 with k at 0.7.
  // A negative weight would push the backer away from the ball, and a weight of -1 would divide by
  // zero below.
  for (double& speed : s.FielderSpeedFactor) speed = std::max(speed, 0.0);
  for (const Backing& b : kBacking) {
    if (b.fielder != bf || b.location != loc) continue;
    double q = b.spread > 0 ? b.base + b.spread * StageUniform(s) : 1;
    // The destination becomes a weighted mean: with w at 0.25, a backer bound for 1000 and a ball
    // fielder bound for 2000, it is (1000 + 500) / 1.25 = 1200. The cap of 3 stops him three
    // quarters of the way.
    double w = std::min(m * s.FielderSpeedFactor[Ix(b.backer)] * q, 3.0);
    DestLeft(s, b.backer) = (DestLeft(s, b.backer) + w * DestLeft(s, bf)) / (w + 1);
    DestTop(s, b.backer) = (DestTop(s, b.backer) + w * DestTop(s, bf)) / (w + 1);
  }
}

// 12.4 The second baseman or the shortstop covers second.
int SecondBaseCover(const FieldStage& s) {
  // The man on the side away from the ball takes the bag: 4 for balls to the left side, 6 for
  // balls to the right, with PitcherSplit deciding some balls up the middle. The result 0 sends
  // nobody.
  const PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  const int loc = f.BallLocation;
  auto in = [loc](std::initializer_list<int> zones) { return std::find(zones.begin(), zones.end(), loc) != zones.end(); };
  int who = 0;
  if (AnyOf(r, {"FO", "HR", "T", "D"})) {
    if (in({5, 50, 56, 6, 70, 7, 78})) who = 4;
    else if (in({64, 8})) who = f.PitcherSplit == 1 ? 6 : 4;
    else who = 6;
  } else if (r == "LO") {
    who = f.BallFielder > 6 ? 4 : 0;
  } else if (r == "S") {
    who = in({89, 9, 90, 4, 3, 43, 30}) ? 6 : 4;
  } else if ((r == "GB" || r == "GBE") && f.RunnerAtPlayStart[1] > 0) {
    // Grounders come here just when a runner was on first as the play began.
    if (in({5, 50, 56, 6})) who = 4;
    else if (loc == 64) who = f.PitcherSplit == 1 && f.BallFielder != 6 ? 6 : 4;
    else who = 6;
    if (f.BallFielder == 4) who = 6;
  }
  // The relay man cannot hold the bag as well, so 4 goes in his place.
  if (who == 6 && f.RelayFielder == 6) who = 4;
  return who;
}

}  // namespace

// Locations 7 and 9 take the mean of their two neighbours: feet at 900 and 1000 with footExtra 100
// give 1050. The extra moves the front line and not the top. A location outside these seven leaves
// the earlier values standing.
void TakeZoneFence(FieldStage& s, int footExtra) {
  int loc = s.facts.BallLocation;
  auto take = [&](int z) {
    s.ZoneFenceFrontTop = s.FenceBottomTop[Ix(z)] + footExtra;
    s.ZoneFenceTopTop = s.FenceTopTop[Ix(z)];
  };
  auto mean = [&](int a, int b) {
    s.ZoneFenceFrontTop = (s.FenceBottomTop[Ix(a)] + s.FenceBottomTop[Ix(b)]) / 2.0 + footExtra;
    s.ZoneFenceTopTop = (s.FenceTopTop[Ix(a)] + s.FenceTopTop[Ix(b)]) / 2.0;
  };
  if (loc == 70 || loc == 78 || loc == 8 || loc == 89 || loc == 90) take(loc);
  else if (loc == 7) mean(70, 78);
  else if (loc == 9) mean(90, 89);
}

void ConvergeFielders(FieldStage& s) {
  const PlayFacts& f = s.facts;
  int loc = f.BallLocation;
  if (!f.FieldersConverge || loc < 10 || loc > 99) return;
  // The two digits name the two fielders: 78 brings 7 and 8 together, while 70 and 88 have no such
  // pair and return below.
  int d1 = loc / 10, d2 = loc % 10;
  if (d1 == 0 || d2 == 0 || d1 == d2) return;
  double h = s.fielder[1].markerHeight;
  DestLeft(s, d1) = s.BallTargetLeft - s.fielder[1].markerWidth;
  DestTop(s, d1) = s.BallTargetTop - h * StageUniform(s);
  DestLeft(s, d2) = s.BallTargetLeft;
  // Separate declarators fix the order of the two draws; inside one expression C++ leaves the
  // order of the operands open.
  double u1 = StageUniform(s), u2 = StageUniform(s);
  DestTop(s, d2) = DestTop(s, d1) + u1 - u2;
  // On a hit both men end lower on the screen than they would on an out. The second top is worked
  // out again from the first one's new place, with a scatter a hundred times wider.
  if (AnyOf(f.PlayResult, {"S", "D", "T", "HR"})) {
    DestTop(s, d1) += h * (1.1 + 0.3 * StageUniform(s));
    double v1 = StageUniform(s), v2 = StageUniform(s);
    DestTop(s, d2) = DestTop(s, d1) + 100 * v1 - 100 * v2;
  }
}

// Needs the family, the ball target and the line targets already chosen. Later rules overwrite
// earlier ones, so moving a block changes who goes where. Run it once a ball, since it scales
// AnimationStepCount in place.
void ApplyCommonAdjustments(FieldStage& s) {
  PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  const int L = Line(s);
  const int bf = f.BallFielder;
  // 1, 2. Backing up the fielder of the ball.
  BackUp(s, Hustle(s));
  // A booted grounder still takes the batter to first.
  if (r == "GBE") {
    s.LineBatterLeft[Ix(L)] = BaseL(s, 1);
    s.LineBatterTop[Ix(L)] = BaseT(s, 1);
  }
  // Covering second, and third.
  if (int cover = SecondBaseCover(s); cover > 0) {
    SendTo(s, cover, BaseL(s, 2), BaseT(s, 2) - 100);
    if (bf != 5) SendTo(s, 5, BaseL(s, 3), BaseT(s, 3) - 100);
  }
  // Two infielders collide on a pop that drops for a double.
  if (r == "D" && f.BallFlightKind == "IF-COLLISION") {
    // The depth halfway between first and second: tops of 800 and 400 give 600. Later rules may
    // still replace it for the ball's own fielder.
    double mid = (BaseT(s, 1) + BaseT(s, 2)) / 2;
    if (f.BallLocation == 56) {
      SendTo(s, 5, s.BallTargetLeft + 350, mid);
      SendTo(s, 6, s.BallTargetLeft + 650, mid);
    } else if (f.BallLocation == 43) {
      SendTo(s, 4, s.BallTargetLeft - 650, mid);
      SendTo(s, 3, s.BallTargetLeft - 350, mid);
    }
  }
  // 6, 7. Covering first on bunts; the shortstop takes second.
  if (bf != 4 && (f.SecondBasemanCoversFirst || f.BuntCalled)) SendTo(s, 4, BaseL(s, 1), BaseT(s, 1));
  if (f.BuntCalled && bf == 4 && f.RunnerAtPlayStart[1] > 0) SendTo(s, 6, BaseL(s, 2), BaseT(s, 2));
  // The relay man lines up between the ball and second base.
  if (f.RelayFielder > 0 && f.RelayFielder <= 9) {
    // Subtracting one draw from another scatters the relay man to either side of the midpoint, not
    // just to one.
    double a = StageRandomInt(s, 400), b = StageRandomInt(s, 400), c = StageRandomInt(s, 400), d = StageRandomInt(s, 400);
    SendTo(s, f.RelayFielder, (DestLeft(s, bf) + BaseL(s, 2)) / 2 + a - b, (DestTop(s, bf) + BaseT(s, 2)) / 2 + c - d);
  }
  // 9 to 12. Third base, the catcher, a ball past him, a bunt fouled off.
  if (bf != 5) SendTo(s, 5, BaseL(s, 3), BaseT(s, 3) - 200);
  if (bf != 2) SendTo(s, 2, BaseL(s, 4) + 200, BaseT(s, 4) - 200);
  // Replaces the place in front of the plate given just above, so the catcher goes after the ball.
  if (r == "PB" || r == "WP") SendTo(s, 2, s.ball.left, s.ball.top);
  if (f.BuntCalled && r == "FOUL") {
    SendTo(s, 5, (BaseL(s, 3) + BaseL(s, 4)) / 2, (BaseT(s, 3) + BaseT(s, 4)) / 2);
    SendTo(s, 3, (BaseL(s, 1) + BaseL(s, 4)) / 2, (BaseT(s, 1) + BaseT(s, 4)) / 2);
  }
  // The fielder of the ball goes to its depth.
  if (!f.BuntCalled && bf >= 1) DestTop(s, bf) = s.BallTargetTop;
  // Outfielders stay in front of the fence on extra-base hits.
  TakeZoneFence(s, 0);
  const int zone = f.BallLocation;
  // TakeZoneFence sets nothing for these zones, so the fence of ChaseZone is used. For doubles and
  // triples the chaser is noted too; AnimateScriptStep reads him after the ball has stopped and
  // runs him to it.
  if (zone != 70 && zone != 78 && zone != 8 && zone != 89 && zone != 90 && zone != 7 && zone != 9) {
    s.ZoneFenceFrontTop = s.FenceBottomTop[Ix(std::clamp(s.ChaseZone, 0, 99))];
    s.ZoneFenceTopTop = s.FenceTopTop[Ix(std::clamp(s.ChaseZone, 0, 99))];
    if (r == "D" || r == "T") s.LineChaseFielder[Ix(L)] = s.ChaseFielder;
  }
  if (AnyOf(r, {"D", "T", "HR"})) {
    for (int i = 7; i <= 9; ++i) {
      // Tops grow downward, so a smaller top than the fence front lies beyond the fence. He is put
      // back below it at a random distance.
      if (DestTop(s, i) < s.ZoneFenceFrontTop) DestTop(s, i) = s.ZoneFenceFrontTop + s.FieldScaleY * StageRandomInt(s, 300);
    }
  }
  // 15, 16. A ball to the wall; the odd out with the bases empty.
  if (f.BallToWall) s.BallTargetTop = s.ZoneFenceFrontTop;
  if (r == "ODD-BASES-EMPTY-OUT") s.AnimationStepCount = 65;
  // The runner from second on a grounder to the right side.
  if (r == "GB" && f.BasesAtPlayStart == Bases{2} && (bf == 3 || bf == 4)) {
    // Four fifths of the way to third: second at 1000 and third at 200 give (400 + 320) / 2 = 360.
    // GroundRunnerMoves has a matching rule that lets him run.
    s.LineRunnerLeft[Ix(L)][2] = (0.4 * BaseL(s, 2) + 1.6 * BaseL(s, 3)) / 2;
    s.LineRunnerTop[Ix(L)][2] = (0.4 * BaseT(s, 2) + 1.6 * BaseT(s, 3)) / 2 - 200;
  }
  // The catcher follows the batter-runner up the line.
  const int loc = f.BallLocation;
  bool slowLeftSide = loc == 50 || loc == 5 || loc == 56 || loc == 6 || loc == 64 || loc == 4 || loc == 43;
  if (s.AnimationFamily == "GB" && f.BasesOccupied.Empty() && !f.BuntCalled && loc != 2 && bf != 2 && slowLeftSide) {
    // The draw is made for medium grounders alone, as the test stops earlier for the other depths.
    bool slow = f.GrounderDepth == "S" || (f.GrounderDepth == "M" && StageRandomInt(s, 3) == 1);
    if (slow) {
      // Halfway across to the batter-runner's target but a fifth of the way up: a plate top of
      // 2000 and a target top of 1500 give 1900. WorkNumber still holds the label width from
      // AnimateBallAndFielders.
      SendTo(s, 2, (s.LineBatterLeft[Ix(L)] + BaseL(s, 4)) / 2 + 1.5 * s.WorkNumber,
             (s.LineBatterTop[Ix(L)] + 4 * BaseT(s, 4)) / 5);
    }
  }
  // On a bunt the catcher stays out in front of the plate.
  if (f.BuntCalled && bf != 2) DestTop(s, 2) = std::min(DestTop(s, 2), BaseT(s, 4) - s.fielder[2].markerHeight);
  // A single takes the batter-runner to first; the runners' line follows.
  if (r == "S") {
    s.LineBatterLeft[Ix(L)] = BaseL(s, 1);
    s.LineBatterTop[Ix(L)] = BaseT(s, 1);
    s.BatterAtFirstFlag = 1;
    // The 13 tells AnimateScriptStep to run the runners on in this same step. The minimum keeps
    // the look ahead inside the table on the last line.
    if (s.LineAnimationCode[Ix(std::min(L + 1, kStageLines - 1))] == 0) s.LineAnimationCode[Ix(L)] = 13;
  }
  // Tag plays on bunts.
  if (f.BuntCalled && f.FirstBasemanTagPlay && bf == 3) {
    // A third of the way from first back to the plate, before the random shift: first at 2400 and
    // the plate at 1500 give 2100. Fielder and batter get nearly the same point, so that they meet
    // there.
    s.BallTargetLeft = (2 * BaseL(s, 1) + BaseL(s, 4)) / 3 - StageRandomInt(s, 100);
    s.BallTargetTop = (2 * BaseT(s, 1) + BaseT(s, 4)) / 3;
    SendTo(s, 3, s.BallTargetLeft + 50, s.BallTargetTop - 50);
    s.LineBatterLeft[Ix(L)] = s.BallTargetLeft + 50;
    s.LineBatterTop[Ix(L)] = s.BallTargetTop + 50;
  }
  if (f.BuntCalled && f.CatcherTagPlay) {
    // Close to the plate this time: the same 2400 and 1500 give 1650. It replaces the batter's
    // target at first.
    s.BallTargetLeft = (BaseL(s, 1) + 5 * BaseL(s, 4)) / 6 - StageRandomInt(s, 100);
    s.BallTargetTop = (BaseT(s, 1) + 5 * BaseT(s, 4)) / 6;
    s.LineBatterLeft[Ix(L)] = s.BallTargetLeft + 50;
    s.LineBatterTop[Ix(L)] = s.BallTargetTop + 50;
  }
  // The target's left before the deflection.
  s.ScratchNumber = s.BallTargetLeft;
  // The step count.
  double n = s.AnimationStepCount;
  // The factors multiply: 30 steps become 45 with the pitcher covering and 36 on the small
  // diamond.
  if (f.PitcherCoversFirst && (r == "GB" || Begins(r, "BANG") || f.BuntCalled)) n *= 1.5;
  if (s.DiamondDisplayMode == 1) n *= 0.8;
  if (s.CompatibilityModeOn && s.DiamondDisplayMode == 1) n *= 0.8;
  if (s.CompatibilityModeOn && s.SoundEffectsOn) n *= 0.8;
  n *= VideoStepFactor(s);
  // The count has to be whole, because RunBallSteps knows its last step by k == n. Those 36 steps
  // at a video factor of 1 and a FieldScaleY of 0.5 give 18.
  s.AnimationStepCount = std::floor(n * s.FieldScaleY);
  // A ball to the wall: its fielder plays it off to the side.
  if (f.BallToWall && bf >= 1) {
    double shift = 400 + StageRandomInt(s, 200);
    // Left fielder 7 steps to the right and the others to the left; the ball's target stays where
    // it is.
    DestLeft(s, bf) += bf == 7 ? shift : -shift;
  }
  // A rundown after a grounder: second and third base covered.
  if (r == "RUNDOWN-GB") {
    if (bf != 4) SendTo(s, 4, BaseL(s, 2), BaseT(s, 2));
    if (bf != 5) SendTo(s, 5, BaseL(s, 3), BaseT(s, 3));
  }
  // A grounder to the right side draws the pitcher off the mound toward the
  // ball's target.
  if (Begins(r, "GB") && bf != 4 && (loc == 43 || loc == 3 || loc == 30 || (bf == 1 && StageRandomInt(s, 10) == 1))) {
    // The depth is kept and just the left moves: k at 0.8, a zone left of 1000 and a target of
    // 1500 give 1100. Covering first or fielding the ball replaces it below.
    double k = 0.7 + 0.2 * StageUniform(s);
    DestLeft(s, 1) = k * s.ZoneLeft[1] + (1 - k) * s.BallTargetLeft;
  }
  // 27, 28. The pitcher covers first; the first baseman or pitcher fields it.
  if (f.PitcherCoversFirst) SendTo(s, 1, BaseL(s, 1), BaseT(s, 1));
  // Set after the covering rules, so a first baseman or pitcher who fields the ball goes to it and
  // not to a bag.
  if (bf == 3) SendTo(s, 3, s.BallTargetLeft, s.BallTargetTop);
  if (bf == 1) SendTo(s, 1, s.BallTargetLeft, s.BallTargetTop);
  // A single's fielder meets it at its depth.
  if (r == "S" && bf >= 1) DestTop(s, bf) = s.BallTargetTop;
  // The ball stays on the picture.
  double bottom = s.ParkTop + s.ParkHeight;
  if (s.BallTargetTop > bottom - s.ball.height) {
    if (bf >= 1) DestTop(s, bf) = bottom - s.ball.height;
    s.BallTargetTop = bottom - 10;
  }
}

namespace {

// 13.3 Which runners move on a ground ball.
bool GroundRunnerMoves(const FieldStage& s, int r) {
  // The forced runners go: first in any case, second with first taken, third with both taken. The
  // later tests override this in order, so the hold on second gives way when exactly first and
  // second are occupied.
  const PlayFacts& f = s.facts;
  bool moves = r == 1;
  if (r == 2 && f.RunnerAtPlayStart[1] > 0) moves = true;
  if (r == 3 && f.RunnerAtPlayStart[1] > 0 && f.RunnerAtPlayStart[2] > 0) moves = true;
  if (r == 2 && f.RunnerOnSecondHolds) moves = false;
  if (f.BasesOccupied == Bases{1, 2}) moves = true;
  if (f.BasesAtPlayStart == Bases{2} && (f.BallFielder == 3 || f.BallFielder == 4)) moves = true;
  return moves;
}

// 13.5 The share of the arc at step s of n.
double HeightFactor(FieldStage& s, double t, bool last) {
  // The result is multiplied by BallArcHeight, which this can rewrite, so the caller reads the arc
  // after the call.
  const std::string& mode = s.BallFlightMode;
  if (mode == "AIR") {
    if (last) {
      s.BallArcHeight = 0;
      return 0;
    }
    // Rises fast, hangs and drops late: about 0.55 at t 0.25, 0.97 at 0.5, 0.76 at 0.75 and 0 at
    // 1.
    return t < 0.5 ? std::pow(2 * t, 0.85) : 1 - std::pow(t, 5);
  }
  if (mode == "MIX") {
    if (t <= 0.42) {
      // The arc is drawn again on each step of the rise, and the last one drawn serves the fall up
      // to t 0.84. After that the ball rolls.
      double draw = s.facts.BattedBallType == "BLOOP" ? (1500 + StageRandomInt(s, 500)) * s.FieldScaleY : 500 + StageRandomInt(s, 500);
      s.BallArcHeight = -draw;
      return t * s.FieldScaleY;
    }
    if (t <= 0.84) return 1 - t;
    return 0;
  }
  // "GB": the hops, drawn anew at every step.
  int b = StageRandomInt(s, 3);
  if (StageRandomInt(s, 3) == 1) b = StageRandomInt(s, 3) + 1;
  if (s.AnimationFamily == "S") b = StageRandomInt(s, 2) + 3;
  // Each of the b hops has two halves, falling on even k and rising on odd. With b at 2 and t at
  // 0.3, segment is 1.2, k is 1 and the height is 0.2.
  double segment = t * 2 * b;
  int k = std::min(static_cast<int>(segment), 2 * b - 1);
  double u = segment - k;
  if (b == 1) return 1 - u;
  return k % 2 == 0 ? 1 - u : u;
}

}  // namespace

void RunBallSteps(FieldStage& s) {
  PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  const std::string& family = s.AnimationFamily;
  const int L = Line(s);
  // Kept as a double so that the shares below are not cut to whole numbers. With a count of 0 the
  // loop does not run, so nothing is divided by it.
  const double n = s.AnimationStepCount;
  const int steps = static_cast<int>(n);
  const double right = s.ParkLeft + s.ParkWidth;
  const bool offField = AnyOf(r, {"W", "HBP", "IBB", "BK", "PB", "WP", "BALL-WP", "BALL-PB", "JUST-MOVE-RUNNERS"});
  // Hits such as "S" or "D" match neither list and keep the mode already on the stage.
  if (AnyOf(family, {"FO", "FOE", "PO", "LO"})) s.BallFlightMode = "AIR";
  else if (GroundFamily(family)) s.BallFlightMode = "GB";
  double deflectLeft = 0, deflectStep = 0;
  bool deflected = false;
  for (int k = 1; k <= steps; ++k) {
    s.AnimationStepIndex = k;
    const double t = k / n;
    const bool last = k == n;
    if (last) s.shadow.visible = false;
    // Fielders, each covering his offset from his place in N equal steps.
    if (r != "IBB") {
      for (int i = 1; i <= 9; ++i) {
        double destLeft = s.FielderCurrentLeft[Ix(i)];
        // A left of 0 or less means no destination, and he stands still; the catcher needs at
        // least 100.
        if (destLeft <= 0 || (i == 2 && destLeft < 100)) continue;
        double pace = 1;
        // A diver covers about 0.35 of his way in the first 70 percent of the steps and some 0.78
        // in the rest, so he lunges late and ends slightly beyond his mark.
        if (f.DivingPlay && i == f.BallFielder && AnyOf(r, {"LO", "GB", "GBE"})) pace = t < 0.7 ? 0.5 : 2.6;
        StageSprite& sprite = s.fielder[Ix(i)];
        double x = sprite.left + (destLeft - s.FielderHomeLeft[Ix(i)]) / n * pace;
        double y = sprite.top + (s.FielderCurrentTop[Ix(i)] - s.FielderHomeTop[Ix(i)]) / n * pace;
        // The inner maximum keeps the upper bound from falling below 20, for std::clamp is
        // undefined when its bounds cross.
        x = std::clamp(x, 20.0, std::max(20.0, right - 300));
        if ((x != sprite.left || y != sprite.top) && y > 20) {
          // This pair is how the Move routines are told the new place, so it is set right before
          // each call.
          s.SpriteTargetLeft = x;
          s.SpriteTargetTop = y;
          MoveFielderSprite(s, i);
        }
      }
    }
    // Runners.
    for (int rr = 1; rr <= 3; ++rr) {
      StageSprite& sprite = s.runner[Ix(rr)];
      if (!sprite.visible || sprite.left <= 0 || sprite.top <= 0) continue;
      if (GroundFamily(r) && !GroundRunnerMoves(s, rr)) continue;
      double pl = s.LineRunnerLeft[Ix(L)][Ix(rr)], pt = s.LineRunnerTop[Ix(L)][Ix(rr)];
      // A target top of 0 means the line has no target for this runner.
      if (pt <= 0) continue;
      s.SpriteTargetLeft = sprite.left + (pl - s.RunnerStartLeft[Ix(rr)]) / n;
      s.SpriteTargetTop = sprite.top + (pt - s.RunnerStartTop[Ix(rr)]) / n;
      MoveRunnerSprite(s, rr);
    }
    // The batter-runner.
    if (s.LineBatterLeft[Ix(L)] > 0 && s.LineBatterTop[Ix(L)] > 0) {
      // The same choice as in TakeStartPoints, so the sprite and its start point belong together.
      StageSprite& b = s.batter[Ix(f.PitcherSplit == 1 ? 1 : 2)];
      s.SpriteTargetLeft = b.left + (s.LineBatterLeft[Ix(L)] - s.BatterStartLeft) / n;
      s.SpriteTargetTop = b.top + (s.LineBatterTop[Ix(L)] - s.BatterStartTop) / n;
      MoveBatterSprite(s);
    }
    // The ball's height over its shadow.
    double h = HeightFactor(s, t, last);
    s.BallHeightFactor = h;
    if (s.BallFlightMode == "GB") s.shadow.visible = h != 1 && !last;
    // Shadow and ball.
    s.LastBallTargetLeft = s.BallTargetLeft;
    s.LastBallTargetTop = s.BallTargetTop;
    // The shadow carries the ground position from step to step and the ball is set from it, so the
    // hops never add up into the path.
    double x = s.shadow.left + (s.BallTargetLeft - s.BallStartLeft) / n;
    double y = s.shadow.top + (s.BallTargetTop - s.BallStartTop) / n;
    if (offField) x = -9999;
    x = std::min(x, right - 100);
    if (f.DeflectedOffPitcher && !offField) {
      const StageSprite& pitcher = s.fielder[1];
      if (s.ball.top > pitcher.top + 0.5 * pitcher.height) {
        // Until the ball has risen past the pitcher's middle it is drawn halfway toward him on
        // each step, and the last such place and step are remembered.
        x = ((pitcher.left - s.MarkerInsetLeft + pitcher.markerWidth / 2) + (s.ball.left - s.ball.width / 2)) / 2;
        deflectLeft = x;
        deflectStep = k;
        deflected = true;
      } else if (deflected && n - deflectStep > 0) {
        // The rest of the way is shared over the steps left: from 1500 at step 10 of 30 to 2100
        // makes 30 a step. ScratchNumber is the target's left from before the later shifts.
        x = s.ball.left + (s.ScratchNumber - deflectLeft) / (n - deflectStep);
      }
    }
    s.shadow.left = x;
    s.shadow.top = y;
    // Puts the ball on the ground at the end, since a hop pattern with b above 1 finishes at
    // height 1.
    if (last) h = 0;
    s.ball.left = x;
    // The arc is negative because tops grow downward: -500 at a height of 0.5 draws the ball 250
    // above its shadow.
    s.ball.top = y + s.BallArcHeight * h;
    s.ball.visible = !offField;
    if (offField) s.shadow.visible = false;
    // One frame.
    if (n >= 10) s.FrameYieldArmed = 1;
    PaceAnimationFrame(s);
  }
}

// Goes on from where RunBallSteps left the sprites. Several parts can apply to one play, each
// adding its own frames.
void FinishBallAnimation(FieldStage& s) {
  PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  const int L = Line(s);
  // A ground-rule double bounds over the fence.
  if (r == "D" && f.BallFlightKind == "GROUNDRULE-FLY") {
    s.AnimationStepCount = 20;
    for (int k = 1; k <= 20; ++k) {
      s.ball.top -= 50;
      PaceAnimationFrame(s);
    }
  }
  // A line out: the runners go back to their bases.
  bool anyRunner = f.RunnerAtPlayStart[1] > 0 || f.RunnerAtPlayStart[2] > 0 || f.RunnerAtPlayStart[3] > 0;
  if (r == "LO" && f.Outs < 3 && anyRunner) {
    for (int rr = 1; rr <= 3; ++rr) {
      // The runners have moved since TakeStartPoints, so their starts are taken again; with the
      // old ones the way back would be measured wrongly.
      s.RunnerStartLeft[Ix(rr)] = s.runner[Ix(rr)].left;
      s.RunnerStartTop[Ix(rr)] = s.runner[Ix(rr)].top;
      s.LineRunnerLeft[Ix(L)][Ix(rr)] = BaseL(s, rr);
      s.LineRunnerTop[Ix(L)][Ix(rr)] = BaseT(s, rr);
    }
    double n = s.AnimationStepCount;
    for (int k = 1; k <= static_cast<int>(n); ++k) {
      for (int rr = 1; rr <= 3; ++rr) {
        if (f.RunnerAtPlayStart[Ix(rr)] <= 0) continue;
        s.SpriteTargetLeft = s.runner[Ix(rr)].left + (BaseL(s, rr) - s.RunnerStartLeft[Ix(rr)]) / n;
        s.SpriteTargetTop = s.runner[Ix(rr)].top + (BaseT(s, rr) - s.RunnerStartTop[Ix(rr)]) / n;
        MoveRunnerSprite(s, rr);
      }
      PaceAnimationFrame(s);
    }
  }
  // The error flash.
  bool boot = s.AnimationFamily == "GBE" && f.GroundErrorKind == "BOOT" && !f.ThrowingError && !f.FieldingErrorFlag;
  if (AnyOf(r, {"FOE", "POE", "FOULE"}) || boot) {
    s.ballRed = true;
    // Nothing moves in these five frames; they hold the red ball in view, and the flag is still
    // set on return.
    for (int k = 0; k < 5; ++k) PaceAnimationFrame(s);
  }
  // The batter-runner has got to first.
  if (r == "S" || f.BangPlay) s.BatterAtFirstFlag = 1;
  if (AnyOf(r, {"GB", "GBE", "BANGS", "BANG"})) {
    const StageSprite& b = s.batter[Ix(f.PitcherSplit == 1 ? 1 : 2)];
    // At least as high on the screen as first and no further left than second, so a batter still
    // short of the bag is not counted.
    if (b.top <= BaseT(s, 1) && b.left >= BaseL(s, 2)) s.BatterAtFirstFlag = 1;
  }
  // The ball gets away from the outfielder.
  if (f.BallGetsAway && r == "S" && f.OutfieldError && !f.FieldingErrorFlag) {
    double u1 = StageUniform(s), u2 = StageUniform(s);
    // One drift serves all 15 frames, so the ball runs straight: draws of 0.75 and 0.25 give 10 a
    // frame, 150 in all, while it climbs three ball heights.
    double d = 20 * u1 - 20 * u2;
    s.ballRed = true;
    for (int k = 0; k < 15; ++k) {
      s.ball.left += d;
      s.ball.top -= 0.2 * s.ball.height;
      PaceAnimationFrame(s);
    }
  }
}

}  // namespace bb
