/*
 * Draws a flashing banner over the scoreboard from three display items: a picture that carries a
 * text label and a frame. StartHomeRunBanner shows it and enables the clock, and each
 * HomeRunBannerTick redraws it until the last tick hides it. No separate flag holds the phase of
 * the flash: the picture's visibility and the label's present colours decide the next one.
 */
#include "game/presentation/home_run_banner.h"

#include <algorithm>

#include "game/game_screen_model.h"
#include "game/screen/panel_tools.h"

namespace bb {
namespace {

constexpr const char* kPicture = "ScoreboardHomeRunPicture";
constexpr const char* kLabel = "ScoreboardHomeRunLabel";
constexpr const char* kShape = "ScoreboardHomeRunShape";
// Above the scoreboard's grid and lamps.
constexpr int kBannerZ = 60;

// Only the picture's flag is cleared, the one HomeRunBannerShown reads; the label and the frame
// keep theirs.
void Hide(GameScreenModel& m) {
  if (DisplayItem* picture = m.Find(kPicture)) picture->visible = false;
  m.Touch();
}

}  // namespace

bool HomeRunBannerShown(const GameScreenModel& m) {
  const DisplayItem* picture = m.Find(kPicture);
  return picture != nullptr && picture->visible;
}

void DisplayScoreboardHomeRunPicture(Program& p, GameScreenModel& m, const std::string& text) {
  const DisplayItem& board = m.Item("ScorePicture", 0, ItemKind::Shape);
  // Has to be read before the picture is made visible below, or a first showing would pass for a
  // refresh and could start with exchanged colours.
  const bool wasShown = HomeRunBannerShown(m);
  DisplayItem& picture = m.Item(kPicture, 0, ItemKind::Shape);
  picture.parent = board.parent;
  picture.rect = board.rect;
  picture.filled = false;
  picture.borderWidth = 0;
  picture.z = kBannerZ;

  DisplayItem& label = m.Item(kLabel);
  if (label.parent.name != kPicture) m.SetParent(label, kPicture);
  label.rect = TwipRect{0, 0, board.rect.width, board.rect.height};
  label.z = kBannerZ + 1;
  // A blank font name falls back to Arial. Twenty twips make a point, so a panel 1680 twips high
  // is 84 points and gets 84 / 2.8 = 30 point text.
  const std::string font = Trim(screen::ManagerRecordOf(p, 2).TeamFontName);
  label.font.family = font.empty() ? "Arial" : font;
  // Two lines fill the panel's height.
  label.font.points = std::max(6.0, board.rect.height / 20.0 / 2.8);
  label.font.bold = true;
  label.align = TextAlign::Center;
  label.wordWrap = true;
  label.backOpaque = true;
  m.SetCaption(label, text);

  const TeamRecord& home = screen::TeamRecordOf(p, 2);
  // Home colours on view are exchanged, anything else returns to them, so successive refreshes
  // alternate.
  const bool homeColours = label.foreColor == home.HomeForeColor && label.backColor == home.HomeBackColor;
  if (wasShown && homeColours) {
    label.foreColor = home.HomeBackColor;
    label.backColor = home.HomeForeColor;
  } else {
    label.foreColor = home.HomeForeColor;
    label.backColor = home.HomeBackColor;
  }

  DisplayItem& shape = m.Item(kShape, 0, ItemKind::Shape);
  if (shape.parent.name != kPicture) m.SetParent(shape, kPicture);
  shape.rect = TwipRect{1, 1, label.rect.width - 2, label.rect.height - 2};
  shape.filled = false;
  shape.borderWidth = 2;
  shape.borderColor = screen::ManagerRecordOf(p, 2).ThirdColor;
  shape.z = kBannerZ + 2;
  shape.visible = true;
  label.visible = true;
  picture.visible = true;
  m.Touch();
}

bool StartHomeRunBanner(Program& p, GameScreenModel& m, HomeRunBannerState& banner, const std::string& text) {
  // A banner on view keeps its text and tick count.
  if (HomeRunBannerShown(m)) return false;
  banner.ticks = 0;
  banner.text = text;
  DisplayScoreboardHomeRunPicture(p, m, banner.text);
  banner.timerEnabled = true;
  return true;
}

bool HomeRunBannerTick(Program& p, GameScreenModel& m, HomeRunBannerState& banner) {
  if (!banner.timerEnabled) {
    Hide(m);
    return false;
  }
  // Counts 0 to 5 pass, giving six redraws; the sixth brings back the home colours, and the next
  // call hides the banner.
  if (banner.ticks <= kHomeRunBannerLastShownTick) {
    ++banner.ticks;
    DisplayScoreboardHomeRunPicture(p, m, banner.text);
    return true;
  }
  banner.timerEnabled = false;
  banner.ticks = 0;
  Hide(m);
  return false;
}

}  // namespace bb
