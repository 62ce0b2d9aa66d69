/*
 * Builds, prints and edits leader reports laid out as a grid of category numbers in the settings
 * record. The editor methods change that record for the current report. To view a report,
 * ViewCustomLeaderBoards saves the settings, BuildSubs offers the eligible players to a board for
 * each usable cell, and CustomReportLines prints the boards. Some board values are inverted as
 * 1000 minus the figure; CustomValueText turns them back by the category's name, so it and the
 * catalogue's formulas must change together. Cells are numbered 1 to 60 along the rows, and 0
 * means no statistic.
 */
#include "reports/custom_leaders/custom_reports.h"

#include <algorithm>

#include "engine/stats/pitcher_rates.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "reports/custom_leaders/stat_catalogue.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// A negative n wraps to a huge value, so an index must be known to be non-negative, or be compared
// with a size, before it is used.
std::size_t U(int n) { return static_cast<std::size_t>(n); }

// Returns a reference, so the empty name for a number outside the table has to be a static; a
// local string would be gone when the caller reads it.
const std::string& CategoryName(const Program& p, int category) {
  static const std::string kNone;
  const auto& names = p.settings->tables.StatCategoryNames;
  return category >= 0 && U(category) < names.size() ? names[U(category)] : kNone;
}

int CellCategory(const Program& p, int report, int cell) { return LeaderReportColumn(p.settings->record, report, cell); }

bool ValidReport(int report) { return report >= 0 && report < kCustomReports; }

// A line printed with the report's tab stops: Tab(n) moves to column n of this
// line, or of the next one when this line is already past it (Tab(0) is column 1).
class TabbedLines {
 public:
  // The next free column is the open length plus one. With 28 characters open, Tab(32) pads to 31
  // and the text starts in column 32; with 40 open, Tab(29) closes the line and pads a new one to
  // 28. Standing exactly on the column keeps the line.
  void Tab(int column) {
    if (column < 1) column = 1;
    if (static_cast<int>(open_.size()) + 1 > column) End();
    open_.resize(U(column - 1), ' ');
  }
  void Print(const std::string& text) { open_ += text; }
  void End() {
    lines_.push_back(open_);
    open_.clear();
  }
  // Moves the lines out, so the object is spent afterwards and Finish can be called once.
  std::vector<std::string> Finish() {
    if (!open_.empty()) End();
    return std::move(lines_);
  }

 private:
  std::vector<std::string> lines_;
  std::string open_;
};

// The catalogue's own key rule, so trailing blanks are dropped as well and the names compared
// below match the keys the formulas are stored under.
std::string Upper(const std::string& s) { return CatalogueKey(s); }

bool IsOneOf(const std::string& s, std::initializer_list<const char*> list) {
  return std::any_of(list.begin(), list.end(), [&s](const char* item) { return s == item; });
}

std::string TeamColumn(const Program& p, const PlayerRecord& r) {
  const auto& teams = p.directory->TeamTable;
  const int team = r.PlayerTeamNumber;
  // A combined entry (701, 702, 777) has no team record: three blanks keep its value
  // under the others.
  if (team < 1 || U(team) >= teams.size()) return "   ";
  return LeftIn(teams[U(team)].TeamAbbreviation, 3);
}

// Rank 2, blank 1, name 12, team 3, value 7 and a blank make 26 characters. The columns are at
// least 28 apart, so an entry never pushes its right neighbour to a new line.
std::string Entry(Program& p, int rank, int category, const BoardPlace& place, int statSet) {
  const PlayerRecord& r = ListedPlayer(p, place.record);
  return RightIn(SignedText(rank), 2) + " " + LeftIn(r.ShortName, 12) + TeamColumn(p, r) +
         CustomValueText(p, category, place.value, place.record, statSet) + " ";
}

}  // namespace

// The listing test comes first because the player's record is read right after it. BuildSubs
// relies on this for the whole selection: a record that passes is offered to each resolved cell of
// the report.
bool CustomReportEligible(const Program& p, int record, int statSet, const LeaderTeamFlags& teams) {
  if (!IsListedPlayer(p, record)) return false;
  const PlayerRecord& r = ListedPlayer(p, record);
  const auto& combos = p.reports->ComboTeamsText;
  // A record beyond the table counts as having no combined-teams text.
  const std::size_t comboLength = U(record) < combos.size() ? combos[U(record)].size() : 0;
  const int team = r.PlayerTeamNumber;
  // Also guards the flag lookup in the next test, which uses the team number as an index.
  if (team <= 0 || team >= kTeamFlagCount) return false;
  // A combined-teams text of three or more characters lets the entry through whatever the flag of
  // its team number says.
  if (comboLength < 3 && teams[U(team)] == 0) return false;
  if (r.StatYear == 0 || r.StatYear > 2050 || r.StatLeague == 0 || r.StatLeague > 20) return false;
  const int kind = statSet == 2 ? 2 : 1;
  // One negative at-bats count, batting or pitching, in either split of the chosen kind is enough
  // to leave the player out.
  for (int split = 1; split <= 2; ++split) {
    if (BlockLine(r.SplitBattingLines, split, kind).AtBats < 0) return false;
    if (BlockLine(r.SplitPitchingLines, split, kind).AtBats < 0) return false;
  }
  const auto& parts = p.reports->ComboPartFlags;
  if (U(record) < parts.size() && parts[U(record)] == 1) return false;
  return r.ExcludedFromLists != 1;
}

// Entry 3 of the secondary list gives 15 ranks, entry 12 would give 60 and is held at 50, and 0 or
// a negative entry gives none.
CustomTopLists BuildSubs(Program& p, int report, int statSet, const LeaderTeamFlags& teams, int subListChoice) {
  CustomTopLists tops;
  tops.count = std::clamp(5 * subListChoice, 0, kCustomMaxRanks);
  // The boards get their size before the early returns, because CustomReportLines reads places 1
  // to count of a cell even when nobody was offered to it.
  for (auto& cell : tops.cells) cell = TopBoard(tops.count);
  if (!ValidReport(report) || tops.count == 0) return tops;
  // A new catalogue for each report, so the league averages and run environments it caches are
  // worked out from the data as it is now.
  StatCatalogue catalogue(p);
  // Each cell's evaluator is found once for the whole report.
  struct Cell {
    int cell;
    const CatalogueEntry* entry;
  };
  std::vector<Cell> cells;
  // A number without a formula is dropped here like an empty cell: its board stays empty, though
  // CustomReportLines still prints its heading.
  for (int c = 1; c <= kCustomCells; ++c) {
    const int category = CellCategory(p, report, c);
    if (category == 0) continue;
    if (const CatalogueEntry* e = catalogue.Resolve(category)) cells.push_back({c, e});
  }
  if (cells.empty()) return tops;
  const int count = static_cast<int>(ListedPlayerCount(p));
  for (int record = 1; record <= count; ++record) {
    if (!CustomReportEligible(p, record, statSet, teams)) continue;
    // Gathered once per player outside the cell loop, since the combined lines and team games are
    // the same for up to 60 statistics.
    const CatalogueFacts facts = catalogue.Facts(record, statSet);
    for (const Cell& c : cells) {
      ++tops.evaluations;
      tops.cells[U(c.cell)].Offer(record, catalogue.Evaluate(c.entry, facts));
    }
  }
  return tops;
}

// The prefix test sets a default that the exact names may replace: "Batting Average with RISP" is
// in no list and is AVE through its prefix alone. The fielding test stands last and covers a whole
// family such as "FIELDING PCT/SS".
std::string ValueFormatModeOf(const std::string& categoryName) {
  const std::string e = Upper(categoryName);
  std::string mode = e.rfind("BATTING AVERAGE", 0) == 0 ? "AVE" : "NORMAL";
  if (e == "HOME RUN%") mode = "HOME RUN%";
  else if (e == "EARNED RUN AVERAGE") mode = "ERA";
  else if (IsOneOf(e, {"WALKS/9 INNINGS", "HITS/9 INNINGS", "WALKS + HITS/9 INNINGS", "STRIKEOUTS/9 INNINGS"})) mode = "PER";
  else if (IsOneOf(e, {"RUNS CREATED/27 OUTS", "RC/27 OUTS"})) mode = "RC";
  else if (IsOneOf(e, {"ON BASE + SLUG", "ON BASE + SLUG VS L", "ON BASE + SLUG VS R", "TOTAL AVERAGE", "BATTING AVERAGE",
                       "ON BASE PCT", "SLUGGING PCT", "WINNING PCT", "BATTING AVERAGE ON ROAD", "BATTING AVERAGE AT HOME",
                       "SAVE%", "ON BASE PCT ON ROAD", "SLUGGING PCT ON ROAD", "ON BASE PCT AT HOME", "SLUGGING PCT AT HOME",
                       "ON BASE PCT VS LEFTY", "SLUGGING PCT VS LEFTY", "ON BASE PCT VS RIGHTY", "SLUGGING PCT VS RIGHTY",
                       "BATTING AVERAGE VS LEFTY", "BATTING AVERAGE VS RIGHTY"}))
    mode = "AVE";
  else if (IsOneOf(e, {"OPPONENT BATTING AVERAGE ALLOWED", "OPPONENT ON BASE PCT ALLOWED", "OPPONENT SLUGGING PCT ALLOWED",
                       "OPPONENT BATTING AVERAGE ALLOWED VS LEFTY", "OPPONENT ON BASE PCT ALLOWED VS LEFTY",
                       "OPPONENT SLUGGING PCT ALLOWED VS LEFTY", "OPPONENT BATTING AVERAGE ALLOWED VS RIGHTY",
                       "OPPONENT ON BASE PCT ALLOWED VS RIGHTY", "OPPONENT SLUGGING PCT ALLOWED VS RIGHTY"}))
    mode = "PITCHAVE";
  else if (IsOneOf(e, {"CATCHER STOLEN BASE PCT", "PITCHER STOLEN BASE PCT"})) mode = "SB ALLOWED";
  if (e.rfind("FIELDING PCT", 0) == 0) mode = "AVE";
  return mode;
}

std::string CustomValueText(Program& p, int category, double v, int record, int statSet) {
  const std::string name = CategoryName(p, category);
  const std::string mode = ValueFormatModeOf(name);
  std::string text;
  if (mode == "NORMAL") {
    text = std::string(6, ' ') + (v >= 0 ? " " : "") + ShortNumberText(v);
  } else if (mode == "AVE") {
    text = "     " + MaskText(v, mask::Average);
  } else if (mode == "PITCHAVE") {
    // The board holds 999.755 for an opponents' average of .245; subtracting from 1000 again gives
    // the figure to print.
    text = "     " + MaskText(1000 - v, mask::Average);
  } else if (mode == "SB ALLOWED") {
    text = "     " + MaskText(1000 - v, mask::Tenths);
  } else if (mode == "PER") {
    // Strikeouts are the one rate of this group where more is better, so the catalogue stores them
    // plain; 2.5 walks are held as 997.5.
    const bool inverted = Upper(name) != "STRIKEOUTS/9 INNINGS";
    // Two decimals, as a reader of such a rate expects (3.55 walks and hits per nine).
    text = "     " + MaskText(inverted ? 1000 - v : v, mask::ShortRate);
  } else if (mode == "ERA") {
    // Worked out afresh from the player's totals instead of from v: 20 earned runs in 180 outs are
    // 60 innings and 3.00.
    const PitchingTotalsLine& t = ListedPlayer(p, record).PitchingTotals[U(statSet == 2 ? 1 : 0)];
    double innings = t.OutsPitched / 3.0;
    // No outs count as one inning, which avoids a division by zero.
    if (!(innings > 0)) innings = 1;
    text = "     " + MaskText(9.0 * t.EarnedRuns / innings, mask::ShortRate);
  } else if (mode == "RC") {
    text = "     " + MaskText(v, "######0.0");
  } else {
    text = "     " + MaskText(v, mask::Tenths);
  }
  return RightIn(text, 7);
}

// `tops` must come from BuildSubs for the same report, since the headings are read from the
// settings and the entries from the boards by the same cell number.
std::vector<std::string> CustomReportLines(Program& p, int report, int statSet, const CustomTopLists& tops) {
  TabbedLines out;
  out.Print(" Varnix! PC Baseball Leaders");
  out.End();
  out.End();
  if (!ValidReport(report)) return out.Finish();
  for (int s = 1; s <= kCustomCells; s += kCustomColumns) {
    std::array<int, kCustomColumns> cats{};
    bool any = false;
    for (int k = 0; k < kCustomColumns; ++k) {
      cats[U(k)] = CellCategory(p, report, s + k);
      any = any || cats[U(k)] != 0;
    }
    // A section without a statistic leaves no trace, not even its blank line; one filled cell of
    // the four is enough to print it.
    if (!any) continue;
    out.End();
    if (CategoryName(p, cats[0]).substr(0, 12) == "Fielding Pct") out.End();
    // The indent and 25 characters end in column 28, so Tab(32) stays on the line. The other names
    // are not cut: a second name longer than 29 characters makes Tab(61) start a new line.
    out.Print("   " + CategoryName(p, cats[0]).substr(0, 25));
    out.Tab(32);
    out.Print(CategoryName(p, cats[1]));
    out.Tab(61);
    out.Print(CategoryName(p, cats[2]));
    out.Tab(92);
    out.Print(CategoryName(p, cats[3]));
    for (int rank = 1; rank <= tops.count; ++rank) {
      for (int k = 0; k < kCustomColumns; ++k) {
        const BoardPlace& place = tops.cells[U(s + k)].Places()[U(rank - 1)];
        if (place.record == 0) continue;
        // The entries start in columns 1, 29, 58 and 87. When the fourth list is shorter the line
        // stays open, and the next rank's Tab to a lower column closes it.
        out.Tab(29 * k);
        out.Print(Entry(p, rank, cats[U(k)], place, statSet));
        if (k == 3) out.End();
      }
    }
  }
  return out.Finish();
}

std::string CustomReportName(const Program& p, int report) {
  if (!ValidReport(report)) return std::string();
  return TrimRight(p.settings->record.Get(setting::LeaderReportNames, U(report)));
}

TextGrid DisplayKeyReport(Program& p, int report, int gridWidth) {
  TextGrid g;
  g.Reset(kCustomSections + 1, kCustomColumns + 1);
  g.fixedRows = 1;
  // One column of 12 percent and four of 22 fill the width; at 1000 they are 120 and 220, with
  // fractions cut off.
  g.columnWidths[0] = static_cast<int>(0.12 * gridWidth);
  for (int j = 1; j <= kCustomColumns; ++j) g.columnWidths[U(j)] = static_cast<int>(0.22 * gridWidth);
  for (int i = 1; i <= kCustomSections; ++i) g.Cell(i, 0) = "Section " + std::to_string(i);
  for (int j = 1; j <= kCustomColumns; ++j) g.Cell(0, j) = "Column " + std::to_string(j);
  if (!ValidReport(report)) return g;
  SettingsRecord& r = p.settings->record;
  for (int i = 1; i <= kCustomSections; ++i) {
    for (int j = 1; j <= kCustomColumns; ++j) {
      const int cell = (i - 1) * kCustomColumns + j;
      // Writes to the settings record while drawing. The file is not saved here, so the emptied
      // cell is kept by whichever save comes next.
      if (LeaderReportColumn(r, report, cell) > kHighestCustomCategory) SetLeaderReportColumn(r, report, cell, 0);
      const int category = LeaderReportColumn(r, report, cell);
      g.Cell(i, j) = category == 0 ? std::string() : CategoryName(p, category);
    }
  }
  return g;
}

std::vector<KeyStatisticEntry> KeyStatisticList(const Program& p, int list) {
  std::vector<std::pair<int, int>> ranges;
  switch (list) {
    case 0: ranges = {{1, 149}}; break;
    case 1: ranges = {{151, 299}, {650, 651}}; break;
    case 2: ranges = {{301, 499}, {412, 412}}; break;
    default: ranges = {{1, 600}}; break;
  }
  std::vector<KeyStatisticEntry> entries;
  for (const auto& [first, last] : ranges) {
    for (int n = first; n <= last; ++n) {
      // Numbers past the end of the name table give an empty name and drop out like unused ones,
      // so a range may reach beyond the table.
      const std::string text = TrimRight(CategoryName(p, n));
      if (!Trim(text).empty()) entries.push_back({n, text});
    }
  }
  return entries;
}

void CustomReportEditor::Activate(const Program& p) {
  keyStatistic_ = 0;
  currentReport_ = p.settings->record.Get(setting::LeaderBoardReportChoice);
  // A stored choice outside 0 to 50 falls back to report 0 for this session and leaves the setting
  // as it was.
  if (!ValidReport(currentReport_)) currentReport_ = 0;
}

void CustomReportEditor::ChooseReport(Program& p, int index) {
  currentReport_ = ValidReport(index) ? index : 0;
  // The number is 0 to 50 by now, so it fits the byte.
  p.settings->record.Set(setting::LeaderBoardReportChoice, static_cast<std::uint8_t>(currentReport_));
}

bool CustomReportEditor::Rename(Program& p, const std::string& text) {
  if (!Editable()) {
    p.Prompt().Message(kStandardReportRefusal, kStandardReportRefusal);
    return false;
  }
  p.settings->record.Set(setting::LeaderReportNames, U(currentReport_), LeftIn(text, 20));
  SaveSetupFile(p);
  return true;
}

void CustomReportEditor::PickKeyStatistic(const Program& p, int list, const std::string& text) {
  // The list's texts have no trailing blanks, so the picked text must lose its own to compare
  // equal.
  const std::string wanted = TrimRight(text);
  // The highest number carrying the name wins; no match keeps the one picked before.
  int best = 0;
  for (const KeyStatisticEntry& e : KeyStatisticList(p, list)) {
    if (e.text == wanted) best = std::max(best, e.number);
  }
  if (best != 0) keyStatistic_ = best;
}

std::string CustomReportEditor::KeyLabel(const Program& p) const {
  return "Key Statistic:" + (keyStatistic_ == 0 ? std::string() : CategoryName(p, keyStatistic_));
}

bool CustomReportEditor::PressCell(Program& p, int row, int column, Button button) {
  // Tested before the position, so a press on a heading of a standard report is answered with the
  // refusal too.
  if (!Editable()) {
    p.Prompt().Message(kStandardReportRefusal, kStandardReportRefusal);
    return false;
  }
  if (row < 1 || row > kCustomSections || column < 1 || column > kCustomColumns) return false;
  if (button == Button::Other) return false;
  const int cell = (row - 1) * kCustomColumns + column;
  // With no key statistic picked yet the stored number is 0, so a left press then empties the
  // cell; it still saves and returns true.
  SetLeaderReportColumn(p.settings->record, currentReport_, cell,
                        static_cast<std::int16_t>(button == Button::Left ? keyStatistic_ : 0));
  SaveSetupFile(p);
  return true;
}

bool CustomReportEditor::ClearGrid(Program& p) {
  const char* question = "Clear this leader report?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo) != PromptAnswer::Yes) return false;
  // Changes the record in memory; the cells on disk keep their numbers until a later save.
  for (int cell = 1; cell <= kCustomCells; ++cell) SetLeaderReportColumn(p.settings->record, currentReport_, cell, 0);
  gridTextCleared_ = true;
  return true;
}

CustomTopLists CustomReportEditor::ViewCustomLeaderBoards(Program& p, int statSet, const LeaderTeamFlags& teams,
                                                          int subListChoice) {
  // Must come before the LoadSetupFile below, which would otherwise replace edits not yet saved,
  // such as a cleared grid or a new report choice.
  SaveSetupFile(p);
  p.Prompt().SetBusy(true);
  CustomTopLists tops = BuildSubs(p, currentReport_, statSet, teams, subListChoice);
  p.reports->ReportKind = "LEADERS";
  {
    // The block ends the writer before the settings are read back, and the report is presented
    // only when Close reports success.
    ReportWriter out(p);
    out.Lines(CustomReportLines(p, currentReport_, statSet, tops));
    if (out.Close()) PresentReport(p);
  }
  p.Prompt().SetBusy(false);
  LoadSetupFile(p);
  return tops;
}

}  // namespace bb
