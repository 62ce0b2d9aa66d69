// Where the controls of the second window stand, in twips: the "Game" tab's
// controls as designed for a tab page of kDualDesignWidth x kDualDesignHeight,
// scaled with the page when the window is resized, then the sizes that follow
// from others (the photo's width from its height, the panels' inner controls from
// their picture box, the line score's box from its grid and label); and the one
// report grid laid over the tab area.
#pragma once

#include <array>
#include <vector>

#include "game/game_screen_model.h"

namespace bb {

inline constexpr int kDualDesignWidth = 15000;
inline constexpr int kDualDesignHeight = 11100;
// The widths the engine's grids give their columns as shares of: the lineup,
// bench, bullpen and panel grids, and the line score.
inline constexpr int kDualSideGridWidth = 6000;
inline constexpr int kDualScoreGridWidth = 10000;
// Points of the grids' font at the designed size (the line score's is larger).
inline constexpr double kDualGridPoints = 8;
inline constexpr double kDualScorePoints = 11;

struct DualPanelLayout {
  TwipRect picture;  // Picture1, in the page
  // Inside the picture box:
  TwipRect frameShape;  // PlayerFrameShape
  TwipRect frame;       // PlayerFrame, the caption
  TwipRect grid;        // Grid
  TwipRect rating;      // RatingLabel
};

struct DualGameLayout {
  double scaleX = 1, scaleY = 1;  // page size over the designed size
  double gridPoints = kDualGridPoints, scorePoints = kDualScorePoints;
  TwipRect scorePicture;  // ScorePicture, in the page
  TwipRect scoreGrid;     // ScoreGrid and InningOutCountLabel, inside it
  TwipRect inningLabel;
  // [side] 1 visitors, 2 home team; all in the page.
  std::array<TwipRect, 3> teamShape, lineupLabel, teamCircle, teamAbbrev;
  std::array<TwipRect, 3> lineup, bench, bullpen, playerImage;
  std::array<DualPanelLayout, 3> panel;
};

// The "Game" tab laid out on a page of that size (twips). The pitcher's caption
// stands one twip in from the panel's edge, the batter's at it.
DualGameLayout DualGameTabLayout(int pageWidth, int pageHeight, int pitcherSide);

// The report grid over the tab control (coordinates of the tab control): 20 twips
// in from its edges, above its tab strip of `stripHeight`.
TwipRect DualDisplayGridRect(int tabWidth, int tabHeight, int stripHeight);
// Its one column: the grid's width less 200 twips.
int DualDisplayColumnWidth(int gridWidth);

// Row heights (twips) by the grid's height: the lineup grid's ten rows share the
// height and the heading takes what is left; a bench or bullpen row is as high as
// the lineup's heading; the panel and line-score rows are 0.96 of an even share.
std::vector<int> DualLineupRowHeights(int gridHeight);
int DualListRowHeight(int lineupGridHeight);
std::vector<int> DualEvenRowHeights(int gridHeight, int rows);

}  // namespace bb
