#include "program/random_draws.h"

#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numbers/random_source.h"
#include "program/program.h"

namespace bb {
namespace {

TEST(RandomInt, Bounds) {
  Program p;
  p.rng.Seed(7);
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(RandomInt(p, 1), 1);
    int two = RandomInt(p, 2);
    ASSERT_TRUE(two == 1 || two == 2);
    ++seen[two];
    EXPECT_EQ(RandomInt(p, 0), 1);
    int neg = RandomInt(p, -3);
    EXPECT_TRUE(neg >= -2 && neg <= 1) << neg;
    int big = RandomInt(p, 32000);
    EXPECT_TRUE(big >= 1 && big <= 32000);
  }
  EXPECT_NEAR(seen[1] / 2000.0, 0.5, 0.05);
  // The largest value below 1 still floors to the bound.
  p.rng.Queue(std::nextafter(1.0, 0.0));
  EXPECT_EQ(RandomInt(p, 32000), 32000);
  p.rng.Queue(0.0);
  EXPECT_EQ(RandomInt(p, 32000), 1);
}

TEST(RandomInt, QueuedValuesComeFirstAndSeedsRepeat) {
  Program a, b;
  a.rng.Seed(99);
  b.rng.Seed(99);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(RandomInt(a, 1000), RandomInt(b, 1000));
  a.rng.Queue(0.4999);
  EXPECT_EQ(RandomInt(a, 1000), 500);
}

// Skipping n draws leaves the stream, the draw count and the queue exactly where n
// uniform draws would, queued values included.
TEST(RandomSourceSkip, MatchesTheDrawsItStandsFor) {
  struct Case {
    int queued;
    int skipped;
  };
  // From 128 draws on the skip goes by tables two strides (128) at a time and steps
  // the rest; below that it is offered to the tables and stepped all the same: each
  // side of those lengths and long runs of them.
  for (const Case c : {Case{0, 0}, Case{0, 1}, Case{0, 4}, Case{0, 37}, Case{0, 259}, Case{2, 1}, Case{2, 2},
                       Case{3, 10}, Case{2, 9}, Case{0, 63}, Case{0, 64}, Case{0, 65}, Case{0, 127}, Case{0, 128},
                       Case{0, 129}, Case{0, 192}, Case{0, 255}, Case{0, 256}, Case{0, 257}, Case{0, 5000},
                       Case{2, 66}, Case{3, 130}, Case{2, 129}}) {
    RandomSource drawn(2024), skipped(2024);
    (void)drawn.Uniform();
    (void)skipped.Uniform();
    for (int i = 0; i < c.queued; ++i) {
      drawn.Queue(0.1 * (i + 1));
      skipped.Queue(0.1 * (i + 1));
    }
    for (int i = 0; i < c.skipped; ++i) (void)drawn.Uniform();
    skipped.Skip(static_cast<std::uint64_t>(c.skipped));
    EXPECT_EQ(skipped.DrawCount(), drawn.DrawCount()) << c.queued << " " << c.skipped;
    EXPECT_EQ(skipped.QueuedCount(), drawn.QueuedCount()) << c.queued << " " << c.skipped;
    for (int i = 0; i < 5; ++i) ASSERT_EQ(skipped.Uniform(), drawn.Uniform()) << c.queued << " " << c.skipped;
  }
}

// Queued values come out first and in order however the queue is used: partly
// taken, topped up, skipped into, copied or assigned back, and after it runs dry the
// stream resumes where it stood.
TEST(RandomSourceQueue, KeepsItsOrderThroughUseAndCopies) {
  RandomSource stream(77), source(77);
  source.Queue(0.1);
  source.Queue(0.2);
  EXPECT_EQ(source.Uniform(), 0.1);
  source.Queue(0.3);
  RandomSource copy = source;  // 0.2 and 0.3 wait in both
  EXPECT_EQ(source.QueuedCount(), 2u);
  EXPECT_EQ(source.Uniform(), 0.2);
  source.Skip(1);  // 0.3, unread
  EXPECT_EQ(source.QueuedCount(), 0u);
  EXPECT_EQ(source.Uniform(), stream.Uniform());
  source.Queue(0.4);
  EXPECT_EQ(source.Uniform(), 0.4);
  EXPECT_EQ(source.Uniform(), stream.Uniform());
  EXPECT_EQ(source.DrawCount(), 6u);

  EXPECT_EQ(copy.Uniform(), 0.2);
  EXPECT_EQ(copy.Uniform(), 0.3);
  copy = source;  // a source with nothing queued, assigned over one that had values
  EXPECT_EQ(copy.QueuedCount(), 0u);
  EXPECT_EQ(copy.DrawCount(), source.DrawCount());
  for (int i = 0; i < 3; ++i) ASSERT_EQ(copy.Uniform(), stream.Uniform());

  RandomSource cleared(5), fresh(5);
  cleared.Queue(0.9);
  cleared.ClearQueue();
  EXPECT_EQ(cleared.QueuedCount(), 0u);
  EXPECT_EQ(cleared.Uniform(), fresh.Uniform());
}

// A run hands out exactly the values, draw count and later state of the same draws
// and skips made on the source, whether the stream is its own or queued values wait
// (and the source itself is handed over).
TEST(RandomSourceRun, MatchesTheSameDrawsOnTheSource) {
  struct Case {
    int queued;
    std::vector<int> steps;  // > 0: that many draws; < 0: that many skipped
  };
  const std::vector<Case> cases = {{0, {}},
                                   {0, {1}},
                                   {0, {5, -3, 2}},
                                   {0, {-40}},
                                   {0, {-7, 1, -6}},
                                   {0, {-1, 1, -1, 1}},
                                   {2, {3, -2, 1}},
                                   {4, {-2, 1}},
                                   {0, {-64, 1, -200, 2, -129}},
                                   {2, {-70, 1}}};
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    RandomSource plain(31 + n), run(31 + n);
    (void)plain.Uniform();
    (void)run.Uniform();
    for (int i = 0; i < c.queued; ++i) {
      plain.Queue(0.05 * (i + 1));
      run.Queue(0.05 * (i + 1));
    }
    run.InRun([&](auto& draws) {
      for (int step : c.steps) {
        if (step < 0) {
          plain.Skip(static_cast<std::uint64_t>(-step));
          draws.Skip(static_cast<std::uint64_t>(-step));
          continue;
        }
        for (int i = 0; i < step; ++i) ASSERT_EQ(draws.Uniform(), plain.Uniform()) << "case " << n;
      }
    });
    EXPECT_EQ(run.DrawCount(), plain.DrawCount()) << "case " << n;
    EXPECT_EQ(run.QueuedCount(), plain.QueuedCount()) << "case " << n;
    for (int i = 0; i < 4; ++i) ASSERT_EQ(run.Uniform(), plain.Uniform()) << "case " << n;
  }
  // The whole number of a run's draw is RandomInt's, and what the run returns comes back.
  Program p;
  p.rng.Seed(5);
  RandomSource copy = p.rng;
  for (int n : {1, 2, 6, 20, 100, 32000}) {
    const int drawn = copy.InRun([&](auto& draws) { return RandomInt(draws, n); });
    EXPECT_EQ(drawn, RandomInt(p, n)) << n;
  }
}

// A run tells whether a draw reaches a bound k * 2^-53 exactly as comparing the draw
// itself would, at the draw's own numerator and either side of it, and counts the draw.
TEST(RandomSourceRun, UniformAtLeastAgreesWithTheDraw) {
  RandomSource plain(77), run(77);
  run.InRun([&](auto& draws) {
    if constexpr (std::is_same_v<std::decay_t<decltype(draws)>, RandomSource::Run>) {
      for (int i = 0; i < 300; ++i) {
        // The next draw's numerator, read from a copy of the stream.
        RandomSource peek = plain;
        const auto k = static_cast<std::uint64_t>(peek.Uniform() * 0x1.0p53);
        const std::uint64_t bounds[] = {0, k == 0 ? 0 : k - 1, k, k + 1, (std::uint64_t{1} << 53) / 20};
        const std::uint64_t bound = bounds[i % 5];
        ASSERT_EQ(draws.UniformAtLeast(bound), plain.Uniform() >= static_cast<double>(bound) * 0x1.0p-53)
            << "draw " << i << " bound " << bound;
      }
    } else {
      FAIL() << "nothing was queued: the run is the stream's own";
    }
  });
  EXPECT_EQ(run.DrawCount(), plain.DrawCount());
  EXPECT_EQ(run.Uniform(), plain.Uniform());
}

// However the queue was emptied (used up, cleared, or dropped by a new seed), the
// next draws are the stream's own, exactly those of a source that never queued.
TEST(RandomSourceQueue, EmptiedQueueLeavesTheStreamAsIfNothingWasQueued) {
  enum class Empty { UsedUp, Cleared, Reseeded, Skipped };
  for (Empty how : {Empty::UsedUp, Empty::Cleared, Empty::Reseeded, Empty::Skipped}) {
    RandomSource plain(77), queued(77);
    (void)plain.Uniform();
    (void)queued.Uniform();
    queued.Queue(0.25);
    queued.Queue(0.75);
    switch (how) {
      case Empty::UsedUp:
        EXPECT_EQ(queued.Uniform(), 0.25);
        EXPECT_EQ(queued.Uniform(), 0.75);
        break;
      case Empty::Cleared:
        queued.ClearQueue();
        break;
      case Empty::Reseeded:
        queued.Seed(77);
        plain.Seed(77);
        break;
      case Empty::Skipped:
        queued.Skip(2);
        break;
    }
    EXPECT_EQ(queued.QueuedCount(), 0u);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(queued.Uniform(), plain.Uniform()) << static_cast<int>(how) << " draw " << i;
    // A value queued afterwards still comes first.
    queued.Queue(0.5);
    EXPECT_EQ(queued.Uniform(), 0.5);
    EXPECT_EQ(queued.Uniform(), plain.Uniform());
  }
}

TEST(RollPhraseVariant, FrequenciesFollowTheSkew) {
  Program p;
  p.rng.Seed(2024);
  std::array<int, 12> counts{};
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    int v = RollPhraseVariant(p, 10);
    ASSERT_TRUE(v >= 1 && v <= 10) << v;
    ++counts[static_cast<std::size_t>(v)];
  }
  EXPECT_NEAR(counts[1] / double(n), 0.31, 0.005);
  for (int v = 2; v <= 6; ++v) EXPECT_NEAR(counts[static_cast<std::size_t>(v)] / double(n), 0.13, 0.005) << v;
  for (int v = 7; v <= 10; ++v) EXPECT_NEAR(counts[static_cast<std::size_t>(v)] / double(n), 0.01, 0.002) << v;
  // The edges of each band: x = 31 gives 1, x = 32 a variant 2..6 from a second draw.
  p.rng.Queue(0.305);
  EXPECT_EQ(RollPhraseVariant(p), 1);
  p.rng.Queue(0.315);
  p.rng.Queue(0.0);
  EXPECT_EQ(RollPhraseVariant(p), 2);
  p.rng.Queue(0.965);
  p.rng.Queue(0.99);
  EXPECT_EQ(RollPhraseVariant(p), 10);
}

}  // namespace
}  // namespace bb
