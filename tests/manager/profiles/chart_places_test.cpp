#include <array>
#include <random>
#include <utility>

#include <gtest/gtest.h>

#include "manager/profiles/profile_tools.h"

namespace bb {
namespace {

using profile::kPlaces;
using profile::RosterValues;

// The chart places by their definition: every exchange over all hundred places.
RosterValues PlacesByExchanges(const RosterValues& v, bool tiesMoveUp, int (*placeValue)(int)) {
  std::array<int, kPlaces + 1> order{};
  for (int i = 1; i <= kPlaces; ++i) order[static_cast<std::size_t>(i)] = i;
  auto at = [&](int place) { return v[static_cast<std::size_t>(order[static_cast<std::size_t>(place)])]; };
  for (int i = 1; i <= kPlaces; ++i)
    for (int j = i; j <= kPlaces; ++j)
      if (at(j) > at(i) || (tiesMoveUp && j != i && at(j) == at(i)))
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  RosterValues out{};
  for (int place = 1; place <= kPlaces; ++place) {
    const int r = order[static_cast<std::size_t>(place)];
    if (v[static_cast<std::size_t>(r)] != 0) out[static_cast<std::size_t>(r)] = placeValue(place);
  }
  return out;
}

int PlaceItself(int place) { return place; }
int TopSeven(int place) { return place <= 7 ? 8 - place : 0; }

// Lists shaped like the charts: mostly empty places, few distinct values (so many
// ties), now and then a negative entry, and the corner cases of all empty and all full.
TEST(ChartPlaces, SameAsEveryExchangeOverAllPlaces) {
  std::mt19937 gen(20261216);
  struct Shape {
    int filledPercent, maxValue, negativePercent;
  };
  const Shape shapes[] = {{0, 1, 0}, {100, 3, 0}, {35, 99, 0}, {35, 4, 0}, {10, 2, 0}, {60, 5, 10}, {100, 99, 50}};
  for (const Shape& s : shapes) {
    for (int round = 0; round < 200; ++round) {
      RosterValues v{};
      for (int r = 1; r <= kPlaces; ++r) {
        if (static_cast<int>(gen() % 100) >= s.filledPercent) continue;
        int x = 1 + static_cast<int>(gen() % static_cast<unsigned>(s.maxValue));
        if (static_cast<int>(gen() % 100) < s.negativePercent) x = -x;
        v[static_cast<std::size_t>(r)] = x;
      }
      for (bool ties : {false, true}) {
        for (int (*placeValue)(int) : {PlaceItself, TopSeven}) {
          ASSERT_EQ(profile::ChartPlaces(v, ties, placeValue), PlacesByExchanges(v, ties, placeValue))
              << "filled " << s.filledPercent << "% up to " << s.maxValue << ", round " << round << ", ties " << ties;
        }
      }
    }
  }
}

// Equal values keep their roster order unless ties move up, which reverses them; a
// higher value passing over them leaves them exchanged; a zero never places.
TEST(ChartPlaces, TiesAndEmptyPlaces) {
  struct Case {
    std::array<std::pair<int, int>, 3> entries;  // roster index, value
    bool ties;
    std::array<int, 3> places;  // of the entries, in the same order
  };
  const Case cases[] = {
      {{{{5, 7}, {9, 7}, {12, 7}}}, false, {1, 2, 3}},
      {{{{5, 7}, {9, 7}, {12, 7}}}, true, {3, 2, 1}},
      {{{{5, 7}, {9, 7}, {40, 9}}}, false, {3, 2, 1}},
      {{{{5, 7}, {9, 7}, {40, 9}}}, true, {3, 2, 1}},
      {{{{1, 2}, {2, 0}, {100, 3}}}, false, {2, 0, 1}},
  };
  for (const Case& c : cases) {
    RosterValues v{};
    for (const auto& [r, x] : c.entries) v[static_cast<std::size_t>(r)] = x;
    const RosterValues places = profile::ChartPlaces(v, c.ties, PlaceItself);
    for (std::size_t k = 0; k < c.entries.size(); ++k)
      EXPECT_EQ(places[static_cast<std::size_t>(c.entries[k].first)], c.places[k])
          << "entry " << k << " of the case with roster index " << c.entries[0].first << ", ties " << c.ties;
    EXPECT_EQ(places, PlacesByExchanges(v, c.ties, PlaceItself));
  }
}

}  // namespace
}  // namespace bb
