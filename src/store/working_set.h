// The working set: the teams loaded into slots 1..3 with their players' records and the per-slot tables derived at load.
#pragma once

namespace bb {

struct WorkingSet {
};

}  // namespace bb
