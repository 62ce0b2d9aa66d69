#include "engine/stats/random_draws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/random_source.h"

namespace bb {
namespace {

TEST(DrawBounds, TheBoundIsTheFirstDrawThatReachesTheValue) {
  struct Case {
    int n, m;
  };
  // The rolls the picker tells by their bounds, the ends of a range and a bound past
  // every draw (no u below 1 makes 6 of 5).
  const Case cases[] = {{100, 32}, {100, 97}, {20, 2}, {5, 2}, {5, 5}, {4, 4}, {100, 1}, {100, 100}, {7, 4}, {5, 6}};
  for (const Case& c : cases) {
    const double bound = LeastDrawReaching(c.n, c.m);
    EXPECT_GE(RandomIntFrom(bound, c.n), c.m) << c.n << " " << c.m;
    if (bound > 0) {
      EXPECT_LT(RandomIntFrom(std::nextafter(bound, 0.0), c.n), c.m) << c.n << " " << c.m;
    }
  }
  EXPECT_EQ(LeastDrawReaching(100, 1), 0.0);
  EXPECT_EQ(LeastDrawReaching(5, 6), 1.0);
}

TEST(DrawBounds, AComparedDrawAnswersAsTheWholeNumberWould) {
  // The stream's own draws and the reals either side of each bound.
  const double past31 = LeastDrawReaching(100, 32), past96 = LeastDrawReaching(100, 97);
  RandomSource source(42);
  int below = 0, middle = 0, above = 0;
  for (int i = 0; i < 20000; ++i) {
    const double u = source.Uniform();
    const int x = RandomIntFrom(u, 100);
    EXPECT_EQ(u < past31, x <= 31) << u;
    EXPECT_EQ(u < past96, x <= 96) << u;
    (x <= 31 ? below : x <= 96 ? middle : above) += 1;
  }
  EXPECT_GT(below, 0);
  EXPECT_GT(middle, 0);
  EXPECT_GT(above, 0);
  for (double bound : {past31, past96}) {
    for (double u : {std::nextafter(bound, 0.0), bound, std::nextafter(bound, 1.0)}) {
      EXPECT_EQ(u < past31, RandomIntFrom(u, 100) <= 31) << u;
      EXPECT_EQ(u < past96, RandomIntFrom(u, 100) <= 96) << u;
    }
  }
}

}  // namespace
}  // namespace bb
