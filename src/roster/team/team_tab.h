// The roster window's "Team" tab: the team's statistics, its batting and pitching
// leaders among the players of the working slot, and the players label with the
// roster counts and limits. Implausible team totals are repaired in a copy made for
// the display; the loaded team record is never changed by showing it.
#pragma once

#include <string>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct TeamTabDisplay {
  bool shown = false;
  int kind = 1;  // 1 real, 2 replay
  TextGrid teamStats, battingLeaders, pitchingLeaders;
  std::string playerLabel;
  bool playerLabelWarning = false;  // white on red: a limit is exceeded
};

// DisplayTeamTab for the team of the working slot. `widths` are the three grids'
// widths in twips (team, batting leaders, pitching leaders).
TeamTabDisplay DisplayTeamTab(Program& p, int teamWidth = 3000, int battingWidth = 4000, int pitchingWidth = 4000);

}  // namespace bb
