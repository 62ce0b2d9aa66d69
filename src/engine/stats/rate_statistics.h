// Batting and pitching rate statistics of one player of a working slot, and the
// pitch data derived with them at team load.
#pragma once

#include <array>
#include <string>

#include "engine/pitch/pitch_data.h"
#include "engine/stats/pitcher_rates.h"

namespace bb {

struct Program;

struct BatterRateStats {
  // Per split 1..2 at 1..2 (element 0 unused).
  std::array<std::string, 3> SluggingText;     // the slugging average as shown, e.g. ".425"
  std::array<double, 3> RunsCreatedPer27{};    // runs created per 27 outs
  double TotalRunsCreatedPer27 = 0;            // both splits together
};

// For the player at (slot, rosterIndex) and the line kind statSet (1 real, 2 replay).
BatterRateStats CalcBatterRateStats(Program& p, int slot, int rosterIndex, int statSet);

// Only the slugging texts of CalcBatterRateStats (the runs created are left at 0),
// with the same repairs of the player's day and night lines: the power rating of
// every team load reads nothing else.
BatterRateStats CalcBatterSluggingTexts(Program& p, int slot, int rosterIndex, int statSet);

}  // namespace bb
