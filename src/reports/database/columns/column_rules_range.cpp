// The player database's range and fielding-total columns. The range of a position
// is the player's own stored rating in the infield and, in the outfield, the rating
// the game's fielding assignment works out for him (also where he has none of his
// own). That rating is worked out from the record in memory, once per row, leaving
// every team slot alone: a team loaded for a game is never touched.
#include <string>

#include "reports/database/columns/column_rules.h"

namespace bb {
namespace range_rules {

int PositionOfRange(const std::string& name) {
  static const char* kNames[] = {"RANGE/P", "RANGE/C", "RANGE/1B", "RANGE/2B", "RANGE/3B",
                                 "RANGE/SS", "RANGE/LF", "RANGE/CF", "RANGE/RF"};
  for (int position = 1; position <= 9; ++position)
    if (name == kNames[position - 1]) return position;
  return 0;
}

}  // namespace range_rules

void DisplayRange(const PlayerCell& c, std::string& cell) {
  const int position = range_rules::PositionOfRange(c.name);
  if (position == 0) return;
  if (position <= 6) return database_cells::Count(c.player.FieldingRange[static_cast<std::size_t>(position - 1)], cell);
  FieldingRatings worked;
  const FieldingRatings* ranges = &worked;
  if (c.fill != nullptr) {
    if (c.fill->rangeRecord != c.record) {
      c.fill->ranges = RateFieldingPositionsOf(c.p, c.player, 0);
      c.fill->rangeRecord = c.record;
    }
    ranges = &c.fill->ranges;
  } else {
    worked = RateFieldingPositionsOf(c.p, c.player, 0);
  }
  database_cells::Count(ranges->range[static_cast<std::size_t>(position)], cell);
}

void DisplayFieldingTotals(const PlayerCell& c, std::string& cell) {
  static const char* kNames[] = {"GAMES/TOTAL", "CHANCES/TOTAL", "ASSISTS/TOTAL", "PUTOUTS/TOTAL",
                                 "ERRORS/TOTAL", "DOUBLE PLAYS/TOTAL", "TRIPLE PLAYS/TOTAL", "GREAT PLAYS/TOTAL"};
  // The fielding percentage over every position, as each position's own column
  // works it out: a built-in layout shows this column, so it is filled too.
  const int kPct = 8;
  int which = -1;
  for (int i = 0; i < 8; ++i)
    if (c.name == kNames[i]) which = i;
  // The names table spells the double plays' total "Douple Plays/Total".
  if (c.name == "DOUPLE PLAYS/TOTAL") which = 5;
  if (c.name == "FIELDING PCT/TOTAL") which = kPct;
  if (which < 0) return;
  long long sum = 0, chances = 0, errors = 0;
  for (int position = 1; position <= 9; ++position) {
    const FieldingLine& f = c.player.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(c.statSet, position))];
    const int values[] = {f.GamesAtPosition, f.Putouts + f.Assists + f.FieldingErrors, f.Assists, f.Putouts,
                          f.FieldingErrors, f.DoublePlaysTurned, f.TriplePlaysTurned, f.GreatPlays};
    if (which < kPct) sum += values[which];
    chances += values[1];
    errors += f.FieldingErrors;
  }
  if (which == kPct)
    return database_cells::Masked(chances == 0 ? 0 : static_cast<double>(chances - errors) / chances, "#.000", cell);
  database_cells::Count(sum, cell);
}

}  // namespace bb
