// The race at a base told in lines: closeness, the throw, the slide, the tag, the
// call with its sounds and remarks, the ball marker, an appeal, the offer of a
// replay challenge and the half-inning summary when the out ends the inning. The
// outcome (RunnerSafe) is rolled by the caller, which applies it afterwards.
#pragma once

namespace bb {

struct Program;

// Tells the race of the runner on TargetBase - 1 to TargetBase.
void NarrateRaceToBase(Program& p);
// A runner slides past the base (sometimes): up to three lines.
void NarrateOverslide(Program& p);
// The relay man's line (not shown; the caller shows it); sets RelayFielderName.
void NarrateRelayThrow(Program& p);

}  // namespace bb
