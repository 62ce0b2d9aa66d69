// Skipping a long run of unread draws leaves the generator where drawing each in turn
// would: the same later values, the same draw count, the same queued values left.
#include <cstdint>

#include <gtest/gtest.h>

#include "manager/ingame/unread_draws.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(SkipUnreadDraws, MatchesDrawingEachInTurn) {
  struct Case {
    int queued;  // values queued before the skip
    int skipped;
  };
  // Around the loop's four draws a turn, long runs, and queued values used up or not.
  const Case cases[] = {{0, 0}, {0, 1}, {0, 3}, {0, 4}, {0, 5}, {0, 8}, {0, 131},
                        {2, 1}, {2, 2}, {2, 9}, {6, 4}, {6, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.queued << " queued, " << c.skipped << " skipped");
    test::TestProgram ta, tb;
    Program& drawn = ta.p();
    Program& skipped = tb.p();
    for (Program* p : {&drawn, &skipped}) {
      p->rng.Seed(4242);
      (void)p->rng.Uniform();
      for (int i = 0; i < c.queued; ++i) p->rng.Queue(0.1 * (i + 1));
    }
    for (int i = 0; i < c.skipped; ++i) (void)drawn.rng.Uniform();
    SkipUnreadDraws(skipped, static_cast<std::uint64_t>(c.skipped));
    EXPECT_EQ(skipped.rng.DrawCount(), drawn.rng.DrawCount());
    EXPECT_EQ(skipped.rng.QueuedCount(), drawn.rng.QueuedCount());
    for (int i = 0; i < 8; ++i) ASSERT_EQ(skipped.rng.Uniform(), drawn.rng.Uniform()) << i;
  }
}

}  // namespace
}  // namespace bb
