// The announcer's lines about fielding plays (the opening of a grounder is in
// play_narration.h): the opening of a bunt, the fielder's handling of the ball, a dive, an amazed remark, and the outs remark
// (the base-hit remark is in short_pickers.h).
#pragma once

namespace bb {

struct Program;

// The opening lines of a bunt to a fielder; may set ChargingPlayFlag and
// BuntOnGroundDescribed.
void DescribeBunt(Program& p);
// A line on how the infielder fields the ball; may set FielderBobbled.
void DescribeInfieldFielding(Program& p);
// A line that a player cannot believe the play just made.
void DescribeFielderAmazement(Program& p);
// The outs remark ("one out", "two out", ...) unless one was made already.
void DescribeOutsRecorded(Program& p);
// A line that the fielder dives for the ball, or pounces on a bunt.
void DescribeDive(Program& p);

}  // namespace bb
