// The sprites dressed for the chalkboard's icon mode before a play: small icons with
// the chosen items as captions, field labels, photos, or photos with names; the
// batter in the box his hands call for, the ball in the pitcher's hand.
#include "game/animation/sprite_dressing.h"

#include <algorithm>
#include <cmath>

#include "game/animation/animation_families.h"
#include "game/animation/field_stage.h"
#include "game/animation/replay_dressing.h"
#include "game/animation/stage_tools.h"
#include "game/game_screen_model.h"

namespace bb {
namespace {

// Takes the first char of each name that isn't empty: a player with only a last name gives one
// letter, one with neither gives an empty string.
std::string Initials(const DressPlayer& p) {
  std::string out;
  if (!p.first.empty()) out += p.first[0];
  if (!p.last.empty()) out += p.last[0];
  return out;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  // A string of nothing but spaces was emptied by the loop above, so the search finds nothing;
  // substr at npos would throw, hence the test.
  std::size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

void Hide(GameScreenModel& m, const char* name, int index) {
  if (DisplayItem* item = m.Find(name, index)) item->visible = false;
}

// Items the screen lacks are passed over by Hide, so this may run before any photo exists.
void HidePhotos(GameScreenModel& m) {
  for (int i = 1; i <= 9; ++i) Hide(m, "FielderImage", i);
  for (int r = 1; r <= 3; ++r) Hide(m, "BaseRunnerImage", r);
  for (int b = 1; b <= 2; ++b) Hide(m, "BatterImage", b);
}

// A marker centred on a photo.
void CentreOn(DisplayItem& marker, const DisplayItem& photo, int width, int height) {
  // The size is set first and the corner worked out from the photo's middle: a photo at left 1000,
  // 600 wide, with a marker 786 wide puts the marker at 1000 + 300 - 393 = 907.
  marker.rect.width = width;
  marker.rect.height = height;
  marker.rect.left = photo.rect.left + photo.rect.width / 2 - width / 2;
  marker.rect.top = photo.rect.top + photo.rect.height / 2 - height / 2;
}

// The parts of a runner or batter sprite: box, name label, inner caption, marker, photo.
struct Parts {
  DisplayItem *box, *name, *inner, *marker, *photo;
};

// A pointer is null when the display list has no such item, so the parts need a null test or
// Complete before use.
Parts FielderParts(GameScreenModel& m, int i) {
  return {m.Find("DlabPicture", i), m.Find("Dlab2", i), m.Find("Dlab", i), m.Find("DlabShape", i), m.Find("FielderImage", i)};
}
Parts RunnerParts(GameScreenModel& m, int r) {
  return {m.Find("RunnerLabelPicture", r), m.Find("RunnerLabel2", r), m.Find("RunnerLabel", r), m.Find("RunnerLabelShape", r),
          m.Find("BaseRunnerImage", r)};
}
Parts BatterParts(GameScreenModel& m, int b) {
  return {m.Find("BatterLabelPicture", b), m.Find("BatterLabel2", b), m.Find("BatterLabel", b), m.Find("BatterLabelShape", b),
          m.Find("BatterImage", b)};
}
// The inner caption and the photo are left out on purpose: they may be missing, and the code that
// uses them tests them by itself.
bool Complete(const Parts& p) { return p.box && p.name && p.marker; }

void HideAll(const Parts& p) {
  for (DisplayItem* item : {p.box, p.name, p.inner, p.marker, p.photo})
    if (item) item->visible = false;
}

// Mode 0: a text label on the label box, a marker around it.
void StyleIcon(FieldStage& s, const Parts& p, const std::string& caption, const FontSpec& font, bool circle) {
  // Needs Complete(p) to have held, as name, box and marker are used without a test. The box
  // supplies the place; the label is moved to it.
  DisplayItem& name = *p.name;
  name.caption = caption;
  name.rect.left = p.box->rect.left;
  name.rect.top = p.box->rect.top;
  name.rect.width = static_cast<int>(s.LabelWidth);
  name.font = font;
  name.backOpaque = false;
  name.borderWidth = 0;
  name.align = TextAlign::Center;
  name.visible = true;
  // The box is hidden but still takes the label's width, because its rectangle remains the
  // sprite's place: ApplyStageFrame measures each move from it.
  p.box->rect.width = static_cast<int>(s.LabelWidth);
  p.box->visible = false;
  if (p.inner) p.inner->visible = false;
  DisplayItem& marker = *p.marker;
  marker.shape = circle ? ShapeStyle::Circle : ShapeStyle::RoundedRectangle;
  // The marker is a square a quarter wider than the label, 500 for a label of 400, set left and up
  // by the stage's insets.
  const int w = static_cast<int>(s.LabelWidth * 1.25);
  marker.rect = TwipRect{static_cast<int>(name.rect.left - s.MarkerInsetLeft), static_cast<int>(name.rect.top - s.MarkerInsetTop), w, w};
  marker.borderWidth = 1;
  marker.visible = true;
}

void DressPhotoMode(FieldStage& s, GameScreenModel& m, const SpriteDressing& d) {
  const bool named = s.ChalkboardIconMode == 3;
  const DisplayItem* firstPhoto = m.Find("FielderImage", 1);
  // The first fielder's photo gives the size used for the markers of fielders, runners and batter
  // alike; 600 by 800 stands in when the screen has no such photo.
  const int pw = firstPhoto ? firstPhoto->rect.width : 600, ph = firstPhoto ? firstPhoto->rect.height : 800;
  const DisplayItem* firstName = m.Find("Dlab2", 1);
  // Height and font are copied out before any sprite is dressed. The loop rewrites this very
  // label, so reading it again per sprite would shrink the later ones further.
  const int labelH = firstName ? static_cast<int>(0.9 * firstName->rect.height) : 220;
  const double labelW = PhotoNameLabelWidth(d.fontChoice);
  FontSpec font = firstName ? firstName->font : FontSpec{};
  font.points *= 0.9;
  auto dress = [&](const Parts& p, const std::string& caption, bool fielder, bool wideMarker) {
    if (!Complete(p) || !p.photo) return;
    DisplayItem& photo = *p.photo;
    DisplayItem& marker = *p.marker;
    // A fielder's photo is centred on his marker, a runner's or batter's on his name label. This
    // must come before the branches below, which place label or marker from the photo.
    photo.rect.left = (fielder ? marker.rect.left + marker.rect.width / 2 : p.name->rect.left + p.name->rect.width / 2) - photo.rect.width / 2;
    // With names the photo sits on its label, which keeps its place from play to
    // play; without them it is centred on the label.
    photo.rect.top = named ? p.name->rect.top - photo.rect.height : p.name->rect.top + p.name->rect.height / 2 - photo.rect.height / 2;
    if (!named) {
      p.name->visible = p.box->visible = false;
      if (p.inner) p.inner->visible = false;
      // The marker frames the photo with the same margin all round: a 600 by 800 photo gets 786 by
      // 986, that is 93 on each side.
      CentreOn(marker, photo, static_cast<int>(1.31 * pw), static_cast<int>(ph + 0.31 * pw));
      marker.visible = true;
    } else {
      DisplayItem& name = *p.name;
      name.caption = caption;
      name.font = font;
      name.rect.width = static_cast<int>(labelW);
      name.rect.height = labelH;
      name.rect.left = photo.rect.left + photo.rect.width / 2 - name.rect.width / 2;
      name.align = TextAlign::Center;
      name.visible = true;
      // Box and marker take the label's rectangle, so the parts start from one place when they are
      // later moved together by the box.
      p.box->rect = name.rect;
      marker.rect = name.rect;
      if (wideMarker) {
        // The wider marker stays centred: a label of 1100 gives a marker of 1320, begun 110 to the
        // left of it.
        marker.rect.width = static_cast<int>(1.2 * name.rect.width);
        marker.rect.left = name.rect.left - (marker.rect.width - name.rect.width) / 2;
      }
    }
    photo.visible = true;
  };
  // The last name followed by the value, or the name alone when the league hides real statistics.
  auto rated = [&](const DressPlayer& pl, int value) {
    return d.hideRealStats ? pl.last : pl.last + " " + std::to_string(value);
  };
  for (int i = 1; i <= 9; ++i) dress(FielderParts(m, i), rated(d.fielders[Ix(i)], d.fielders[Ix(i)].range), true, false);
  for (int r = 1; r <= 3; ++r) {
    // A base with no runner has its whole sprite hidden, since an earlier play may have left it
    // showing.
    Parts p = RunnerParts(m, r);
    if (!d.runners[Ix(r)].present) {
      HideAll(p);
      continue;
    }
    dress(p, rated(d.runners[Ix(r)], d.runners[Ix(r)].running), false, true);
  }
  const int box = BatterBoxFor(d.bats, d.pitcherThrows);
  // The boxes are numbered 1 and 2, so 3 - box is the other one; only one batter sprite may show.
  HideAll(BatterParts(m, 3 - box));
  Parts bp = BatterParts(m, box);
  dress(bp, rated(d.batter, d.batter.running), false, true);
  if (!named && bp.photo) {
    // Beside the catcher, a little higher than his label.
    bp.photo->rect.top -= static_cast<int>(0.2 * bp.photo->rect.height);
    // Measured from the catcher's left edge in photo widths: with 600, box 1 puts the batter 720
    // to the right and box 2 puts him 540 to the left.
    if (const DisplayItem* catcher = m.Find("FielderImage", 2))
      bp.photo->rect.left = catcher->rect.left + static_cast<int>((box == 1 ? 1.2 : -0.9) * pw);
    // The photo has moved since dress framed it, so the marker must be centred again.
    if (bp.marker) CentreOn(*bp.marker, *bp.photo, static_cast<int>(1.31 * pw), static_cast<int>(ph + 0.31 * pw));
  }
  // The photo mode lifts the sprites by the height of the pitcher's box.
  if (s.ChalkboardIconMode == 2) {
    if (const DisplayItem* b = m.Find("DlabPicture", 1)) {
      s.PhotoLift = b->rect.height;
      // firstPhoto points at the live item, so the offset is taken from where dress has just put
      // the photo.
      if (firstPhoto) s.FielderPhotoOffset = b->rect.left - firstPhoto->rect.left;
    }
  }
}

void DressIcons(FieldStage& s, GameScreenModel& m, const SpriteDressing& d) {
  const DisplayItem* firstName = m.Find("Dlab2", 1);
  FontSpec font = firstName ? firstName->font : FontSpec{};
  const int items = d.itemPosition + d.itemInitials + d.itemRating + d.itemUniform;
  // The switches count as 0 or 1; two or more items make a longer caption, so a 10 point font
  // drops to 9.
  if (items > 1) font.points *= 0.9;
  for (int i = 1; i <= 9; ++i) {
    Parts p = FielderParts(m, i);
    if (Complete(p)) StyleIcon(s, p, FielderIconCaption(d, d.fielders[Ix(i)]), font, d.circle);
  }
  for (int r = 1; r <= 3; ++r) {
    Parts p = RunnerParts(m, r);
    if (!Complete(p)) continue;
    // Visibility is an input here: a runner whose label is already hidden is not brought back,
    // though StyleIcon would show him.
    if (!p.name->visible || !d.runners[Ix(r)].present) {
      HideAll(p);
      continue;
    }
    StyleIcon(s, p, RunnerIconCaption(d, d.runners[Ix(r)]), font, d.circle);
  }
  const int box = BatterBoxFor(d.bats, d.pitcherThrows);
  HideAll(BatterParts(m, 3 - box));
  Parts bp = BatterParts(m, box);
  if (Complete(bp)) {
    // Kept before StyleIcon narrows the box. With a box at 1000, 500 wide, and a label of 400, the
    // right edge 1500 puts the label at 1100.
    const int right = bp.box->rect.Right();
    StyleIcon(s, bp, RunnerIconCaption(d, d.batter), font, d.circle);
    // In the right-hander's box the label keeps to the box's right edge.
    if (box == 2) {
      bp.name->rect.left = right - bp.name->rect.width;
      bp.box->rect.left = bp.name->rect.left;
      bp.marker->rect.left = static_cast<int>(bp.name->rect.left - s.MarkerInsetLeft);
    }
  }
}

}  // namespace

// Position, initials and uniform each bring a dash after them, and a dash left at the end is
// dropped: position SS and rating 7 give "SS-7", position alone "SS-" and then "SS".
std::string FielderIconCaption(const SpriteDressing& d, const DressPlayer& f) {
  std::string c;
  if (d.itemPosition) c += f.abbreviation + "-";
  if (d.itemInitials) c += Initials(f) + "-";
  if (d.itemRating) {
    // A reduced fielder shows three quarters of his range, rounded down: 7 gives 21 / 4 = 5. With
    // statistics hidden, initials stand in only if the caption would otherwise be empty.
    if (!d.hideRealStats) c += std::to_string(f.reduced ? f.range * 3 / 4 : f.range);
    else if (c.empty()) c += Initials(f);
  }
  if (d.itemUniform && f.uniform < 100) c += std::to_string(f.uniform) + "-";
  if (!c.empty() && c.back() == '-') c.pop_back();
  return Trimmed(c);
}

std::string RunnerIconCaption(const SpriteDressing& d, const DressPlayer& r) {
  return d.hideRealStats ? Initials(r) : std::to_string(r.running);
}

// A switch hitter ('S' or 'B') stands opposite the throwing hand: box 2 against a left-hander,
// else box 1. Codes other than L, S and B go to box 2.
int BatterBoxFor(char bats, char pitcherThrows) {
  if (bats == 'L') return 1;
  if (bats == 'S' || bats == 'B') return pitcherThrows == 'L' ? 2 : 1;
  return 2;
}

double PhotoNameLabelWidth(int fontChoice) {
  // Tenths of the width 1100: choice 1 gives 880 and choice 4 gives 1540. A choice outside 0..4 is
  // clamped, so the table is never read past its ends.
  static constexpr int kScale[] = {10, 8, 9, 12, 14};
  return 1100.0 * kScale[std::clamp(fontChoice, 0, 4)] / 10;
}

bool PlaceBallInPitchersHand(FieldStage& s, const GameScreenModel& m, bool lastNameLabels) {
  const bool photo = s.ChalkboardIconMode == 2;
  // In the photo mode the hand is found on the pitcher's photo, in the other modes on his marker.
  const DisplayItem* at = photo ? m.Find("FielderImage", 1) : m.Find("DlabShape", 1);
  if (at == nullptr) return false;
  const TwipRect r = m.AbsoluteRect(*at);
  const double top = r.top + 0.95 * r.height;
  // In the icon mode a spot at or above 10 leaves ball and shadow where they were.
  if (s.ChalkboardIconMode == 0 && top <= 10) return false;
  const double bw = s.ball.width;
  const bool lefty = s.facts.Throws == 'L';
  double left;
  // The left-hander's ball goes to the right side of the sprite. With name labels it is drawn
  // inward: a marker 1000 wide and a ball of 100 give offsets 700 and 300.
  if (lastNameLabels && !photo) left = lefty ? r.left + 0.8 * r.width - bw : r.left + 0.2 * r.width + bw;
  else left = lefty ? r.left + r.width - bw : r.left;
  s.ball.left = s.shadow.left = left;
  s.ball.top = s.shadow.top = top;
  return true;
}

void PrepareChalkboardSprites(FieldStage& s, GameScreenModel& m, const SpriteDressing& d) {
  if (s.facts.PlayResult == "IBB") return;
  s.PhotoLift = s.FielderPhotoOffset = s.RunnerPhotoOffset = 0;
  const int mode = s.ChalkboardIconMode;
  if (mode == 0 || mode == 1) HidePhotos(m);
  // Cleared before the dressing and again after the sprites are loaded, so modes 1 and up end with
  // no inset.
  if (mode >= 1) s.MarkerInsetLeft = s.MarkerInsetTop = 0;
  if (mode == 2 || mode == 3) DressPhotoMode(s, m, d);
  if (mode == 0) DressIcons(s, m, d);
  m.Touch();
  // Loaded only once the items are dressed. The runners' visibility and the ball are set after it
  // and before SnapshotFrame, so the first replay frame holds the finished stage.
  LoadSpritesFromScreen(s, m);
  if (mode >= 1) s.MarkerInsetLeft = s.MarkerInsetTop = 0;
  for (int r = 1; r <= 3; ++r) s.runner[Ix(r)].visible = d.runners[Ix(r)].present;
  PlaceBallInPitchersHand(s, m, d.lastNameLabels);
  RecordReplayFrame(s, SnapshotFrame(s));
  RecordReplayDressing(s, m, mode == 0 ? std::to_string(d.batter.running) : d.batter.last);
}

}  // namespace bb
