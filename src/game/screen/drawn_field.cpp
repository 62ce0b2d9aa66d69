// The field drawn in the park picture's rectangle when the park has no picture:
// stands, the wall and the fence, grass, the infield dirt, bases, plate, batter's
// boxes and on-deck circles, all from the built-in layout's table of points.
#include "game/screen/screen_layout.h"
#include "game/screen/screen_tools.h"
#include "store/catalog/default_park_layout.h"

namespace bb {
namespace {

using screen::Twips;

// Colours keep red in the lowest byte, then green, then blue, so kDirt is red C0, green 8F and
// blue 4F.
constexpr std::int32_t kStands = 0x707070;
constexpr std::int32_t kStandSections = 0x5A5A5A;
constexpr std::int32_t kWall = 0x1E4A14;
constexpr std::int32_t kGrass = 0x2E8B22;
constexpr std::int32_t kWornGrass = 0x3A9E5A;
constexpr std::int32_t kDirt = 0x4F8FC0;
constexpr std::int32_t kChalk = 0xFFFFFF;
constexpr std::int32_t kPole = 0x00D7FF;

// Turns the layout's percentages into window positions. With left 200 and width 8000, X(25) is 200
// + 2000 = 2200.
struct Frame {
  double left, top, width, height;
  double X(double pct) const { return left + pct / 100.0 * width; }
  double Y(double pct) const { return top + pct / 100.0 * height; }
};

// Items are looked up by name and index, so drawing again updates the same ones. They share a z of
// -10, below items with a higher z, and one visibility flag.
class Painter {
 public:
  Painter(GameScreenModel& m, const Frame& f, bool shown) : m_(m), f_(f), shown_(shown) {}

  DisplayItem& Shape(const char* name, int index, ShapeStyle style, double l, double t, double r, double b,
                     std::int32_t fill) {
    DisplayItem& item = Base(name, index, ItemKind::Shape);
    item.shape = style;
    item.rect = {Twips(f_.X(l)), Twips(f_.Y(t)), Twips(f_.X(r) - f_.X(l)), Twips(f_.Y(b) - f_.Y(t))};
    item.filled = true;
    item.backColor = fill;
    item.borderWidth = 0;
    return item;
  }
  // A shape of a size in twips centred on a point.
  DisplayItem& Spot(const char* name, int index, ShapeStyle style, FieldPoint at, int size, std::int32_t fill) {
    DisplayItem& item = Base(name, index, ItemKind::Shape);
    item.shape = style;
    // The size does not depend on the frame's proportions, so a circle stays round where Shape's
    // percentages would stretch it.
    item.rect = {Twips(f_.X(at.left) - size / 2.0), Twips(f_.Y(at.top) - size / 2.0), size, size};
    item.filled = true;
    item.backColor = fill;
    item.borderWidth = 0;
    return item;
  }
  DisplayItem& Line(const char* name, int index, FieldPoint from, FieldPoint to, std::int32_t colour, int width) {
    DisplayItem& item = Base(name, index, ItemKind::Line);
    int x = Twips(f_.X(from.left)), y = Twips(f_.Y(from.top));
    // The rectangle holds the start point and the signed distance to the end, so width or height
    // is negative for a line running left or up.
    item.rect = {x, y, Twips(f_.X(to.left)) - x, Twips(f_.Y(to.top)) - y};
    item.foreColor = colour;
    item.borderWidth = width;
    return item;
  }

 private:
  DisplayItem& Base(const char* name, int index, ItemKind kind) {
    DisplayItem& item = m_.Item(name, index, kind);
    item.z = -10;
    item.visible = shown_;
    return item;
  }
  GameScreenModel& m_;
  Frame f_;
  bool shown_;
};

// Field_clicks.cpp uses this list to treat a press on the drawing as one on the park picture. A
// new item name in DrawParkField must be added here too.
constexpr const char* kDrawnFieldItems[] = {
    "FieldStands", "FieldStandSection", "FieldWall",     "FieldGrass",      "FieldDirt",
    "FieldInfieldGrass", "FieldMound",  "FieldSpot",     "FieldBaseLine",   "FieldFoulLine",
    "FieldFence",  "FieldBase",         "FieldHomePlate", "FieldBatterBox", "FieldOnDeck"};

}  // namespace

bool DrawnFieldItem(const std::string& name) {
  for (const char* item : kDrawnFieldItems)
    if (name == item) return true;
  return false;
}

void DrawParkField(Program& p, GameScreenModel& m, const TextMeasure&) {
  if (screen::Zoomed(p)) return;
  const DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
  // The items are updated even when the park has a picture, but hidden, so a drawing left from
  // another park disappears.
  bool shown = park.visible && park.picture.kind == PictureSource::Kind::None;
  Frame f{static_cast<double>(park.rect.left), static_cast<double>(park.rect.top), static_cast<double>(park.rect.width),
          static_cast<double>(park.rect.height)};
  const DefaultFieldPoints& d = DefaultFieldLayoutPoints();
  Painter draw(m, f, shown);
  // Bases and spots are 1.2 percent of the width but at least 60 twips: a width of 10000 gives
  // 120, and 4000 would give 48 and so gets 60.
  int small = std::max(60, Twips(f.width * 0.012));

  draw.Shape("FieldStands", 0, ShapeStyle::Rectangle, 0, 0, 100, 100, kStands);
  const FieldPoint stands[] = {d.stands1B, d.backstop, d.stands3B, d.standsLF, d.standsRF};
  for (int i = 1; i <= 5; ++i) {
    FieldPoint at = stands[i - 1];
    // A section reaches 5 percent sideways and 4 percent up and down from its point, cut off at
    // the frame: a point at 3 percent from the left spans 0 to 8.
    draw.Shape("FieldStandSection", i, ShapeStyle::RoundedRectangle, std::max(0, at.left - 5), std::max(0, at.top - 4),
               std::min(100, at.left + 5), std::min(100, at.top + 4), kStandSections);
  }
  FieldPoint c = d.fieldCentre;
  draw.Shape("FieldWall", 0, ShapeStyle::Oval, c.left - d.wallRadiusX, c.top - d.wallRadiusY, c.left + d.wallRadiusX,
             c.top + d.wallRadiusY, kWall);
  draw.Shape("FieldGrass", 0, ShapeStyle::Oval, c.left - d.grassRadiusX, c.top - d.grassRadiusY, c.left + d.grassRadiusX,
             c.top + d.grassRadiusY, kGrass);
  draw.Shape("FieldDirt", 0, ShapeStyle::Oval, d.dirtTopLeft.left, d.dirtTopLeft.top, d.dirtBottomRight.left,
             d.dirtBottomRight.top, kDirt);
  draw.Shape("FieldInfieldGrass", 0, ShapeStyle::Oval, d.infieldGrassTopLeft.left, d.infieldGrassTopLeft.top,
             d.infieldGrassBottomRight.left, d.infieldGrassBottomRight.top, kGrass);
  // The radius is a percentage of the width and is doubled because Spot takes a full size: radius
  // 2 on a width of 10000 gives 400.
  draw.Spot("FieldMound", 0, ShapeStyle::Circle, d.mound, Twips(f.width * d.moundRadius * 2 / 100.0), kDirt);

  // The worn spots where the fielders stand.
  for (int i = 1; i <= 9; ++i) {
    // Spots 1 to 6 get the colour of dirt, 7 to 9 that of worn grass.
    draw.Spot("FieldSpot", i, ShapeStyle::Oval, d.fielder[static_cast<std::size_t>(i)], small, i <= 6 ? kDirt : kWornGrass);
  }
  // Home plate stands at both ends, so five points make the four lines of a closed diamond.
  const FieldPoint path[] = {d.homePlate, d.base[1], d.base[2], d.base[3], d.homePlate};
  for (int i = 1; i <= 4; ++i) draw.Line("FieldBaseLine", i, path[i - 1], path[i], kChalk, 2);
  draw.Line("FieldFoulLine", 1, d.homePlate, d.fenceBottom[1], kChalk, 2);
  draw.Line("FieldFoulLine", 2, d.homePlate, d.fenceBottom[5], kChalk, 2);
  for (int k = 1; k <= 5; ++k) {
    auto at = static_cast<std::size_t>(k);
    draw.Line("FieldFence", k, d.fenceBottom[at], d.fenceTop[at], k == 1 || k == 5 ? kPole : kChalk, k == 1 || k == 5 ? 3 : 1);
  }
  for (int b = 1; b <= 3; ++b) draw.Spot("FieldBase", b, ShapeStyle::Rectangle, d.base[static_cast<std::size_t>(b)], small, kChalk);
  draw.Spot("FieldHomePlate", 0, ShapeStyle::Rectangle, d.homePlate, small, kChalk);
  for (int i = 1; i <= 2; ++i) {
    FieldPoint at = d.batterBox[static_cast<std::size_t>(i)];
    DisplayItem& box = draw.Shape("FieldBatterBox", i, ShapeStyle::Rectangle, at.left, at.top - 1, at.left + d.batterBoxWidth,
                                  at.top - 1 + d.batterBoxHeight, kChalk);
    // Shape fills its item and removes the border, so both are reversed here to leave an outline.
    box.filled = false;
    box.borderColor = kChalk;
    box.borderWidth = 1;
    draw.Spot("FieldOnDeck", i, ShapeStyle::Circle, d.onDeck[static_cast<std::size_t>(i)], 2 * small, kDirt);
  }
  m.Touch();
}

}  // namespace bb
