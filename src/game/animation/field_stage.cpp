/*
 * Fills the stage's coordinate tables from the label boxes of the game screen, moves the sprites
 * and turns their state into frames. CaptureFieldPositions has to run before moves that use the
 * bases, since walks, runners and reference points read its tables. A move writes its goal to the
 * shared SpriteTargetLeft and SpriteTargetTop, a mover applies or refuses it, and
 * PaceAnimationFrame then stores the sprites as they stand. Longer moves repeat that cycle in
 * small steps, so their duration is a number of frames times the frame delay.
 */
#include "game/animation/field_stage.h"

#include <algorithm>
#include <cmath>

#include "engine/lines/play_lines.h"
#include "engine/session/field_screen_tables.h"
#include "game/animation/animation_families.h"
#include "game/animation/stage_tools.h"
#include "game/game_screen_model.h"
#include "platform/numbers/random_source.h"

namespace bb {

namespace {

// Halves go away from zero, 100.5 to 101 and -100.5 to -101, unlike the rounding in FrameDelayMs.
int Whole(double v) { return static_cast<int>(std::lround(v)); }

const DisplayItem* Box(const GameScreenModel& m, const char* name, int index) { return m.Find(name, index); }

// A box that is not found, or a size of zero, leaves the sprite's earlier values in place. The
// marker box supplies a size only; its position is not read.
void SpriteFrom(StageSprite& sprite, const GameScreenModel& m, const char* box, const char* marker, int index) {
  if (const DisplayItem* b = Box(m, box, index)) {
    TwipRect r = m.AbsoluteRect(*b);
    sprite.left = r.left;
    sprite.top = r.top;
    if (r.width > 0) sprite.width = r.width;
    if (r.height > 0) sprite.height = r.height;
  }
  if (const DisplayItem* mk = Box(m, marker, index)) {
    if (mk->rect.width > 0) sprite.markerWidth = mk->rect.width;
    if (mk->rect.height > 0) sprite.markerHeight = mk->rect.height;
  }
}

SpritePlace PlaceOf(const StageSprite& sprite) {
  return SpritePlace{static_cast<float>(sprite.left), static_cast<float>(sprite.top), sprite.visible};
}

bool PhotoMode(const FieldStage& s) { return s.ChalkboardIconMode == 2 || s.ChalkboardIconMode == 3; }

}  // namespace

// Without a generator the draws are fixed: StageRandomInt(3) gives 1 + 1 = 2, and a spread gives
// 0.
double StageUniform(FieldStage& s) { return s.rng != nullptr ? s.rng->Uniform() : 0.5; }

int StageRandomInt(FieldStage& s, int n) {
  // This exit takes no draw, so a call with n below 1 does not shift the random sequence.
  if (n < 1) return 1;
  int k = 1 + static_cast<int>(StageUniform(s) * n);
  return std::min(k, n);
}

int StageDrawSpread(FieldStage& s, int n) {
  // The first draw has its own statement because C++ leaves the order of the two operands of a
  // minus open. The result lies between -(n - 1) and n - 1.
  const int plus = StageRandomInt(s, n);
  return plus - StageRandomInt(s, n);
}

double VideoStepFactor(const FieldStage& s) { return 1 + 0.003 * (s.VideoSpeed - 100); }

int FrameDelayMs(const FieldStage& s) {
  // Speed 0 with sound on still waits 0 / 4 + 1 = 1 ms. At speed 80 the wait is 21 ms, or 19 ms in
  // the photo modes.
  if (s.VideoSpeed == 0 && !s.SoundEffectsOn) return 0;
  double f = PhotoMode(s) ? 0.9 : 1.0;
  // Halves go to the even neighbour (the default rounding mode).
  return static_cast<int>(std::nearbyint(s.VideoSpeed / 4.0 * f + 1));
}

void LoadSpritesFromScreen(FieldStage& s, const GameScreenModel& m) {
  for (int i = 1; i <= 9; ++i) SpriteFrom(s.fielder[Ix(i)], m, "DlabPicture", "DlabShape", i);
  for (int r = 1; r <= 3; ++r) SpriteFrom(s.runner[Ix(r)], m, "RunnerLabelPicture", "RunnerLabelShape", r);
  for (int b = 1; b <= 2; ++b) SpriteFrom(s.batter[Ix(b)], m, "BatterLabelPicture", "BatterLabelShape", b);
  s.ball.visible = s.shadow.visible = false;
  s.ballRed = false;
  // The marker reaches a little beyond the label on each side.
  s.LabelWidth = s.ChalkboardIconMode == 1 ? s.fielder[1].width : 375;
  // Fielder 1 stands for all labels here. A width of 375 gives a marker of 468.75 and a left inset
  // of 46.875.
  double marker = 1.25 * s.LabelWidth;
  s.MarkerInsetLeft = (marker - s.LabelWidth) / 2;
  s.MarkerInsetTop = (marker - 0.9 * s.fielder[1].height) / 2;
}

void TakeParkTables(FieldStage& s, const GameScreenModel& m, const FieldScreenTables& t) {
  if (const DisplayItem* park = m.Find("ParkImage")) {
    TwipRect r = m.AbsoluteRect(*park);
    // An empty rectangle keeps the previous park frame; the fence and grandstand tables below are
    // taken either way.
    if (r.width > 0 && r.height > 0) {
      s.ParkLeft = r.left;
      s.ParkTop = r.top;
      s.ParkWidth = r.width;
      s.ParkHeight = r.height;
    }
  }
  s.FenceBottomLeft = t.FenceBottomLeft;
  s.FenceBottomTop = t.FenceBottomTop;
  s.FenceTopTop = t.FenceTopTop;
  s.GrandstandLeft = t.GrandstandLeft;
  s.GrandstandTop = t.GrandstandTop;
}

void CaptureFieldPositions(FieldStage& s, const GameScreenModel& m) {
  // While zoomed, the tables and sprites keep their last values.
  if (s.facts.ZoomMode != 0) return;
  // Everything below is derived from the sprites, so they must be loaded first.
  LoadSpritesFromScreen(s, m);
  // Home plate beside the left-hander's box, just above the catcher.
  s.BaseScreenLeft[4] = Whole(s.batter[1].left - 200);
  s.BaseScreenTop[4] = Whole(s.fielder[2].top - 10);
  // The bases where the runners' boxes stand, then the fielders' own zones.
  for (int b = 1; b <= 3; ++b) {
    s.BaseScreenLeft[Ix(b)] = Whole(s.runner[Ix(b)].left);
    s.BaseScreenTop[Ix(b)] = Whole(s.runner[Ix(b)].top);
  }
  auto& zt = s.ZoneTop;
  auto& zl = s.ZoneLeft;
  for (int i = 1; i <= 9; ++i) {
    zt[Ix(i)] = Whole(s.fielder[Ix(i)].top);
    zl[Ix(i)] = Whole(s.fielder[Ix(i)].left);
  }
  // The zones between the fielders, in this order.
  auto mid = [&](int z, int a, int b) {
    // Reads zones already filled, so a call must come after both of its neighbours. Dividing by
    // 2.0 keeps the half for rounding.
    zt[Ix(z)] = Whole((zt[Ix(a)] + zt[Ix(b)]) / 2.0);
    zl[Ix(z)] = Whole((zl[Ix(a)] + zl[Ix(b)]) / 2.0);
  };
  zt[70] = zt[7] + 800;
  zl[70] = zl[7] - 800;
  zt[90] = zt[9] + 800;
  // Sprites are placed by their left edge, so a zone on the right adds the label's width first:
  // with 375 it lies 1075 beyond zone 9.
  zl[90] = Whole(zl[9] + s.fielder[9].width + 700);
  mid(78, 7, 8);
  mid(89, 8, 9);
  zt[50] = zt[5] + 50;
  zl[50] = Whole(s.fielder[5].left - 50);
  mid(56, 5, 6);
  // Up the middle: its top is the mean of the centre fielder's and the catcher's
  // lefts, as the table has always been filled.
  zt[64] = Whole((zl[8] + zl[2]) / 2.0);
  zl[64] = Whole((zl[4] + zl[6]) / 2.0 - 200);
  mid(43, 4, 3);
  zt[30] = zt[3] + 50;
  zl[30] = Whole(zl[3] + s.fielder[3].width + 50);
  // Both fielder tables at the label boxes.
  for (int i = 1; i <= 9; ++i) {
    // These tables keep the unrounded positions. The family rules overwrite the current table with
    // destinations, while the home table is left alone by them.
    s.FielderHomeLeft[Ix(i)] = s.FielderCurrentLeft[Ix(i)] = s.fielder[Ix(i)].left;
    s.FielderHomeTop[Ix(i)] = s.FielderCurrentTop[Ix(i)] = s.fielder[Ix(i)].top;
  }
}

StageFrame SnapshotFrame(const FieldStage& s) {
  StageFrame frame;
  for (int i = 1; i <= 9; ++i) frame.fielders[Ix(i)] = PlaceOf(s.fielder[Ix(i)]);
  for (int r = 1; r <= 3; ++r) frame.runners[Ix(r)] = PlaceOf(s.runner[Ix(r)]);
  for (int b = 1; b <= 2; ++b) frame.batters[Ix(b)] = PlaceOf(s.batter[Ix(b)]);
  frame.ball = PlaceOf(s.ball);
  frame.shadow = PlaceOf(s.shadow);
  frame.ballRed = s.ballRed;
  return frame;
}

void PaceAnimationFrame(FieldStage& s) {
  // Returns before the cue is consumed and adds no frame, so callers cannot count on the list
  // having grown.
  if (s.facts.ZoomMode != 0) return;
  StageFrame frame = SnapshotFrame(s);
  frame.soundCue = s.pendingSoundCue;
  // Cleared at once so that a cue sounds on a single frame.
  s.pendingSoundCue = 0;
  frame.delayMs = FrameDelayMs(s);
  // The cue and the delay must be set before this call, or the recorder would receive a frame
  // without them.
  RecordReplayFrame(s, frame);
  s.frames.push_back(frame);
  s.FrameYieldArmed = 0;
}

void MoveFielderSprite(FieldStage& s, int f) {
  if (f < 1 || f > 9) return;
  StageSprite& sprite = s.fielder[Ix(f)];
  double x = s.SpriteTargetLeft, y = s.SpriteTargetTop;
  // The sprite stays on the field picture.
  double floor = s.ParkTop + s.ParkHeight - sprite.markerHeight;
  // Only the lower edge is bounded. The sides stay open, which lets WalkPlayerOffField take a
  // fielder past them.
  if (y > floor) y = floor;
  sprite.left = x;
  sprite.top = y;
}

void MoveRunnerSprite(FieldStage& s, int r) {
  if (r < 1 || r > 3) return;
  StageSprite& sprite = s.runner[Ix(r)];
  // Four fifths of the way home, the runner from third no longer turns back
  // (unless a bunt is on).
  if (r == 3 && !s.facts.BuntCalled) {
    double markerTop = sprite.top - s.MarkerInsetTop;
    // Tops grow downward. With third at 6000 and home at 9000 the line is 8400; beyond it a target
    // higher up is dropped whole, left value included.
    double line = 0.8 * s.BaseScreenTop[4] + 0.2 * s.BaseScreenTop[3];
    if (markerTop > line && s.SpriteTargetTop - s.MarkerInsetTop < markerTop) return;
  }
  sprite.left = s.SpriteTargetLeft;
  sprite.top = s.SpriteTargetTop;
}

void MoveBatterSprite(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  // The batter holds his place on pickoffs; CATCHERPICKOFF is let through although DefencePickoff
  // is set, provided PickoffThrowFlag is clear.
  if (f.PickoffThrowFlag || r == "PICKOFF" || (f.DefencePickoff && r != "CATCHERPICKOFF")) return;
  if (r == "BK" || r == "WP" || r == "PB" || r == "BALL-PB" || r == "BALL-WP") return;
  // WalkPlayerOffField picks the box by the same test, so the sprite that blinks is the one that
  // walks; change both together.
  int box = f.PitcherSplit == 1 ? 1 : 2;
  s.batter[Ix(box)].left = s.SpriteTargetLeft;
  s.batter[Ix(box)].top = s.SpriteTargetTop;
}

void RunFielderToBall(FieldStage& s) {
  int line = std::clamp(s.AnimatedLine, 0, kStageLines - 1);
  int f = s.LineChaseFielder[Ix(line)];
  // The early exits leave ballRed as it is; only a finished run clears it.
  if (s.facts.InternetClient && s.facts.PlayResult == "HR") return;
  if (f < 1 || f > 9) return;
  // An infield chance pauses a moment first.
  if (s.facts.BallFielder >= 1 && s.facts.BallFielder <= 6) {
    // Remembers where the pause begins, because the extra 200 ms belong to its first frame and no
    // frame may have been added.
    std::size_t first = s.frames.size();
    for (int k = 0; k < 3; ++k) PaceAnimationFrame(s);
    if (s.frames.size() > first) s.frames[first].delayMs += 200;
  }
  StageSprite& sprite = s.fielder[Ix(f)];
  double targetLeft = s.ball.left + s.ball.width / 2;
  double targetTop = s.ball.top + 0.5 * s.ball.height + s.MarkerInsetTop;
  // In this mode the picture is centred on the ball; otherwise the label's left edge goes to the
  // ball's centre.
  if (s.ChalkboardIconMode == 2) {
    targetTop -= s.fielder[1].height / 2;
    targetLeft -= sprite.width / 2;
  }
  double dx = targetLeft - sprite.left, dy = targetTop - sprite.top;
  // About 50 twips a step, at least 7 steps. The count stays fractional: 1030 twips give n = 20.6,
  // so 20 steps cover 1000 and stop less than one step short. Each step is held for two frames.
  double n = std::max(std::sqrt(dx * dx + dy * dy) / 50, 7.0);
  for (int k = 1; k <= static_cast<int>(n); ++k) {
    sprite.left += dx / n;
    sprite.top += dy / n;
    PaceAnimationFrame(s);
    PaceAnimationFrame(s);
  }
  s.ballRed = false;
}

void WalkPlayerOffField(FieldStage& s, int p, int battingSide) {
  StageSprite* sprite = nullptr;
  bool batting = p >= 100;
  if (p == 100) sprite = &s.batter[Ix(s.facts.PitcherSplit == 1 ? 1 : 2)];
  else if (p >= 101 && p <= 103) sprite = &s.runner[Ix(p - 100)];
  else if (p >= 1 && p <= 9) sprite = &s.fielder[Ix(p)];
  if (sprite == nullptr) return;
  // A fielder belongs to the team not batting, so 3 - battingSide swaps 1 and 2.
  int side = batting ? battingSide : 3 - battingSide;
  double startLeft = sprite->left, startTop = sprite->top;
  double targetLeft, targetTop;
  if (side == 1) {
    targetLeft = -500;
    targetTop = (s.BaseScreenTop[3] + s.BaseScreenTop[4]) / 2.0;
  } else {
    targetLeft = s.ParkWidth + 500;
    targetTop = (s.BaseScreenTop[1] + s.BaseScreenTop[4]) / 2.0;
  }
  // Five blinks, each half 200 ms.
  for (int k = 0; k < 5; ++k) {
    sprite->visible = false;
    PaceAnimationFrame(s);
    s.frames.back().delayMs = 200;
    sprite->visible = true;
    PaceAnimationFrame(s);
    s.frames.back().delayMs = 200;
  }
  // The walk, its length measured against the distance from the plate's corner.
  double r = std::sqrt(std::pow(s.BaseScreenLeft[4], 2) + std::pow((s.BaseScreenTop[1] + s.BaseScreenTop[4]) / 2.0, 2));
  double d = std::sqrt(std::pow(targetLeft - startLeft, 2) + std::pow((targetTop + startTop) / 2, 2));
  // Avoids dividing by zero when the base tables are still empty; the blinks have been recorded by
  // then.
  if (r <= 0) return;
  double n = 150 * d / r;
  for (int e = 1; e <= static_cast<int>(n); ++e) {
    // Each position is computed afresh from the start point, so a step the mover refuses or bounds
    // does not distort the later ones.
    s.SpriteTargetLeft = startLeft * (n - e) / n + targetLeft * e / n;
    s.SpriteTargetTop = startTop * (n - e) / n + targetTop * e / n;
    if (p == 100) MoveBatterSprite(s);
    else if (p > 100) MoveRunnerSprite(s, p - 100);
    else MoveFielderSprite(s, p);
    PaceAnimationFrame(s);
  }
}

// The offset from the nearest base is carried over unscaled: a point 300 right of second on the
// reference field lands 300 right of second here.
void ReferencePointOnStage(const FieldStage& s, double refLeft, double refTop, double& left, double& top) {
  int best = 4;
  double bestDistance = 1e18;
  for (int b = 1; b <= 4; ++b) {
    double dx = refLeft - BaseScreenLeft(b), dy = refTop - BaseScreenTop(b);
    double d = dx * dx + dy * dy;
    // Squared distances suffice for comparing, and a tie goes to the lower base number.
    if (d < bestDistance) {
      bestDistance = d;
      best = b;
    }
  }
  left = s.BaseScreenLeft[Ix(best)] + (refLeft - BaseScreenLeft(best));
  top = s.BaseScreenTop[Ix(best)] + (refTop - BaseScreenTop(best));
}

}  // namespace bb
