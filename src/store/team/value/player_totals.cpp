/*
 * Tests whether a pitcher's real batters faced are too few for his outs, and rebuilds that figure
 * from his split lines. Both work on the real-season totals and leave pitchers with fewer than 10
 * outs alone.
 */
#include "store/team/value/player_totals.h"

#include <algorithm>
#include <limits>

#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/team/stat_corrections.h"

namespace bb {
namespace {

std::int16_t Saturated16(int v) {
  return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

bool BattersFacedFallShort(const PlayerRecord& r) {
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  if (real.OutsPitched <= 9) return false;
  const StatLine& c = r.CombinedPitchingLine;
  const double a = real.BattersFaced - (c.BaseHits + c.BasesOnBalls + c.HitByPitch) + 10;
  // With 30 outs the limit is 27. 40 batters faced less 25 who reached, plus 10, gives 25 and
  // falls short; 43 batters give 28 and pass.
  return a < real.OutsPitched / 3.0 * 2.7;
}

void RecalcPlayerTotals(Program& p, int slot, int rosterIndex) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  if (real.OutsPitched < 10) return;
  // Must run first, since the at-bats below are read from the split lines it estimates.
  EstimateBatterSplits(p, slot, rosterIndex);
  StatLine& c = r.CombinedPitchingLine;
  // Summed as int and clamped when stored, so large splits cannot wrap. Splits of 300 and 250 give
  // 550 at-bats.
  const int atBats = BlockLine(r.SplitPitchingLines, 1, kRealKind).AtBats + BlockLine(r.SplitPitchingLines, 2, kRealKind).AtBats;
  c.AtBats = Saturated16(atBats);
  real.BattersFaced = Saturated16(atBats + c.BasesOnBalls + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies);
}

}  // namespace bb
