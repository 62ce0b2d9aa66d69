// The batter who rounds his base too far after an odd hit with the bases empty:
// placed on his base, back safely, or tagged out in a rundown and the out credited
// to the fielders the lines name. Shared by the odd single and the odd extra-base
// hit.
#pragma once

#include <string>

namespace bb {

struct Program;

// The batter stands on `base` (1..3), charged to the pitcher; any other base slot
// holding him is emptied.
void PlaceBatterOnBase(Program& p, int base);
// He dives back in: "dives for the bag", "safe!", "that was close".
void TellBatterBackSafe(Program& p);
// He dives, is tagged (`tagLine` told between when not empty), "they got him!" or
// "out!": the out's crowd and umpire.
void TellBatterTagged(Program& p, const std::string& tagLine);
// The rundown's out for the fielders named: the thrower's assist, the tagger's
// putout, the pitcher's out, and the batter's "/" & thrower & tagger.
void CreditBatterRundownOut(Program& p, int thrower, int tagger);

}  // namespace bb
