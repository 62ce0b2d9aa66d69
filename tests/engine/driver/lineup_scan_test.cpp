#include <array>
#include <climits>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "engine/driver/lineup_scan.h"

namespace bb {
namespace {

// A row of nine places, as a side's batting order or fielders is asked about from
// place 1, and eight from place 2: whichever single entry is zero (in the four-wide
// steps or in the entries after them) is found, and nothing is found when none is;
// entries before the row's start or past its end are never looked at.
TEST(LineupScan, AnyZeroFindsAZeroAnywhereInTheRowAndOnlyThere) {
  for (std::size_t start : {1u, 2u}) {
    const std::size_t n = 10 - start;
    for (std::size_t zero = 0; zero <= 11; ++zero) {
      SCOPED_TRACE("start " + std::to_string(start) + ", zero at " + std::to_string(zero));
      std::array<int, 12> row{};
      row.fill(7);
      if (zero <= 10) row[zero] = 0;
      const bool inRow = zero >= start && zero < start + n;
      EXPECT_EQ(AnyZero(&row[start], n), inRow);
    }
  }
  const int none[3] = {0, 0, 0};
  EXPECT_FALSE(AnyZero(none, 0));
  const int shortRow[3] = {4, 0, 5};
  EXPECT_TRUE(AnyZero(shortRow, 3));
  EXPECT_FALSE(AnyZero(shortRow, 1));
}

// Positions 1..10 are in the field; a 0, an 11 (pinch hitter), a 12 (pinch runner)
// or a negative number is outside, in any of the nine places; the bounds themselves
// are inside. With no lower bound only the places past the upper one count.
TEST(LineupScan, AnyOutsideFindsAPositionPastEitherBound) {
  struct Case {
    int value;
    bool outside;
    bool above;
  };
  const Case cases[] = {{1, false, false}, {10, false, false}, {5, false, false}, {0, true, false},
                        {-3, true, false}, {11, true, true},   {12, true, true},  {INT_MIN, true, false},
                        {INT_MAX, true, true}};
  for (const Case& c : cases) {
    for (std::size_t at = 1; at <= 9; ++at) {
      SCOPED_TRACE(std::to_string(c.value) + " at place " + std::to_string(at));
      std::array<int, 11> positions = {99, 1, 2, 3, 4, 5, 6, 7, 8, 10, 99};
      positions[at] = c.value;
      EXPECT_EQ(AnyOutside(&positions[1], 9, 1, 10), c.outside);
      EXPECT_EQ(AnyOutside(&positions[1], 9, INT_MIN, 10), c.above);
    }
  }
}

}  // namespace
}  // namespace bb
