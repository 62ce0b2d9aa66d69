/*
 * Works out how many runs a fielder saved by setting his replay value per out against the league's
 * rate at the same position. The league totals come from reading all the player records once and
 * are then kept in the program's cache, tied to the active league folder. Beside them lies each
 * player's own share, so KeepSlotInFieldingTotals can exchange a changed share without reading the
 * files again. FindPlayerRS joins the pieces, handing the kept totals to RunsSaved.
 */
#include "game/cards/runs_saved.h"

#include <array>
#include <unordered_map>

#include "engine/session/game_inputs.h"
#include "game/cards/card_tables.h"
#include "engine/stats/award_values.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/program_caches.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/player/player_file_image.h"

namespace bb {

// Adds one player to running sums by position. A position without outs is skipped whole, so no
// value enters the table without the outs it belongs to.
void AddToFieldingRunTable(FieldingRunTable& table, const PlayerRecord& player, const PlayerExtraRecord& extra) {
  for (int pos = 1; pos <= 9; ++pos) {
    const int outs = ReplayOutsAt(extra, pos);
    if (outs <= 0) continue;
    table.outs[static_cast<std::size_t>(pos)] += outs;
    table.value[static_cast<std::size_t>(pos)] += ReplayFieldingValue(player, extra, pos);
  }
}

namespace {

// Every player of the league's files with his extra record, by record number.
template <class Visit>
void ForEachLeaguePlayer(Program& p, Visit&& visit) {
  const PlayerFileImage players = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  const Bytes extras = ReadWholeFile(p.LeagueFile(kPlayerExtraFileName));
  // The integer division ignores an incomplete record at the end of the file. The loop stops at
  // the shorter of the two files, so each player visited has both records.
  const auto extraCount = static_cast<std::int64_t>(extras.size() / kPlayerExtraRecordLength);
  for (std::int64_t n = 1; n <= players.count && n <= extraCount; ++n) {
    // Record numbers start at 1: record 3 begins two record lengths into the file.
    const auto at = static_cast<std::size_t>(n - 1) * kPlayerExtraRecordLength;
    const Bytes record(extras.begin() + static_cast<std::ptrdiff_t>(at),
                       extras.begin() + static_cast<std::ptrdiff_t>(at + kPlayerExtraRecordLength));
    visit(static_cast<int>(n), players.Read(n), DecodePlayerExtraRecord(record));
  }
}

}  // namespace

FieldingRunTable LeagueFieldingRunTable(Program& p) {
  FieldingRunTable table;
  ForEachLeaguePlayer(p, [&](int, const PlayerRecord& player, const PlayerExtraRecord& extra) {
    AddToFieldingRunTable(table, player, extra);
  });
  return table;
}

namespace {

// One player's share of the table: his outs and weighted counts by position.
struct FielderShare {
  std::array<double, 10> outs{}, value{};
  bool operator==(const FielderShare&) const = default;
};

// Goes through the same adding code as the league table, so a share is exactly what the player
// contributes to the sums.
FielderShare ShareOf(const PlayerRecord& player, const PlayerExtraRecord& extra) {
  FieldingRunTable one;
  AddToFieldingRunTable(one, player, extra);
  return {one.outs, one.value};
}

struct KeptFieldingTotals {
  bool read = false;
  std::filesystem::path folder;
  FieldingRunTable table;
  // Each player's share as the table holds it, by record number, so a posted game
  // replaces his old share with his new one.
  std::unordered_map<int, FielderShare> shares;
};

}  // namespace

FieldingRunTable& LeagueFieldingTotals(Program& p) {
  auto& kept = p.caches.Of<KeptFieldingTotals>(ProgramCache::kLeagueFieldingTotals);
  if (!kept.read || kept.folder != p.folders.ActiveLeagueFolder) {
    kept.table = FieldingRunTable{};
    kept.shares.clear();
    ForEachLeaguePlayer(p, [&](int n, const PlayerRecord& player, const PlayerExtraRecord& extra) {
      const FielderShare share = ShareOf(player, extra);
      // Players without fielding are not stored. KeepSlotInFieldingTotals treats a missing entry
      // as a share of zeros, so nothing is lost.
      if (share == FielderShare{}) return;
      for (std::size_t pos = 1; pos <= 9; ++pos) {
        kept.table.outs[pos] += share.outs[pos];
        kept.table.value[pos] += share.value[pos];
      }
      kept.shares[n] = share;
    });
    kept.folder = p.folders.ActiveLeagueFolder;
    // Set only after the whole load, so a load that breaks off with an exception is started afresh
    // by the next call.
    kept.read = true;
  }
  return kept.table;
}

void DropLeagueFieldingTotals(Program& p) { p.caches.Drop(ProgramCache::kLeagueFieldingTotals); }

void KeepSlotInFieldingTotals(Program& p, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  auto& kept = p.caches.Of<KeptFieldingTotals>(ProgramCache::kLeagueFieldingTotals);
  // Without totals loaded for this league there is nothing to adjust; the first
  // LeagueFieldingTotals call will read the files.
  if (!kept.read || kept.folder != p.folders.ActiveLeagueFolder) return;
  const WorkingSet& w = *p.working;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& player = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
    if (player.PlayerRecordNumber <= 0) continue;
    const FielderShare now =
        ShareOf(player, w.PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)]);
    // A player not counted before gets an entry of zeros here, so his full share is added below.
    FielderShare& held = kept.shares[player.PlayerRecordNumber];
    for (std::size_t pos = 1; pos <= 9; ++pos) {
      // Only the difference goes in: a share that grew from 300 outs to 327 adds 27.
      kept.table.outs[pos] += now.outs[pos] - held.outs[pos];
      kept.table.value[pos] += now.value[pos] - held.value[pos];
    }
    // Keeping the new share makes a second call with unchanged records add nothing.
    held = now;
  }
}

double RunsSaved(FieldingRunTable& table, const PlayerRecord& player, const PlayerExtraRecord& extra, int position) {
  if (position < 1 || position > 9) return 0;
  const double outs = ReplayOutsAt(extra, position);
  if (outs <= 0) return 0;
  const auto at = static_cast<std::size_t>(position);
  // Writes the rate into the caller's table. With no league outs the division is skipped and the
  // rate already there is used.
  if (table.outs[at] > 0) table.rate[at] = table.value[at] / table.outs[at];
  // A value of 12 over 300 outs is 0.04 an out; against a league rate of 0.03 that makes 300 *
  // 0.01 = 3 runs.
  return outs * (ReplayFieldingValue(player, extra, position) / outs - table.rate[at]);
}

double FindPlayerRS(Program& p, int slot, int rosterIndex, int position) {
  const PlayerRecord* player = GamePlayer(p, slot, rosterIndex);
  const PlayerExtraRecord* extra = GamePlayerExtra(p, slot, rosterIndex);
  // Checking his outs first spares the reading of the league files for a man who has not played
  // the position.
  if (player == nullptr || extra == nullptr || ReplayOutsAt(*extra, position) <= 0) return 0;
  // The league's totals as the program keeps them, not the files read again for
  // every card.
  return RunsSaved(LeagueFieldingTotals(p), *player, *extra, position);
}

}  // namespace bb
