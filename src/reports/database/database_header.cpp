/*
 * Makes the headings, widths and key lines of a database layout and sorts the finished grid.
 * DisplayHeader runs at the start of a fill and sets the current layout, under which KeepSort
 * later files the sort choice. A sort starts either from a click on a heading or, at the end of a
 * fill, from the layout's saved choice; both go through SortDatabaseRows and then KeepSort, which
 * numbers the rows again. The last column holds the record number and is kept out of both ways of
 * sorting.
 */
#include "reports/database/database_header.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "reports/database/database_layouts.h"
#include "store/settings/settings.h"
#include "store/team/player_nicknames.h"

namespace bb {
namespace {

bool OneOf(const std::string& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

// Returns a reference, so a category outside the table gets a lasting empty string. LongName does
// the same.
const std::string& Abbreviation(const Program& p, int category) {
  static const std::string kNone;
  const auto& a = p.settings->tables.StatCategoryAbbreviations;
  return category >= 0 && static_cast<std::size_t>(category) < a.size() ? a[static_cast<std::size_t>(category)] : kNone;
}

const std::string& LongName(const Program& p, int category) {
  static const std::string kNone;
  const auto& a = p.settings->tables.StatCategoryNames;
  return category >= 0 && static_cast<std::size_t>(category) < a.size() ? a[static_cast<std::size_t>(category)] : kNone;
}

// A cell as the sort orders it, read once.
struct SortKey {
  // The numeric order of the kinds is the order of the groups in the sorted grid.
  int kind = 0;  // 0 number, 1 text, 2 empty
  double value = 0;
  const std::string* text = nullptr;
};

// A plain number: blanks around an optional sign, digits with at most one point.
bool ReadNumber(const std::string& s, double& value) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  while (n > i && s[n - 1] == ' ') --n;
  std::size_t j = i;
  if (j < n && (s[j] == '-' || s[j] == '+')) ++j;
  bool digit = false, point = false;
  for (std::size_t k = j; k < n; ++k) {
    // Anything else, a thousands comma included, makes the cell text: " .305" and "-5" are
    // numbers, "1,200" and "1.2.3" are not. A lone "." or sign fails for want of a digit.
    if (std::isdigit(static_cast<unsigned char>(s[k])) != 0) digit = true;
    else if (s[k] == '.' && !point) point = true;
    else return false;
  }
  if (!digit) return false;
  value = std::strtod(s.substr(i, n - i).c_str(), nullptr);
  return true;
}

// Column 0 thus counts from the top after a sort too. Sorting by column 0 itself leaves the rows
// as they stand, as they are already in that order.
void Renumber(TextGrid& g) {
  for (int row = 1; row < g.Rows(); ++row) g.Cell(row, 0) = std::to_string(row);
}

// Runs after the rows are in place, because it renumbers them. The choice is put into the layout's
// own settings, so each layout keeps its own sort.
void KeepSort(Program& p, DatabaseView& v, int column, int direction) {
  DatabaseState& d = p.reports->Database;
  v.CurrentColumn = column;
  d.LastSortColumn = column;
  Renumber(v.result.grid);
  LayoutChoices c = LayoutChoicesOf(p, d.CurrentDatabaseLayout);
  c.sortColumn = column;
  c.sortOrder = direction;
  StoreLayoutChoices(p, d.CurrentDatabaseLayout, c);
}

}  // namespace

// Two indents add up: one by the length of the ending, one by the name. "HR" gets two blanks, "BB"
// three (two and one), "IP" eight (two and six). The abbreviation's own blanks and case are kept
// in the result.
std::string CategoryHeading(const std::string& abbreviation) {
  std::string lead;
  // Looks at the last four characters, so a longer abbreviation that ends in blanks and one letter
  // is indented like that letter alone.
  const std::string last4 = Trim(abbreviation.size() > 4 ? abbreviation.substr(abbreviation.size() - 4) : abbreviation);
  if (last4.size() == 1) lead = "     ";
  if (last4.size() == 2) lead = "  ";
  const std::string a = UpperCase1252(Trim(abbreviation));
  int blanks = 0;
  if (OneOf(a, {"IP", "PCT", "/IP", "CT"})) blanks = 6;
  else if (OneOf(a, {"ERA", "/G"})) blanks = 5;
  else if (OneOf(a, {"IR", "IRS", "IR%", "R/G"})) blanks = 4;
  else if (OneOf(a, {"SLG", "AVG", "OPS", "AST"})) blanks = 3;
  else if (OneOf(a, {"OB", "RBI", "WHIP", "GRP", "IB"})) blanks = 2;
  else if (OneOf(a, {"SS", "LF", "CF", "RF", "BB", "SV", "AB", "PA", "CHA", "SB%", "TP", "DP", "BI", "ISO", "QUA", "HLD", "SHO"}))
    blanks = 1;
  return std::string(static_cast<std::size_t>(blanks), ' ') + lead + abbreviation;
}

// Widths before scaling; DisplayHeader multiplies them. Case and outer blanks don't matter, and a
// name not listed gets 450.
int CategoryWidth(const std::string& abbreviation) {
  const std::string a = UpperCase1252(Trim(abbreviation));
  if (a == "TYPE") return 1000;
  if (OneOf(a, {"SPECIALTY", "HOLD-RATE"})) return 900;
  if (OneOf(a, {"STARTER", "RELIEF", "CLOSER", "CLUTCH", "ARM-C", "ARM-OF", "PB RATE", "BUNT-S", "BUNT-H", "JUMP"})) return 600;
  if (OneOf(a, {"/G", "/IP", "CT", "IR%", "R/G", "POWL", "POWR"})) return 575;
  if (OneOf(a, {"ERA", "WHIP", "PCT"})) return 650;
  if (OneOf(a, {"IP", "OPS"})) return 620;
  if (OneOf(a, {"SB", "CS", "CG", "GS", "SV", "HR", "2B", "3B", "GF", "SF", "SH", "HP", "DUR"})) return 400;
  if (OneOf(a, {"W", "L"})) return 475;
  if (OneOf(a, {"AVE", "AVG", "RC27", "SLG", "SLUG", "OB", "ISO", "TA", "SB%", "SB2%", "SB3%", "SBH%"})) return 570;
  return 450;
}

std::vector<std::string> StatKeyLines(const Program& p, int layout) {
  std::vector<std::string> lines{"", ""};
  for (int column = 1; column <= 30; ++column) {
    const int category = ReportColumnLayout(p.settings->record, layout, column);
    if (category <= 0 || category > 800) continue;
    const std::string& a = Abbreviation(p, category);
    // A category without an abbreviation gets no key line, though DisplayHeader still gives it a
    // column.
    if (Trim(a).empty()) continue;
    lines.push_back(RightIn(a, 15) + "  " + LongName(p, category));
  }
  lines.push_back("");
  lines.push_back(std::string(15, ' ') + "Rp Replay Stat");
  return lines;
}

// Besides building the header this writes to shared state: the current layout, and the layout's
// column settings where a category is out of range.
DatabaseHeader DisplayHeader(Program& p, const DatabaseQuery& q) {
  DatabaseHeader h;
  const int layout = std::clamp(q.layout, 0, kDatabaseLayoutCount - 1);
  p.reports->Database.CurrentDatabaseLayout = layout;
  h.headings = {"", TrimRight(p.settings->record.Get(setting::DataLayoutNames, static_cast<std::size_t>(layout))), "Team"};
  h.widths = {520, 1900, 750};
  auto optional = [&h](bool ticked, const std::string& heading, int width) {
    if (!ticked) return;
    h.headings.push_back(heading);
    h.widths.push_back(width);
  };
  optional(q.positionColumn, "   Pos", 500);
  optional(q.yearColumn, "Year", 500);
  optional(q.ageColumn, "Age", 360);
  optional(q.ratingColumn, "Rate", 500);
  const int rule = p.rules->LeagueRules.SalaryValueRule;
  optional(q.valueColumn, rule == 0 ? "  Val(M)" : rule == 1 ? "         Salary" : "", rule == 0 ? 640 : rule == 1 ? 1000 : 475);
  // Three fixed columns plus the ticked ones: with position and age ticked, the layout's columns
  // start at 5.
  h.firstLayoutColumn = static_cast<int>(h.headings.size());
  for (int column = 1; column <= 30; ++column) {
    const int category = ReportColumnLayout(p.settings->record, layout, column);
    if (category > 800) {
      // A category above 800 is set to 0 in the settings record, not just passed over, so the
      // place counts as empty from then on.
      SetReportColumnLayout(p.settings->record, layout, column, 0);
      continue;
    }
    if (category <= 0) continue;
    const std::string& a = Abbreviation(p, category);
    h.headings.push_back(CategoryHeading(a));
    h.widths.push_back(CategoryWidth(a));
  }
  // Pairs of columns under one heading (the real and replay figures side by side).
  for (std::size_t k = static_cast<std::size_t>(h.firstLayoutColumn); k + 1 < h.headings.size(); k += 2) {
    // Pairs are counted from the first layout column: A, A, B, B becomes A, blank, B, blank. In X,
    // A, A the two A's fall into different pairs and both stay.
    if (!Trim(h.headings[k]).empty() && h.headings[k + 1] == h.headings[k]) h.headings[k + 1].clear();
  }
  // Without both widths the factor is 1.1 alone. A 650 column comes to about 715 at the design
  // width and about 1430 in a window twice as wide.
  const double scale = 1.1 * (q.designWidth > 0 && q.windowWidth > 0 ? static_cast<double>(q.windowWidth) / q.designWidth : 1.0);
  for (int& w : h.widths) w = static_cast<int>(LayoutWhole(w * scale));
  // The record number's column is added after the pairing and the scaling, so neither touches it.
  // It must stay last: the fill and the sort find it by that place.
  h.headings.push_back("");
  h.widths.push_back(0);
  h.keyLines = StatKeyLines(p, layout);
  return h;
}

void SortDatabaseRows(TextGrid& g, int column, bool ascending) {
  // A heading and one player leave nothing to sort.
  if (column < 0 || column >= g.Columns() || g.Rows() <= 2) return;
  std::vector<SortKey> keys;
  keys.reserve(static_cast<std::size_t>(g.Rows() - 1));
  static const std::string kEmpty;
  for (int row = 1; row < g.Rows(); ++row) {
    const auto& cells = g.cells[static_cast<std::size_t>(row)];
    SortKey k;
    k.text = static_cast<std::size_t>(column) < cells.size() ? &cells[static_cast<std::size_t>(column)] : &kEmpty;
    if (Trim(*k.text).empty()) k.kind = 2;
    else k.kind = ReadNumber(*k.text, k.value) ? 0 : 1;
    keys.push_back(k);
  }
  std::vector<std::size_t> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The sort is stable in both directions, so equal cells keep their earlier order: sorted by name
  // and then by team, the players of a team stay in name order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const SortKey& x = keys[a];
    const SortKey& y = keys[b];
    // This test ignores the direction: numbers come first, then text, and empty cells stay at the
    // bottom even in a descending sort.
    if (x.kind != y.kind) return x.kind < y.kind;
    if (x.kind == 0) return ascending ? x.value < y.value : x.value > y.value;
    // Compared byte by byte, so capitals come before small letters and leading blanks count.
    if (x.kind == 1) return ascending ? *x.text < *y.text : *x.text > *y.text;
    return false;
  });
  std::vector<std::vector<std::string>> rows;
  rows.reserve(order.size());
  // Key i belongs to grid row i + 1, as the heading row has no key and never moves.
  for (std::size_t i : order) rows.push_back(std::move(g.cells[i + 1]));
  for (std::size_t i = 0; i < rows.size(); ++i) g.cells[i + 1] = std::move(rows[i]);
}

bool DatabaseHeadingClick(Program& p, DatabaseView& v, int column) {
  if (v.SuppressRefresh == 1) return false;
  const TextGrid& g = v.result.grid;
  if (column < 0 || column >= g.Columns() - 1 || g.Rows() < 1) return false;
  // The grouped cells of this column are text to ReadNumber, and as text 900,000 ranks above
  // 1,250,000. A click here sorts nothing.
  if (Trim(g.Cell(0, column)) == "Salary") return false;
  // Setting 1 makes the toggle in DataGridDisplayClick come out as 2, so the first click on a new
  // statistics column puts the highest figures on top and the second click turns it round.
  if (column != v.CurrentColumn) p.reports->Database.LastSortOrder = 1;
  DataGridDisplayClick(p, v, column);
  return true;
}

void DataGridDisplayClick(Program& p, DatabaseView& v, int column) {
  SaveSetupFile(p);
  DatabaseState& d = p.reports->Database;
  // Row number and name always sort ascending; the other columns switch between 1, ascending, and
  // 2, descending.
  const int direction = column <= 1 ? 1 : d.LastSortOrder == 1 ? 2 : 1;
  SortDatabaseRows(v.result.grid, column, direction == 1);
  d.LastSortOrder = direction;
  KeepSort(p, v, column, direction);
}

void ApplySavedDatabaseSort(Program& p, DatabaseView& v, int layout) {
  const LayoutChoices c = LayoutChoicesOf(p, layout);
  const int column = c.sortColumn;
  // A saved column may no longer exist once the layout or the ticked columns have shrunk. The rows
  // then stay in record order and the saved choice is left alone.
  if (column >= v.result.grid.Columns() - 1) return;
  // A stored order of 0 counts as ascending, and so does any order saved for the row number or the
  // name.
  const int direction = column <= 1 || c.sortOrder == 0 ? 1 : c.sortOrder;
  SortDatabaseRows(v.result.grid, column, direction == 1);
  KeepSort(p, v, column, direction);
  SaveSetupFile(p);
}

}  // namespace bb
