// The single (result "S") in its steps, and the pieces that tell the parts of a
// single that vary with the kind of ball. ResolveSingle (hit_handlers.h) runs the
// steps in order; the odd-hit and wacky-play handlers call some of the pieces to
// tell their own singles.
#pragma once

#include <string>

#include "engine/plays/hits/hit_play_state.h"

namespace bb {

struct Program;

// ---- The pieces of narration.
void NarrateSingleOddities(Program& p);   // a line-drive single
void NarrateBloopSingle(Program& p);      // a bloop single
void NarrateGroundBallSingle(Program& p); // a ground ball through the infield
void NarratePopSingle(Program& p);        // a pop-up that drops in between two fielders
void NarrateHighHopSingle(Program& p);    // an infield single on a high hop
void NarrateMissedCutoff(Program& p);     // the throw back in misses the cut-off man
void NarrateThrowBackIn(Program& p);      // the ball returned to the cut-off man (once a play)
void CloseSingleNarration(Program& p);    // the closing lines

// ---- The steps of the single, in the order ResolveSingle runs them. Each returns
//      false when the play is over (a run ended the game, or a single that ends at
//      its runners' moves).
void OpenSingle(Program& p);             // the notation and the credits of the hit
SingleKind DrawSingleKind(Program& p);   // the kind of ball
void PlaceSingle(Program& p);            // fielder, place and the opening narration
void ChargeSinglePoorPlay(Program& p);   // a poor play by the first fielder
void SummarizeSingle(Program& p);        // direction words, summary, the no-hitter
void DrawOutfieldError(Program& p);      // the ball goes on to an outfielder who may misplay it
bool MoveSingleRunners(Program& p);      // extra bases, the runners and the batter
void HandOffSingle(Program& p);          // continuation and hand-off
bool CloseSingle(Program& p);            // the closing narration, the cycle, rare endings

// The text of the kind, as runner advancement reads it ("LINER", "BLOOP", ...).
const char* SingleKindText(SingleKind kind);
// The single's direction words by zone ("to left", ...); off the wall for a ball
// off the wall ("off the wall in left", ...).
std::string SingleDirectionWords(int ballLocation, bool offWall);
// The words of a ball's zone as a caught liner or a grounder is summed up ("to the
// pitcher", "behind second", ...; "" for a zone outside the table).
std::string ZoneDirectionWords(int ballLocation);
// The outfield error chance out of 10000 for the fielder at FielderPosition (before
// the cases that rule the error out).
double OutfieldErrorChance(Program& p);

// A runner caught off his base after a clean single (the cut-off man has the ball).
void ResolveRunnerCaughtOffBase(Program& p);

}  // namespace bb
