// The "Snapshot" panel of the opening page: the league at a glance in three
// columns. Batting leaders with four short lists and one list drawn at random, the
// same for pitching, then the three best teams at batting, pitching and fielding
// and the award races. The hidden page grids only order the rows; every figure
// shown is worked out afresh from the player's or team's record.
#pragma once

#include <string>
#include <vector>

namespace bb {

class PanelFrame;
class RandomSource;
struct TextGrid;
struct PlayerRecord;
struct PlayerExtraRecord;

// The data rows of `grid` (1..rows - 1) ordered by the number in `column`: highest
// first, or lowest first when `ascending`. The cells are read once; rows with equal
// numbers keep the grid's order, and a cell that is no number goes last.
std::vector<int> SnapshotRowOrder(const TextGrid& grid, int column, bool ascending);

// The batting grid column of the list drawn at random (7, 8, 11 or 13..20) and the
// pitching one (10..16 or 18; `teamOneYear` is team 1's season year), each drawn
// from `rng` exactly as many times as the draw needs.
int SnapshotRandomBattingColumn(RandomSource& rng);
int SnapshotRandomPitchingColumn(RandomSource& rng, int teamOneYear);

// The caption of a batting or pitching grid column's list ("" for a column no list
// ranks by).
std::string SnapshotCaption(bool batting, int column);

// The value a list of that column shows for `player` in statistics set 1 or 2,
// before its trailing blank: a count with its sign blank (" 12"), a rate by its
// mask (".312", "3.45"). `extra` is the player's extra record (the winning streak
// reads 0 without one).
std::string SnapshotValueText(const PlayerRecord& player, const PlayerExtraRecord* extra, int statSet, bool batting,
                              int column);

// Whether `player` may be listed by that column's list besides the league test:
// qualified (from the grid's cell) for the averages, a count above 0 for the home
// run, runs batted in, stolen base, win, save and strikeout lists, always otherwise.
bool SnapshotRowPasses(const PlayerRecord& player, int statSet, bool batting, int column, bool qualified);

}  // namespace bb
