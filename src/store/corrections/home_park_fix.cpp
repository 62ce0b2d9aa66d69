// The home parks of one season's players whose records carry the park their real
// statistics were adjusted by: every place that brings such a record into memory
// gives it the home park the table names for him.
#include <string>
#include <string_view>

#include "platform/text/trimmed.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/team/stat_corrections.h"

namespace bb {

int FixPlayerHomePark2010(Program& p, const std::string& fullName, int playingTime) {
  const HistoricalCorrectionTable& table = CorrectionTables(p).HomeParks2010.table;
  for (const HistoricalCorrectionRow& row : table.rows) {
    if (row.keys.front().text != fullName) continue;
    // The first row of the name ends the search: it names one record of his, by its
    // playing time, and no other record of that name.
    const CorrectionCondition& time = row.conditions.front().front();
    return time.number == playingTime && row.value ? static_cast<int>(*row.value) : 0;
  }
  return 0;
}

int HomePark2010For(Program& p, const PlayerRecord& r) {
  const HomeParkFixTable& parks = CorrectionTables(p).HomeParks2010;
  if (!parks.testedPark || parks.table.rows.empty()) return 0;
  if (r.StatYear != 2010 || r.StatParkNumber != *parks.testedPark) return 0;
  std::string name(TrimmedView(r.FirstName));
  name.append(" ").append(TrimmedView(r.LastName));
  const int playingTime = r.CombinedBattingLine.AtBats + r.PitchingTotals[0].GamesPitched;
  return FixPlayerHomePark2010(p, name, playingTime);
}

bool ApplyHomePark2010(Program& p, PlayerRecord& r) {
  const int park = HomePark2010For(p, r);
  if (park <= 0) return false;
  r.StatParkNumber = static_cast<std::int16_t>(park);
  return true;
}

}  // namespace bb
