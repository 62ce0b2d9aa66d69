// The leader reports the person lays out: 51 reports of up to 15 sections of four key
// statistics each (twelve standard ones that cannot be edited), kept in the settings
// record. The top lists rank every eligible player of the league-wide player table in
// each key statistic by the statistic catalogue; the report text puts four lists side
// by side. The edit rules (which report is shown, renames, storing and clearing
// cells, the key-statistic lists) are here too, so the tab's widgets only forward.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "reports/leaders/leader_rules.h"

namespace bb {

struct Program;

inline constexpr int kCustomReports = 51;
inline constexpr int kStandardCustomReports = 12;  // reports 0..11
inline constexpr int kCustomSections = 15;
inline constexpr int kCustomColumns = 4;
inline constexpr int kCustomCells = kCustomSections * kCustomColumns;  // cells 1..60
inline constexpr int kCustomMaxRanks = 50;
// A stored number above this is no category any list offers.
inline constexpr int kHighestCustomCategory = 800;
inline constexpr const char* kStandardReportRefusal = "Standard Reports 1 thru 11 may not be changed";

// The top lists of one report: for each cell 1..60 the ranks 1..count (element 0 of
// `cells` unused).
struct CustomTopLists {
  int count = 0;  // CustomTopCount
  std::array<TopBoard, kCustomCells + 1> cells;
  int evaluations = 0;  // categories evaluated, for the benchmark
};

// BuildSubs: report `report` ranked for statistics set `statSet` over the players the
// team flags keep; `subListChoice` the secondary list's entry (5 places an entry).
CustomTopLists BuildSubs(Program& p, int report, int statSet, const LeaderTeamFlags& teams, int subListChoice);
// Whether a player enters the top lists at all.
bool CustomReportEligible(const Program& p, int record, int statSet, const LeaderTeamFlags& teams);

// The report file's lines: the title, an empty line, then PrintSubs's sections. The
// last line is the one left open, when it holds anything.
std::vector<std::string> CustomReportLines(Program& p, int report, int statSet, const CustomTopLists& tops);
// ValueFormatMode of a category's name: "NORMAL", "AVE", "PITCHAVE", "SB ALLOWED",
// "PER", "ERA", "RC" or "HOME RUN%".
std::string ValueFormatModeOf(const std::string& categoryName);
// The 7-character value text of an entry.
std::string CustomValueText(Program& p, int category, double value, int record, int statSet);

// displayKEYREPORT: the grid's texts (16 rows, 5 columns; headings in row 0 and
// column 0), after emptying the report's cells that hold a number above 800.
TextGrid DisplayKeyReport(Program& p, int report, int gridWidth);
std::string CustomReportName(const Program& p, int report);  // without trailing blanks

// The key-statistic lists: 0 "Batting", 1 "Pitching", 2 "Fielding", 3 "All".
struct KeyStatisticEntry {
  int number = 0;
  std::string text;
};
std::vector<KeyStatisticEntry> KeyStatisticList(const Program& p, int list);

// The tab's state and its edit rules.
class CustomReportEditor {
 public:
  // The window's activation: the report last chosen, no key statistic.
  void Activate(const Program& p);
  // A click on the report list (-1 none chosen). The choice is kept for the next
  // save of the settings.
  void ChooseReport(Program& p, int index);
  // The name box loses the focus: false, after the refusal, for a standard report;
  // otherwise the name is stored and the settings saved.
  bool Rename(Program& p, const std::string& text);
  // A key-statistic list's text picked.
  void PickKeyStatistic(const Program& p, int list, const std::string& text);
  // A mouse button pressed on grid cell (row, column): 1 left stores the key
  // statistic, 2 right empties the cell, others do nothing. False when refused or
  // nothing changed; otherwise the settings were saved.
  enum class Button { Left, Right, Other };
  bool PressCell(Program& p, int row, int column, Button button);
  // "Clear Grid" after its question: true when the cells were emptied (not saved).
  bool ClearGrid(Program& p);
  // "View Custom Leader Boards": the report written to "VPC.txt" and presented; the
  // settings saved first and read back afterwards. The top lists built are returned.
  CustomTopLists ViewCustomLeaderBoards(Program& p, int statSet, const LeaderTeamFlags& teams, int subListChoice);

  int CurrentReport() const { return currentReport_; }
  int KeyStatistic() const { return keyStatistic_; }
  bool Editable() const { return currentReport_ >= kStandardCustomReports; }
  std::string KeyLabel(const Program& p) const;
  // Set by ClearGrid: the grid shows no text (headings included) until the next redraw.
  bool GridTextCleared() const { return gridTextCleared_; }
  void GridRedrawn() { gridTextCleared_ = false; }

 private:
  int currentReport_ = 0;
  int keyStatistic_ = 0;
  bool gridTextCleared_ = false;
};

}  // namespace bb
