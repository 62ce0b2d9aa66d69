// Real-season totals of a loaded player kept in step with his split lines.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;

// The early-era pitcher test: more than 9 real outs and batters faced that fall short
// of the outs (batters faced less hits, walks and hit batsmen, plus 10, below 2.7 per
// inning).
bool BattersFacedFallShort(const PlayerRecord& r);

// For the pitcher at (slot, rosterIndex) with at least 10 real outs: estimates his
// split lines anew, then takes the combined pitching at-bats from the two real split
// lines and the real batters faced from those at-bats, walks, hit batsmen and
// sacrifices. In memory only; the team's save writes it.
void RecalcPlayerTotals(Program& p, int slot, int rosterIndex);

}  // namespace bb
