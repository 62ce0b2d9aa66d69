// The team directory in memory: team records and manager records by team number,
// and the per-team and per-division values derived from them.
#pragma once

#include <array>
#include <vector>

#include "store/manager_record.h"

namespace bb {

struct DirectoryState {
  // Manager records by team number 1..240 (81..200 not used); filled by the first load.
  std::vector<ManagerRecord> ManagerTable;
  std::vector<ManagerLineupRecord> ManagerPlanTable;
};

}  // namespace bb
