/*
 * Turns roster tallies into text grids and report lines. A tally is made either by loading each
 * club in use into working slot 1 in turn, or from the club already in the working slot;
 * ClubFigures then formats one club's 14 figures for both the league grid and the single-club
 * table. The league grid can be sorted by clicks, and the report prints its rows in the order they
 * then have. Club and slot are passed through the shared working set, so those fields must be set
 * before a load or a tally.
 */
#include "roster/analysis/roster_analysis.h"

#include <algorithm>
#include <string_view>

#include "game/text/report_output.h"
#include "platform/grid/number_text.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "store/team/team_totals.h"

namespace bb {
namespace {

// Negative numbers become 0, so they read entry 0 instead of wrapping to a huge index; there is no
// upper limit here, so callers must keep to the table's size.
std::size_t U(int i) { return static_cast<std::size_t>(std::max(i, 0)); }

std::string Pair(long a, long b) { return BareText(a) + " / " + BareText(b); }

// The figures of one club in the order of the league grid's columns 1..14.
std::vector<std::string> ClubFigures(const Program& p, const RosterAnalysisTables& t, int team) {
  const auto T = U(team);
  std::vector<std::string> f;
  const int players = t.RosterPlayerCount[T];
  f.push_back(BareText(players));
  f.push_back(Pair(t.RosterStarterCount[T], t.RosterStartsSum[T]));
  f.push_back(Pair(t.RosterRelieverCount[T], t.RosterReliefGamesSum[T]));
  for (int position = 2; position <= 9; ++position)
    f.push_back(Pair(t.RosterPositionCount[U(position)][T], t.RosterPositionGames[U(position)][T]));
  // Without players both averages stay blank, which avoids a division by zero. 25 players whose
  // ages add up to 700 average 700 / 25 = 28.
  f.push_back(players > 0 ? MaskText(static_cast<double>(t.RosterAgeSum[T]) / players, mask::ShortTenths) : "");
  f.push_back(MaskText(static_cast<double>(t.RosterPayroll[T]), mask::Grouped));
  f.push_back(players > 0 ? MaskText(static_cast<double>(t.RosterPayroll[T]) / players, mask::Grouped) : "");
  (void)p;
  // Both grids rely on exactly 14 entries: players, starters and relievers, eight positions, then
  // age, payroll and average.
  return f;
}

std::string PositionAbbreviation(const Program& p, int position) {
  return TableText(p.settings->tables.PositionAbbreviations, position);
}

}  // namespace

void LoadTeamForTally(Program& p) {
  const int team = p.working->CurrentTeam;
  const int slot = p.working->TeamSlot;
  // Team numbers 81 to 200 belong to no club, and a slot outside 1..kSlotCount has no place to
  // load into. In these cases the function returns quietly and the slot keeps what it held.
  if (team < 1 || team > kTeamNumberCapacity || (team > 80 && team < 201) || slot < 1 || slot > kSlotCount) return;
  LoadTeamRecordIntoTable(p);
  LoadRosterPlayers(p);
  if (p.rules->LeagueRules.SalaryValueRule == 1) LoadRosterExtraRecords(p);
}

void TallyLeagueRosterTotalsLight(Program& p, RosterAnalysisTables& tables) {
  tables = RosterAnalysisTables{};
  WorkingSet& w = *p.working;
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[U(team)].TeamInUse != 1) continue;
    // The load takes its target from these fields, so they are set first. They are not put back:
    // after the run slot 1 and CurrentTeam stand for the last club in use, and a caller that needs
    // another team there must load it again.
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeamForTally(p);
    TallyTeamRosterTotals(p, tables);
  }
}

TextGrid LeagueRosterAnalysisGrid(const Program& p, const RosterAnalysisTables& tables, int gridWidth) {
  std::vector<int> clubs;
  for (int team : AllTeamNumbers())
    if (p.directory->TeamTable[U(team)].TeamInUse == 1) clubs.push_back(team);
  const auto city = [&](int team) -> const std::string& { return p.directory->TeamTable[U(team)].TeamCity; };
  // An exchange sort on the stored bytes of the city, so capitals come before small letters.
  for (std::size_t i = 0; i < clubs.size(); ++i)
    for (std::size_t j = i + 1; j < clubs.size(); ++j)
      if (city(clubs[j]) < city(clubs[i])) std::swap(clubs[i], clubs[j]);

  TextGrid g;
  g.Reset(1, 15);
  std::vector<std::string> head = {"Team", " Players", "SP/G", "RP"};
  for (int position = 2; position <= 9; ++position) head.push_back(PositionAbbreviation(p, position));
  head.insert(head.end(), {"   Age", "         Payroll", "           Avg"});
  // Columns 2 to 11 are the starters, the relievers and the eight positions; their headings are
  // set to the right in 12 characters.
  for (std::size_t c = 2; c <= 11; ++c) head[c] = RightIn(head[c], 12);
  g.cells[0] = head;
  const double shares[15] = {0.11, 0.05, 0.062, 0.062, 0.062, 0.062, 0.062, 0.062,
                             0.062, 0.062, 0.062, 0.062, 0.04, 0.08, 0.07};
  // The shares add up to 0.97, so a little of the width stays free. With a gridWidth of 17940
  // twips the "Players" column gets 0.05 * 17940 = 897.
  for (std::size_t c = 0; c < 15; ++c) g.columnWidths[c] = static_cast<int>(LayoutWhole(shares[c] * gridWidth));
  for (int team : clubs) {
    const int row = g.AddRow();
    std::vector<std::string>& cells = g.cells[U(row)];
    cells[0] = city(team);
    const std::vector<std::string> figures = ClubFigures(p, tables, team);
    std::copy(figures.begin(), figures.end(), cells.begin() + 1);
  }
  return g;
}

void ClickRosterAnalysisGrid(TextGrid& grid, int& order, int currentRow, int column) {
  if (currentRow != 0 && currentRow != 1) return;
  // One order serves all columns: starting from 0, a click on column 3 sorts it ascending (1), and
  // a following click on column 5 sorts that one descending (2).
  order = order == 1 ? 2 : 1;
  grid.SortGeneric(column, order == 1);
}

std::vector<std::string> RosterAnalysisReportLines(const TextGrid& grid) {
  std::vector<std::string> lines;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::string line;
    for (int c = 0; c < grid.Columns(); ++c) {
      const std::string& cell = grid.Cell(r, c);
      // For an empty or blank cell the search gives npos; limiting it to the cell's size makes
      // substr return an empty text instead of throwing. Leading blanks go because they only align
      // the text on screen.
      const std::size_t start = std::min(cell.find_first_not_of(' '), cell.size());
      const std::size_t width = c == 0 ? 17 : (c == 12 || c == 13) ? 13 : 9;
      line += LeftIn(cell.substr(start), width);
    }
    lines.push_back(line);
  }
  return lines;
}

void PrintRosterAnalysis(Program& p, const TextGrid& grid) {
  ReportWriter out(p);
  out.Lines(RosterAnalysisReportLines(grid));
  // If the report file cannot be completed, nothing is presented and ReportKind keeps its earlier
  // value.
  if (!out.Close()) return;
  p.reports->ReportKind = "DAILY";
  PresentReport(p);
}

TextGrid TeamRosterAnalysisGrid(Program& p, RosterAnalysisTables& tables, int gridWidth) {
  // The tally must come before ClubFigures reads the tables. The team's data has to be in the
  // working slot already, as nothing is loaded here.
  TallyTeamRosterTotals(p, tables);
  const int team = p.working->CurrentTeam;
  TextGrid g;
  g.Reset(14, 2);
  g.fixedRows = 0;
  g.columnWidths = {static_cast<int>(LayoutWhole(0.3 * gridWidth)), static_cast<int>(LayoutWhole(0.65 * gridWidth))};
  std::vector<std::string> labels = {"Players", "SP/G", "RP"};
  for (int position = 2; position <= 9; ++position) {
    std::string a = PositionAbbreviation(p, position);
    if (position >= 3 && position <= 5) a += std::string(10, ' ');
    labels.push_back(a);
  }
  labels.insert(labels.end(), {"Age", "Payroll", "Average"});
  // A team number out of range still gives a full table, with 14 blank figures beside the labels.
  const std::vector<std::string> figures =
      team >= 1 && team <= kTeamNumberCapacity ? ClubFigures(p, tables, team) : std::vector<std::string>(14);
  for (int row = 0; row < 14; ++row) {
    g.Cell(row, 0) = labels[U(row)];
    g.Cell(row, 1) = figures[U(row)];
  }
  if (team >= 1 && team <= kTeamNumberCapacity) {
    const TeamRecord& t = p.directory->TeamTable[U(team)];
    // The club's two colours are swapped on purpose of contrast with its name label: the text
    // takes the back colour and the ground the fore colour.
    g.fixedForeColor = static_cast<std::uint32_t>(t.HomeBackColor);
    g.fixedBackColor = static_cast<std::uint32_t>(t.HomeForeColor);
  }
  return g;
}

}  // namespace bb
