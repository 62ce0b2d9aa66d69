// Fielders, runners, batter's boxes, on-deck circles and fence markers placed on the
// park picture by the park's layout and the defence's alignment, and the field's
// spots kept in the game's screen tables for the ball marker and the animation.
#include <array>
#include <string>

#include "engine/driver/driver_tools.h"
#include "game/game_preferences.h"
#include "game/screen/park_layout_in_use.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_settings.h"
#include "game/screen/screen_tools.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

using screen::Pref;
using screen::Twips;

// An offset in twips from a fielder's spot in the park's layout: a positive top moves him down the
// picture, a positive left moves him to the right. The offsets start at zero, and the infield,
// outfield and shading steps each add their own.
struct Shift {
  int top = 0, left = 0;
};
using Shifts = std::array<Shift, 10>;  // by position 1..9

// The picture's frame: every layout point is a whole percentage of it.
struct Frame {
  // X and Y turn a layout percentage into a screen place. With left 100 and width 8000, X(25) is
  // 100 + 0.25 * 8000 = 2100. Dividing by 100.0 keeps the fraction, which an integer division
  // would drop.
  double left, top, width, height;
  double X(int pct) const { return left + pct / 100.0 * width; }
  double Y(int pct) const { return top + pct / 100.0 * height; }
};

// The fence table index for each marker 1..5. Entry 0 only fills the place, since the loops over
// the markers start at 1. KeepFieldTables numbers its spots in the same way, so 78 is the zone
// between positions 7 and 8.
constexpr std::array<int, 6> kFenceZones = {0, 70, 78, 8, 89, 90};

// The preference is an index into the table and not a size: choice 1 gives 8 points. A value
// outside 0..4 falls back to 10, the same as choice 0.
int LabelFontPoints(int choice) {
  static constexpr int kPoints[] = {10, 8, 9, 12, 14};
  return choice >= 0 && choice <= 4 ? kPoints[choice] : 10;
}

// Any style other than 1 or 2 is drawn as a rectangle. PlaceFielderLabels also tests for style 2,
// because an oval needs a wider shape around the same text.
ShapeStyle LabelShape(int style) {
  if (style == 1) return ShapeStyle::RoundedRectangle;
  if (style == 2) return ShapeStyle::Oval;
  return ShapeStyle::Rectangle;
}

// Sizes count from 1, so the table's first entry is never read. A size outside 1..5 gives 1, the
// same as size 3.
double PhotoFactor(int size) {
  static constexpr double kFactor[] = {1, 0.6, 0.8, 1, 1.5, 2.6};
  return size >= 1 && size <= 5 ? kFactor[size] : 1;
}

// Adds the infield alignment's offsets to s. Outs matter only for NORMAL: with none or two out all
// nine fielders move up by 50, with one out nobody moves. A text that matches no branch leaves s
// as it was.
void AddInfieldShifts(const std::string& infield, int outs, Shifts& s) {
  // Despite its name this adds to what is already there, so alignments, outfield depth and shading
  // can pile up on the same fielder.
  auto set = [&s](int pos, int top, int left) {
    s[static_cast<std::size_t>(pos)].top += top;
    s[static_cast<std::size_t>(pos)].left += left;
  };
  if (infield == "NORMAL") {
    if (outs == 0 || outs == 2) {
      for (int pos = 1; pos <= 9; ++pos) set(pos, -50, 0);
    }
  } else if (infield == "HALFWAY") {
    set(3, 300, -600);
    set(4, 200, 0);
    set(5, 300, 600);
    set(6, 200, 0);
  } else if (infield == "GUARD") {
    set(3, 200, 800);
    set(5, 200, -800);
  } else if (infield == "IN") {
    set(3, 850, -1600);
    set(4, 600, 0);
    set(5, 900, 1000);
    set(6, 600, 0);
  } else if (infield == "IN-3RD") {
    set(5, 900, 1000);
  } else if (infield == "CORNERS") {
    set(3, 850, -1600);
    set(5, 800, 1000);
  }
}

// Positions 7 to 9 move down the picture for IN and up for NO-DOUBLES. NO-DOUBLES also sends the
// third and first basemen towards the lines, on top of the infield's own shift: with GUARD the
// third baseman ends at -800 - 300 = -1100 before shading.
void AddOutfieldShifts(const std::string& outfield, Shifts& s) {
  if (outfield == "IN") {
    for (int pos : {7, 8, 9}) s[static_cast<std::size_t>(pos)].top += 500;
  } else if (outfield == "NO-DOUBLES") {
    for (int pos : {7, 8, 9}) s[static_cast<std::size_t>(pos)].top -= 350;
    s[7].left -= 150;
    s[9].left += 150;
    s[5].left -= 300;
    s[3].left += 300;
  }
}

// Batter shading by the batter's hand (1 left, 2 right) and type: Δleft and Δtop of
// 1B, 2B, 3B, SS, LF, CF, RF.
struct Shade {
  int left[7];
  int top[7];
};
// The first index is the batting hand less one, the second the batter's type 0..2. A left-handed
// batter of type 1 moves the shortstop (entry 3) by 600 to the right and leaves his top alone.
constexpr Shade kShading[2][3] = {
    {{{20, 200, 130, 200, 120, 85, 50}, {150, 50, 0, 0, 0, 0, 0}},
     {{50, 600, 400, 600, 350, 250, 100}, {150, 50, 0, 0, 0, 0, 0}},
     {{100, 1200, 800, 1200, 700, 500, 200}, {300, 100, 0, 0, 0, 0, 0}}},
    {{{0, -100, -20, -130, -20, -70, -100}, {0, 100, 0, 0, 0, 0, 0}},
     {{0, -300, -50, -400, -50, -200, -300}, {0, 100, 0, 0, 0, 0, 0}},
     {{0, -600, -100, -600, -100, -500, -700}, {0, 50, 0, 0, 0, 0, 0}}}};

// The hand the batter takes against this pitcher, worked out here and kept by no one:
// 1 left, 2 right; a switch hitter bats against the pitcher's arm.
int BattingHand(char bats, char throws) {
  if (bats == 'L') return 1;
  if (bats == 'R') return 2;
  // Any code other than L or R counts as a switch hitter. Against a pitcher who throws 'L' the
  // result is 2, against any other it is 1, so the hand is always 1 or 2 and can index kShading
  // after taking one off.
  return throws == 'L' ? 2 : 1;
}

// Adds the shading for the present batter and pitcher to the shifts of positions 3 to 9; the
// pitcher and the catcher are not shaded. It looks the players up through the sides at bat and in
// the field, so both sides must be known.
void AddShading(Program& p, Shifts& s) {
  const GameState& g = *p.game;
  int batting = screen::SideOf(g.BattingSide), fielding = screen::SideOf(g.FieldingSide);
  // Without a batter or a pitcher nobody shades.
  if (batting == 0 || fielding == 0 || g.BatterIndex < 1 || g.PitcherIndex < 1) return;
  const PlayerRecord& batter = SidePlayer(p, batting, g.BatterIndex);
  const PlayerRecord& pitcher = SidePlayer(p, fielding, g.PitcherIndex);
  // The table has rows for types 0 to 2 only; a higher type would read past its end, so such a
  // batter shades nobody.
  if (batter.BatterType > 2) return;
  int hand = BattingHand(batter.Bats, pitcher.Throws);
  const Shade& shade = kShading[hand - 1][batter.BatterType];
  for (int pos = 3; pos <= 9; ++pos) {
    auto i = static_cast<std::size_t>(pos - 3);
    s[static_cast<std::size_t>(pos)].left += shade.left[i];
    s[static_cast<std::size_t>(pos)].top += shade.top[i];
  }
}

// Fetches an item and hangs it in the parent of the same index, but only while it has no parent
// yet. The screen is laid out again and again, and later passes must not attach it a second time.
DisplayItem& Inside(GameScreenModel& m, const char* name, int index, ItemKind kind, const char* parent) {
  DisplayItem& item = m.Item(name, index, kind);
  if (item.parent.name.empty()) m.SetParent(item, parent, index);
  return item;
}

constexpr int kFieldLabelZ = 5;

// Sizes and places the labels of the three bases. It has to run before PlaceFielderLabels and
// KeepFieldTables, which both read the places of these boxes.
void PlaceRunnerLabels(Program& p, GameScreenModel& m, const Frame& f, const ParkLayoutRecord& layout, int fs) {
  int style = Pref(p, setting::PlayerLabelBorderStyle);
  const DisplayItem& hold = m.Item("HoldLabel", 0, ItemKind::Text);
  int dlabHeight = m.Item("Dlab", 1, ItemKind::Text).rect.height;
  for (int base = 1; base <= 3; ++base) {
    DisplayItem& box = m.Item("RunnerLabelPicture", base, ItemKind::Shape);
    DisplayItem& label = Inside(m, "RunnerLabel", base, ItemKind::Text, "RunnerLabelPicture");
    DisplayItem& label2 = m.Item("RunnerLabel2", base, ItemKind::Text);
    DisplayItem& shape = m.Item("RunnerLabelShape", base, ItemKind::Shape);
    box.z = label2.z = shape.z = kFieldLabelZ;
    shape.shape = LabelShape(style);
    for (DisplayItem* l : {&label, &label2}) {
      l->font.points = fs;
      l->font.bold = true;
      l->rect.height = dlabHeight;
    }
    label.align = TextAlign::Center;
    label.rect.left = 1;
    label2.align = TextAlign::Left;
    label2.autoSize = true;
    m.AutoSize(label2);
    // AutoSize is wanted for the width, which sets the width of the shape below. The height is put
    // back to the common label height.
    label2.rect.height = dlabHeight;
    // The box holds one line of text at 30 twips a point plus 24 for the edge: 324 at 10 points,
    // 264 at 8. This replaces the photo height the box was given earlier.
    box.rect.height = shape.rect.height = 24 + 30 * fs;
    int width = kChalkboardNumbers == 0 ? shape.rect.width : m.layout.ChalkboardIconWidth;
    label.rect.width = std::max(275, width);
    box.rect.width = label.rect.width;
    double left = f.X(layout.RunnerLeft[static_cast<std::size_t>(base)]);
    if (left < f.left + 30) left = f.left + 30;
    // The hold label's width is counted as well, so that there is room for it beside the box. With
    // a frame from 0 to 10000, a box of 1000 and a hold label of 500, a left of 9000 is pulled
    // back to 8480.
    if (left + box.rect.width + hold.rect.width + 120 > f.left + f.width + 10) {
      left = f.left + f.width - box.rect.width - hold.rect.width - 20;
    }
    screen::MoveTo(box, left, f.Y(layout.RunnerTop[static_cast<std::size_t>(base)]));
    label2.rect.left = box.rect.left + 40;
    label2.rect.top = box.rect.top + 30;
    shape.rect.left = box.rect.left;
    shape.rect.top = box.rect.top;
    // The text starts 40 inside the shape, so 80 more than its width leaves the same margin on
    // both sides.
    shape.rect.width = label2.rect.width + 80;
  }
}

// Works out each fielder's spot as the layout point plus his summed shifts, then sets the box, the
// label inside it and the outer label with its shape. The box heights and font sizes must already
// be set, as the centring and the copied font depend on them.
void PlaceFielderLabels(Program& p, GameScreenModel& m, const Frame& f, const ParkLayoutRecord& layout, int fs) {
  const GameState& g = *p.game;
  int style = Pref(p, setting::PlayerLabelBorderStyle);
  bool bold = Pref(p, setting::PlayerLabelFontBold) != 0;
  bool name = Pref(p, setting::FielderLabelLastName) != 0, arm = Pref(p, setting::FielderLabelArm) != 0,
       pct = Pref(p, setting::FielderLabelFieldingPct) != 0;
  // The shifts are fixed distances, unlike the layout's percentages, so they need their own
  // scaling for the full screen.
  double c = screen::FullScreenDisplay(p) ? 1.33 : 1;
  Shifts shifts{};
  AddInfieldShifts(g.InfieldDefense.Text(), g.Outs, shifts);
  AddOutfieldShifts(g.OutfieldDefense.Text(), shifts);
  AddShading(p, shifts);
  bool holding = g.HoldRunnerState == RunnerHold::Holding && g.Runners.RunnerOnBase(1) != 0;

  // The width is added up for 10 points from the parts shown, then scaled to the font. Name, arm
  // and percentage in a rectangle make 200 + 1275 + 250 + 400 + 200 = 2325, which at 8 points
  // becomes 1860.
  double width = 200 + (name ? 1275 : 0) + (arm ? 250 : 0) + (pct ? 400 : 0) + (style == 2 ? 500 : 0) +
                 (name && arm && pct ? 200 : 0);
  width = width * fs / 10.0;
  for (int i = 1; i <= 9; ++i) {
    auto at = static_cast<std::size_t>(i);
    DisplayItem& box = m.Item("DlabPicture", i, ItemKind::Shape);
    DisplayItem& dlab = Inside(m, "Dlab", i, ItemKind::Text, "DlabPicture");
    DisplayItem& dlab2 = m.Item("Dlab2", i, ItemKind::Text);
    DisplayItem& shape = m.Item("DlabShape", i, ItemKind::Shape);
    box.z = dlab2.z = shape.z = kFieldLabelZ;
    dlab.font.bold = dlab2.font.bold = bold;
    double left = f.X(layout.FielderLeft[at]);
    // Half the box height is taken off so that the layout point marks the middle of the label and
    // not its top, apart from a fixed 100 downwards. At 10 points the top lies 162 - 100 = 62
    // above the point.
    double top = f.Y(layout.FielderTop[at]) - box.rect.height / 2.0 + 100;
    box.visible = dlab2.visible = false;
    shape.borderWidth = 1;
    shape.shape = LabelShape(style);
    dlab2.font.points = dlab.font.points;
    // The name is centred in its shape from the first pitch on, as the play's
    // animation leaves it.
    dlab2.align = TextAlign::Center;

    int small = kChalkboardNumbers == 1 ? 200 : Twips(width);
    dlab.rect.width = small;
    dlab.align = TextAlign::Center;
    dlab2.rect.width = shape.rect.width = Twips(width + (i == 1 ? 200 : 0));
    dlab.rect.left = 1;
    if (i == 2) dlab.autoSize = false;
    box.rect.width = dlab.rect.width + 140;

    left += shifts[at].left * c;
    top += shifts[at].top * c;
    // A first baseman holding the runner stands just above the runner's label, whatever the
    // alignment: his top is replaced, while his left keeps its shifts. At 10 points he is 324 + 20
    // = 344 above the runner's box.
    if (holding && i == 3) {
      const DisplayItem& runner = m.Item("RunnerLabelPicture", 1, ItemKind::Shape);
      top = runner.rect.top - runner.rect.height - 20.0;
    }
    if (kChalkboardNumbers == 0) {
      screen::MoveTo(box, left - 410, top);
      shape.rect.left = dlab2.rect.left = box.rect.left;
    } else {
      // With chalkboard numbers the box is small, and the wider name shape is set around it: the
      // shape's middle lies 137 to the right of the box's left edge.
      screen::MoveTo(box, left + box.rect.width / 2.0, top);
      shape.rect.left = dlab2.rect.left = Twips(box.rect.left - shape.rect.width / 2.0 + 137);
    }
    shape.rect.top = box.rect.top;
    dlab2.rect.top = Twips(box.rect.top + 2.5 * fs);
  }
}

// Places the two batter's boxes, then the two on-deck labels, which use indexes 3 and 4 of the
// same label and shape names but entries 1 and 2 of the layout.
void PlaceBatterLabels(Program& p, GameScreenModel& m, const Frame& f, const ParkLayoutRecord& layout) {
  FieldScreenTables& t = p.game->screenField;
  for (int i = 1; i <= 2; ++i) {
    auto at = static_cast<std::size_t>(i);
    DisplayItem& box = m.Item("BatterLabelPicture", i, ItemKind::Shape);
    DisplayItem& label = Inside(m, "BatterLabel", i, ItemKind::Text, "BatterLabelPicture");
    box.z = kFieldLabelZ;
    box.visible = false;
    label.autoSize = false;
    label.font.bold = true;
    label.rect.left = 0;
    label.rect.width = std::max(275, label.rect.width);
    box.rect.width = label.rect.width + 100;
    double left = f.X(layout.BatterLeft[at]);
    int top = Twips(f.Y(layout.BatterTop[at]));
    if (i == 1) {
      t.BatterBoxLeftX = Twips(left);
      box.rect.left = t.BatterBoxLeftX;
    } else {
      // The second box is held by its right edge, so a longer name makes it grow to the left. With
      // the layout point at 5000 and a box of 1200, the right edge is 5550 and the box starts at
      // 4350.
      t.BatterBoxRightX = Twips(left) + 550;
      box.rect.left = t.BatterBoxRightX - box.rect.width;
    }
    box.rect.top = top;
    DisplayItem& shape = m.Item("BatterLabelShape", i, ItemKind::Shape);
    shape.rect.left = box.rect.left;
    shape.rect.top = box.rect.top;
  }
  for (int i = 1; i <= 2; ++i) {
    auto at = static_cast<std::size_t>(i);
    DisplayItem& label = m.Item("BatterLabel2", i + 2, ItemKind::Text);
    DisplayItem& shape = m.Item("BatterLabelShape", i + 2, ItemKind::Shape);
    label.z = shape.z = kFieldLabelZ;
    label.autoSize = true;
    m.AutoSize(label);
    screen::MoveTo(label, f.X(layout.OnDeckLeft[at]), f.Y(layout.OnDeckTop[at]));
    shape.rect.left = label.rect.left;
    shape.rect.top = label.rect.top;
    screen::KeepClearOfStatBoxes(m, label, shape);
  }
}

int Mean(int a, int b) { return Twips((a + b) / 2.0); }

// Copies the places of the finished labels into the game's tables, so it must follow the three
// label steps. Spots 1 to 9 are filled first because the combined spots are worked out from them.
void KeepFieldTables(Program& p, GameScreenModel& m) {
  FieldScreenTables& t = p.game->screenField;
  // The bases are taken from the labels only while no saved copy exists. PositionFieldersOnField
  // saves them at its end, and later passes then leave the base places as they are.
  if (t.SavedBaseScreenLeft[1] == 0) {
    t.BaseScreenLeft[4] = m.Item("BatterLabelPicture", 1, ItemKind::Shape).rect.left - 200;
    t.BaseScreenTop[4] = m.Item("DlabPicture", 2, ItemKind::Shape).rect.top - 10;
    for (int base = 1; base <= 3; ++base) {
      const DisplayItem& runner = m.Item("RunnerLabelPicture", base, ItemKind::Shape);
      t.BaseScreenTop[static_cast<std::size_t>(base)] = runner.rect.top;
      t.BaseScreenLeft[static_cast<std::size_t>(base)] = runner.rect.left + 100;
    }
    t.BaseScreenTop[1] -= 100;
  }
  auto& top = t.FielderSpotTop;
  auto& left = t.FielderSpotLeft;
  for (int i = 1; i <= 9; ++i) {
    const DisplayItem& box = m.Item("DlabPicture", i, ItemKind::Shape);
    top[static_cast<std::size_t>(i)] = box.rect.top;
    left[static_cast<std::size_t>(i)] = box.rect.left;
  }
  const int box7 = m.Item("DlabPicture", 7, ItemKind::Shape).rect.left;
  const int width9 = m.Item("DlabPicture", 9, ItemKind::Shape).rect.width;
  // Spots 70 and 90 lie 800 lower and further out than the left and right fielders. Spot 90 adds
  // the box's width because its left is counted from the box's right edge.
  top[70] = top[7] + 800;
  left[70] = box7 - 800;
  top[90] = top[9] + 800;
  left[90] = left[9] + width9 + 700;
  // A spot between two fielders is the mean of their boxes: with lefts of 1000 and 4000 for
  // positions 7 and 8, spot 78 gets 2500.
  top[78] = Mean(top[7], top[8]);
  left[78] = Mean(left[7], left[8]);
  top[89] = Mean(top[8], top[9]);
  left[89] = Mean(left[8], left[9]);
  top[50] = top[5] + 50;
  left[50] = m.Item("RunnerLabelPicture", 3, ItemKind::Shape).rect.left + 20;
  top[56] = Mean(top[5], top[6]);
  left[56] = Mean(left[5], left[6]);
  // Up the middle: between the catcher's and the centre fielder's spots.
  top[64] = Mean(top[8], top[2]);
  left[64] = m.Item("RunnerLabelPicture", 2, ItemKind::Shape).rect.left;
  top[43] = Mean(top[4], top[3]);
  left[43] = Mean(left[4], left[3]);
  top[30] = top[3] + 50;
  left[30] = m.Item("RunnerLabelPicture", 1, ItemKind::Shape).rect.left - 20;
}

// Writes the distances on the fence, or hides all five markers when the preference is off. It
// reads the zone tables, which must hold this layout's fence before it runs.
void PlaceFenceMarkers(Program& p, GameScreenModel& m, const Frame& f) {
  const FieldScreenTables& t = p.game->screenField;
  bool show = Pref(p, setting::ShowFenceDistances) == 1;
  for (int k = 1; k <= 5; ++k) {
    DisplayItem& marker = m.Item("WallMarkerLabel", k, ItemKind::Text);
    marker.z = kFieldLabelZ;
    if (!show) {
      marker.visible = false;
      continue;
    }
    auto zone = static_cast<std::size_t>(kFenceZones[static_cast<std::size_t>(k)]);
    // The font is only ever made smaller here: one above 8 points is cut to 8, a smaller one
    // stays.
    marker.font.points = std::min(marker.font.points, 8.0);
    std::string distance = std::to_string(FenceDistanceOf(p, k));
    marker.autoSize = true;
    m.SetCaption(marker, " " + distance + " ");
    marker.rect.height = Twips(marker.font.points * 30);
    marker.tip = " " + distance + " feet to the wall. ";
    int left = t.FenceBottomLeft[zone];
    // The two end markers are moved 150 towards the middle of the picture.
    if (k == 1) left += 150;
    if (k == 5) left -= 150;
    marker.rect.left = left;
    marker.rect.top = Twips(f.top + (2.0 * t.FenceBottomTop[zone] + t.FenceTopTop[zone]) / 3.0);
    marker.visible = true;
  }
}

}  // namespace

// Lays out the whole field for the current park. Photos are sized and old labels hidden first,
// then come the runner labels, font sizes, fence and grandstand tables, fielders, batters, the
// spot tables and the fence markers. Each step reads what earlier ones left in the model or in
// screenField, so the order matters. While the screen is zoomed nothing is changed.
void PositionFieldersOnField(Program& p, GameScreenModel& m, const TextMeasure&) {
  if (screen::Zoomed(p)) return;
  GameState& g = *p.game;
  FieldScreenTables& t = g.screenField;
  t.ParkLayoutIndex = FindParkLayoutIndex(p);
  const ParkLayoutRecord& layout = ParkLayoutOf(p, t.ParkLayoutIndex);
  const DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
  Frame f{static_cast<double>(park.rect.left), static_cast<double>(park.rect.top), static_cast<double>(park.rect.width),
          static_cast<double>(park.rect.height)};

  // The photo's width follows the picture's width, the user's size and the park's own size, where
  // 2 is neutral and each step changes it by 15 percent. At width 14400 with both neutral it is
  // 694 * 0.75 = 520.5, and 416.4 when not in full screen; the height is half as much again.
  double photo = f.width / 14400.0 * 694 * 0.75 * PhotoFactor(Pref(p, setting::FieldPhotoSize)) *
                 (1 + (layout.FieldPhotoSize - 2) * 0.15);
  if (!screen::FullScreenDisplay(p)) photo *= 0.8;
  auto sizePhoto = [&](const char* name, int count, ItemKind kind) {
    for (int i = 1; i <= count; ++i) screen::SizeTo(m.Item(name, i, kind), photo, 1.5 * photo);
  };
  sizePhoto("FielderImage", 9, ItemKind::Picture);
  sizePhoto("BatterImage", 2, ItemKind::Picture);
  sizePhoto("BaseRunnerImage", 3, ItemKind::Picture);
  sizePhoto("RunnerLabelPicture", 3, ItemKind::Shape);

  int style = Pref(p, setting::PlayerLabelBorderStyle);
  // Hiding comes before the early return below, so that without a team at bat no runner or batter
  // label stays behind from the last layout.
  for (int base = 1; base <= 3; ++base) {
    m.Item("RunnerLabelPicture", base, ItemKind::Shape).visible = false;
    m.Item("RunnerLabel2", base, ItemKind::Text).visible = false;
    m.Item("RunnerLabelShape", base, ItemKind::Shape).visible = false;
  }
  for (int i = 1; i <= 4; ++i) {
    m.Item("BatterLabel2", i, ItemKind::Text).visible = false;
    DisplayItem& shape = m.Item("BatterLabelShape", i, ItemKind::Shape);
    shape.visible = false;
    shape.borderWidth = 1;
    shape.shape = LabelShape(style);
  }

  int batting = screen::SideOf(g.BattingSide);
  // Without a batting side, or with an empty team slot, there is nobody to place. The model is
  // still touched, since photos and labels have already been changed.
  if (batting == 0 || p.working->SlotTeamNumber[static_cast<std::size_t>(batting)] == 0) {
    m.Touch();
    return;
  }
  int fs = LabelFontPoints(Pref(p, setting::PlayerLabelFontSize));
  PlaceRunnerLabels(p, m, f, layout, fs);

  // These heights and fonts must be set before PlaceFielderLabels, which centres on the box height
  // and copies the font of Dlab to Dlab2.
  for (int i = 1; i <= 9; ++i) {
    DisplayItem& dlab = m.Item("Dlab", i, ItemKind::Text);
    dlab.font.points = fs;
    dlab.rect.height = 30 * fs;
    int boxHeight = 24 + 30 * fs;
    m.Item("DlabPicture", i, ItemKind::Shape).rect.height = boxHeight;
    m.Item("DlabShape", i, ItemKind::Shape).rect.height = boxHeight;
    m.Item("Dlab2", i, ItemKind::Text).rect.height = boxHeight;
  }
  for (int i = 1; i <= 2; ++i) {
    DisplayItem& label = m.Item("BatterLabel", i, ItemKind::Text);
    label.font.points = fs;
    label.rect.height = 30 * fs;
    m.Item("BatterLabelPicture", i, ItemKind::Shape).rect.height = 24 + 30 * fs;
  }
  for (int i = 1; i <= 4; ++i) {
    DisplayItem& label = m.Item("BatterLabel2", i, ItemKind::Text);
    label.font.points = fs;
    label.rect.height = 30 * fs;
    m.Item("BatterLabelShape", i, ItemKind::Shape).rect.height = 24 + 30 * fs;
  }

  // The zone tables are filled before the grandstands because the check on the first one compares
  // it with zone 90.
  for (int k = 1; k <= 5; ++k) {
    auto zone = static_cast<std::size_t>(kFenceZones[static_cast<std::size_t>(k)]);
    auto at = static_cast<std::size_t>(k);
    t.FenceBottomLeft[zone] = Twips(f.X(layout.FenceBottomLeft[at]));
    t.FenceBottomTop[zone] = Twips(f.Y(layout.FenceBottomTop[at]) - 209);
    t.FenceTopTop[zone] = Twips(f.Y(layout.FenceTopTop[at]) - 209);
  }
  // A grandstand point is a pair of percentages, across first and then down.
  auto stand = [&](int index, const std::array<std::uint8_t, 2>& point) {
    t.GrandstandLeft[static_cast<std::size_t>(index)] = Twips(f.X(point[0]) - 209);
    t.GrandstandTop[static_cast<std::size_t>(index)] = Twips(f.Y(point[1]) - 209);
  };
  stand(1, layout.Grandstand1B);
  // A first-base grandstand that lies left of first base or above the foot of the fence in zone 90
  // is replaced by a spot level with the base and 15 percent of the picture to its right. With the
  // base at 9000 and a width of 14400 that is 11160.
  if (t.GrandstandLeft[1] < t.BaseScreenLeft[1] || t.GrandstandTop[1] < t.FenceBottomTop[90]) {
    t.GrandstandLeft[1] = Twips(t.BaseScreenLeft[1] + 0.15 * f.width);
    t.GrandstandTop[1] = t.BaseScreenTop[1];
  }
  stand(2, layout.GrandstandBackstop);
  stand(3, layout.Grandstand3B);
  stand(7, layout.GrandstandLF);
  stand(9, layout.GrandstandRF);

  PlaceFielderLabels(p, m, f, layout, fs);
  PlaceBatterLabels(p, m, f, layout);
  KeepFieldTables(p, m);
  // Read only after KeepFieldTables, which sets entry 4, home, from the first batter's box and the
  // catcher's label.
  int home = t.BaseScreenLeft[4];
  m.Item("BatterLabel", 1, ItemKind::Text).rect.left = home - 150;
  m.Item("BatterLabel", 2, ItemKind::Text).rect.left = home + 150;
  PlaceFenceMarkers(p, m, f);

  for (const char* name : {"ExtraBatterImage", "ExtraPitcherImage"}) {
    DisplayItem& image = m.Item(name, 0, ItemKind::Picture);
    // At least 30 keeps these pictures above the field labels, which are at 5; a higher value is
    // kept.
    image.z = std::max(image.z, 30);
  }
  // The first complete layout is kept as the saved copy, both tables together. Once its first-base
  // left is no longer zero, KeepFieldTables stops taking the bases from the labels.
  if (t.SavedBaseScreenLeft[1] == 0 || t.SavedBaseScreenTop[1] == 0) {
    t.SavedBaseScreenLeft = t.BaseScreenLeft;
    t.SavedBaseScreenTop = t.BaseScreenTop;
  }
  m.Touch();
}

}  // namespace bb
