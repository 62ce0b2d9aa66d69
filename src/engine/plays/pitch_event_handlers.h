// The result handlers of pitch outcomes, walks, strikeouts and baserunning events.
#pragma once

namespace bb {

struct Program;

void NarrateBall(Program& p);                 // "BALL"
void NarrateStrike(Program& p);               // "STRIKE"
void ResolveWalk(Program& p);                 // "W"
void ResolveIntentionalWalk(Program& p);      // "IBB"
void ResolveStrikeout(Program& p);            // "K", and a foul bunt with two strikes
void ResolveStrikeoutWildPitch(Program& p);   // "KE"
void ResolveStrikeoutError(Program& p);       // "KE2"
void ResolveHitByPitch(Program& p);           // "HBP"
void ResolveWildPitch(Program& p);            // "WP", "PB", "BK", "BALL-WP", "BALL-PB"
void ResolveStealAttempt(Program& p);         // "STEAL"
void ResolvePitcherPickoff(Program& p);       // "PICKOFF"
void ResolveCatcherPickoff(Program& p);       // "CATCHERPICKOFF"
void ResolveHiddenBallTrick(Program& p);      // "HIDDEN"
void ResolveHiddenBallFail(Program& p);       // "HIDDEN-FAILED"
void NarrateCatcherDinged(Program& p);        // "CATCHER-DINGED"
void ResolveCatcherInterference(Program& p);  // "CATCHERINT"
void ResolveTimeOut(Program& p);              // "TIME"
// An odd delay on the field drawn after a play; no effect on the game.
void NarrateFieldDelay(Program& p);
// Clears the play's event markers and says nothing is going (a pitchout with no steal).
void ClearStealState(Program& p);

}  // namespace bb
