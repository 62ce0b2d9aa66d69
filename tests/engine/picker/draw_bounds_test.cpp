#include "program/random_draws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/picker/draw_bounds.h"
#include "platform/numbers/random_source.h"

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

// A roll told by its bound (AtMost) answers as the whole number would, takes one
// draw as it does, and keeps the stream where the whole number leaves it: the same
// values from two sources seeded alike, for every bound the picker and the
// conversions after the draw ask, the queued values a source hands out included.
template <int N, int M>
void ExpectAtMostAsTheWholeNumber(std::uint64_t seed) {
  RandomSource told(seed), counted(seed);
  int passed = 0;
  for (int i = 0; i < 4000; ++i) {
    const bool atMost = AtMost<N, M>(told);
    ASSERT_EQ(atMost, RandomInt(counted, N) <= M) << N << " " << M << " draw " << i;
    passed += atMost;
  }
  EXPECT_EQ(told.DrawCount(), counted.DrawCount());
  EXPECT_EQ(told.Uniform(), counted.Uniform());
  EXPECT_GT(passed, 0) << N << " " << M;
  EXPECT_LT(passed, 4000) << N << " " << M;
  // A queued value at each side of the bound.
  RandomSource queued(seed);
  const double bound = kLeastDrawPast<N, M>;
  queued.Queue(std::nextafter(bound, 0.0));
  queued.Queue(bound);
  EXPECT_TRUE((AtMost<N, M>(queued))) << N << " " << M;
  EXPECT_FALSE((AtMost<N, M>(queued))) << N << " " << M;
}

TEST(DrawBounds, ARollToldByItsBoundDrawsAsTheWholeNumber) {
  ExpectAtMostAsTheWholeNumber<2, 1>(3);
  ExpectAtMostAsTheWholeNumber<3, 1>(5);
  ExpectAtMostAsTheWholeNumber<10, 1>(7);
  ExpectAtMostAsTheWholeNumber<10, 8>(11);
  ExpectAtMostAsTheWholeNumber<10, 9>(13);
  ExpectAtMostAsTheWholeNumber<41, 12>(17);
  ExpectAtMostAsTheWholeNumber<100, 30>(19);
  ExpectAtMostAsTheWholeNumber<100, 99>(23);
  ExpectAtMostAsTheWholeNumber<300, 1>(29);
}

}  // namespace
}  // namespace bb
