// Placing the held player in the manager tab's role charts: the rotation and spot
// starters, closers and set-up men against each hand, long relief and blowouts,
// pinch hitters against each hand and the depth chart of one position; clearing a
// place with the right button; the charts' "Computer Generate" and "Clear" buttons.
// A chart click arrives as (chart, row, column, button) and changes only the
// players' records in memory; the team's save writes them.
#pragma once

namespace bb {

struct Program;

enum class RoleChart { Closer, Setup, Misc, Pinch, Depth, Rotation, Spot };
enum class ChartButton { Left, Right };

struct RoleClick {
  bool acted = false;     // a place was filled or cleared: the charts are drawn again
  bool keepHeld = false;  // the same player stays held after the redraw
};

// A click on `chart` at (row, column) with the player `held` (roster index in `slot`,
// 0 = none). `depthPosition` (2..10) is the position the depth chart shows. The
// left button (or a click) places the held player, the right button clears the
// place on the charts that have it (closers, set-up, long relief and blowouts,
// depth).
RoleClick ClickRoleChart(Program& p, int slot, int held, RoleChart chart, int row, int column, ChartButton button,
                         int depthPosition);

// The role a place stands for, as stored: the value a player holds there (0 for a
// cell that is not a place).
int RolePlaceValue(RoleChart chart, int row, int column);

enum class RoleCommand {
  GeneratePitcherRoles, GenerateDepthChart, GeneratePinchHitters,
  ClearBullpen, ClearRotation, ClearPinchHitters, ClearDepthCharts
};
// A chart button: the question, then the generator or the clearing. False on No.
bool RunRoleCommand(Program& p, int slot, RoleCommand c);

// The window's drag picture while the pointer moves over a chart, all in twips: the
// pointer within the chart, the manager tab strip's place in the window and the
// chart's within the strip (with the preferred relievers' frame when the chart
// stands in it). Shown only while a player (roster index 1..100) is held.
struct ChartDragInputs {
  int x = 0, y = 0;
  int tabLeft = 0, tabTop = 0;
  int gridLeft = 0, gridTop = 0;
  int frameLeft = 0, frameTop = 0;
  int rosterIndex = 0;
};
struct ChartDragPlace {
  bool shown = false;
  int left = 0, top = 0;
};
ChartDragPlace ChartDragPicture(const ChartDragInputs& in);

}  // namespace bb
