/*
 * Turns computed leader boards into items of a display list, and turns points on the canvas back
 * into boards and rows. The functions that draw a tab first hide what an earlier tab left, then
 * derive sizes from the canvas and font, place a backdrop, fill text tables and put photos into
 * slots they have just placed. Items are found again by name and index, so hiding, drawing and
 * hit-testing must agree on both. Batting, pitching and race tables also share the scroll state:
 * drawing starts at its row, hit-testing adds the same row, and the scroll functions change it
 * without redrawing.
 */
#include "reports/leaders/leader_board_display.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace bb {
namespace {

// Upper bound for hiding only. The slots placed below are 0..7 for the main board and 9 + k for
// secondary board k, so the highest with 36 boards is 44.
constexpr int kPhotoSlots = 61;

bool IsPitching(LeaderTab tab) { return tab == LeaderTab::Pitching || tab == LeaderTab::PitchingPlus; }
bool IsPlus(LeaderTab tab) { return tab == LeaderTab::BattingPlus || tab == LeaderTab::PitchingPlus; }

struct Names {
  const char* picture;
  const char* grid;
  const char* sub;
  const char* image;
  const char* label;
};
constexpr Names kBatting{"BattingPicture", "BattingGrid", "BatSubGrid", "BatterLeaderImage", "BatterLeaderLabel"};
constexpr Names kPitching{"PitchingPicture", "PitchingGrid", "PitchSubGrid", "PitcherLeaderImage", "PitcherLeaderLabel"};
constexpr Names kFielding{"FieldingPicture", "FieldingGrid", "FieldSubGrid", "FielderLeaderImage", "FielderLeaderLabel"};

// Rounds to the nearest twip, halves away from zero, where a plain cast would cut the fraction
// off.
int Whole(double v) { return static_cast<int>(std::lround(v)); }

// The sizes every board of a tab is laid out by, from the canvas.
struct Geometry {
  int W = 0, H = 0;
  int line = 0;        // a text row
  int subWidth = 0;    // w: a secondary board
  int subHeight = 0;   // H / 7
  int photoWidth = 0;  // iw
  int labelHeight = 0;
  int mainLeft = 90, mainTop = 0, mainWidth = 0, mainHeight = 0;
};

// On a canvas of 10000 by 10000 twips a label is 414 high, a photo 350 wide, a secondary board
// 1428 high, and the main board starts at 414 + 525 + 100 = 1039 with a height of 10000 - 1039 -
// 150 = 8811.
Geometry GeometryOf(const DisplayList& list, const LeaderBoardLook& look) {
  Geometry g;
  g.W = list.W();
  g.H = list.H();
  // At least 1, because FillTable divides a board's height by it.
  g.line = std::max(1, list.Measure().HeightTwips(look.font));
  // The longest secondary line (place, name, team and value) and a margin.
  g.subWidth = list.Measure().WidthTwips(std::string(26, '0'), look.font) + 60;
  g.subHeight = g.H / 7;
  g.labelHeight = Whole(0.04127427184466019 * g.H + 1);
  g.photoWidth = Whole(0.035 * g.W);
  g.mainTop = Whole(g.labelHeight + 1.5 * g.photoWidth + 0.01 * g.H);
  // Two text rows at the least, so a very low canvas still has space for the heading and one
  // place.
  g.mainHeight = std::max(g.line * 2, Whole(g.H - g.mainTop - 0.015 * g.H));
  g.mainWidth = list.Measure().WidthTwips(std::string(89, '0'), look.font) + 60;
  return g;
}

// The place of secondary board k: six columns of six, each board below the one
// before with an even gap.
TwipRect SubPlace(const Geometry& g, int k) {
  const double w = g.subWidth, iw = g.photoWidth, W = g.W;
  const double lefts[6] = {W - 2.09 * w - iw, W - 1.045 * w, 90 + iw, 0.48 * W - w, 0.735 * W - w, W - 1.045 * w};
  const int column = k / 6, row = k % 6;
  const double gap = (g.H - 6.0 * g.subHeight) / 8.2;
  return TwipRect{Whole(lefts[column]), Whole(90 + row * (g.subHeight + gap)), g.subWidth, g.subHeight};
}

// Fills a board's table with its heading and the rows that fit from `first`.
void FillTable(DisplayList& list, DisplayItem& item, const LeaderBoard& board, int first, const LeaderBoardLook& look,
               const Geometry& g) {
  item.kind = ItemKind::TextTable;
  item.font = look.font;
  item.backOpaque = true;
  item.backColor = 0xFFFFFF;
  item.foreColor = 0;
  item.borderColor = 0x808080;
  item.borderWidth = 1;
  item.columnWidths = {item.rect.width};
  item.cells.clear();
  item.rowStyles.clear();
  // One row of the height goes to the heading: 1428 twips with 240-twip rows gives 5 - 1 = 4
  // places. The minimum of 1 keeps a place visible in a box too low for it.
  const int fit = std::max(1, item.rect.height / g.line - 1);
  item.cells.push_back({board.lines.empty() ? std::string() : board.lines[0]});
  item.rowStyles.push_back(RowStyle{look.headerForeColor, look.headerBackColor, false, false});
  const int rows = static_cast<int>(board.lines.size()) - 1;
  first = std::clamp(first, 0, std::max(0, rows - 1));
  for (int n = first; n < rows && n < first + fit; ++n) item.cells.push_back({board.lines[static_cast<std::size_t>(n + 1)]});
  item.visible = true;
  list.Touch();
}

// The backdrop covers the whole canvas and takes z = -1 to lie behind the boards.
void Picture(DisplayList& list, const char* name, const LeaderBoardLook& look) {
  DisplayItem& picture = list.Item(name, 0, ItemKind::Shape);
  picture.rect = TwipRect{0, 0, list.W(), list.H()};
  picture.filled = true;
  picture.backColor = look.pictureColor;
  picture.visible = true;
  picture.z = -1;
}

// The leader photo slots, placed and filled: the main board's eight over it, and
// slot 9 + k beside secondary board k when it is shown and has a leader.
template <class Boards>
void PlacePhotoSlots(DisplayList& list, const Names& names, LeaderTab tab, const Boards& boards, const Geometry& g,
                     const LeaderPhotoChooser& photos) {
  auto fill = [&](int slot, int record) {
    // Record 0 means no leader. The chooser is tested as well, since calling an empty
    // std::function throws.
    if (photos && record != 0) DisplayLeaderImage(list, names.image, names.label, slot, photos(slot, record, g.labelHeight));
  };
  const bool strip = tab == LeaderTab::Batting || tab == LeaderTab::Pitching || tab == LeaderTab::Fielding;
  // Eight photos have seven gaps, so the strip spans the main board. With a board 9000 wide and
  // photos of 350 the gap is 6200 / 7 = 885, and the last photo ends at 9085, five twips short of
  // the board's edge through integer division.
  const int gap = strip ? (g.mainWidth - 8 * g.photoWidth) / 7 : 0;
  for (int k = 0; k < 8 && strip; ++k) {
    DisplayItem& photo = list.Item(names.image, k, ItemKind::Picture);
    photo.rect = TwipRect{g.mainLeft + k * (g.photoWidth + gap), Whole(0.01 * g.H), g.photoWidth, Whole(1.5 * g.photoWidth)};
    DisplayItem& label = list.Item(names.label, k, ItemKind::Text);
    label.rect = TwipRect{photo.rect.left, Whole(photo.rect.Bottom() + 0.05 * g.labelHeight), g.photoWidth, g.labelHeight};
    // Hidden before the slot is filled, so a slot without a leader, or whose chosen photo is not
    // filled, shows nothing from an earlier draw.
    photo.visible = false;
    label.visible = false;
    fill(k, boards.mainLeaders[static_cast<std::size_t>(k)]);
  }
  // The same split as in ShowLeaderBoardTab: the plus tabs own boards 12 and up, the other tabs
  // 0..11. The two must change together, or photos would appear beside boards that are not drawn.
  const int from = IsPlus(tab) ? 12 : 0, to = IsPlus(tab) ? kSecondaryBoards : 12;
  for (int k = from; k < to; ++k) {
    const int record = boards.subLeaders[static_cast<std::size_t>(k)];
    if (record == 0) continue;
    // Decided at compile time, because only this branch reads boards.position.
    if constexpr (std::is_same_v<Boards, FieldingBoardSet>) {
      if (!FieldSubBoardShown(k, boards.position)) continue;
    }
    const int slot = 9 + k;
    const TwipRect board = SubPlace(g, k);
    DisplayItem& photo = list.Item(names.image, slot, ItemKind::Picture);
    // Left of its board, with a space of one hundredth of the photo's width between them.
    photo.rect = TwipRect{Whole(board.left - 1.01 * g.photoWidth), board.top, g.photoWidth, Whole(1.5 * g.photoWidth)};
    DisplayItem& label = list.Item(names.label, slot, ItemKind::Text);
    label.rect = TwipRect{photo.rect.left, Whole(photo.rect.Bottom() + 0.05 * g.labelHeight), g.photoWidth, g.labelHeight / 2};
    photo.visible = false;
    label.visible = false;
    fill(slot, record);
  }
}

// Looks items up with Find and skips the null results, so names that were not drawn yet need no
// special case. The fielding names go through the full secondary range too, though fewer of those
// boards are drawn.
void HideNames(DisplayList& list, const Names& names) {
  for (const char* name : {names.picture, names.grid}) {
    if (DisplayItem* item = list.Find(name)) item->visible = false;
  }
  for (int k = 0; k < kSecondaryBoards; ++k) {
    if (DisplayItem* item = list.Find(names.sub, k)) item->visible = false;
  }
  for (int k = 0; k < kPhotoSlots; ++k) {
    if (DisplayItem* item = list.Find(names.image, k)) item->visible = false;
    if (DisplayItem* item = list.Find(names.label, k)) item->visible = false;
  }
}

struct RaceNames {
  const char* grid;
  const char* image;
  const char* label;
};
// The order of the two races, batters first, is also their number in LeaderBoardScroll::races and
// in AwardRaceAt.
constexpr RaceNames kMvpRace{"MVPGrid", "MvpImage", "MvpLabel"};
constexpr RaceNames kCyRace{"CyYoungGrid", "CyYoungImage", "CyYoungLabel"};

void HideRaces(DisplayList& list) {
  if (DisplayItem* item = list.Find("MvpPicture")) item->visible = false;
  for (const RaceNames& names : {kMvpRace, kCyRace}) {
    if (DisplayItem* item = list.Find(names.grid)) item->visible = false;
    for (int k = 0; k < kRacePhotos; ++k) {
      if (DisplayItem* item = list.Find(names.image, k)) item->visible = false;
      if (DisplayItem* item = list.Find(names.label, k)) item->visible = false;
    }
  }
}

}  // namespace

// The slot's full rectangle must be set before each call, because the picture is fitted into the
// rectangle the item holds and the result overwrites it. A second call without placing the slot
// again would start from the fitted size.
void DisplayLeaderImage(DisplayList& list, const std::string& imageName, const std::string& labelName, int slot,
                        const LeaderPhoto& chosen) {
  DisplayItem& photo = list.Item(imageName, slot, ItemKind::Picture);
  DisplayItem& label = list.Item(labelName, slot, ItemKind::Text);
  // Visibility stays as the caller left it.
  if (!chosen.filled) return;
  std::string caption;
  // The separator goes in only once the caption has text: "A" and "B" become two lines, while
  // empty lines at the start leave no blank row.
  for (const std::string& line : chosen.captionLines) caption += (caption.empty() ? "" : "\n") + line;
  label.backOpaque = true;
  label.backColor = chosen.backColor;
  label.foreColor = chosen.foreColor;
  label.align = TextAlign::Center;
  label.wordWrap = false;
  // Replaces the height the caller laid out, so the chooser has the last word on it.
  label.rect.height = chosen.labelHeight;
  list.SetCaption(label, caption);
  photo.picture = chosen.picture;
  photo.rect = FitPictureRect(photo.rect, chosen.pictureWidth, chosen.pictureHeight);
  photo.visible = chosen.visible;
  label.visible = chosen.visible;
  list.Touch();
}

// The show functions rely on this to clear the other tabs. A new item name has to be added here,
// or it would stay on screen after a change of tab.
void HideLeaderBoards(DisplayList& list) {
  HideNames(list, kBatting);
  HideNames(list, kPitching);
  HideNames(list, kFielding);
  HideRaces(list);
  if (DisplayItem* notice = list.Find("LeaderNotice")) notice->visible = false;
}

void ShowLeaderBoardTab(DisplayList& list, LeaderTab tab, const LeaderBoardSet& boards, const LeaderBoardLook& look,
                        const LeaderBoardScroll& scroll, const LeaderPhotoChooser& photos) {
  HideLeaderBoards(list);
  // A tab that is not a pitching one takes the batting names and scroll rows.
  const Names& names = IsPitching(tab) ? kPitching : kBatting;
  const auto& first = IsPitching(tab) ? scroll.pitching : scroll.batting;
  const Geometry g = GeometryOf(list, look);
  Picture(list, names.picture, look);
  // The plus tabs have no main board; the one from the plain tab stays hidden by the call above.
  if (!IsPlus(tab)) {
    DisplayItem& grid = list.Item(names.grid, 0, ItemKind::TextTable);
    grid.rect = TwipRect{g.mainLeft, g.mainTop, g.mainWidth, g.mainHeight};
    FillTable(list, grid, boards.main, first[0], look, g);
  }
  const int from = IsPlus(tab) ? 12 : 0, to = IsPlus(tab) ? kSecondaryBoards : 12;
  for (int k = from; k < to; ++k) {
    DisplayItem& sub = list.Item(names.sub, k, ItemKind::TextTable);
    sub.rect = SubPlace(g, k);
    // Scroll entry 0 belongs to the main board, so secondary board k reads entry k + 1.
    FillTable(list, sub, boards.subs[static_cast<std::size_t>(k)], first[static_cast<std::size_t>(k + 1)], look, g);
  }
  PlacePhotoSlots(list, names, tab, boards, g, photos);
}

// The special boards are tested first, since the range test at the end would accept them at every
// position. Board 9 is shown at position 2 but not at 6, and board 11 at 7, 8 and 9.
bool FieldSubBoardShown(int board, int position) {
  if (board == 9 || board == 10) return position == 2;
  if (board == 11) return position >= 7 && position <= 9;
  return board >= 0 && board < kFieldSubBoards;
}

void ShowFieldingTab(DisplayList& list, const FieldingBoardSet& boards, const LeaderBoardLook& look,
                     const LeaderPhotoChooser& photos) {
  HideLeaderBoards(list);
  const Geometry g = GeometryOf(list, look);
  Picture(list, kFielding.picture, look);
  DisplayItem& grid = list.Item(kFielding.grid, 0, ItemKind::TextTable);
  grid.rect = TwipRect{g.mainLeft, g.mainTop, g.mainWidth, g.mainHeight};
  // Fielding boards have no scroll state and start at their first place; LeaderGridRowAt counts
  // from 0 for them to match.
  FillTable(list, grid, boards.main, 0, look, g);
  for (int k = 0; k < kFieldSubBoards; ++k) {
    // A board left out keeps its place empty: the others hold their index, and with it their
    // position and photo slot.
    if (!FieldSubBoardShown(k, boards.position)) continue;
    DisplayItem& sub = list.Item(kFielding.sub, k, ItemKind::TextTable);
    sub.rect = SubPlace(g, k);
    FillTable(list, sub, boards.subs[static_cast<std::size_t>(k)], 0, look, g);
  }
  PlacePhotoSlots(list, kFielding, LeaderTab::Fielding, boards, g, photos);
}

void ShowAwardRaces(DisplayList& list, const AwardRaces& races, const LeaderBoardLook& look,
                    const LeaderBoardScroll& scroll, const AwardPhotoChooser& photos) {
  HideLeaderBoards(list);
  const Geometry g = GeometryOf(list, look);
  DisplayItem& picture = list.Item("MvpPicture", 0, ItemKind::Shape);
  picture.rect = TwipRect{0, 0, list.W(), list.H()};
  picture.filled = true;
  picture.backColor = look.pictureColor;
  picture.visible = true;
  picture.z = -1;
  // Each race takes half the canvas: its photo row, its label row, then its grid.
  const int photoHeight = Whole(1.5 * g.photoWidth);
  // On the 10000-twip canvas this is 525 + 455.4 + 100, rounded to 1080, so the grids start at
  // 1080 and 6080, each 5000 - 1080 - 100 = 3820 high.
  const int above = Whole(photoHeight + 1.1 * g.labelHeight + 0.01 * g.H);
  const int half = g.H / 2;
  // Both grids take their width from the batters' heading, so that race must have at least one
  // line. The limit leaves 90 twips free on each side.
  const int width = std::min(g.W - 180, list.Measure().WidthTwips(races.mvp.lines[0], look.font) + 60);
  const struct {
    const AwardRace* race;
    const RaceNames* names;
    AwardPhotoKind kind;
  } rows[] = {{&races.mvp, &kMvpRace, AwardPhotoKind::Mvp}, {&races.cyYoung, &kCyRace, AwardPhotoKind::CyYoung}};
  for (int r = 0; r < 2; ++r) {
    const AwardRace& race = *rows[r].race;
    const RaceNames& names = *rows[r].names;
    DisplayItem& grid = list.Item(names.grid, 0, ItemKind::TextTable);
    grid.rect = TwipRect{90, r * half + above, width, half - above - Whole(0.01 * g.H)};
    // FillTable takes a LeaderBoard and reads nothing but its lines, so the race's lines are
    // copied into one.
    LeaderBoard shown;
    shown.lines = race.lines;
    FillTable(list, grid, shown, scroll.races[static_cast<std::size_t>(r)], look, g);
    if (!races.PhotosPlaced() || !photos) continue;
    // Divided by the number of photos, not the gaps between them, so one gap is left after the
    // last. A grid narrower than its photos together gives a negative gap, and they overlap.
    const int gap = (grid.rect.width - kRacePhotos * g.photoWidth) / kRacePhotos;
    // Records count from 1, with slot s showing entry s + 1; a race whose list holds only entry 0
    // gets no photos.
    for (int slot = 0; slot < kRacePhotos && slot + 1 < static_cast<int>(race.records.size()); ++slot) {
      DisplayItem& label = list.Item(names.label, slot, ItemKind::Text);
      label.rect = TwipRect{grid.rect.left + slot * (g.photoWidth + gap), Whole(grid.rect.top - 1.05 * g.labelHeight),
                            g.photoWidth, g.labelHeight};
      DisplayItem& photo = list.Item(names.image, slot, ItemKind::Picture);
      // Placed upwards from the grid: first the label above it, then the photo above the label.
      // Both rectangles must stand before DisplayLeaderImage fits the picture.
      photo.rect = TwipRect{label.rect.left, Whole(label.rect.top - photoHeight - 0.05 * g.labelHeight), g.photoWidth,
                            photoHeight};
      const int record = race.records[static_cast<std::size_t>(slot + 1)];
      DisplayLeaderImage(list, names.image, names.label, slot, photos(rows[r].kind, slot, record, g.labelHeight));
    }
  }
}

int AwardRaceAt(const DisplayList& list, int x, int y) {
  int race = 0;
  for (const RaceNames& names : {kMvpRace, kCyRace}) {
    const DisplayItem* item = list.Find(names.grid);
    if (item != nullptr && item->visible && item->rect.Contains(x, y)) return race;
    ++race;
  }
  return -1;
}

void ScrollAwardRace(LeaderBoardScroll& scroll, int race, int rows, const AwardRaces& races) {
  if (race < 0 || race > 1) return;
  const AwardRace& r = race == 0 ? races.mvp : races.cyYoung;
  // Leaves out the heading and the last place, which may scroll up to the top but not beyond. With
  // 21 lines the first row runs 0..19, so 17 moved by 5 stops at 19. Casting the size to int first
  // keeps an empty race from wrapping round.
  const int lines = std::max(0, static_cast<int>(r.lines.size()) - 2);
  auto& first = scroll.races[static_cast<std::size_t>(race)];
  first = std::clamp(first + rows, 0, lines);
}

LeaderGridRow LeaderGridRowAt(const DisplayList& list, const LeaderBoardLook& look, const LeaderBoardScroll& scroll,
                              LeaderTab tab, int x, int y) {
  // Must be the same row height as in GeometryOf, or clicks would land on the wrong row.
  const int line = std::max(1, list.Measure().HeightTwips(look.font));
  LeaderGridRow at;
  auto hit = [&](const char* name, int index, int first) {
    const DisplayItem* item = list.Find(name, index);
    if (item == nullptr || !item->visible || !item->rect.Contains(x, y)) return false;
    const int shown = (y - item->rect.top) / line;
    // The box may be higher than its filled rows; a point in the blank part below them is no hit.
    if (shown >= static_cast<int>(item->cells.size())) return false;
    at.grid = name;
    at.index = index;
    // The heading does not scroll, so it stays row 0. With first = 5, the row just under it is 5 +
    // 1 = 6, which is also its index in the board's lines.
    at.row = shown == 0 ? 0 : first + shown;
    return true;
  };
  switch (tab) {
    case LeaderTab::Batting:
    case LeaderTab::BattingPlus:
    case LeaderTab::Pitching:
    case LeaderTab::PitchingPlus: {
      const Names& names = IsPitching(tab) ? kPitching : kBatting;
      const auto& first = IsPitching(tab) ? scroll.pitching : scroll.batting;
      if (hit(names.grid, 0, first[0])) return at;
      // Goes through all the secondary boards on both kinds of tab; those of the other tab are
      // hidden and so cannot be hit.
      for (int k = 0; k < kSecondaryBoards; ++k)
        if (hit(names.sub, k, first[static_cast<std::size_t>(k + 1)])) return at;
      break;
    }
    case LeaderTab::Fielding:
      if (hit(kFielding.grid, 0, 0)) return at;
      for (int k = 0; k < kFieldSubBoards; ++k)
        if (hit(kFielding.sub, k, 0)) return at;
      break;
    case LeaderTab::Mvp:
      if (hit(kMvpRace.grid, 0, scroll.races[0]) || hit(kCyRace.grid, 0, scroll.races[1])) return at;
      break;
    case LeaderTab::Custom: break;
  }
  return LeaderGridRow{};
}

void ShowLeaderBoardNotice(DisplayList& list, const std::string& text, const LeaderBoardLook& look) {
  HideLeaderBoards(list);
  // Borrows the batting backdrop, which HideLeaderBoards already clears when a tab is drawn next.
  Picture(list, kBatting.picture, look);
  DisplayItem& notice = list.Item("LeaderNotice", 0, ItemKind::Text);
  notice.font = look.font;
  notice.font.points = look.font.points + 2;
  notice.foreColor = 0xFFFFFF;
  notice.align = TextAlign::Center;
  // A band 600 twips high across the middle of the canvas.
  notice.rect = TwipRect{0, list.H() / 2 - 300, list.W(), 600};
  list.SetCaption(notice, text);
  notice.visible = true;
}

int LeaderBoardAt(const DisplayList& list, LeaderTab tab, int x, int y) {
  // On a fielding or award tab this picks the batting names, whose grids are hidden there, so the
  // answer is -1.
  const Names& names = IsPitching(tab) ? kPitching : kBatting;
  auto over = [&](const DisplayItem* item) { return item != nullptr && item->visible && item->rect.Contains(x, y); };
  if (over(list.Find(names.grid))) return 0;
  for (int k = 0; k < kSecondaryBoards; ++k) {
    // Numbered as LeaderBoardScroll is, so the result can go straight to ScrollLeaderBoard.
    if (over(list.Find(names.sub, k))) return k + 1;
  }
  return -1;
}

// Only the stored row moves; the boards have to be shown again for it to be seen. A board of -1,
// as LeaderBoardAt gives for a miss, is ignored.
void ScrollLeaderBoard(LeaderBoardScroll& scroll, LeaderTab tab, int board, int rows, const LeaderBoardSet& boards) {
  if (board < 0 || board > kSecondaryBoards) return;
  auto& first = IsPitching(tab) ? scroll.pitching : scroll.batting;
  const LeaderBoard& b = board == 0 ? boards.main : boards.subs[static_cast<std::size_t>(board - 1)];
  // The same limit as in ScrollAwardRace: the last place can reach the top row, and a board
  // without places stays at 0.
  const int lines = std::max(0, static_cast<int>(b.lines.size()) - 2);
  first[static_cast<std::size_t>(board)] = std::clamp(first[static_cast<std::size_t>(board)] + rows, 0, lines);
}

}  // namespace bb
