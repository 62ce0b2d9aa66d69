// Four short animations of single play-by-play lines: everyone gliding to the
// points the line gives them (the home-run trot among them), a fielder juggling the
// ball, a throw that gets away and rolls, and the catcher's walk to the mound.
#include <cmath>

#include "game/animation/family_tools.h"
#include "game/animation/line_glides.h"

namespace bb {
namespace {

using namespace family;

// The gap must exceed 10 on the axis tested, so a difference of exactly 10 counts as no movement.
bool Moved(double a, double b) { return std::abs(a - b) > 10; }

// The batter-runner holds on this step of the glide.
bool BatterHolds(const FieldStage& s, const StageSprite& batter, double pointLeft, double pointTop) {
  const PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  // Exact equality on both coordinates: a point even slightly off the base is treated as not being
  // at it.
  auto atBase = [&](int b) { return pointLeft == BaseL(s, b) && pointTop == BaseT(s, b); };
  if (AnyOf(r, {"PB", "WP", "BK", "BALL-WP", "BALL-PB"})) return true;
  // Tops shrink going up the field, so a grounder's batter-runner stops once he is level with his
  // point or above it.
  if (r == "GB" && batter.top <= pointTop) return true;
  if ((r == "D" || r == "T") && atBase(1)) return true;
  if (Begins(r, "BANG") && atBase(1) && batter.top <= BaseT(s, 1)) return true;
  if (f.InternetClient) {
    if (atBase(3) && (batter.top > BaseT(s, 3) || batter.left > (BaseL(s, 1) + BaseL(s, 2)) / 2 ||
                      batter.left < (0.3 * BaseL(s, 2) + 0.7 * BaseL(s, 3)) / 10))
      return true;
    if (atBase(4) && (batter.top < BaseT(s, 3) || batter.left > BaseL(s, 2) ||
                      (batter.left > (BaseL(s, 2) + BaseL(s, 3)) / 2 && batter.top < (BaseT(s, 3) + BaseT(s, 4)) / 2) ||
                      batter.left > (BaseL(s, 1) + BaseL(s, 2)) / 2))
      return true;
  }
  return false;
}

// A frame the replay does not keep (the juggling is paced by its own waits).
void UnrecordedFrame(FieldStage& s, int delayMs) {
  // The earlier pause state is put back afterwards, so a replay that was already paused stays
  // paused.
  const bool was = s.ReplayPaused;
  s.ReplayPaused = true;
  PaceAnimationFrame(s);
  s.ReplayPaused = was;
  s.frames.back().delayMs = delayMs;
}

}  // namespace

// Points of zero or less mean none was given, and the stage then keeps what it already held. A
// line outside 1 to kStageLines - 1 changes nothing.
void TakeLinePoints(FieldStage& s, int line) {
  if (line < 1 || line >= kStageLines) return;
  const PlayFacts& f = s.facts;
  if (f.LineChaseFielder[Ix(line)] > 0 && f.LineLooseBallBase[Ix(line)] > 0) s.LineChaseFielder[Ix(line)] = f.LineChaseFielder[Ix(line)];
  int fielder = f.LineFielder[Ix(line)];
  if (fielder >= 1 && fielder <= 9 && f.LineFielderLeft[Ix(line)] > 0 && f.LineFielderTop[Ix(line)] > 0) {
    ReferencePointOnStage(s, f.LineFielderLeft[Ix(line)], f.LineFielderTop[Ix(line)], s.LineFielderLeft[Ix(line)][Ix(fielder)],
                          s.LineFielderTop[Ix(line)][Ix(fielder)]);
  }
  if (f.LineRunnerLeft[Ix(line)] > 0 && f.LineRunnerTop[Ix(line)] > 0) {
    double left = 0, top = 0;
    ReferencePointOnStage(s, f.LineRunnerLeft[Ix(line)], f.LineRunnerTop[Ix(line)], left, top);
    // The line's single runner point carries no runner number, so it goes to the first runner,
    // from third down to first, whose destination base lies less than 400 away on both axes. When
    // two runners share a destination the one from the higher base takes it, and a point near
    // nobody's destination is dropped.
    for (int r = 3; r >= 1; --r) {
      int dest = f.RunnerDestination[Ix(r)];
      if (f.RunnerAtPlayStart[Ix(r)] == 0 || dest < 1) continue;
      if (std::abs(left - s.BaseScreenLeft[Ix(dest)]) < 400 && std::abs(top - s.BaseScreenTop[Ix(dest)]) < 400) {
        s.LineRunnerLeft[Ix(line)][Ix(r)] = left;
        s.LineRunnerTop[Ix(line)][Ix(r)] = top;
        break;
      }
    }
  }
  // A glide line names the batter-runner's base (the trot's bases, safe at first).
  if (f.LineAnimationCode[Ix(line)] == 199 && f.LineBatterLeft[Ix(line)] > 0 && f.LineBatterTop[Ix(line)] > 0) {
    ReferencePointOnStage(s, f.LineBatterLeft[Ix(line)], f.LineBatterTop[Ix(line)], s.LineBatterLeft[Ix(line)],
                          s.LineBatterTop[Ix(line)]);
  }
}

void LayHomeRunTrot(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const int h = f.HomeRunLine;
  // The trot writes lines h to h + 3, so all four must fit the stage's line tables before any is
  // touched.
  if (f.PlayResult != "HR" || h < 1 || h + 3 >= kStageLines) return;
  // Side by side at the plate, each further down and right of it than the one after him.
  const double m = f.InternetHost ? 0 : 1;
  auto to = [&](int line, int r, int base, double shift) {
    s.LineRunnerLeft[Ix(line)][Ix(r)] = BaseL(s, base) + shift * m;
    s.LineRunnerTop[Ix(line)][Ix(r)] = BaseT(s, base) + shift * m;
  };
  // Whatever runner points these four lines held is erased, so points taken for them earlier do
  // not survive this call.
  for (int line = h; line <= h + 3; ++line) {
    s.LineRunnerLeft[Ix(line)] = {};
    s.LineRunnerTop[Ix(line)] = {};
  }
  // The call's own line moves no batter: his bases are those of the next three.
  s.LineBatterLeft[Ix(h)] = s.LineBatterTop[Ix(h)] = 0;
  // With the bases loaded, line h sends only the runner from second, to third. Line h + 1 brings
  // the runner from third to the plate shifted by 450, the one from second to the plate shifted by
  // 200, and the one from first to third. Line h + 2 brings that last runner to the plate shifted
  // by 50.
  if (f.RunnerAtPlayStart[3] != 0) to(h + 1, 3, 4, 450);
  if (f.RunnerAtPlayStart[2] != 0) {
    to(h, 2, 3, 0);
    to(h + 1, 2, 4, 200);
  }
  if (f.RunnerAtPlayStart[1] != 0) {
    to(h + 1, 1, 3, 0);
    to(h + 2, 1, 4, 50);
  }
}

// The reductions multiply: 55 steps with display mode 1, compatibility mode and sound effects all
// on become 55 x 0.8 x 0.8 x 0.8 = 28.16 before the video and field scales. The fraction is cut
// only at the end, and a result below 1 means the glide takes no steps. FieldScaleY must be set
// beforehand, as AnimatePitch does.
int GlideStepCount(const FieldStage& s) {
  const PlayFacts& f = s.facts;
  double n = (f.PlayResult == "HR" || (f.PlayResult == "FOUL" && f.FoulKind == "HR-REVIEW")) ? 75 : 55;
  if (s.DiamondDisplayMode == 1) n *= 0.8;
  if (s.CompatibilityModeOn && s.DiamondDisplayMode == 1) n *= 0.8;
  if (s.CompatibilityModeOn && s.SoundEffectsOn) n *= 0.8;
  n *= VideoStepFactor(s);
  return static_cast<int>(n * s.FieldScaleY);
}

// Movers with a point advance by one nth of the distance between their start and that point on
// each step, so the start points must be stored before the loop and left alone during it.
void GlideToLinePositions(FieldStage& s) {
  const PlayFacts& f = s.facts;
  if (f.ZoomMode != 0 || f.PlayResult == "CATCHERINT") return;
  const int L = Line(s);
  const bool homeRun = f.PlayResult == "HR";
  // The start points (the ball and its shadow are always drawn over the sprites).
  for (int i = 1; i <= 9; ++i) {
    s.FielderHomeLeft[Ix(i)] = s.fielder[Ix(i)].left;
    s.FielderHomeTop[Ix(i)] = s.fielder[Ix(i)].top;
  }
  // Runners are tracked here apart from their sprites, because a sprite is moved only when the
  // track is more than 10 away from it. With 110 to cover in 55 steps the track gains 2 a step,
  // and the first move is asked for on step 6, at 12. Without the track those small steps would be
  // lost.
  std::array<double, 4> runLeft{}, runTop{};
  for (int r = 1; r <= 3; ++r) {
    s.RunnerStartLeft[Ix(r)] = runLeft[Ix(r)] = s.runner[Ix(r)].left;
    s.RunnerStartTop[Ix(r)] = runTop[Ix(r)] = s.runner[Ix(r)].top;
  }
  const int box = f.PitcherSplit == 1 ? 1 : 2;
  StageSprite& batter = s.batter[Ix(box)];
  s.BatterStartLeft = batter.left;
  s.BatterStartTop = batter.top;
  // 2, 3. The steps.
  const int n = GlideStepCount(s);
  const double bl = s.LineBatterLeft[Ix(L)], bt = s.LineBatterTop[Ix(L)];
  for (int k = 1; k <= n; ++k) {
    bool moved = false;
    if (!homeRun) {
      for (int i = 1; i <= 9; ++i) {
        double pl = s.LineFielderLeft[Ix(L)][Ix(i)], pt = s.LineFielderTop[Ix(L)][Ix(i)];
        if (pl <= 0) continue;
        s.SpriteTargetLeft = s.fielder[Ix(i)].left + (pl - s.FielderHomeLeft[Ix(i)]) / n;
        s.SpriteTargetTop = s.fielder[Ix(i)].top + (pt - s.FielderHomeTop[Ix(i)]) / n;
        // A target with a top of 20 or less is not drawn, but the step still counts as movement
        // and so still takes a frame.
        if (s.SpriteTargetTop > 20) MoveFielderSprite(s, i);
        moved = true;
      }
    }
    for (int r = 1; r <= 3; ++r) {
      double pl = s.LineRunnerLeft[Ix(L)][Ix(r)], pt = s.LineRunnerTop[Ix(L)][Ix(r)];
      StageSprite& runner = s.runner[Ix(r)];
      if (pl <= 0 || pt <= 0 || !runner.visible) continue;
      runLeft[Ix(r)] += (pl - s.RunnerStartLeft[Ix(r)]) / n;
      runTop[Ix(r)] += (pt - s.RunnerStartTop[Ix(r)]) / n;
      if (Moved(runLeft[Ix(r)], runner.left) || Moved(runTop[Ix(r)], runner.top)) {
        s.SpriteTargetLeft = runLeft[Ix(r)];
        s.SpriteTargetTop = runTop[Ix(r)];
        MoveRunnerSprite(s, r);
      }
      // Set even when the sprite was not redrawn, so the small steps skipped above still take
      // their time on screen.
      moved = true;
      // A runner who reaches the plate leaves the field, but not on a trot.
      if (k == n && !homeRun && pl == BaseL(s, 4) && pt == BaseT(s, 4)) runner.visible = false;
    }
    // The hold is tested anew on each step against the batter's present place, so he can stop
    // partway through a glide while the others go on.
    if (bl > 0 && !BatterHolds(s, batter, bl, bt)) {
      s.SpriteTargetLeft = batter.left + (bl - s.BatterStartLeft) / n;
      s.SpriteTargetTop = batter.top + (bt - s.BatterStartTop) / n;
      MoveBatterSprite(s);
      moved = true;
    }
    // A step that moves nobody adds no frame, so a line without points passes without delay.
    if (moved) PaceAnimationFrame(s);
  }
}

// An error cuts the count to 0.7 of itself, rounded down: 11 becomes 7. On results beginning with
// GB each call draws a new number, so a caller needing one consistent count must keep it, as
// AnimateFielderBobble does.
int BobblePassCount(FieldStage& s) {
  double c = Begins(s.facts.PlayResult, "GB") ? RI(s, 3) + 4 : 11;
  if (s.facts.FieldingErrorFlag) c *= 0.7;
  return static_cast<int>(c);
}

void AnimateFielderBobble(FieldStage& s, int fielder) {
  if (fielder < 1 || fielder > 9) return;
  StageSprite& f = s.fielder[Ix(fielder)];
  // The shadow goes while he juggles.
  s.shadow.visible = false;
  // The reach of the juggling is taken from the pitcher's sprite height whichever fielder has the
  // ball.
  const double a = 0.3 * s.fielder[1].height;
  const double x0 = f.left, y0 = f.top;
  const int passes = BobblePassCount(s);
  for (int i = 1; i <= passes; ++i) {
    double u1 = R(s), u2 = R(s), u3 = R(s), u4 = R(s);
    // Each pass starts from where the last one left him, and the clamp keeps the wandering within
    // a of his starting place.
    double x = std::clamp(f.left + a * u1 - a * u2, x0 - a, x0 + a);
    double y = std::clamp(f.top + a * u3 - a * u4, y0 - a, y0 + a);
    // The eleventh pass puts him back exactly where he began. A shorter count ends wherever its
    // last pass left him.
    if (i == 11) x = x0, y = y0;
    s.SpriteTargetLeft = x;
    s.SpriteTargetTop = y;
    MoveFielderSprite(s, fielder);
    // The ball beside his marker, turning red and white.
    const double markerLeft = f.left - s.MarkerInsetLeft, markerTop = f.top - s.MarkerInsetTop;
    const double bw = s.ball.width, bh = s.ball.height;
    double v1 = R(s), v2 = R(s), v3 = R(s);
    // The ball is placed about the middle of the marker: with both draws at 0.5 its left edge is
    // -0.3 + 0.5 - 0.15 = 0.05 ball widths right of centre.
    s.ball.left = markerLeft + f.markerWidth / 2 - 0.3 * bw + v1 * bw - 0.3 * v2 * bw;
    s.ball.top = markerTop - bh * (0.5 + 0.3 * v3);
    s.ball.visible = true;
    s.ballRed = !s.ballRed;
    UnrecordedFrame(s, 100);
  }
  s.shadow.visible = true;
}

void AnimateLooseBall(FieldStage& s, int base) {
  const int n = RI(s, 5) + 10;
  // Only a throw to third drifts sideways. Ten steps there carry the ball 300 left and 250 down,
  // while at other bases it rolls straight down.
  const double dx = base == 3 ? -30 : 0;
  s.ball.visible = s.shadow.visible = true;
  // The shadow stays on the ground line the roll started on.
  for (int k = 1; k <= n; ++k) {
    s.ballRed = true;
    s.ball.left += dx;
    s.ball.top += 25;
    s.shadow.left = s.ball.left;
    // Two frames for one step make the roll half as fast without shortening the steps.
    PaceAnimationFrame(s);
    PaceAnimationFrame(s);
  }
}

void AnimateMoundVisit(FieldStage& s) {
  StageSprite& catcher = s.fielder[2];
  const StageSprite& pitcher = s.fielder[1];
  const double startLeft = catcher.left, startTop = catcher.top;
  // The catcher stops below the pitcher, 1.2 pitcher heights further down, so that the two do not
  // overlap.
  const double targetLeft = pitcher.left, targetTop = pitcher.top + 1.2 * pitcher.height;
  auto walk = [&](double fromL, double fromT, double toL, double toT) {
    for (int k = 1; k <= 30; ++k) {
      s.SpriteTargetLeft = fromL + (toL - fromL) * k / 30;
      // The last step takes the end value itself, so no rounding is left in the catcher's top.
      s.SpriteTargetTop = k == 30 ? toT : fromT + (toT - fromT) * k / 30;
      MoveFielderSprite(s, 2);
      PaceAnimationFrame(s);
    }
  };
  walk(startLeft, startTop, targetLeft, targetTop);
  // The pause is added to the last frame of the walk out, so it has to come after that walk and
  // before the walk back.
  s.frames.back().delayMs += 1000 + RI(s, 1000);
  walk(targetLeft, targetTop, startLeft, startTop);
  s.frames.back().delayMs += 1000;
  // The left position was computed step by step, so it is set to the saved value to leave no
  // rounding behind.
  catcher.left = startLeft;
}

// A fielder other than the pitcher and catcher counts here only through a line's ejection marker.
bool EjectionScene(const PlayFacts& f) {
  if (f.BatterEjected == 1 || f.PitcherEjected == 1 || f.CatcherEjected == 1) return true;
  if (f.BatterInDispute == 1 || f.PitcherInDispute == 1 || f.CatcherInDispute == 1) return true;
  for (int line = 1; line <= f.LineCount; ++line)
    if (f.LineEjectionMarker[Ix(line)] > 0) return true;
  return false;
}

void WalkEjectedPlayersOff(FieldStage& s, int battingSide) {
  const PlayFacts& f = s.facts;
  if (!EjectionScene(f)) return;
  std::array<bool, 10> fielderOff{};
  bool batterOff = f.BatterEjected == 1;
  fielderOff[1] = f.PitcherEjected == 1;
  fielderOff[2] = f.CatcherEjected == 1;
  for (int line = 1; line <= f.LineCount; ++line) {
    // Markers only set flags, so a player named on several lines, or also by his own ejection
    // fact, still walks off once.
    int who = f.LineEjectionMarker[Ix(line)];
    if (who >= 1 && who <= 9) fielderOff[Ix(who)] = true;
    if (who == 100) batterOff = true;
  }
  // The jostle: 25 steps of 100 ms, each figure involved pushed about.
  const double m = 0.3 * s.fielder[1].height;
  StageSprite& batter = s.batter[Ix(f.PitcherSplit == 1 ? 1 : 2)];
  for (int k = 0; k < 25; ++k) {
    auto push = [&](StageSprite& sprite) {
      // Draws are made only for the figures involved, in the order of the calls below, so changing
      // who is pushed or in what order changes the random numbers everything later receives.
      double r1 = R(s), r2 = R(s), r3 = R(s), r4 = R(s);
      // The pushes add up with no limit, and the walk off begins after all 25 of them.
      sprite.left += (r1 - r2) * m;
      sprite.top += (r3 - r4) * m;
    };
    if (batterOff || f.BatterInDispute == 1) push(batter);
    if (fielderOff[1] || f.PitcherInDispute == 1) push(s.fielder[1]);
    if (fielderOff[2] || f.CatcherInDispute == 1) push(s.fielder[2]);
    for (int i = 3; i <= 9; ++i)
      if (fielderOff[Ix(i)]) push(s.fielder[Ix(i)]);
    PaceAnimationFrame(s);
    s.frames.back().delayMs = 100;
  }
  // Someone who only argued was jostled above but has no flag here, so he stays on the field.
  if (fielderOff[1]) WalkPlayerOffField(s, 1, battingSide);
  if (batterOff) WalkPlayerOffField(s, 100, battingSide);
  if (fielderOff[2]) WalkPlayerOffField(s, 2, battingSide);
  for (int i = 3; i <= 9; ++i)
    if (fielderOff[Ix(i)]) WalkPlayerOffField(s, i, battingSide);
}

}  // namespace bb
