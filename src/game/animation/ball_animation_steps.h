// The steps of the ball animation after its family is chosen: the zone's fence
// line, the converging fielders, the common adjustments, the step loop and what
// follows it.
#pragma once

namespace bb {

struct FieldStage;

// ZoneFenceFrontTop and ZoneFenceTopTop of the ball's outfield zone, the foot
// raised by `footExtra`; other zones keep the previous values.
void TakeZoneFence(FieldStage& s, int footExtra);
// The two fielders of a gap (43, 56, 64, 78, 89) meet at the ball's target.
void ConvergeFielders(FieldStage& s);
// Hustle, backing up, covering, relays, the catcher, the fence, the batter-runner,
// the step count and the limits.
void ApplyCommonAdjustments(FieldStage& s);
// The step loop: fielders, runners, batter-runner, the ball's height and its shadow.
void RunBallSteps(FieldStage& s);
// After the loop: the ground-rule double, runners back on a line out, the error
// flash, the batter at first, the ball that gets away.
void FinishBallAnimation(FieldStage& s);

}  // namespace bb
