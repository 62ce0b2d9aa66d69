// The base coach's decision as the window runs it: the answer starts at "N" (hold),
// a click or the Y and N keys answer once, and a league clock counts the seconds
// down and holds the runner when it runs out. In an internet game only the computer
// whose manager decides may answer, and only its clock runs.
#pragma once

#include <string>

namespace bb {

struct BaseCoachClock {
  int rule = 0;            // the league's clock: 0 none, n = n × 5 seconds
  int secondsLeft = -1;    // -1: no clock or a choice made
  bool closed = false;     // red: the other computer decides, or a choice was made
  bool internet = false;
  char choice = 'N';
  bool done = false;       // the decision has ended
  std::string label;       // ":25"
  bool labelShown = false;
};

// Puts a question: `rule` is the league's clock setting, `ours` false on the
// watching computer of an internet game.
BaseCoachClock StartBaseCoachClock(int rule, bool internet, bool ours);
// "&Yes" / "&No". Ignored once closed.
void BaseCoachButton(BaseCoachClock& c, bool yes);
// A key pressed on a button: "Y"/"y" and "N"/"n" answer, any other key is ignored.
void BaseCoachKey(BaseCoachClock& c, char key);
// One second of the window's timer.
void BaseCoachTick(BaseCoachClock& c);
// How long the internet host waits for the joining computer's answer (seconds):
// the league's clock, else a minute.
int BaseCoachHostWaitSeconds(int rule);

}  // namespace bb
