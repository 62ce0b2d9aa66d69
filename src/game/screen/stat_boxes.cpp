// The two stat boxes: their sizes and inner parts for either display, the width
// budget of their statistics line, and their places over the full-screen field.
#include <array>
#include <cctype>
#include <string_view>

#include "game/game_preferences.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_settings.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

using screen::MoveTo;
using screen::Pref;
using screen::SizeTo;
using screen::Twips;

// One column heading and the width it adds to the statistics line. Headings must be written in
// capitals here, because Heading upper-cases the setting before LineWidth compares the two
// exactly.
struct HeadingWidth {
  std::string_view heading;
  int width;
};

constexpr HeadingWidth kBatterWidths[] = {
    {"HR", 3},  {"2B", 3},  {"3B", 3},   {"RBI", 4}, {"R", 4},  {"SB", 4},   {"BB", 4}, {"K", 4},  {"PA", 4},
    {"XB", 4},  {"AB", 4},  {"H", 4},    {"G", 4},   {"AVG", 6}, {"SLUG", 6}, {"OB", 6}, {"OPS", 6}, {"GIDP", 5}};
constexpr HeadingWidth kPitcherWidths[] = {
    {"W", 3},   {"L", 3},   {"SV", 3},  {"HR", 3},  {"ER", 4},  {"R", 4},    {"BB", 4},  {"K", 4},  {"H", 4},
    {"G", 4},   {"AVG", 6}, {"ERA", 6}, {"WHIP", 6}, {"K/9", 6}, {"W/9", 6}, {"H/9", 6}, {"HR/9", 6}, {"IP", 6}};

std::string Heading(const SettingsRecord& r, TextArray f, std::size_t i) {
  std::string h = Trim(r.Get(f, i));
  // The step through unsigned char is needed because toupper is undefined for a negative char
  // value.
  for (char& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return h;
}

// Adds the widths of the fifteen column slots to start. A heading that is not in the table adds
// nothing, and one chosen twice counts twice. Batter columns HR, RBI and AVG from a start of 6
// give 6 + 3 + 4 + 6 = 19.
template <std::size_t N>
int LineWidth(const SettingsRecord& r, TextArray f, const HeadingWidth (&table)[N], int start) {
  int sum = start;
  for (std::size_t i = 1; i <= 15; ++i) {
    std::string h = Heading(r, f, i);
    for (const HeadingWidth& w : table) {
      if (h == w.heading) {
        sum += w.width;
        break;
      }
    }
  }
  return sum;
}

// Counts the slots in use, taking a blank, "-" or "---" as unused. Unlike LineWidth it also counts
// a heading that neither table knows.
int ChosenPitcherHeadings(const SettingsRecord& r) {
  int n = 0;
  for (std::size_t i = 1; i <= 15; ++i) {
    std::string h = Heading(r, setting::PitcherStatColumns, i);
    if (!h.empty() && h != "-" && h != "---") ++n;
  }
  return n;
}

// Fetches part k and hangs it on the parent item of the same index. A parent already set is kept
// and z is only ever raised, so repeating the layout does not undo either.
DisplayItem& BoxPart(GameScreenModel& m, const char* name, int k, ItemKind kind, const char* parent, int z) {
  DisplayItem& item = m.Item(name, k, kind);
  if (item.parent.name.empty()) m.SetParent(item, parent, k);
  item.z = std::max(item.z, z);
  return item;
}

constexpr int kStatBoxZ = 20;

// The boxes' size for the display in use.
void BoxSize(Program& p, GameScreenModel& m, double& width, double& height) {
  const SettingsRecord& r = screen::Prefs(p);
  double W = m.W(), H = m.H(), s = m.s(), u = m.u();
  int display = Pref(p, setting::PlayCallBoxLayout) == 1 ? 1 : 0;
  if (display == 0) {
    width = 4915 * u;
    height = 1450 * s;
    return;
  }
  int size = Pref(p, setting::StatBoxSize);
  // Thirteen or more pitcher headings would crowd the narrowest box, so size 0 alone gets extra
  // room: its share of the screen goes from 0.295 * 0.9 = 0.2655 to 0.325 * 0.9 = 0.2925.
  double extra = ChosenPitcherHeadings(r) >= 13 && size == 0 ? 0.03 : 0;
  width = W * (0.295 + extra) * (1 + 0.05 * (size - 2));
  if (Get(r, setting::StatBoxInsetPhoto, 1) == 1) width += 0.05 * W;
  // Size 2 is neutral for the width but not for the height, where the factor starts at 1.1 and
  // reaches 1.2 at size 2. Screens squarer than 1.7 to 1 get 0.05 more.
  double k = 1.1 + 0.05 * size;
  if (static_cast<float>(W) / static_cast<float>(H + 1) < 1.7f) k += 0.05;
  height = k * 1450 * s * m.layout.PlayCallBoxScale;
}

}  // namespace

// Sizes both boxes and their parts, working downwards: the box first, then the name and rating
// lines as shares of its height, then the grid in what remains. With display 1 it ends by placing
// the boxes, which needs their final sizes.
void SizeStatBoxes(Program& p, GameScreenModel& m, const TextMeasure& measure) {
  const SettingsRecord& r = screen::Prefs(p);
  double s = m.s();
  // A minimised window has no size to lay out: the boxes wait until it is shown.
  if (s < 0.1) return;
  m.layout.ScreenScale = s;
  int display = Pref(p, setting::PlayCallBoxLayout) == 1 ? 1 : 0;
  bool inset = Get(r, setting::StatBoxInsetPhoto, static_cast<std::size_t>(display)) == 1;

  // With the inset photo the budget starts 3 lower. The wider of the two lines counts for both
  // boxes, and the result is never below 50.
  int start = inset ? 3 : 6;
  int batter = LineWidth(r, setting::BatterStatColumns, kBatterWidths, start);
  int pitcher = LineWidth(r, setting::PitcherStatColumns, kPitcherWidths, start);
  m.layout.StatColumnsWidth = std::max({batter, pitcher, 50});

  double width = 0, height = 0;
  BoxSize(p, m, width, height);
  for (int k = 1; k <= 2; ++k) {
    DisplayItem& box = m.Item("Picture1", k, ItemKind::Shape);
    SizeTo(box, width, height);
    box.z = std::max(box.z, kStatBoxZ);
  }
  DisplayItem& grid1 = BoxPart(m, "Grid", 1, ItemKind::TextTable, "Picture1", kStatBoxZ);
  grid1.backColor = 0xFFFFFF;
  grid1.backOpaque = true;
  grid1.borderWidth = 0;

  // This reference and grid1 stay in use while BoxPart may add items, so the model must not move
  // its items when it grows.
  const DisplayItem& first = *m.Find("Picture1", 1);
  for (int k = 1; k <= 2; ++k) {
    DisplayItem& box = *m.Find("Picture1", k);
    DisplayItem& frame = BoxPart(m, "PlayerFrameShape", k, ItemKind::Shape, "Picture1", kStatBoxZ);
    frame.rect = {0, 0, box.rect.width, box.rect.height};
    frame.borderWidth = 1;

    DisplayItem& name = BoxPart(m, "PlayerFrame", k, ItemKind::Text, "Picture1", kStatBoxZ + 1);
    // The heights are shares of a box 1506 high. At that height the name line is 304, and its font
    // 304 / 25, about 12 points.
    double nameHeight = 304.0 / 1506.0 * first.rect.height;
    SizeTo(name, frame.rect.width, nameHeight);
    name.font.points = screen::IntOf(name.rect.height / 25.0);
    MoveTo(name, 0, 0);

    DisplayItem& rating = BoxPart(m, "RatingLabel", k, ItemKind::Text, "Picture1", kStatBoxZ);
    double ratingHeight = 240.0 / 1506.0 * first.rect.height * 0.99;
    if (display == 1) ratingHeight *= 0.95;
    SizeTo(rating, frame.rect.width, ratingHeight);
    rating.font.points = screen::IntOf(rating.rect.height / 25.0);
    MoveTo(rating, 0, box.rect.height - rating.rect.height - 1);

    DisplayItem& grid = BoxPart(m, "Grid", k, ItemKind::TextTable, "Picture1", kStatBoxZ);
    grid.font.points = Get(r, setting::StatBoxFontPoints, static_cast<std::size_t>(display));
    // The grid takes 92.5 percent of the box less the two text lines, so both must be sized first.
    // For a box 1506 high with display 0 that is about 1393 - 304 - 238 = 851.
    grid.rect.height = Twips(0.925 * box.rect.height - name.rect.height - rating.rect.height);
    // Before the photo fitting places it, a grid stands under the name line.
    if (grid.rect.top == 0) grid.rect.top = name.rect.height;
  }
  for (int k = 1; k <= 2; ++k) {
    DisplayItem& box = *m.Find("Picture1", k);
    box.backColor = 0;
    box.filled = true;
  }
  DisplayItem& grid2 = *m.Find("Grid", 2);
  grid2.backColor = grid1.backColor;
  grid2.backOpaque = grid1.backOpaque;
  grid2.borderWidth = grid1.borderWidth;

  DisplayItem& photoBox1 = BoxPart(m, "GridStatPicture2024", 1, ItemKind::Shape, "Picture1", kStatBoxZ + 1);
  DisplayItem& photo1 = BoxPart(m, "GridStatImage2024", 1, ItemKind::Picture, "GridStatPicture2024", kStatBoxZ + 1);
  if (!inset) {
    // Without a photo the grid nearly fills the box and is centred, at least 10 from the edge: a
    // box 5000 wide gives a grid of 4900 at 50.
    for (int k = 1; k <= 2; ++k) m.Find("Grid", k)->rect.width = Twips(0.98 * first.rect.width);
    grid1.rect.left = std::max(10, Twips(first.rect.width / 2.0 - grid1.rect.width / 2.0));
  } else {
    photoBox1.rect.left = Twips(0.005 * m.Find("PlayerFrame", 1)->rect.width);
    // The photo gets the box width less three quarters of the grid's, unless that is too wide for
    // the box height. In a box of 5000 by 1500 with a grid of 4800 the result is 1400, above the
    // limit of 1350, so it becomes 900.
    double photo = first.rect.width - 0.75 * grid1.rect.width;
    if (photo > 0.9 * first.rect.height) photo = 0.6 * first.rect.height;
    photo1.rect.width = Twips(photo);
  }
  BoxPart(m, "GridStatPicture2024", 2, ItemKind::Shape, "Picture1", kStatBoxZ + 1);
  DisplayItem& photo2 = BoxPart(m, "GridStatImage2024", 2, ItemKind::Picture, "GridStatPicture2024", kStatBoxZ + 1);
  photo2.rect.width = photo1.rect.width;
  photo2.rect.left = photo1.rect.left;
  grid2.rect.left = grid1.rect.left;
  for (int k = 1; k <= 2; ++k) {
    DisplayItem& grid = *m.Find("Grid", k);
    grid.columnWidths = {grid.rect.width};
  }
  if (display == 1) PlaceStatBoxes(p, m, measure);
  m.Touch();
}

// Needs the sizes set by SizeStatBoxes. It leaves the boxes alone while the screen is zoomed or
// while either side is not yet known.
void PlaceStatBoxes(Program& p, GameScreenModel& m, const TextMeasure&) {
  if (screen::Zoomed(p)) return;
  const GameState& g = *p.game;
  int batting = screen::SideOf(g.BattingSide), fielding = screen::SideOf(g.FieldingSide);
  if (batting == 0 || fielding == 0) return;
  int pitcherAt = Pref(p, setting::PitcherStatBoxLocation), batterAt = Pref(p, setting::BatterStatBoxLocation);
  bool callBoxRight = Pref(p, setting::PlayCallBoxSide) == 0;
  DisplayItem& bat = m.Item("Picture1", batting, ItemKind::Shape);
  DisplayItem& pit = m.Item("Picture1", fielding, ItemKind::Shape);
  const DisplayItem& first = m.Item("Picture1", 1, ItemKind::Shape);
  const DisplayItem& board = m.Item("ScorePicture", 0, ItemKind::Shape);
  const DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
  double W = m.W(), H = m.H();

  // Centres a box under the scoreboard. The first box's width serves for both because
  // SizeStatBoxes makes them equal.
  auto below = [&](DisplayItem& box) {
    MoveTo(box, board.rect.left + board.rect.width / 2.0 - first.rect.width / 2.0, board.rect.top + board.rect.height + 20.0);
    box.visible = true;
  };
  auto topCorner = [&](DisplayItem& box, int side) {
    MoveTo(box, side == 1 ? 10.0 : W - box.rect.width - 10, 10);
    box.visible = true;
  };
  // Uses the left edge when PlayCallBoxSide is 0 and the right edge otherwise.
  auto bottomCorner = [&](DisplayItem& box) {
    MoveTo(box, callBoxRight ? 10.0 : W - box.rect.width - 10, H - box.rect.height - 20);
    box.visible = true;
  };

  // The tens digit is the pitcher box's location and the units digit the batter box's. For 21 the
  // switch puts the batter box below the scoreboard, and the test for location 2 further down
  // sends the pitcher box to its top corner.
  int code = pitcherAt * 10 + batterAt;
  switch (code) {
    case 0:
      bat.visible = pit.visible = false;
      break;
    case 11:
      below(pit);
      MoveTo(bat, pit.rect.left, pit.rect.top + pit.rect.height + 30.0);
      break;
    case 10: case 12: case 13:
      below(pit);
      break;
    case 1: case 21: case 31:
      below(bat);
      break;
    case 22:
      topCorner(pit, fielding);
      topCorner(bat, batting);
      break;
    case 33: {
      // Both boxes share a bottom corner here, so they are stacked upwards. With a park 15000
      // high, boxes of 1500 and a screen of at least the reference height, the batter box stands
      // at 13440 and the pitcher box at 11900.
      double top = park.rect.height - bat.rect.height - 60.0 - (H < kReferenceHeight ? 100 : 0);
      double left = callBoxRight ? 10.0 : W - bat.rect.width - 10;
      MoveTo(bat, left, top);
      MoveTo(pit, callBoxRight ? 10.0 : W - pit.rect.width - 10, bat.rect.top - pit.rect.height - 40.0);
      bat.visible = pit.visible = true;
      break;
    }
    default:
      break;
  }
  if (pitcherAt == 2) topCorner(pit, fielding);
  if (batterAt == 2) topCorner(bat, batting);
  // A lone box at location 3 goes to the bottom corner. When both are there, the stack made under
  // case 33 must stand, hence the second condition.
  if (pitcherAt == 3 && batterAt != 3) bottomCorner(pit);
  if (batterAt == 3 && pitcherAt != 3) bottomCorner(bat);
  // Case 11 moves the batter box without showing it, so it becomes visible here.
  if (batterAt == 1) bat.visible = true;
  m.Touch();
}

}  // namespace bb
