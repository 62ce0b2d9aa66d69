// The roster grid of the roster window: one row per player of the team in the
// working slot for the view the selected tab names, with the hidden roster index in
// column 0, the status mark in column 1 and the name in column 2, the view's columns
// after them, and the sort the view last had. Built as a text grid the window shows
// through its one table model; nothing here draws.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct RosterScreenState;

// The window's controls the build reads.
struct RosterGridInputs {
  int tabIndex = 0;
  std::string tabCaption = "Batters";
  std::string managerTabCaption;  // the selected tab of the manager tab set
  int statsChoice = 0;            // 0 "Real Stats", 1 "Replay Stats"
  bool displayAll = false;        // "Display All Players"
  int positionFilter = 0;         // 0 "All", k position k
  int depthListIndex = 0;
  std::array<bool, 2> onlyStarters{};  // "Display Only Starters", "Roster Display Only Starters"
  bool onlyRelief = false;             // "Display Only Relief Pitchers"
  bool onlyPosition = false;           // "Only Display ..."
  double fontSize = 8.25;              // the grid's font size; widths scale by it / 8.3
  int gridWidth = 15000;               // the grid's width in twips (some views' columns share it)
};

// The lowest usage percentage with a penalty in one half of a usage table (-1: none).
struct UsageThresholds {
  int batting = -1, pitching = -1, starts = -1;               // the table in force
  int regularBatting = -1, regularPitching = -1, regularStarts = -1;
};
// The lowest p whose level is non-zero in the half `playoffs` picks of a 602-level table.
int FirstPenaltyPercent(const std::array<std::uint8_t, 602>& levels, bool playoffs);

struct RosterGridResult {
  bool built = false;         // false: the routine did nothing (wrong slot, loading)
  bool gridShown = false;     // the tab has a roster grid
  TextGrid grid;              // row 0 the headings (hidden in the grid, shown as its header)
  std::vector<int> ListPlayerIndex{0};  // 1..RosterRowCount, in roster order
  int RosterRowCount = 0;
  int StatSet = 1;
  bool replayForced = false;  // the league hides real statistics: the list shows "Replay Stats"
  std::array<int, 5> RecentDateMonth{}, RecentDateDay{};
  std::array<std::array<int, 5>, 101> RecentPitchCounts{};  // by roster index
  bool shortRestLegend = false, restLegend = false, catcherRestLegend = false;
  int InPlayoffs = 0;
  int TeamSeasonGames = 1;
  int PlayoffGamesScheduled = 0;
  UsageThresholds thresholds;
  int sortColumn = 0, sortOrder = 0;
  // The usage views' rules frame: shown, and its batting, pitching, starts and
  // scheduled-games labels.
  bool usageFrameShown = false;
  std::array<std::string, 4> usageLabels;
};

// ShowRosterGrid's build for the working slot. The remembered sort of the tab is
// applied unless the roster date is being reset (then the last column sorted keeps
// the grid's order). Writes nothing to any file; in an exhibition game every player
// counts as active for the build only.
RosterGridResult BuildRosterGrid(Program& p, RosterScreenState& s, const RosterGridInputs& in);

// The tips the grid shows once per edition year: the estimated pitch counts early
// in a season (at most three replay games), and for the career views how career
// totals are made (when the league shows career statistics). Each is marked shown
// and the settings saved before it is told.
void ShowRosterGridTips(Program& p, int team, const std::string& caption);

// The status mark of a roster place for the view (what column 1 shows).
std::string StatusMarkOf(Program& p, int slot, int rosterIndex, const std::string& caption,
                         const UsageThresholds& t, int inPlayoffs, bool* restLegend = nullptr,
                         bool* catcherLegend = nullptr);

// Whether the player's replay (or, in the playoffs, playoff) usage runs past what the
// penalty tables allow him (before the exemption), and the amount allowed.
struct UsageAllowance {
  double allowed = 0;
  double used = 0;
  double real = 0;
  bool over = false;
  bool exempt = false;
};
UsageAllowance BattingUsageAllowance(Program& p, int slot, int rosterIndex, const UsageThresholds& t, int inPlayoffs);
UsageAllowance PitchingUsageAllowance(Program& p, int slot, int rosterIndex, const UsageThresholds& t, int inPlayoffs);

// The primary position's text: the position (from..9) with the most real games, 10
// without any; with `pitcherRules` 11 before 1973, 1 for a pitcher, and "PR" for a
// runner with no at-bats and more than 10 steals.
std::string PrimaryPositionText(const Program& p, const PlayerRecord& r, int from, bool pitcherRules);
int PrimaryPosition(const PlayerRecord& r, int from, bool pitcherRules);

// The view's sort applied on a heading click: the order flips on the same column,
// another column keeps it. Saves the settings.
void ClickRosterHeading(Program& p, RosterScreenState& s, int tabIndex, int column);

}  // namespace bb
