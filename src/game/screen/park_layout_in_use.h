// The park layout the game screen places the field by.
#pragma once

#include "records/park/park_layout_record.h"

namespace bb {

struct Program;

// The index of the last layout record 1..ParkLayoutCount named after the park picture
// in use (names trimmed, compared in their letter case: "camden.jpg" is not the
// layout of "Camden.jpg" here, though the layout editor takes it for one); 0 when
// none is.
int FindParkLayoutIndex(Program& p);
// That layout when it is set (its pitcher and right fielder do not share a top);
// otherwise, and for an index outside 1..ParkLayoutCount, the default layout a new
// layout starts from (DefaultLayoutRecord).
const ParkLayoutRecord& ParkLayoutOf(Program& p, int layoutIndex);
const ParkLayoutRecord& ParkLayoutInUse(Program& p);
// The park's fence distance in feet, fence 1..5 (LF..RF); 0 when the park is unknown.
int FenceDistanceOf(Program& p, int fence);

}  // namespace bb
