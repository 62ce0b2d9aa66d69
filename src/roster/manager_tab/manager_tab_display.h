// The roster window's "Manager" tab: the team's lineup rules, the saved lineups the
// computer uses next against each hand, and, for a league with daily lineups, the
// lineup stored for the next game and the next ten starting pitchers; with it the
// roster-count label. The rule boxes and the next-lineup lists write both of the
// team's manager records at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "roster/usage.h"

namespace bb {

struct Program;

struct ManagerTabState {
  // 1 while DisplayManagerTab selects the two next-lineup lists: their clicks do nothing.
  int FillingNextLineupLists = 0;
};

enum class ManagerRule { UsagePace, NeverAlterPresetLineups, RestDays, AdvanceNextLineup };

struct ManagerTabView {
  bool shown = false;
  std::array<int, 4> rules{};     // by ManagerRule: the box is checked
  bool substitutionBoxesEnabled = true;  // the usage-pace and rest-day boxes
  bool dailyLineups = false;      // the two grids and their labels, not the note
  std::vector<std::string> nextVsLeftLines, nextVsRightLines;
  int nextVsLeftRow = 0, nextVsRightRow = 0;
  std::array<TextGrid, 2> nextLineupGrids;  // vs LHP, vs RHP
  std::string nextLineupMessage;  // empty: the label is hidden
  std::string dateLineupLabel;
  TextGrid dailyLineupGrid, upcomingStartersGrid;
  PlayerCountText count;
};

// The grids' widths in twips.
struct ManagerTabWidths {
  int nextLineupGrid = 3000, dailyLineupGrid = 3000, startersGrid = 3000;
};

// DisplayManagerTab for the team in TeamSlot (1 or 2) and CurrentTeam; shown false
// (nothing changed) for another slot or team.
ManagerTabView DisplayManagerTab(Program& p, ManagerTabState& s, const ManagerTabWidths& widths = {});

// A rule box clicked: the rule stored for the slot's team and both manager records
// written. False (with the failure shown) when the write failed.
bool ClickManagerRule(Program& p, ManagerRule rule, bool checked);
// A next-lineup list clicked (row 0..4): ignored while the lists are filled.
bool ChooseNextLineup(Program& p, const ManagerTabState& s, bool vsLeft, int row);

// Both manager records of `team` written in one commit; a failure is shown with the
// file's path and leaves the file as it was. False on failure.
bool WriteTeamManagerRecords(Program& p, int team);

// The next unplayed game of `team` (schedule index; 0 when none): the earliest by
// month, day and game of the day, never the game being played.
int NextTeamGame(const Program& p, int team);

}  // namespace bb
