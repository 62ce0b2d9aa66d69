// Counts of players by position and of filled spots per saved lineup, for the slot's team.
#pragma once

#include <array>

namespace bb {

struct Program;

struct PositionDepth {
  // Filled batting spots of saved lineups 1..10 (element 0 unused).
  std::array<int, 11> LineupSpotsFilled{};
};

PositionDepth CountPositionDepth(Program& p, int slot);

}  // namespace bb
