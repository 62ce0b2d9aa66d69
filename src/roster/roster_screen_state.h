// What the roster screens keep while they are open: the picked player, the slot the
// team windows open on, and the guards and choices of the roster window. The
// windows own one and hand it to the routines that read or change it.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct RosterScreenState {
  int SelectedPlayerIndex = 0;  // the picked player's roster index (0 = none)
  int PreselectedTeamSlot = 0;  // the slot the team windows open on (0 = none)
  // While set, a request to rebuild the roster grid does nothing.
  int RosterScreenLoading = 0;
  // 1 while ResetDate recomputes the availability marks: a grid built meanwhile
  // keeps its cells and its order.
  int RosterDateResetRunning = 0;
  int RosterReturnQuickRefresh = 0;
  std::string GameQuitFlag = "N";
  // The team number behind each entry of the team list.
  std::vector<int> TeamListTeams;
  int CurrentSortColumn = 0;
};

}  // namespace bb
