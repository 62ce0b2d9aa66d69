// The draft screen's list of free agents: the chain of filters (the screen's lists
// kept in the draft state, its texts, the league's eligibility ranges), the rows of
// each view, the column layout, the activity floor that keeps the list within its
// limit, the header sort, the player frame and the printable report.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

inline constexpr int kFreeAgentRowLimit = 5000;  // grid rows, the header row included
inline constexpr int kFreeAgentNameColumn = 1;
inline constexpr int kFreeAgentAgeColumn = 4;
inline constexpr int kFreeAgentViewColumn = 5;

// "Players" list items (DraftPlayerFilter 0..13).
const std::vector<std::string>& FreeAgentPlayerListItems();

// The screen's texts and check boxes (what the draft state does not keep).
struct FreeAgentScreen {
  std::string FirstYearText, LastYearText, SearchText, AbbrevText;
  bool AgeCheck = true;
  bool SalaryCheck = false;
  bool OriginalTeamCheck = true;
  bool ComboSearchCheck = false;
  bool Visible = true;
};

// What the list keeps between drawings.
struct FreeAgentList {
  TextGrid Grid;
  std::vector<int> ShownFreeAgents;
  std::vector<int> ComboFreeAgents;
  int RefreshRequested = 0;
  int DisplayActivityFloor = 0;
  int GridSortColumn = 0;
  int GridSortOrder = 0;  // 1 ascending, 2 descending
  std::string DraftDisplayHold = "N";
  std::string NotAllPlayersDisplayedLabel;
  bool LabelVisible = false;
};

// The check boxes as the settings record holds them, and back.
FreeAgentScreen FreeAgentChecksFromSettings(const Program& p);
void StoreFreeAgentChecks(Program& p, const FreeAgentScreen& screen);

// `DisplayAgents`: redraws the list from the pool. False when nothing was drawn
// (hidden screen, a hold, or "Combo Search" without "&Refresh").
bool DisplayAgents(Program& p, FreeAgentList& list, const FreeAgentScreen& screen);
// "&Refresh": draws with combo search honoured.
bool RefreshAgents(Program& p, FreeAgentList& list, const FreeAgentScreen& screen);

// A click on header column `column`: sorts by it (by the hidden raw value for
// "Salary"), toggling the order on the same column, descending first on another.
void SortAgentsByHeader(FreeAgentList& list, int column);

// The "Player" frame of a free agent.
struct FreeAgentFrame {
  std::string Caption, BatsLabel, ThrowsLabel, AgeLabel, PositionLabel;
};
FreeAgentFrame DisplayPlayer(Program& p, int recordNumber);

// The record number in column 0 of grid row `row` (0 for the header or no row).
int FreeAgentAtRow(const FreeAgentList& list, int row);

// "&View/Print": the report's lines, one a grid row (header included), the shown
// columns cut to their widths.
std::vector<std::string> FreeAgentReportLines(const TextGrid& grid);
// The whole command: the checks and the draft state saved, the report written and
// presented, the settings read again.
void ViewPrintFreeAgents(Program& p, const FreeAgentList& list, const FreeAgentScreen& screen);

}  // namespace bb
