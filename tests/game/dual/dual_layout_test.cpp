// The second window's places: the designed places scale with the page in each
// direction, the photo keeps a portrait's proportions, the panels' inner controls
// and the line score's box follow their containers, and the grids' row heights
// follow their grids' heights.
#include "game/dual/dual_layout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace bb {
namespace {

bool Inside(const TwipRect& outer, const TwipRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

TEST(DualLayout, TheDesignedPlacesScaleWithThePageAndTheDerivedSizesFollow) {
  const DualGameLayout design = DualGameTabLayout(kDualDesignWidth, kDualDesignHeight, 2);
  struct Case {
    int width, height;
  } cases[] = {{kDualDesignWidth, kDualDesignHeight}, {2 * kDualDesignWidth, kDualDesignHeight},
               {kDualDesignWidth / 2, 3 * kDualDesignHeight / 2}, {12345, 9876}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const DualGameLayout at = DualGameTabLayout(c.width, c.height, 2);
    const double sx = static_cast<double>(c.width) / kDualDesignWidth;
    const double sy = static_cast<double>(c.height) / kDualDesignHeight;
    EXPECT_DOUBLE_EQ(at.scaleX, sx);
    EXPECT_DOUBLE_EQ(at.gridPoints, kDualGridPoints * sy);
    EXPECT_DOUBLE_EQ(at.scorePoints, kDualScorePoints * sy);
    // The line score: the grid as wide as its box at left 1, the label one twip under
    // it and six twips narrower, the box as high as both plus 10.
    EXPECT_EQ(at.scoreGrid.left, 1);
    EXPECT_EQ(at.scoreGrid.width, at.scorePicture.width);
    EXPECT_EQ(at.inningLabel.top, at.scoreGrid.Bottom() + 1);
    EXPECT_EQ(at.inningLabel.width, at.scoreGrid.width - 6);
    EXPECT_EQ(at.scorePicture.height, at.scoreGrid.height + at.inningLabel.height + 10);
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE(side);
      const auto s = static_cast<std::size_t>(side);
      // A designed place scales in each direction on its own.
      for (auto rect : {&DualGameLayout::lineup, &DualGameLayout::bench, &DualGameLayout::bullpen,
                        &DualGameLayout::teamShape, &DualGameLayout::teamCircle}) {
        const TwipRect& d = (design.*rect)[s];
        const TwipRect& r = (at.*rect)[s];
        EXPECT_NEAR(r.left, d.left * sx, 1);
        EXPECT_NEAR(r.top, d.top * sy, 1);
        EXPECT_NEAR(r.width, d.width * sx, 1);
        EXPECT_NEAR(r.height, d.height * sy, 1);
      }
      // The bench is as large as the lineup grid, the bullpen as wide.
      EXPECT_EQ(at.bench[s].width, at.lineup[s].width);
      EXPECT_EQ(at.bench[s].height, at.lineup[s].height);
      EXPECT_EQ(at.bullpen[s].width, at.lineup[s].width);
      // The name in its shape, the abbreviation on its circle.
      EXPECT_TRUE(Inside(at.teamShape[s], at.lineupLabel[s]));
      EXPECT_TRUE(Inside(at.teamCircle[s], at.teamAbbrev[s]));
      // The photo: two thirds as wide as it is high, whatever the page's proportions.
      EXPECT_NEAR(at.playerImage[s].width, at.playerImage[s].height * 0.6666, 0.5);
      EXPECT_LT(at.playerImage[s].Right(), at.panel[s].picture.left);
      EXPECT_EQ(at.panel[s].picture.Right(), at.lineup[s].Right());
      EXPECT_EQ(at.panel[s].picture.top, at.playerImage[s].top);
      // The panel: its shape fills the picture box; the caption at the top as wide as
      // the shape (one twip in for the pitcher); the grid 10 twips in and 10 narrower;
      // the rating line at the bottom, 20 twips lower than flush.
      const DualPanelLayout& panel = at.panel[s];
      EXPECT_EQ(panel.frameShape, (TwipRect{0, 0, panel.picture.width, panel.picture.height}));
      EXPECT_EQ(panel.frame.left, side == 2 ? 1 : 0);
      EXPECT_EQ(panel.frame.top, 0);
      EXPECT_EQ(panel.frame.width, panel.frameShape.width);
      EXPECT_EQ(panel.grid.left, 10);
      EXPECT_EQ(panel.grid.width, panel.frame.width - 10);
      EXPECT_EQ(panel.rating.left, 0);
      EXPECT_EQ(panel.rating.width, panel.frameShape.width);
      EXPECT_EQ(panel.rating.top, panel.picture.height - panel.rating.height + 20);
      // Nothing of the side's crosses the page's edges or the other side's column.
      for (const TwipRect& r : {at.lineup[s], at.bench[s], at.bullpen[s], panel.picture, at.playerImage[s]}) {
        EXPECT_TRUE(Inside({0, 0, c.width, c.height}, r));
        EXPECT_TRUE(side == 1 ? r.Right() <= at.lineup[2].left : r.left >= at.lineup[1].Right());
      }
    }
    EXPECT_LT(at.scorePicture.Bottom(), at.teamShape[1].top);
    EXPECT_LE(at.lineup[1].Bottom(), at.bench[1].top);
    EXPECT_LE(at.bench[1].Bottom(), at.bullpen[1].top);
    EXPECT_LE(at.bullpen[1].Bottom(), at.panel[1].picture.top);
  }
}

TEST(DualLayout, TheReportGridAndTheRowHeightsFollowTheirContainers) {
  EXPECT_EQ(DualDisplayGridRect(15000, 11000, 400), (TwipRect{20, 20, 14960, 10560}));
  EXPECT_EQ(DualDisplayColumnWidth(14960), 14760);
  EXPECT_EQ(DualDisplayColumnWidth(150), 0);
  struct Case {
    int height, row, heading;
  } cases[] = {{2640, 240, 240}, {2650, 240, 250}, {2759, 250, 259}, {10, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const std::vector<int> rows = DualLineupRowHeights(c.height);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], c.heading);
    for (std::size_t r = 1; r < rows.size(); ++r) EXPECT_EQ(rows[r], c.row);
    EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0), c.height);
    EXPECT_EQ(DualListRowHeight(c.height), c.heading);
  }
  EXPECT_EQ(DualEvenRowHeights(1320, 4), std::vector<int>(4, 316));
  EXPECT_EQ(DualEvenRowHeights(1000, 3), std::vector<int>(3, 320));
  EXPECT_TRUE(DualEvenRowHeights(1000, 0).empty());
}

}  // namespace
}  // namespace bb
