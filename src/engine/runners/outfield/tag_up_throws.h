// What follows a tag-up once the fielding side throws: the throw at the lead
// runner's base, the cut-off that plays on the trailing runner, and the rare
// outfielder who throws the ball into the stands after the second out.
#pragma once

namespace bb {

struct Program;
struct FieldingLine;

// The throw at the tagging lead runner (AdvancingRunnerSlot): the safe roll with the
// arm's corrections, the throwing error, the appeal, the race, then the out or the
// advance with the extra bases a wild throw gives.
void ResolveThrowOnTaggingRunner(Program& p);
// The throw cut off and played on the trailing runner; `leadScored` when the lead
// runner has just scored from third.
void ResolveTagUpCutoff(Program& p, bool leadScored);
// The outfielder lost track of the outs: the ball into the stands, every runner a
// base, an error charged.
void ResolveLostTrackOfOuts(Program& p);
// After an outfielder's catch, his throw behind the runner on `base` who strayed off
// it: the runner doubled off when the draw gets him.
void ThrowBehindRunnerAfterCatch(Program& p, int base);

}  // namespace bb
