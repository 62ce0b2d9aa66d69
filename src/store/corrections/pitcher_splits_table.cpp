// The real pitching lines against left- and right-handed batters of one season's
// pitchers, from a table keyed by name and games pitched: both split lines replaced
// and the combined pitching line made their sum.
#include <cstddef>

#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/team/stat_corrections.h"

namespace bb {

void ApplyPitcherSplits1975(Program& p, int slot, int rosterIndex) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  const HistoricalCorrectionTable& table = CorrectionTables(p).PitcherSplits1975;
  if (table.rows.empty()) return;
  PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  CorrectionSubject s(r, nullptr, nullptr, nullptr, false);
  ApplyCorrectionTable(table, s);
}

}  // namespace bb
