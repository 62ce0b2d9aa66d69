// The announcer's lines about fielding plays (the openings of a ball in play are in
// play_narration.h): the telling of a bunt, the fielder's handling of the ball, a
// dive, an amazed remark, the outs remark, and the outfielder's chase and catch
// (the base-hit remark is in short_pickers.h). Callers set the fielder of the ball
// (FielderPosition), BallLocation, PlayResult and the play's flags first.
#pragma once

namespace bb {

struct Program;

// The lines of a bunt to a fielder and its fielding; sets the scoring summary and
// may set ChargingPlayFlag and BuntOnGroundDescribed (and Strikes, when none).
void DescribeBunt(Program& p);
// A line on how the infielder fields the ball; may set FielderBobbled. Writes over
// the grounder opening's fielder line when it said one.
void DescribeInfieldFielding(Program& p);
// A line that a player cannot believe the play just made.
void DescribeFielderAmazement(Program& p);
// The outs remark ("one out", "two out", ...) unless one was made already.
void DescribeOutsRecorded(Program& p);
// A line that the fielder dives for the ball, or pounces on a bunt (nothing after a
// charge).
void DescribeDive(Program& p);

// ---- The outfield. FielderName is left as each sets it.
// The outfielder coming in on the ball (nothing after a collision, or on a fly out
// with the outfield playing in); may remark on his jump.
void DescribeOutfielderCharging(Program& p);
void DescribeOutfielderGoingBack(Program& p);
// Two fielders going for a ball in a gap, and perhaps colliding.
void DescribeFieldersConverge(Program& p);
// A blooper, often written over the line before it.
void DescribeBlooper(Program& p);
// A ball that may drop between an infielder and an outfielder.
void PickCouldBeTroublePhrase(Program& p);
// The catch of a fly, routine or in the outfield (with the putout count).
void DescribeRoutineCatch(Program& p);
void DescribeOutfieldCatch(Program& p);
// Praise of the fielder of the ball by his age or uniform number; FielderName
// becomes his full name.
void PraiseFielderByExperience(Program& p);

}  // namespace bb
