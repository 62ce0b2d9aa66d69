// Plain play tools shared by the stand-in result handlers (until the real handlers
// are built): a hit moves the runners by its bases, an out is an out, a walk forces
// the runners, and every play is told in one plain line.
#pragma once

#include <string>

namespace bb {

struct Program;
struct StatLine;

// One plain line naming the batter: "<batter> <what>".
void StandInBatterLine(Program& p, const std::string& what);

// Applies `change` to the batter's and the pitcher's lines of this matchup (replay
// and current game, or the playoff lines in a playoff game).
void CreditMatchupLines(Program& p, void (*change)(StatLine&));

// An out on the play: the outs, and the pitcher's outs pitched.
void RecordOut(Program& p);
// A hit of `bases` bases: the at-bat, the hit and its kind, the side's hits, and the
// runners and the batter moved that many bases.
void PlayHit(Program& p, int bases);
// The batter to first with the runners forced along.
void AwardFirstBase(Program& p);
// Every runner on base moves `bases` bases; those who reach home score.
void MoveRunnersAhead(Program& p, int bases);
// The batter reaches on an error of the fielder at `position`.
void ReachOnError(Program& p, int position);
// The batter grounds or flies out (a fly out with a runner on third and fewer than
// two outs is a sacrifice fly that scores him).
void BattedBallOut(Program& p, bool fly);
// The runner on `base` moves up one base (from third he scores).
void MoveOneRunner(Program& p, int base);
// The leading runner on base is out (picked off, caught, hit by the ball).
void LeadRunnerOut(Program& p);

}  // namespace bb
