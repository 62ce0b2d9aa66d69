/*
 * Drives the countdown behind the base coach's question by hand: a clock is started from a league
 * rule number, fed ticks, keys or button presses, and its state read back. The rule counts in
 * steps of five seconds, so 2 starts at :10 and 5 at :25, while 0 means no countdown. The choice
 * stands at 'N' until a yes arrives, and the first answer closes the question.
 */
#include "game/substitution/base_coach_clock.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace bb {
namespace {

TEST(BaseCoachClock, CountsDownInTwoDigitsAndHoldsTheRunnerAtZero) {
  BaseCoachClock c = StartBaseCoachClock(2, false, true);
  EXPECT_EQ(c.label, ":10");
  EXPECT_TRUE(c.labelShown);
  std::vector<std::string> shown;
  // Labels are collected only while the clock still runs, so the tick that ends it adds nothing:
  // from :10 the list stops at :01.
  while (!c.done) {
    BaseCoachTick(c);
    if (!c.done) shown.push_back(c.label);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{":09", ":08", ":07", ":06", ":05", ":04", ":03", ":02", ":01"}));
  EXPECT_EQ(c.choice, 'N');
  BaseCoachTick(c);  // nothing after the end
  EXPECT_EQ(c.secondsLeft, -1);
  EXPECT_EQ(StartBaseCoachClock(5, false, true).label, ":25");
}

TEST(BaseCoachClock, AnswersAndTheirRefusals) {
  struct Case {
    const char* name;
    int rule;
    bool internet, ours;
    std::string keys;  // 'Y'/'N' buttons are upper case, keys lower; '.' a tick
    bool done;
    char choice;
  };
  // A watching computer takes neither keys nor ticks: under rule 1, five ticks would otherwise use
  // up its 5 seconds and set done.
  const std::vector<Case> cases = {
      {"no clock waits", 0, false, true, "..........", false, 'N'},
      {"yes key", 0, false, true, "y", true, 'Y'},
      {"upper yes key", 1, false, true, "Y", true, 'Y'},
      {"no key", 1, false, true, "n", true, 'N'},
      {"other keys ignored", 1, false, true, "xq", false, 'N'},
      {"second answer ignored", 1, false, true, "yn", true, 'Y'},
      {"watching computer", 1, true, false, "y.....", false, 'N'},
      {"deciding computer", 1, true, true, "..y", true, 'Y'},
  };
  for (const Case& c : cases) {
    BaseCoachClock clock = StartBaseCoachClock(c.rule, c.internet, c.ours);
    for (char k : c.keys) {
      if (k == '.') BaseCoachTick(clock);
      else BaseCoachKey(clock, k);
    }
    EXPECT_EQ(clock.done, c.done) << c.name;
    EXPECT_EQ(clock.choice, c.choice) << c.name;
  }
  BaseCoachClock watching = StartBaseCoachClock(1, true, false);
  BaseCoachTick(watching);
  EXPECT_EQ(watching.secondsLeft, 5);  // its clock stands still
  BaseCoachClock buttons = StartBaseCoachClock(0, false, true);
  BaseCoachButton(buttons, true);
  BaseCoachButton(buttons, false);
  EXPECT_EQ(buttons.choice, 'Y');
  EXPECT_FALSE(StartBaseCoachClock(0, false, true).labelShown);
}

TEST(BaseCoachClock, TheHostWaitsForTheLeaguesClockElseAMinute) {
  EXPECT_EQ(BaseCoachHostWaitSeconds(0), 60);
  EXPECT_EQ(BaseCoachHostWaitSeconds(3), 15);
}

}  // namespace
}  // namespace bb
