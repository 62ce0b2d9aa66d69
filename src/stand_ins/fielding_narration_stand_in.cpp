// Stand-in for the fielding lines of the play narration phrase library until that
// subsystem is built: the handlers' own lines tell the play, these add nothing.
#include "narration/fielding_narration.h"

namespace bb {

void DescribeBunt(Program&) {}
void DescribeInfieldFielding(Program&) {}
void DescribeFielderAmazement(Program&) {}
void DescribeOutsRecorded(Program&) {}
void DescribeDive(Program&) {}

}  // namespace bb
