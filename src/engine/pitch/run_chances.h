// What a chances-only call of the result picker leaves for the displays: the chances
// of the plate appearance from the current count, and the chances that it brings
// home one, two, three or four runs.
#pragma once

#include <array>
#include <string>

#include "engine/runners/bases.h"
#include "engine/picker/outcome_rates.h"

namespace bb {

struct Program;

// The count's factor on the chances of a whole plate appearance from this count on:
// hits up and strikeouts down when the batter is ahead, and the other way round.
void ApplyChancesCountFactor(OutcomeRates& r, int balls, int strikes);

struct RunChanceInputs {
  OutcomeRates Rates;         // chances per 1000 plate appearances, hits including extra-base hits
  Bases BasesOccupied;  // as the game holds it
  std::array<int, 4> RunnerOnBase{};  // 1..3: who is on (0 nobody)
  std::array<int, 4> RunnerSpeed{};   // 1..3: the runners' BaseRunningRating
  int Outs = 0;
  int GroundBallTendency = 0;  // the batter's (101..104 lean)
  int PitcherType = 0;         // the pitcher's (101..108 lean)
  double LeagueFlyBallShare = 0;
};

struct RunChances {
  std::array<double, 5> RbiChance{};  // percent, 1..4 runs (0 unused)
  double TotalRbiChance = 0;          // their sum, at most 100
  Bases BasesOccupied;                // rebuilt from the runners
};

RunChances ComputeRunChances(const RunChanceInputs& in);

// For the game in progress: from the result picker's chances and the runners on,
// into the game's run chances (and the bases rebuilt from the runners).
void ComputeRbiChances(Program& p);

}  // namespace bb
