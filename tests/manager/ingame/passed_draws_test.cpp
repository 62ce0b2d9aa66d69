// The relief rules' settled comparisons: a draw whose comparison is answered by its
// bounds is passed instead of made, and the answer, the draw count and the stream
// after the settling are those of making it and comparing.
#include <string>

#include <gtest/gtest.h>

#include "program/random_draws.h"
#include "manager/ingame/relief_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using relief::PassedDraws;

enum class Op { Above, Below, AtLeastPlus };

struct Comparison {
  const char* name;
  Op op;
  double x, a, b;  // AtLeastPlus: x, base, n
};

// The comparison as the rules wrote it, the draw made in place.
bool Direct(Program& p, const Comparison& c) {
  switch (c.op) {
    case Op::Above: return c.x > c.a + UniformDraw(p) * c.b;
    case Op::Below: return c.x < c.a + UniformDraw(p) * c.b;
    case Op::AtLeastPlus:
      return static_cast<int>(c.x) >= static_cast<int>(c.a) + RandomInt(p, static_cast<int>(c.b));
  }
  return false;
}

bool Passed(Program& p, PassedDraws& d, const Comparison& c) {
  switch (c.op) {
    case Op::Above: return d.Above(p, c.x, c.a, c.b);
    case Op::Below: return d.Below(p, c.x, c.a, c.b);
    case Op::AtLeastPlus:
      return d.AtLeastPlusInt(p, static_cast<int>(c.x), static_cast<int>(c.a), static_cast<int>(c.b));
  }
  return false;
}

// Each comparison at its bounds and between them, against draws at both ends of
// [0, 1] (queued), in the middle, and from the stream itself; a draw is made before
// and after so that the passed one has neighbours to be confused with.
TEST(PassedDraws, AnswerAndStreamAreThoseOfTheDrawMade) {
  const Comparison comparisons[] = {
      {"above the span", Op::Above, 0.07, 0.03, 0.03},
      {"at its top", Op::Above, 0.06, 0.03, 0.03},
      {"inside it", Op::Above, 0.045, 0.03, 0.03},
      {"at its foot", Op::Above, 0.03, 0.03, 0.03},
      {"below it", Op::Above, 0.0, 0.03, 0.03},
      {"a span from 0", Op::Above, 0.02, 0, 0.05},
      {"below: under the foot", Op::Below, 0.0, 0.03, 0.05},
      {"below: at the foot", Op::Below, 0.03, 0.03, 0.05},
      {"below: inside", Op::Below, 0.05, 0.03, 0.05},
      {"below: at the top", Op::Below, 0.08, 0.03, 0.05},
      {"below: over the top", Op::Below, 0.4, 0.03, 0.05},
      {"a whole number past every draw", Op::AtLeastPlus, 2012, 1991, 20},
      {"at the top draw", Op::AtLeastPlus, 2011, 1991, 20},
      {"inside the draws", Op::AtLeastPlus, 2001, 1991, 20},
      {"at the least draw", Op::AtLeastPlus, 1992, 1991, 20},
      {"under every draw", Op::AtLeastPlus, 1991, 1991, 20},
      {"a two-way draw", Op::AtLeastPlus, 2, 0, 2},
  };
  // Queued values first (the stream's own after them); -1 queues none.
  const double draws[] = {0.0, 1.0, 0.5, 0.999999, 0.25, -1};
  for (const Comparison& c : comparisons) {
    for (double u : draws) {
      SCOPED_TRACE(std::string(c.name) + " against " + std::to_string(u));
      test::TestProgram made(7), passed(7);
      for (Program* p : {&made.p(), &passed.p()}) {
        if (u >= 0) {
          p->rng.Queue(0.3);
          p->rng.Queue(u);
        }
      }
      const double beforeMade = UniformDraw(made.p());
      const bool expected = Direct(made.p(), c);
      PassedDraws d;
      const double beforePassed = d.Uniform(passed.p());
      const bool got = Passed(passed.p(), d, c);
      d.Settle(passed.p());
      EXPECT_EQ(d.Count(), 0u);
      EXPECT_EQ(got, expected);
      EXPECT_EQ(beforePassed, beforeMade);
      EXPECT_EQ(passed.p().rng.DrawCount(), made.p().rng.DrawCount());
      EXPECT_EQ(UniformDraw(passed.p()), UniformDraw(made.p()));
    }
  }
}

// Passed draws wait for the next draw that is read, which comes out as it would
// after them, and a run of them settles as one.
TEST(PassedDraws, PassedDrawsComeBeforeTheNextDrawRead) {
  test::TestProgram made(11), passed(11);
  for (int k = 0; k < 5; ++k) UniformDraw(made.p());
  const int whole = RandomInt(made.p(), 6);
  UniformDraw(made.p());
  UniformDraw(made.p());

  PassedDraws d;
  d.Pass(2);
  EXPECT_TRUE(d.Above(passed.p(), 1.0, 0.03, 0.05));  // over the span: passed
  EXPECT_FALSE(d.Below(passed.p(), 0.2, 0.03, 0.05));  // over the top: passed
  d.Pass();
  EXPECT_EQ(d.Count(), 5u);
  EXPECT_EQ(passed.p().rng.DrawCount(), 0u);
  EXPECT_EQ(d.Int(passed.p(), 6), whole);
  EXPECT_EQ(d.Count(), 0u);
  d.Pass(2);
  d.Settle(passed.p());
  EXPECT_EQ(passed.p().rng.DrawCount(), made.p().rng.DrawCount());
  EXPECT_EQ(UniformDraw(passed.p()), UniformDraw(made.p()));
}

}  // namespace
}  // namespace bb
