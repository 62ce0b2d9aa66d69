// The pieces of the air-ball handlers (fly outs, line outs, pop outs) that other
// handlers call or that are told on their own.
#pragma once

#include <string>

namespace bb {

struct Program;

// The catch of a fly out told (called once by ResolveFlyOut).
void NarrateFlyOutCatch(Program& p);
// The catch of an ordinary line out told; the ground-ball triple play tells its
// catch with it too.
void NarrateDivingCatch(Program& p);
// The catch of a line out that comes as a blooper or soft liner.
void NarrateBlooperCatch(Program& p);
// A line out with runners on first and second finished as a triple play.
void ResolveLineDriveTriplePlay(Program& p);
// The notation's depth letters of a fly ("s", "d", "vd" or none).
const char* FlyDepthLetter(const std::string& depth);
// The summary's depth words and direction of a fly ("to deep ", "left center").
std::string FlySummaryWords(const std::string& depth, int loc);
std::string FlyDirection(int loc);
// The outfield words of a pop-up the wind holds up, by its infield zone.
std::string PopUpWindWords(Program& p, int loc);
// The shaky-fielder test compares a share of his real games with this many games.
inline constexpr int kShakyFielderGames = 10;

}  // namespace bb
