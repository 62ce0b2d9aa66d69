// The fielding ratings the game set-up gave each player of the two game slots, kept
// with everything they were worked out from: his ranges and real fielding lines, the
// era's errors and the outfield rule. A player none of whose inputs has changed since
// (the same team again, or the next game of a series) is given the same ratings
// without being rated again; any change, in any byte, rates him afresh.
#pragma once

#include <array>
#include <cstdint>

#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

struct FieldingRatingsMemo {
  struct Entry {
    bool valid = false;
    bool rule = false;
    double eraErrors = 0;
    std::array<std::uint8_t, 9> ranges{};
    std::array<FieldingLine, 9> realLines{};  // positions 1..9
    std::array<int, 10> range{};
    std::array<double, 10> pct{};
  };
  std::array<std::array<Entry, kRosterPlaces + 1>, 3> entries{};  // by game slot 1..2
};

// Rates the fielding positions of the player at (slot 1..2, rosterIndex) as
// RateFieldingPositions does, writing the same ranges, percentages and stat set,
// from `memo` when his inputs are those it kept.
void RateFieldingPositionsKept(Program& p, FieldingRatingsMemo& memo, int slot, int rosterIndex);

}  // namespace bb
