#include "game/cards/runs_saved.h"

#include "engine/session/game_inputs.h"
#include "game/cards/card_tables.h"
#include "engine/stats/award_values.h"
#include "platform/record_file.h"
#include "program/program.h"
#include "program/program_caches.h"
#include "records/player_record.h"
#include "records/player_satellites.h"
#include "records/player_file_image.h"

namespace bb {

void AddToFieldingRunTable(FieldingRunTable& table, const PlayerRecord& player, const PlayerExtraRecord& extra) {
  for (int pos = 1; pos <= 9; ++pos) {
    const int outs = ReplayOutsAt(extra, pos);
    if (outs <= 0) continue;
    table.outs[static_cast<std::size_t>(pos)] += outs;
    table.value[static_cast<std::size_t>(pos)] += ReplayFieldingValue(player, extra, pos);
  }
}

FieldingRunTable LeagueFieldingRunTable(Program& p) {
  FieldingRunTable table;
  const PlayerFileImage players = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  const Bytes extras = ReadWholeFile(p.LeagueFile(kPlayerExtraFileName));
  const auto extraCount = static_cast<std::int64_t>(extras.size() / kPlayerExtraRecordLength);
  for (std::int64_t n = 1; n <= players.count && n <= extraCount; ++n) {
    const auto at = static_cast<std::size_t>(n - 1) * kPlayerExtraRecordLength;
    const Bytes record(extras.begin() + static_cast<std::ptrdiff_t>(at),
                       extras.begin() + static_cast<std::ptrdiff_t>(at + kPlayerExtraRecordLength));
    AddToFieldingRunTable(table, players.Read(n), DecodePlayerExtraRecord(record));
  }
  return table;
}

namespace {
struct KeptFieldingTotals {
  bool read = false;
  std::filesystem::path folder;
  FieldingRunTable table;
};
}  // namespace

FieldingRunTable& LeagueFieldingTotals(Program& p) {
  auto& kept = p.caches.Of<KeptFieldingTotals>(ProgramCache::kLeagueFieldingTotals);
  if (!kept.read || kept.folder != p.folders.ActiveLeagueFolder) {
    kept.table = LeagueFieldingRunTable(p);
    kept.folder = p.folders.ActiveLeagueFolder;
    kept.read = true;
  }
  return kept.table;
}

void DropLeagueFieldingTotals(Program& p) { p.caches.Drop(ProgramCache::kLeagueFieldingTotals); }

double RunsSaved(FieldingRunTable& table, const PlayerRecord& player, const PlayerExtraRecord& extra, int position) {
  if (position < 1 || position > 9) return 0;
  const double outs = ReplayOutsAt(extra, position);
  if (outs <= 0) return 0;
  const auto at = static_cast<std::size_t>(position);
  if (table.outs[at] > 0) table.rate[at] = table.value[at] / table.outs[at];
  return outs * (ReplayFieldingValue(player, extra, position) / outs - table.rate[at]);
}

double FindPlayerRS(Program& p, int slot, int rosterIndex, int position) {
  const PlayerRecord* player = GamePlayer(p, slot, rosterIndex);
  const PlayerExtraRecord* extra = GamePlayerExtra(p, slot, rosterIndex);
  if (player == nullptr || extra == nullptr || ReplayOutsAt(*extra, position) <= 0) return 0;
  FieldingRunTable table = LeagueFieldingRunTable(p);
  return RunsSaved(table, *player, *extra, position);
}

}  // namespace bb
