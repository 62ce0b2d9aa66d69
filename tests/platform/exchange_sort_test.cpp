#include "platform/grid/exchange_sort.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace bb {
namespace {

// Entries with a key and where they started, so ties show which entry went where.
struct Entry {
  int key;
  int from;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> Entries(const std::vector<int>& keys) {
  std::vector<Entry> out;
  for (std::size_t i = 0; i < keys.size(); ++i) out.push_back({keys[i], static_cast<int>(i)});
  return out;
}

// Highest key first, swapping on a strictly higher later key (the standings' rule).
void SortHighFirst(std::vector<Entry>& v, int count = -1) {
  auto before = [&v](int j, int i) { return v[static_cast<std::size_t>(j)].key > v[static_cast<std::size_t>(i)].key; };
  auto exchange = [&v](int i, int j) { std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]); };
  const int last = static_cast<int>(v.size()) - 1;
  if (count < 0) {
    ExchangeSort(0, last, before, exchange);
  } else {
    ExchangeSortTop(0, last, count, before, exchange);
  }
}

TEST(ExchangeSort, TiesEndAsTheExchangesLeaveThemNotInTheirFirstOrder) {
  struct Case {
    std::vector<int> keys;
    std::vector<int> froms;  // the entries' first places, in their sorted order
  } cases[] = {
      // The exchange of the 7 at place 3 with the 5 at place 1 puts that 5 last.
      {{5, 7, 5, 7}, {1, 3, 2, 0}},
      {{1, 2, 3, 4}, {3, 2, 1, 0}},
      {{4, 3, 2, 1}, {0, 1, 2, 3}},
      {{2, 2, 2}, {0, 1, 2}},
      {{3, 1, 3, 2, 3}, {0, 2, 4, 3, 1}},
      {{}, {}},
      {{9}, {0}},
  };
  for (const Case& c : cases) {
    std::vector<Entry> v = Entries(c.keys);
    SortHighFirst(v);
    std::vector<int> froms;
    for (const Entry& e : v) froms.push_back(e.from);
    EXPECT_EQ(froms, c.froms);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), [](const Entry& a, const Entry& b) { return a.key > b.key; }));
  }
}

TEST(ExchangeSort, TheTopPassesGiveTheFirstPlacesOfTheWholeSortTiesIncluded) {
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<int> keys(1 + rng() % 40);
    for (int& k : keys) k = static_cast<int>(rng() % 6);  // many ties
    const int count = static_cast<int>(rng() % (keys.size() + 2));
    std::vector<Entry> whole = Entries(keys), top = Entries(keys);
    SortHighFirst(whole);
    SortHighFirst(top, count);
    const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(count), keys.size());
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(k), top.begin())) << round;
    // Nothing is lost or doubled.
    auto byFrom = [](const Entry& a, const Entry& b) { return a.from < b.from; };
    std::sort(top.begin(), top.end(), byFrom);
    EXPECT_EQ(top, Entries(keys));
  }
}

TEST(ExchangeSort, ARangeInsideTheArrayLeavesTheRestAlone) {
  std::vector<int> v = {9, 1, 3, 2, 0};
  ExchangeSort(
      1, 3, [&v](int j, int i) { return v[static_cast<std::size_t>(j)] < v[static_cast<std::size_t>(i)]; },
      [&v](int i, int j) { std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]); });
  EXPECT_EQ(v, (std::vector<int>{9, 1, 2, 3, 0}));
}

}  // namespace
}  // namespace bb
