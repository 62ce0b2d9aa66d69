// The hit credits the outfield resolvers give or move: the kind of a hit (double,
// triple, home run) counted in every line that counts it, and the box score's line
// of an inside-the-park home run.
#pragma once

#include <string>

namespace bb {

struct Program;

// Counts the hit of `bases` (2 double, 3 triple, 4 home run; a single has no count
// of its own) `by` (+1, or -1 to take it back) in the batter's and the pitcher's
// lines: the split lines of Replay and the current game (the playoff lines in a
// playoff game) and, outside the playoffs, the pinch and clutch lines with their
// game counters, the home, day-night and per-opponent lines, and for a home run the
// month's count. With `whose` BatterOnly the pitcher's lines are left as they are.
enum class HitCreditLines { BatterAndPitcher, BatterOnly };
void CreditHitKind(Program& p, int bases, int by, HitCreditLines whose = HitCreditLines::BatterAndPitcher);
// A grand slam to the batter (Replay and current game, or his playoff record).
void CreditGrandSlam(Program& p);
// "with bases empty", "with bases full", "with 2 on base".
std::string BasesOnText(int runners);
// The box score's home-run line of an inside-the-park home run with `runners` on
// base, the season counts read after this home run was counted.
void AddInsideParkHomeRunLine(Program& p, int runners);
// "solo", "two run", "three run", "grand slam" by the runners on base.
const char* HomeRunKindText(int runners);

}  // namespace bb
