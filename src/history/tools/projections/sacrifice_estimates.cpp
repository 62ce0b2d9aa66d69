/*
 * Estimates sacrifice hits and flies from hits, doubles, home runs and at bats. EstimateSacrifices
 * works out each split line first and then adds the splits into the combined lines;
 * RunCreateSacrificeStats applies it to every player record after a confirmation. The formulas
 * read none of the fields they write, so a second run gives the same figures.
 */
#include "history/tools/projections/sacrifice_estimates.h"

#include <algorithm>

#include "history/tools/league_passes.h"
#include "history/tools/tool_runtime.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

std::uint8_t SacrificeFlies(const StatLine& s) {
  // Example: 150 hits, 30 doubles and 20 home runs give 0.75 + 1.8 + 2.0 = 4.55, stored as 5.
  return ClampToByte(RoundHalfEven(s.BaseHits * 0.005 + s.Doubles * 0.06 + s.HomeRuns * 0.1));
}

// Outs made that were not long hits: the room a line leaves for bunts.
double BuntRoom(const StatLine& s) {
  // Example: 400 at bats, 100 hits, 5 home runs and 15 doubles leave 300 - 50 - 75 = 175. A power
  // hitter can fall below zero, and the floor at 0 then gives him no bunts.
  return std::max(0.0, static_cast<double>(s.AtBats - s.BaseHits) - 10.0 * s.HomeRuns - 5.0 * s.Doubles);
}

}  // namespace

void EstimateSacrifices(PlayerRecord& r) {
  // Two or more games pitched mark him as a pitcher at bat, who bunts far more: a room of 175
  // gives 26 at 0.15 and 4 at 0.025.
  const double battingShare = r.PitchingTotals[0].GamesPitched >= 2 ? 0.15 : 0.025;
  for (int split = 1; split <= 2; ++split) {
    StatLine& b = BlockLine(r.SplitBattingLines, split, kRealKind);
    b.SacrificeFlies = SacrificeFlies(b);
    b.SacrificeHits = ClampToByte(RoundHalfEven(BuntRoom(b) * battingShare));
    StatLine& q = BlockLine(r.SplitPitchingLines, split, kRealKind);
    q.SacrificeFlies = SacrificeFlies(q);
    // Hits allowed use one share for everybody, since the batters faced are a mixture.
    q.SacrificeHits = ClampToByte(RoundHalfEven(BuntRoom(q) * 0.04));
  }
  // Adds one field, chosen by the member pointer, over both splits and stops at the byte's limit.
  // It has to run after the loop, or the totals would hold the old splits.
  auto sum = [](const StatBlock& block, std::uint8_t StatLine::*count) {
    return ClampToByte(BlockLine(block, 1, kRealKind).*count + BlockLine(block, 2, kRealKind).*count);
  };
  r.CombinedBattingLine.SacrificeHits = sum(r.SplitBattingLines, &StatLine::SacrificeHits);
  r.CombinedBattingLine.SacrificeFlies = sum(r.SplitBattingLines, &StatLine::SacrificeFlies);
  r.CombinedPitchingLine.SacrificeHits = sum(r.SplitPitchingLines, &StatLine::SacrificeHits);
  r.CombinedPitchingLine.SacrificeFlies = sum(r.SplitPitchingLines, &StatLine::SacrificeFlies);
}

void RunCreateSacrificeStats(Program& p) {
  if (!ToolAsks(p, "Create SF and SH Stats?", PromptIcon::None, "IMPORTANT!")) return;
  {
    ToolHourglass hourglass(p);
    // Read fills the working set's player table, the loop changes it in place from record 1, and
    // nothing is stored before Commit.
    LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
    WorkingSet& w = *p.working;
    for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) EstimateSacrifices(w.LeaguePlayerTable[static_cast<std::size_t>(n)]);
    pass.Commit(p);
  }
  ToolMessage(p, "DONE!");
}

}  // namespace bb
