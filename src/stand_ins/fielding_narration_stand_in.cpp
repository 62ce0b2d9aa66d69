// Stand-in for the fielding lines of the play narration phrase library until that
// subsystem is built: the handlers' own lines tell the play; a picker writes the
// first of its wordings, a remark adds nothing, and none raises a narration flag.
#include "narration/fielding_narration.h"

#include "engine/lines/play_lines.h"

namespace bb {

void DescribeBunt(Program&) {}
void DescribeInfieldFielding(Program&) {}
void DescribeFielderAmazement(Program&) {}
void DescribeOutsRecorded(Program&) {}
void DescribeDive(Program&) {}
void DescribeOutfielderCharging(Program&) {}
void DescribeOutfielderGoingBack(Program&) {}
void DescribeFieldersConverge(Program&) {}
void DescribeBlooper(Program& p) { AppendTextLine(p, "it's a blooper"); }
void PickCouldBeTroublePhrase(Program& p) { AppendTextLine(p, "could be trouble"); }
void DescribeRoutineCatch(Program& p) { AppendTextLine(p, "and he makes the catch"); }
void DescribeOutfieldCatch(Program& p) { AppendTextLine(p, "makes the catch"); }
void PraiseFielderByExperience(Program& p) { AppendTextLine(p, "great catch by the kid!"); }

}  // namespace bb
