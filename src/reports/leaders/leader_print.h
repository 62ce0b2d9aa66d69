// The leader boards as a text report: the ticked sections, each rebuilt from the
// records in memory as it is printed, the main boards by their list sizes and the
// secondary boards three across, the nine positions' fielding blocks and the award
// races. The window hands the lines to the report channel.
#pragma once

#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"
#include "reports/leaders/leader_fielding.h"
#include "reports/leaders/leader_races.h"

namespace bb {

struct Program;

inline constexpr const char* kLeaderReportTitle = "    Varnix! PC Leader Boards";

// The View/Print frame's check boxes.
struct LeaderPrintSelection {
  bool batting = false, battingPlus = false, pitching = false, pitchingPlus = false, fielding = false, mvpCy = false;
};

// The rows printed: each size list's entry x 5 ("None" prints none).
struct LeaderPrintSizes {
  int batting = 0, pitching = 0, fielding = 0, secondary = 0;
  static LeaderPrintSizes FromLists(int batList, int pitchList, int fieldList, int subList);
};

// What the window shows: the boards last built of each kind.
struct LeaderBoardsShown {
  LeaderBoardSet batting, pitching;
  FieldingBoardSet fielding;
  AwardRaces races;
};

// Fields at the report's columns 1, 30 and 60: a field whose column the line has
// already reached starts a new line there.
std::vector<std::string> PrintedColumns(const std::vector<std::string>& fields);

// The report's lines. A section is printed when it is ticked and its board as
// `shown` holds it has enough rows (the batting, pitching and fielding main boards
// more than one line below the heading, the batters' race more than two); it is
// rebuilt into `shown` first (Batting + and Pitching + print the boards as they
// stand). The fielding section leaves `shown.fielding` on the right fielders.
// `fieldList` is the fielding list's entry the fielding boards are built with.
std::vector<std::string> PrintLeaderBoards(Program& p, const LeaderBoardOptions& options, int fieldList,
                                           const LeaderPrintSelection& selection, const LeaderPrintSizes& sizes,
                                           LeaderBoardsShown& shown);

// The View/Print button: the settings saved, the report written as the league's
// report file (emptied first) and presented as a "LEADERS" report.
void ViewPrintLeaderBoards(Program& p, const LeaderBoardOptions& options, int fieldList,
                           const LeaderPrintSelection& selection, const LeaderPrintSizes& sizes, LeaderBoardsShown& shown);

}  // namespace bb
