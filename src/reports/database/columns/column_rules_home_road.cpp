// The player database's home and road columns. The record keeps one home line for
// batting and one for pitching, of the league's own games only; the road is the
// replay season less the home line. With real statistics these cells stay empty.
#include <string>

#include "reports/database/columns/column_rules.h"

namespace bb {
namespace home_road_rules {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The statistic before `tail` in the name, among the batting line's statistics
// (pitching names carry "OPPONENT " before their rates); -1 when it is none.
int StatisticBefore(const std::string& name, const std::string& tail, bool pitching) {
  if (!EndsWith(name, tail)) return -1;
  const std::string head = name.substr(0, name.size() - tail.size());
  for (int s = 0; s < database_cells::kLineStatCount; ++s) {
    std::string stat = database_cells::LineStatName(s);
    if (pitching) {
      if (s == database_cells::kLineTotalBases) continue;
      if (s >= database_cells::kLineAverage) stat = "OPPONENT " + stat;
    }
    if (head == stat) return s;
  }
  return -1;
}

}  // namespace home_road_rules

void DisplayPlayerDataHomeRoad(const PlayerCell& c, std::string& cell) {
  using namespace database_cells;
  if (c.statSet != kReplayKind) return;
  const PlayerRecord& r = c.player;
  struct Family {
    const char* tail;
    bool pitching, road;
  };
  static const Family kFamilies[] = {{" ALLOWED AT HOME", true, false}, {" ALLOWED ON ROAD", true, true},
                                     {" AT HOME", false, false},        {" ON ROAD", false, true}};
  for (const Family& f : kFamilies) {
    const int stat = home_road_rules::StatisticBefore(c.name, f.tail, f.pitching);
    if (stat < 0) continue;
    const Line home = LineOf(f.pitching ? r.HomePitchingLine : r.HomeBattingLine);
    const Line line =
        f.road ? Minus(BothSplits(f.pitching ? r.SplitPitchingLines : r.SplitBattingLines, kReplayKind), home) : home;
    return LineStatText(line, stat, "#.000", cell);
  }
}

}  // namespace bb
