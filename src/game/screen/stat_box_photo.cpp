// The small photo in a stat box's top left corner, and the box's grid fitted
// beside it or centred without it.
#include <algorithm>
#include <string>

#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_settings.h"
#include "game/screen/screen_tools.h"
#include "program/settings_state.h"

namespace bb {
namespace {

// A picture of width 0 has no proportions yet; it counts as 1.5 times as high as wide.
double HeightRatio(const DisplayItem& image) {
  // The cast keeps the division from truncating: 400 wide by 500 high gives 1.25, not 1. A height
  // of 0 takes the 1.5 too.
  return image.rect.width > 0 && image.rect.height > 0 ? static_cast<double>(image.rect.height) / image.rect.width : 1.5;
}

PictureSource GenericPicture(Program& p, int side, const PlayerRecord& r) {
  const GameState& g = *p.game;
  PictureSource s;
  s.kind = PictureSource::Kind::Generic;
  if (side == g.BattingSide) {
    s.generic = GenericRoleName(GenericRole::Batter);
    bool left = r.Bats == 'L';
    if (r.Bats == 'S') {
      // A switch hitter stands opposite the pitcher's throwing hand: left against a right-hander,
      // right against a left-hander. With no pitcher found he is shown batting left.
      const PlayerRecord* pitcher = screen::PlayerOf(p, g.FieldingSide, g.PlayerAtPosition[g.FieldingSide][1]);
      left = !(pitcher != nullptr && pitcher->Throws == 'L');
    }
    s.mirrored = left;
  } else {
    s.generic = GenericRoleName(GenericRole::Pitcher);
    s.mirrored = r.Throws == 'L';
  }
  return s;
}

}  // namespace

// Chooses the photo first, since the grid's width and left edge depend on whether one is shown,
// and then shifts the two text lines.
void DisplayStatBoxPhoto(Program& p, GameScreenModel& m, int side) {
  const GameState& g = *p.game;
  if (side != 1 && side != 2) return;
  bool inset = Get(screen::Prefs(p), setting::StatBoxInsetPhoto, screen::FullScreenDisplay(p) ? 1 : 0) == 1;
  DisplayItem& holder = m.Item("GridStatPicture2024", side, ItemKind::Shape);
  DisplayItem& image = m.Item("GridStatImage2024", side, ItemKind::Picture);
  if (!inset) holder.visible = false;
  image.rect.left = image.rect.top = 0;
  int player = 0;
  if (side == g.BattingSide) {
    // The place is checked before it indexes the order; anything outside 1..10 gives player 0.
    int place = g.CurrentBattingPlace[side];
    player = place >= 1 && place <= 10 ? g.BattingOrder[side][static_cast<std::size_t>(place)] : 0;
  } else if (side == g.FieldingSide) {
    player = g.PlayerAtPosition[side][1];
  }
  const PlayerRecord* r = screen::PlayerOf(p, side, player);
  // Without a player the grid and both text lines keep the size and place they had.
  if (r == nullptr) {
    holder.visible = false;
    return;
  }
  bool loaded = false;
  if (inset) {
    std::optional<MediaFile> file = PictureFileTest(p.settings->PlayerPhotoFolder, Trim(r->PhotoFile), kPlayerPhotoTest);
    if (file) {
      image.picture = PictureSource{PictureSource::Kind::File, file->path.string(), "", false};
      image.visible = true;
      loaded = true;
    }
  }
  if (!loaded) {
    if (screen::Pref(p, setting::GenericPhotoIfMissing) == 1) {
      // From here on `inset` tells whether a photo is shown, no longer what the preference says: a
      // generic picture turns it on, and having no picture at all turns it off.
      inset = true;
      image.picture = GenericPicture(p, side, *r);
      image.visible = true;
    } else {
      image.visible = false;
      inset = false;
    }
  }
  const DisplayItem& frame = m.Item("PlayerFrame", side);
  const DisplayItem& box = m.Item("Picture1", side, ItemKind::Shape);
  const DisplayItem& rating = m.Item("RatingLabel", side);
  // When both sides are set this gives back the height the item already has; a height of 0 becomes
  // 1.5 times the width.
  image.rect.height = screen::Twips(image.rect.width * HeightRatio(image));
  holder.rect.width = image.rect.width;
  holder.rect.height = image.rect.height;
  holder.rect.left = holder.rect.top = screen::Twips(0.005 * frame.rect.width);
  // Both boxes follow the outcome for this side, so with two calls in a row the later one decides
  // for both.
  for (int k = 1; k <= 2; ++k) {
    m.Item("GridStatPicture2024", k, ItemKind::Shape).visible = inset;
    if (inset) m.Item("GridStatImage2024", k, ItemKind::Picture).visible = true;
  }
  DisplayItem& grid = m.Item("Grid", side, ItemKind::TextTable);
  grid.backOpaque = true;
  // Example: a box 2000 high with a name line of 300 and a ratings line of 250 leaves 1850 - 300 -
  // 250 = 1300. A lower box keeps the grid height it has.
  if (box.rect.height > 3 * frame.rect.height) {
    grid.rect.height = screen::Twips(0.925 * box.rect.height - frame.rect.height - rating.rect.height);
  }
  // The four rows take 93 percent of the grid: at 1300 high they are 273, 312, 312 and 312.
  grid.rowHeights = {screen::Twips(0.21 * grid.rect.height), screen::Twips(0.24 * grid.rect.height),
                     screen::Twips(0.24 * grid.rect.height), screen::Twips(0.24 * grid.rect.height)};
  if (!inset) {
    // A StatColumnsWidth of 50 gives 70 / 80 = 0.875 of the box; 40 would give 0.75 and is raised
    // to 0.8, 60 would give 1.0 and is cut to 0.98.
    double ratio = std::clamp((m.layout.StatColumnsWidth + 20) / 80.0, 0.8, 0.98);
    grid.rect.width = screen::Twips(ratio * box.rect.width);
    grid.rect.left = (box.rect.width - grid.rect.width) / 2;
  } else {
    // Three equal margins: left of the photo, between photo and grid, and right of the grid. A box
    // of 4000 with margin 20 and photo 600 gives a grid 3340 wide starting at 640.
    grid.rect.width = box.rect.width - 3 * holder.rect.left - holder.rect.width;
    grid.rect.left = 2 * holder.rect.left + holder.rect.width;
  }
  grid.rect.top = screen::Twips(frame.rect.height + 0.04 * box.rect.height);
  holder.z = std::max(holder.z, grid.z + 1);
  // The photo stands at the box's left edge over its whole height: the name line and
  // the ratings line begin to the right of it, as the grid does, instead of under it.
  if (inset && holder.visible) {
    const int right = 2 * holder.rect.left + holder.rect.width;
    for (const char* name : {"PlayerFrame", "RatingLabel"}) {
      DisplayItem& line = m.Item(name, side);
      if (line.rect.left >= right) continue;
      // The line's right end stays where it was: left 0 and width 4000 with `right` at 640 become
      // left 640 and width 3360. The width is worked out before the left edge changes, because it
      // needs the old one.
      line.rect.width = std::max(0, line.rect.width - (right - line.rect.left));
      line.rect.left = right;
      // The narrower line takes a smaller font where its text would be cut.
      while (line.font.points > 6 && m.Measure().WidthTwips(line.caption, line.font) > line.rect.width)
        line.font.points -= 0.5;
    }
  }
}

}  // namespace bb
