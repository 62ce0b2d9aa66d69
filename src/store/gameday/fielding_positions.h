// Fielding position ratings of a loaded player for the game: his range at each
// position 1..9 (also where he has no rating of his own, derived from the positions
// he does play) and the fielding percentage he plays each position with (his real
// percentage, bounded by era- and experience-based limits).
#pragma once

#include <array>

namespace bb {

struct Program;
struct PlayerRecord;

struct FieldingRatings {
  std::array<int, 10> range{};    // by position 1..9
  std::array<double, 10> pct{};   // by position 1..9, 0.751..1
};

// The ratings of one player. `eraErrors` is the league's errors per 1000 at-bats in
// his season; `outfieldersOutOfPosition` the league rule that lets outfielders play
// any outfield spot; `positionNumber` the position a screen is handling (0 = none).
FieldingRatings RatePositions(const PlayerRecord& r, double eraErrors, bool outfieldersOutOfPosition,
                              int positionNumber);

// The ratings of a record that no slot holds, with the league's figures of his season
// (the form a list of the whole league rates its players by, leaving every slot alone).
FieldingRatings RateFieldingPositionsOf(Program& p, const PlayerRecord& r, int positionNumber);

// Writes PositionRange and FieldingPct of the player at `slot` (1..3) and
// `rosterIndex` (1..100); nothing for indexes out of range. Leaves StatSet at 1.
void RateFieldingPositions(Program& p, int slot, int rosterIndex);
void RateFieldingPositions(Program& p, int slot, int rosterIndex, int positionNumber);

}  // namespace bb
