/*
 * Turns the page size into two scale factors and places the game tab's controls by scaling their
 * designed rectangles, then works out the sizes that depend on other scaled sizes.
 * DualGameTabLayout does this for one side after the other and hands the finished photo to
 * PanelLayout, which fits the panel beside it. The functions at the end size the report grid and
 * the rows. Nothing is kept between calls.
 */
#include "game/dual/dual_layout.h"

#include <algorithm>
#include <cmath>

namespace bb {
namespace {

// The designed places (twips of a kDualDesignWidth x kDualDesignHeight page).
constexpr int kMargin = 60;
// Margins at the left, middle and right leave (15000 - 180) / 2 = 7410 for a column, so side 2
// starts at 7530 and ends 60 short of the page's edge.
constexpr int kColumnWidth = (kDualDesignWidth - 3 * kMargin) / 2;
constexpr int kScoreGridHeight = 1000;
constexpr int kInningLabelHeight = 280;
constexpr int kTeamRowTop = 1440, kTeamRowHeight = 480;
constexpr int kLineupTop = 1980, kLineupHeight = 2640;
// One margin below the lineup: 1980 + 2640 + 60 = 4680. The tops below follow the same way, so a
// changed height means moving them too.
constexpr int kBenchTop = 4680;
constexpr int kBullpenTop = 7380, kBullpenHeight = 1680;
constexpr int kPanelTop = 9120, kPanelHeight = 1920, kPhotoWidth = 1280;
constexpr int kCaptionHeight = 300, kPanelGridHeight = 1320, kRatingHeight = 300;

int Round(double v) { return static_cast<int>(std::lround(v)); }

struct Scaler {
  double sx, sy;
  TwipRect operator()(int left, int top, int width, int height) const {
    return {Round(left * sx), Round(top * sy), Round(width * sx), Round(height * sy)};
  }
  int Y(int height) const { return Round(height * sy); }
};

int ColumnLeft(int side) { return side == 1 ? kMargin : 2 * kMargin + kColumnWidth; }

// The panel's picture box fills the column right of the photo.
DualPanelLayout PanelLayout(const Scaler& at, int side, bool pitcher, const TwipRect& photo) {
  DualPanelLayout panel;
  const TwipRect column = at(ColumnLeft(side), kPanelTop, kColumnWidth, kPanelHeight);
  const int left = photo.Right() + Round(kMargin * at.sx);
  // On a tall, narrow page the photo can reach past the column's edge; the width then stops at 0
  // instead of going negative.
  panel.picture = {left, column.top, std::max(0, column.Right() - left), column.height};
  const int width = panel.picture.width, height = panel.picture.height;
  panel.frameShape = {0, 0, width, height};
  panel.frame = {pitcher ? 1 : 0, 0, panel.frameShape.width, at.Y(kCaptionHeight)};
  panel.grid = {10, panel.frame.height, panel.frame.width - 10, at.Y(kPanelGridHeight)};
  const int ratingHeight = at.Y(kRatingHeight);
  // At the designed size the grid ends at 300 + 1320 = 1620 and this line starts at 1920 - 300 +
  // 20 = 1640.
  panel.rating = {0, height - ratingHeight + 20, panel.frameShape.width, ratingHeight};
  return panel;
}

}  // namespace

DualGameLayout DualGameTabLayout(int pageWidth, int pageHeight, int pitcherSide) {
  DualGameLayout layout;
  // A page without size counts as 1 twip, which keeps both scales above zero.
  layout.scaleX = static_cast<double>(std::max(pageWidth, 1)) / kDualDesignWidth;
  layout.scaleY = static_cast<double>(std::max(pageHeight, 1)) / kDualDesignHeight;
  // The fonts follow the window's height, as the rows do.
  layout.gridPoints = kDualGridPoints * layout.scaleY;
  layout.scorePoints = kDualScorePoints * layout.scaleY;
  const Scaler at{layout.scaleX, layout.scaleY};

  // The line score: its box is as high as the grid and the label under it, plus 10.
  layout.scorePicture = at(kMargin, kMargin, kDualDesignWidth - 2 * kMargin, 0);
  layout.scoreGrid = {1, 0, layout.scorePicture.width, at.Y(kScoreGridHeight)};
  layout.inningLabel = {layout.scoreGrid.left, layout.scoreGrid.Bottom() + 1, layout.scoreGrid.width - 6,
                        at.Y(kInningLabelHeight)};
  // Replaces the 0 given above, now that both parts are known: 1000 + 280 + 10 = 1290 at the
  // designed size.
  layout.scorePicture.height = layout.scoreGrid.height + layout.inningLabel.height + 10;

  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    const int left = ColumnLeft(side);
    // The team's name in its shape, its abbreviation in its circle at the right.
    layout.teamShape[s] = at(left, kTeamRowTop, kColumnWidth - kTeamRowHeight - kMargin, kTeamRowHeight);
    layout.lineupLabel[s] = at(left + 45, kTeamRowTop + 45, kColumnWidth - kTeamRowHeight - kMargin - 90,
                               kTeamRowHeight - 90);
    const int circleLeft = left + kColumnWidth - kTeamRowHeight;
    layout.teamCircle[s] = at(circleLeft, kTeamRowTop, kTeamRowHeight, kTeamRowHeight);
    layout.teamAbbrev[s] = at(circleLeft + 30, kTeamRowTop + 120, kTeamRowHeight - 60, kTeamRowHeight - 240);
    layout.lineup[s] = at(left, kLineupTop, kColumnWidth, kLineupHeight);
    // The bench is as large as the lineup; the bullpen as wide.
    layout.bench[s] = at(left, kBenchTop, kColumnWidth, kLineupHeight);
    layout.bullpen[s] = at(left, kBullpenTop, kColumnWidth, kBullpenHeight);
    // The photo keeps a portrait's proportions whatever the window's.
    layout.playerImage[s] = at(left, kPanelTop, kPhotoWidth, kPanelHeight);
    // Must come before PanelLayout, which starts the picture box from the photo's right edge.
    layout.playerImage[s].width = Round(layout.playerImage[s].height * 0.6666);
    layout.panel[s] = PanelLayout(at, side, side == pitcherSide, layout.playerImage[s]);
  }
  return layout;
}

TwipRect DualDisplayGridRect(int tabWidth, int tabHeight, int stripHeight) {
  return {20, 20, std::max(0, tabWidth - 40), std::max(0, tabHeight - stripHeight - 40)};
}

int DualDisplayColumnWidth(int gridWidth) { return std::max(0, gridWidth - 200); }

std::vector<int> DualLineupRowHeights(int gridHeight) {
  const int row = gridHeight / 11;
  std::vector<int> heights(11, row);
  // The division drops up to 10 twips and the heading gets them: 2650 gives ten rows of 240 and a
  // heading of 250.
  heights[0] = gridHeight - 10 * row;
  return heights;
}

int DualListRowHeight(int lineupGridHeight) { return DualLineupRowHeights(lineupGridHeight)[0]; }

std::vector<int> DualEvenRowHeights(int gridHeight, int rows) {
  if (rows <= 0) return {};
  // Truncated, so the rows don't outgrow the grid: three rows in 1000 get 320 each, leaving 40
  // free.
  return std::vector<int>(static_cast<std::size_t>(rows), static_cast<int>(0.96 * gridHeight / rows));
}

}  // namespace bb
