// The roster window's "Team" tab: the team's statistics, its batting and pitching
// leaders among the players of the working slot, and the players label with the
// roster counts and limits. Implausible team totals are repaired in a copy made for
// the display; the loaded team record is never changed by showing it.
#pragma once

#include <array>
#include <string>

#include "platform/grid/text_grid.h"
#include "records/team_record.h"

namespace bb {

struct Program;

// A team's batting line, or the line its pitchers allowed, of one kind with both
// splits added (wide sums of the record's 16-bit counts).
struct TeamLineSums {
  long AB = 0, HR = 0, T3 = 0, D2 = 0, H = 0, BB = 0, K = 0, RBI = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
};
TeamLineSums SumTeamSplits(const std::array<TeamStatLine, 4>& lines, int kind);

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
