/*
 * Keeps the state of one base coach question in a BaseCoachClock. StartBaseCoachClock sets it up;
 * a button, a key or the last tick ends it through Finish, which sets closed so that later input
 * does nothing.
 */
#include "game/substitution/base_coach_clock.h"

#include <cstdio>

namespace bb {

namespace {

void Finish(BaseCoachClock& c, char choice) {
  c.choice = choice;
  c.closed = true;
  c.secondsLeft = -1;
  c.done = true;
}

std::string ClockText(int seconds) {
  char text[8];
  std::snprintf(text, sizeof text, ":%02d", seconds);
  return text;
}

}  // namespace

BaseCoachClock StartBaseCoachClock(int rule, bool internet, bool ours) {
  BaseCoachClock c;
  c.rule = rule > 0 ? rule : 0;
  c.internet = internet;
  c.closed = internet && !ours;
  c.secondsLeft = c.rule > 0 ? c.rule * 5 : -1;
  c.labelShown = c.rule > 0;
  if (c.labelShown) c.label = ClockText(c.secondsLeft);
  return c;
}

void BaseCoachButton(BaseCoachClock& c, bool yes) {
  if (c.closed) return;
  Finish(c, yes ? 'Y' : 'N');
}

void BaseCoachKey(BaseCoachClock& c, char key) {
  if (c.closed) return;
  if (key == 'y' || key == 'Y') Finish(c, 'Y');
  if (key == 'n' || key == 'N') Finish(c, 'N');
}

// With rule 2 the label starts at ":10", nine ticks bring it to ":01" and the tenth answers N.
// Without a clock secondsLeft is -1 and ticks change nothing.
void BaseCoachTick(BaseCoachClock& c) {
  if (c.closed || c.secondsLeft < 0) return;
  --c.secondsLeft;
  if (c.secondsLeft == 0) {
    c.choice = 'N';
    if (c.rule != 0) Finish(c, 'N');
  } else if (c.secondsLeft > 0) {
    c.label = ClockText(c.secondsLeft);
  }
}

int BaseCoachHostWaitSeconds(int rule) { return rule > 0 ? rule * 5 : 60; }

}  // namespace bb
