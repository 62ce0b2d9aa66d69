// The "Game" tab of the second-monitor window: a compact copy of the game in
// progress built from the game state at each refresh. It reads the game and
// never changes it; the count it shows at a walk or strikeout is capped on the
// screen only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct GameState;

// "Inning: 3           Outs: 1          3-2  ", the count capped at
// BallsForWalk - 1 balls and 2 strikes.
std::string DualInningOutCountText(const GameState& g);

struct DualLineScore {
  TextGrid grid;                       // 3 rows of 17 columns
  std::array<int, 17> columnInning{};  // the inning shown in each column (0 none)
  std::string inningOutCount;
  std::int32_t foreColor = 0xFFFFFF, backColor = 0;
};
DualLineScore DualLineScoreView(Program& p);

struct DualSideView {
  std::string lineupCaption;  // year and city
  std::int32_t foreColor = 0, backColor = 0xFFFFFF, borderColor = 0;
  std::string abbreviation;
  TextGrid lineup;   // heading, places 1..9, the pitcher in row 10
  TextGrid bench;    // heading, then the eligible hitters (roster index in column 1)
  TextGrid bullpen;  // heading, then the eligible relievers (roster index in
                     // column 1)
};
// One side's team colours, lineup, bench and bullpen.
DualSideView DualSideViewOf(Program& p, int side);

struct DualPlayerPanel {
  int player = 0;       // roster index (0: none)
  std::string caption;  // "(R)   First Last P"
  std::string tip;      // "Click to view statistics for First Last"
  std::string ratingLine;
  TextGrid grid;          // heading and rows "R", "C" or "P", "G"
  std::string photoFile;  // the photo to show, empty when none qualifies
  // The panel's picture box is shown by this refresh: the pitcher's panel in the
  // three-quarter display. Otherwise the box keeps the visibility it has.
  bool makeVisible = false;
};

struct DualGameView {
  bool built = false;  // nothing is built while a game is zoomed ahead
  DualLineScore score;
  std::array<DualSideView, 3> side;      // [1] visitors, [2] home team
  std::array<DualPlayerPanel, 3> panel;  // [side]: the batter's or the pitcher's
};
DualGameView DualGamescreen(Program& p);

// The panels on their own.
DualPlayerPanel DualBatterPanel(Program& p, int side);
DualPlayerPanel DualPitcherPanel(Program& p, int side);

}  // namespace bb
