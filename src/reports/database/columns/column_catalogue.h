// The player database's column catalogue: a layout column's statistic category
// becomes a name, and the rule that carries that name writes the player's cell.
// Names are routed once per fill (a column plan), not per row. The rating columns
// are here; the statistics' rules, the home and road, real-versus-replay, range,
// fielding-total and playoff routines are reached through the functions below.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/stats/run_environment.h"
#include "store/gameday/fielding_positions.h"
#include "store/league/league_replay_averages.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;
struct PlayoffStatsRecord;

// What the rules of one fill work out once and share: the run environments by park,
// year and league, the league's replay norms, and the fielding ranges of the row
// being filled.
struct ColumnFill {
  std::map<std::tuple<int, int, int>, RunEnvironment> runEnvironments;
  bool replayNormsKnown = false;
  LeagueReplayAverages replayNorms;
  int rangeRecord = -1;  // whose ranges `ranges` holds
  FieldingRatings ranges;
};

// The player and column a rule fills a cell for.
struct PlayerCell {
  Program& p;
  PlayerRecord& player;               // the in-memory entry (two rating rules put fields right)
  const PlayerExtraRecord* extra;     // null when he has none
  const PlayoffStatsRecord& playoff;  // zeros when the playoff file holds none
  int record = 0;                     // his record number
  int statSet = 1;                    // 1 Real, 2 Replay
  int category = 0;
  const std::string& name;            // the category's name, upper-cased and trimmed
  int arg = 0;                        // the rule's own argument (a field, a position, a split)
  int column = 0;                     // the cell's grid column
  std::vector<std::string>* headings = nullptr;  // the grid's heading row
  ColumnFill* fill = nullptr;
};

using CellRule = void (*)(const PlayerCell& c, std::string& cell);

// A rule and the argument it is given.
struct NamedRule {
  CellRule fn = nullptr;
  int arg = 0;
};

// How one layout column is filled.
struct ColumnPlan {
  int category = 0;
  std::string name;
  CellRule rule = nullptr;  // null: the cell stays empty
  int arg = 0;
};

// The layout's columns 1..30 with a category above 0, routed by name: home and road
// names, real-versus-replay names, the rules by name, then range and fielding
// totals. The two playoff layouts route no column (their routine fills the row).
std::vector<ColumnPlan> PlanColumns(const Program& p, int layout);
// The category's name as the rules carry it: upper-cased, blanks at both ends removed.
std::string ColumnName(const Program& p, int category);

// DisplayPlayer: the layout's cells of one row, from grid column `first` on (one cell
// per plan), then the playoff routine of the two playoff layouts.
void DisplayPlayer(const std::vector<ColumnPlan>& plan, PlayerCell base, std::vector<std::string>& row, int first,
                   int playoffLayout);

// The rating rules of this catalogue, by name (null when the name is none of them).
CellRule RatingColumnRule(const std::string& name);

// Rules and routines of the statistics columns (their own files).
NamedRule StatisticColumnRule(const std::string& name);
void DisplayPlayerDataHomeRoad(const PlayerCell& c, std::string& cell);
void RealVsReplayDisplays(const PlayerCell& c, std::string& cell);
void DisplayRange(const PlayerCell& c, std::string& cell);
void DisplayFieldingTotals(const PlayerCell& c, std::string& cell);
// The playoff layouts' cells (1 "Playoff Batting", 2 "Playoff Pitching"): one per
// plan from `first` on.
void PlayoffColumns(const std::vector<ColumnPlan>& plan, const PlayerCell& c, std::vector<std::string>& row, int first,
                    int playoffLayout);

}  // namespace bb
