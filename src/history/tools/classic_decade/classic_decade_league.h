// "Create Classic Decade", second half: each franchise's 32 players picked by role
// from the pool, the league's profiles, lineups, rules and name, and the managers and
// real records of the companion league beside it ("<league>-Z").
#pragma once

#include <string>
#include <vector>

#include "history/tools/classic_decade/classic_decade_pool.h"

namespace bb {

struct Program;

struct ClassicDecadeRun {
  int players = 0;
  std::string label;  // ClassicLabel's warnings
};

// The picks, written into the league (its player file replaced).
void PickClassicRosters(Program& p, ClassicPool& pool, ClassicDecadeRun& run);
// Daily lineups cleared, saved lineups, profiles, rules, name and companion records.
void FinishClassicLeague(Program& p, int lastYear, ClassicDecadeRun& run);

// The whole build for the decade ending `yearText` (ClassicYearText): the year check,
// "Create ZT Classics<y>s?", then the pool and the league. False when it stopped.
bool CreateClassicDecade(Program& p, const std::string& yearText, ClassicDecadeRun& run);

}  // namespace bb
