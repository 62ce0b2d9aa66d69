// Runner advancement: the runners' plays that follow a batted ball or a pitch event,
// resolved after the play's lines are shown (or at once in a game played without
// display). A result handler that cannot finish a play leaves a continuation code in
// PlayContinuation; ResolvePlayContinuation hands it to its resolver.
#pragma once

#include <string>

namespace bb {

struct Program;

// ---- The dispatch.
// Resolves PlayContinuation by its resolver (nothing for "N" or an unknown code, and
// nothing on the client of an internet game, whose host resolves the play), then
// checks the winning run; leaves PlayContinuation "N".
void ResolvePlayContinuation(Program& p);
// From the last scheduled inning on, the inning, outs and score end the game: the
// third out with the home side ahead or behind in its half, or the home side taking
// the lead in its half, noted once with the outs when the winning run scored and the
// final score after the play's summary. A finished no-hitter gets its line.
void CheckWinningRunScored(Program& p);
// The "no hitter for ..!!" or "perfect game for ..!!" line of a finished game whose
// winning side used one pitcher who allowed no hit; once a play.
void AddNoHitterLine(Program& p);

// ---- The resolvers, by continuation code.
// "STEAL-13": the double steal with runners on first and third.
void ResolveFirstAndThirdDoubleSteal(Program& p);
// "CONTINUE-BALL-WP", "CONTINUE-BALL-PB": the lead runner tries for the next base.
void AdvanceOnBallNotInPlay(Program& p);
// "GB-CONTINUE": whether the runner on third goes home on a grounder with fewer than
// two out, then the grounder's play by base state.
void ResolveRunnerHomeOnGrounder(Program& p);
// "FO-CONTINUE": tag-ups on a fly out.
void ResolveTagUps(Program& p);
// "S-CONTINUE": extra bases on a single.
void AdvanceOnSingle(Program& p);
// "D-CONTINUE": the runner from first tries to score on a double.
void SendRunnerHomeOnDouble(Program& p);
// "STRETCH-S", "STRETCH-D", "STRETCH-T": the batter stretches his hit by a base.
void AdvanceOnDouble(Program& p);
void AdvanceOnTriple(Program& p);
void AdvanceOnInsideParkHomer(Program& p);
// "OF-CHANCE-CONTINUE": a line drive to the outfield is caught or falls.
void ResolveOutfieldLineDrive(Program& p);
// "IF-CHANCE-CONTINUE": whether the infield makes a play on a weak grounder, and
// what comes of it.
void ResolveInfieldGrounder(Program& p);

// ---- Shared steps of the resolvers.
// The infielder who takes the ball thrown back in from the outfield; sets
// ReceivingFielder.
void PickRelayFielder(Program& p);
// The base a runner (batting side roster index) stood on at the start of the play
// as his notation's from-part: '1', '2', '3', or 'B' for the batter.
char NotationFromPart(Program& p, int rosterIndex);
// Carries a runner's own token in the batter's cell to `to` ('2', '3', 'H'): the
// token that starts with his from-part keeps it and takes the new destination; a
// runner without a token gets one appended.
void RewriteRunnerToken(Program& p, char from, char to);
// The runner of `slot` is out at `targetBase` (2, 3, 4) on a throw from BallFielder
// (relayed by RelayFielder when not 0) to ReceivingFielder: summary, outs, credits,
// his slot emptied and the out's notation.
void RecordOutOnBases(Program& p, int slot, int targetBase);
// "2nd", "3rd" or "home" for bases 2, 3, 4.
const char* BaseNameText(int base);

// The sacrifice of a batted ball that let a runner advance (`runnerBase` 4: a run has
// just scored), scored by the rules of the batting team's season (once a play).
void AppendSacrificeNotation(Program& p, int runnerBase);

// The play's newest line, added after the play's lines were written: shown once
// (a longer line equal to the one before is not repeated), kept on the play's film
// page up to line 34, given the end-of-game cue, and in a shown game appended to
// the play's script for the screen.
void ShowPlayByPlayLine(Program& p);

}  // namespace bb
