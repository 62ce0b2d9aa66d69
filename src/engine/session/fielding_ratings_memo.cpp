/*
 * Spares a player's fielding ratings from being worked out again when their inputs are unchanged.
 * A hit copies the kept ranges and percentages into the working set; a miss runs
 * RateFieldingPositions and keeps its results with the inputs.
 */
#include "engine/session/fielding_ratings_memo.h"

#include <cstring>

#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/gameday/fielding_positions.h"
#include "store/league/league_rules.h"

namespace bb {

void RateFieldingPositionsKept(Program& p, FieldingRatingsMemo& memo, int slot, int rosterIndex) {
  // Places without a memo entry are rated directly and nothing is kept.
  if (slot < 1 || slot > 2 || rosterIndex < 1 || rosterIndex > kRosterPlaces) {
    RateFieldingPositions(p, slot, rosterIndex);
    return;
  }
  WorkingSet& w = *p.working;
  const auto s = static_cast<std::size_t>(slot);
  const auto i = static_cast<std::size_t>(rosterIndex);
  const PlayerRecord& r = w.PlayerTable[s][i];
  // The era's errors and the rule as the rating reads them.
  const int year = r.StatYear >= 1880 && r.StatYear <= 2050 ? r.StatYear : 2013;
  const double eraErrors = p.era->EraTable(1, year).EraErrors;
  const bool rule = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOutfieldersOutOfPosition] == 1;
  const FieldingLine* real = &r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 1))];
  // An input the rating newly reads must join both this comparison and the stores below, or stale
  // ratings would be reused.
  FieldingRatingsMemo::Entry& e = memo.entries[s][i];
  // Compared byte for byte: equal bytes are equal inputs (unequal padding only rates again).
  if (e.valid && e.rule == rule && std::memcmp(&e.eraErrors, &eraErrors, sizeof eraErrors) == 0 &&
      e.ranges == r.FieldingRange && std::memcmp(e.realLines.data(), real, sizeof e.realLines) == 0) {
    w.PositionRange[s][i] = e.range;
    w.FieldingPct[s][i] = e.pct;
    // A hit skips the rating call, so the stat set it leaves has to be written here.
    w.StatSet = 1;
    return;
  }
  RateFieldingPositions(p, slot, rosterIndex);
  e.valid = true;
  e.rule = rule;
  e.eraErrors = eraErrors;
  e.ranges = r.FieldingRange;
  std::memcpy(e.realLines.data(), real, sizeof e.realLines);
  e.range = w.PositionRange[s][i];
  e.pct = w.FieldingPct[s][i];
}

}  // namespace bb
