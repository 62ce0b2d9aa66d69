/*
 * Keeps the league reports window's grid in step with its choices and turns that grid into a
 * printed report. DisplayLeagueGrid hands the choices to FillLeagueGrid, with either the live team
 * table or the records built for the playoffs. Heading clicks then reorder the same grid, and
 * printing reads its cells, so the report has the order and columns on screen.
 */
#include "reports/league/league_compare.h"

#include <algorithm>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"
#include "reports/leaders/leader_rules.h"

namespace bb {

namespace {

// Divisions in the order the team list shows them (the first league's, then the second's).
constexpr int kListedDivisions[] = {1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};

// The printed width of a column, by its heading.
std::size_t PrintWidth(const std::string& heading) {
  // The exact, trimmed heading decides the width: "HR" takes 4 characters, and an unlisted one
  // such as "RBI" falls through to 5.
  static const char* four[] = {"G", "CG", "SH", "SF", "SB", "CS", "3B", "2B", "HR", "HBP", "WP", "BK", "SV"};
  for (const char* h : four)
    if (heading == h) return 4;
  if (heading == "SB%") return 6;
  if (heading == "Great" || heading == "Slams") return 7;
  if (heading == "Home" || heading == "Road" || heading == "Pinch" || heading == "Clutch") return 8;
  if (heading == "ERA") return 9;
  return 5;
}

// Right-aligned in `w`: blanks in front, and only the last `w` characters of a longer text.
std::string RightAligned(const std::string& text, std::size_t w) {
  // A longer text loses its front, so a column never pushes the following ones out of line.
  if (text.size() >= w) return text.substr(text.size() - w);
  return std::string(w - text.size(), ' ') + text;
}

constexpr int kShownWidth = 10;  // twips; narrower columns are hidden

// Column 0's text and the move to the 22nd print column.
std::string TeamField(const std::string& text) {
  // At most 17 characters of the name are kept and the field is filled to 21, so the next field
  // starts at print column 22.
  std::string out = Trim(text).substr(0, 17);
  out.resize(21, ' ');
  return out;
}

}  // namespace

std::vector<std::string> LeagueListEntries(const Program& p) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  const std::string league1 = TrimRight(rules.LeagueNames[0]), league2 = TrimRight(rules.LeagueNames[1]);
  std::vector<std::string> out = {"All Teams", league1, league2};
  // Divisions 1 to 4, 9 and 10 carry the first league's name. The order must match DivisionOfEntry
  // in the grid code, which turns a list position back into a division.
  for (int d : kListedDivisions)
    out.push_back((d <= 4 || d == 9 || d == 10 ? league1 : league2) + "-" +
                  TrimRight(rules.DivisionNames[static_cast<std::size_t>(d - 1)]));
  return out;
}

void LoadLeagueReports(Program& p, LeagueReportsState& s) {
  s.LeagueListEntries = LeagueListEntries(p);
  // The choices must be set before the display call, which refuses to build while statistics is
  // still -1.
  s.choice = LeagueGridChoice{1, false, 0, kLeagueGridBatting, 0};
  DisplayLeagueGrid(p, s);
}

bool DisplayLeagueGrid(Program& p, LeagueReportsState& s) {
  if (s.choice.statistics < 0) return false;
  const bool years = ShowTeamYears(p) == 1;
  if (!s.choice.playoffs) return FillLeagueGrid(p.directory->TeamTable, s.choice, years, s.GridWidth, s.Grid, s.FooterGrid);
  // The same teams choice goes to this build and, inside s.choice, to the fill; teams outside it
  // still hold regular-season figures in the returned table.
  std::optional<std::vector<TeamRecord>> playoffTeams = PlayoffGridTeams(p, s.choice.teams, years);
  if (!playoffTeams) return false;
  return FillLeagueGrid(*playoffTeams, s.choice, years, s.GridWidth, s.Grid, s.FooterGrid);
}

bool LeagueGridHeadingSort(LeagueReportsState& s, int row, int column) {
  if (row != 0 && row != 1) return false;
  if (column < 0 || column >= s.Grid.Columns()) return false;
  // The direction is shared by the columns: after an ascending sort, a click on another column
  // sorts that one descending. The initial 0 makes the first click ascending.
  const bool ascending = s.GridSortDirection != 1;
  // The grid's generic sort is stable: rows with equal keys keep their order.
  s.Grid.SortGeneric(column, ascending);
  s.GridSortDirection = ascending ? 1 : 2;
  s.GridSortColumn = column;
  return true;
}

std::vector<std::string> PrintTeamCompare(const TextGrid& grid, const TextGrid& footer, bool leagueTotal) {
  std::vector<std::string> out;
  const int columns = grid.Columns();
  auto shown = [&](int k) { return grid.columnWidths[static_cast<std::size_t>(k)] > kShownWidth; };
  // Widths come from the heading row, so the footer's figures line up under the same columns.
  auto width = [&](int k) { return PrintWidth(Trim(grid.Rows() > 0 ? grid.Cell(0, k) : std::string())); };
  for (int r = 0; r < grid.Rows(); ++r) {
    std::string line;
    for (int k = 0; k < columns; ++k) {
      if (!shown(k)) continue;
      if (k == 0) line += TeamField(grid.Cell(r, 0));
      else line += RightAligned(Trim(grid.Cell(r, k)), width(k));
    }
    out.push_back(std::move(line));
  }
  if (leagueTotal) return out;
  out.emplace_back();
  std::string average = TeamField("Average");
  // The footer may have fewer columns than the grid, so both limits are checked.
  for (int k = 1; k < columns && k < footer.Columns(); ++k) {
    if (!shown(k)) continue;
    average += RightAligned(Trim(footer.Rows() > 0 ? footer.Cell(0, k) : std::string()), width(k));
  }
  out.push_back(std::move(average));
  return out;
}

void ViewPrintTeamCompare(Program& p, const LeagueReportsState& s) {
  PresentReport(p, PrintTeamCompare(s.Grid, s.FooterGrid, s.choice.totals == 1), "LEAGUE");
}

}  // namespace bb
