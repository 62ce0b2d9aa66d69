// The usage views of the roster grid: each player's replay (or playoff) use against
// his real use under the league's usage rules (what he has used, his pace over the
// scheduled season, what is left before the penalties start, the warning marks),
// the rules frame's labels, the photo strip under the grid and the player count
// above it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "roster/depth_charts.h"
#include "roster/roster_grid.h"

namespace bb {

struct Program;

// What a usage build knows before its rows.
struct UsageContext {
  UsageThresholds thresholds;
  int InPlayoffs = 0;
  int TeamGamesPlayed = 0;   // replay wins + losses
  int TeamSeasonGames = 1;   // those + unplayed scheduled games, at least 1
  int PlayoffGamesScheduled = 0;
  double TeamUsageScale = 1;
  int PositionNumber = 0;    // the depth chart's position (a "PR" reads only at 10)
  int BattingPenaltyStart = 0, PitchingPenaltyStart = 0, StartsPenaltyStart = 0;
};

// The rules frame's four labels, and the penalty starts they name (into `c`).
struct UsageLabels {
  std::string batting, pitching, starts, scheduled;
};
UsageLabels UsageViewLabels(const Program& p, int team, UsageContext& c);

// The usage view's columns: its headings and widths (twips before the font
// scaling). "Usage Batting" has 11, "Usage Pitching" 18; none for another view.
struct UsageColumn {
  std::string heading;
  int width = 0;
};
std::vector<UsageColumn> UsageColumns(const Program& p, const std::string& caption);

// FillUsageRow: the usage cells of `row` (columns 3 and up; column 1 may become
// "Usage!") for the player at (slot, index). Nothing for another caption.
void FillUsageRow(Program& p, const UsageContext& c, const std::string& caption, int slot, int index, TextGrid& g,
                  int row);

// The photo strip: the players of the grid's rows (during a game the nine batting
// places), at most `places` of them, each with its label and photo.
struct StripPhoto {
  int rosterIndex = 0;
  std::string label;  // two lines, "\r" between them
  PlayerPhotoShown photo;
};
struct PhotoStrip {
  bool visible = false;
  std::vector<StripPhoto> photos;
};
// How many photos fit in a box `boxWidth` wide whose labels are `labelWidth` wide
// and start `labelLeft` from its edge (at most 20).
int PhotoStripSlots(int boxWidth, int labelWidth, int labelLeft);
PhotoStrip BuildPhotoStrip(Program& p, const TextGrid& grid, int tabIndex, int places);

// The players counter above the grid, white on red when the available players do
// not match the roster limit.
struct PlayerCountText {
  std::string text;
  bool warning = false;
};
PlayerCountText PlayerCountLabel(Program& p, int slot);

}  // namespace bb
