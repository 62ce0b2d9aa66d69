#include <string>

#include <gtest/gtest.h>

#include "engine/runners/bases.h"

namespace bb {
namespace {

// Every set of bases, by its bits: the text screens and files show, the text read
// back, and what each base, the count and the lowest base say.
TEST(Bases, EverySetReadsAsItsDigits) {
  const char* const texts[8] = {"", "1", "2", "12", "3", "13", "23", "123"};
  const int counts[8] = {0, 1, 1, 2, 1, 2, 2, 3};
  const int lowest[8] = {0, 1, 2, 1, 3, 1, 2, 1};
  for (unsigned bits = 0; bits < 8; ++bits) {
    SCOPED_TRACE(texts[bits]);
    const Bases b = Bases::FromBits(bits);
    EXPECT_EQ(b.Bits(), bits);
    EXPECT_EQ(b.Text(), texts[bits]);
    EXPECT_EQ(Bases::FromText(texts[bits]), b);
    EXPECT_EQ(b.Count(), counts[bits]);
    EXPECT_EQ(b.Lowest(), lowest[bits]);
    EXPECT_EQ(b.Empty(), bits == 0);
    EXPECT_EQ(b.Loaded(), bits == 7);
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(b.Has(base), ((bits >> (base - 1)) & 1u) != 0) << base;
    EXPECT_FALSE(b.Has(0));
    EXPECT_FALSE(b.Has(4));
  }
}

// Named bases in any order, a base named twice, and numbers that are no base.
TEST(Bases, BuiltFromTheBasesNamed) {
  EXPECT_EQ((Bases{3, 1}), Bases::FromText("13"));
  EXPECT_EQ((Bases{2, 2}), Bases{2});
  EXPECT_EQ((Bases{0, 4, -1}), Bases{});
  EXPECT_EQ(Bases::FromText("x3 1"), (Bases{1, 3}));
  EXPECT_EQ(Bases::FromBits(0xFF), (Bases{1, 2, 3}));
  Bases b;
  b.Add(2);
  b.Add(3);
  b.Add(5);
  EXPECT_EQ(b, (Bases{2, 3}));
  b.Remove(3);
  b.Remove(1);
  EXPECT_EQ(b, Bases{2});
  b.Clear();
  EXPECT_TRUE(b.Empty());
}

}  // namespace
}  // namespace bb
