/*
 * Both functions work on the list in the Program's own working set.
 */
#include "program/leader_lists.h"

#include <algorithm>

#include "program/program.h"
#include "program/working_set.h"

namespace bb {

const std::vector<int>& LeaderListOf(Program& p, LeaderListKind kind) { return p.working->Leaders[kind]; }

void SetLeaderList(Program& p, LeaderListKind kind, const std::vector<int>& recordNumbers) {
  std::vector<int>& list = p.working->Leaders[kind];
  // Zeroing first pads a short list: 3 numbers leave 47 zeros. Passing the stored list itself
  // would wipe it before the copy.
  list.assign(kLeaderListPlaces, 0);
  std::copy_n(recordNumbers.begin(), std::min(recordNumbers.size(), kLeaderListPlaces), list.begin());
}

}  // namespace bb
