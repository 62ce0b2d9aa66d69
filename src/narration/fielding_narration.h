// The announcer's lines about fielding plays (the opening of a grounder is in
// play_narration.h): the opening of a bunt, the fielder's handling of the ball, a dive, an amazed remark, the outs remark
// and the outfielders' charges, drifts and catches (the base-hit remark is in short_pickers.h).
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

// ---- Air balls in the outfield.
// Lines that the outfielder charges a sinking ball; sets ChargingFlag.
void DescribeOutfielderCharging(Program& p);
// A line that the outfielder drifts or races back; sets GoingBackFlag.
void DescribeOutfielderGoingBack(Program& p);
// A line naming the two fielders of the zone going for the ball.
void DescribeFieldersConverge(Program& p);
// The opening line of a blooper into short outfield.
void DescribeBlooper(Program& p);
// A line that the ball could drop in.
void PickCouldBeTroublePhrase(Program& p);
// The catch line after a dive, leap or railing catch.
void DescribeRoutineCatch(Program& p);
// A routine catch told.
void DescribeOutfieldCatch(Program& p);
// A line praising the catch by the fielder's experience.
void PraiseFielderByExperience(Program& p);

}  // namespace bb
