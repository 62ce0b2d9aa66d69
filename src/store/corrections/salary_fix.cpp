// The real salaries of the players of the 2022 season, by name, from their table.
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/corrections/correction_data.h"
#include "store/team/stat_corrections.h"

namespace bb {

bool RealSalaries2022Built(Program& p) { return !CorrectionTables(p).RealSalaries2022.table.rows.empty(); }

void SetRealSalaries2022(Program& p, const PlayerRecord& player, PlayerExtraRecord& extra) {
  if (player.StatYear != 2022) return;
  const ColumnCorrectionTable& salaries = CorrectionTables(p).RealSalaries2022;
  // The table reads the names and writes the second record only.
  PlayerRecord names = player;
  CorrectionSubject s(names, &extra, nullptr, nullptr, false);
  const HistoricalCorrectionRow* row = FirstKeyMatch(salaries.table, s);
  if (row && row->value) SetCorrectionField(s, salaries.target, *row->value);
}

}  // namespace bb
