/*
 * Presents the league player table and the overlay's combined entries as one run of record
 * numbers: table records first, then the entries. The entries count only while the overlay's
 * FileRecords equals the table's current record count, so an overlay made for another count adds
 * none.
 */
#include "program/listed_players.h"

#include <algorithm>

#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

// Element 0 is no record, hence size less one; the signed cast lets an empty table give -1,
// clamped to 0.
std::int64_t TableRecords(const Program& p) {
  const auto held = static_cast<std::int64_t>(p.working->LeaguePlayerTable.size()) - 1;
  return std::clamp<std::int64_t>(p.working->LeaguePlayerCount, 0, std::max<std::int64_t>(held, 0));
}

}  // namespace

std::int64_t ListedPlayerCount(const Program& p) {
  const ListedPlayerOverlay& o = p.reports->ComboOverlay;
  if (o.FileRecords > 0 && o.FileRecords == TableRecords(p))
    return o.FileRecords + static_cast<std::int64_t>(o.Entries.size());
  return TableRecords(p);
}

bool IsCombinedEntry(const Program& p, std::int64_t r) {
  const ListedPlayerOverlay& o = p.reports->ComboOverlay;
  return o.FileRecords > 0 && o.FileRecords == TableRecords(p) && r > o.FileRecords && r <= ListedPlayerCount(p);
}

// Table records are bounded by the table's size, not by LeaguePlayerCount.
bool IsListedPlayer(const Program& p, std::int64_t r) {
  return IsCombinedEntry(p, r) || (r >= 1 && static_cast<std::size_t>(r) < p.working->LeaguePlayerTable.size());
}

const PlayerRecord& ListedPlayer(const Program& p, std::int64_t r) {
  static const PlayerRecord kNone{};
  const ListedPlayerOverlay& o = p.reports->ComboOverlay;
  // With 500 file records, number 501 is Entries[0].
  if (IsCombinedEntry(p, r)) return o.Entries[static_cast<std::size_t>(r - o.FileRecords - 1)];
  const auto& table = p.working->LeaguePlayerTable;
  // An unknown number gets a shared blank record, so callers always hold a valid reference.
  if (r < 1 || static_cast<std::size_t>(r) >= table.size()) return kNone;
  if (o.FileRecords > 0 && !o.Changed.empty()) {
    if (auto it = o.Changed.find(r); it != o.Changed.end()) return it->second;
  }
  return table[static_cast<std::size_t>(r)];
}

const PlayerExtraRecord* ListedPlayerExtra(const Program& p, std::int64_t r) {
  const ListedPlayerOverlay& o = p.reports->ComboOverlay;
  if (IsCombinedEntry(p, r)) {
    const auto k = static_cast<std::size_t>(r - o.FileRecords - 1);
    // EntryExtras may be shorter than Entries; such an entry yields null.
    return k < o.EntryExtras.size() ? &o.EntryExtras[k] : nullptr;
  }
  const auto& extras = p.working->LeaguePlayerExtraTable;
  return r >= 1 && static_cast<std::size_t>(r) < extras.size()
             ? &extras[static_cast<std::size_t>(r)]
             : nullptr;
}

}  // namespace bb
