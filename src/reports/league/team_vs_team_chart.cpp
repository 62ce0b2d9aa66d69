/*
 * Lays out the season wins between teams in use, once as a square grid and once as four text
 * blocks. Both forms walk team numbers 1 to 80 and 201 to 240, where each run of ten is a
 * division, and leave a gap at division ends. A pair's record comes from two lookups in the
 * manager plan table, since a team's losses are read as the opponent's wins against it.
 */
#include "reports/league/team_vs_team_chart.h"

#include <cstddef>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "reports/leaders/leader_rules.h"

namespace bb {

namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

// Teams 1 to 80 fall in divisions 1 to 8 and teams 201 to 240 in 9 to 12: team 80 gives 89 / 10 =
// 8, team 201 gives 10 / 10 + 8 = 9.
int DivisionOf(int team) { return team <= 80 ? (team + 9) / 10 : (team - 200 + 9) / 10 + 8; }

bool InUse(const Program& p, int team) { return p.directory->TeamTable[U(team)].TeamInUse == 1; }

// The first team is the inverse of DivisionOf: division 9 starts at 201, division 12 at 231.
bool DivisionInUse(const Program& p, int division) {
  const int first = division <= 8 ? (division - 1) * 10 + 1 : 200 + (division - 9) * 10 + 1;
  for (int team = first; team < first + 10; ++team)
    if (InUse(p, team)) return true;
  return false;
}

// Team 240 closes the last division, so no gap follows it.
bool DivisionEnd(int team) { return team % 10 == 0 && team != 240; }

int Wins(const Program& p, int team, int against) {
  return p.directory->ManagerPlanTable[U(team)].WinsVsTeam[U(against)];
}

std::vector<int> Range(int from, int to, int alsoFrom, int alsoTo) {
  std::vector<int> teams;
  for (int t = from; t <= to; ++t) teams.push_back(t);
  for (int t = alsoFrom; t <= alsoTo; ++t) teams.push_back(t);
  return teams;
}

std::string Fixed(const std::string& s, std::size_t width) { return LeftIn(s, width); }

}  // namespace

TeamVsTeamChart BuildTeamVsTeamChart(const Program& p) {
  TeamVsTeamChart c;
  std::vector<std::string> firstCells{""};
  std::vector<std::string> headings{""};
  // Index 0 stands for the heading, which keeps TeamAtLine, the row texts and the headings in step
  // with the grid's rows and columns.
  c.TeamAtLine.assign(1, 0);
  bool sinceSeparator = false;
  for (int team : Range(1, 80, 201, 240)) {
    if (!DivisionInUse(p, DivisionOf(team))) continue;
    const TeamRecord& r = p.directory->TeamTable[U(team)];
    if (InUse(p, team)) {
      std::string first = ShowTeamYears(p) == 1 ? std::to_string(r.TeamSeasonYear) + " " : "";
      firstCells.push_back(first + Fixed(r.TeamCity, 15));
      headings.push_back("   " + Trim(r.TeamAbbreviation));
      c.TeamAtLine.push_back(team);
      sinceSeparator = true;
    }
    // A separator is added only after a listed team, so empty divisions never leave two gaps in a
    // row.
    if (DivisionEnd(team) && sinceSeparator) {
      firstCells.emplace_back();
      headings.emplace_back();
      c.TeamAtLine.push_back(0);
      sinceSeparator = false;
    }
  }
  // When no team of the last division is in use, the list ends in a separator, which has to go
  // from all three lists together.
  if (c.TeamAtLine.size() > 1 && c.TeamAtLine.back() == 0) {
    c.TeamAtLine.pop_back();
    firstCells.pop_back();
    headings.pop_back();
  }
  const std::size_t n = c.TeamAtLine.size();
  c.Grid.cells.assign(n, std::vector<std::string>(n));
  for (std::size_t i = 0; i < n; ++i) {
    c.Grid.cells[i][0] = firstCells[i];
    c.Grid.cells[0][i] = i == 0 ? "" : headings[i];
  }
  for (std::size_t row = 1; row < n; ++row) {
    for (std::size_t col = 1; col < n; ++col) {
      const int a = c.TeamAtLine[row], b = c.TeamAtLine[col];
      if (a == 0 || b == 0) continue;
      if (a == b) {
        c.Grid.cells[row][col] = "-";
        continue;
      }
      // The cell stays empty when neither team has beaten the other.
      const int won = Wins(p, a, b), lost = Wins(p, b, a);
      if (won != 0 || lost != 0) c.Grid.cells[row][col] = BareText(won) + "-" + BareText(lost);
    }
  }
  c.Grid.columnWidths.assign(n, 650);
  c.Grid.columnWidths[0] = 1800;
  for (std::size_t col = 1; col < n; ++col)
    if (c.TeamAtLine[col] == 0) c.Grid.columnWidths[col] = 350;
  return c;
}

std::vector<std::string> TeamVsTeamChartLines(const Program& p) {
  const std::vector<int> league1 = Range(1, 40, 201, 220), league2 = Range(41, 80, 221, 240);
  std::vector<std::string> lines{"Team Vs Team Report"};
  const auto& teams = p.directory->TeamTable;
  // Each column takes six characters in the heading and in the rows, and the 17 blanks match the
  // 15 of the city plus two. The gap after a division is added even when that division has no team
  // in use, by the same test in both places, so the columns stay aligned.
  auto block = [&](const std::vector<int>& rows, const std::vector<int>& cols) {
    std::string heading(17, ' ');
    for (int b : cols) {
      if (InUse(p, b)) heading += " " + Fixed(teams[U(b)].TeamAbbreviation, 3) + "  ";
      if (DivisionEnd(b)) heading += " ";
    }
    lines.push_back(heading);
    for (int a : rows) {
      if (InUse(p, a)) {
        std::string line = Fixed(teams[U(a)].TeamCity, 15) + "  ";
        for (int b : cols) {
          if (InUse(p, b))
            line += a == b ? "  -   " : RightIn(BareText(Wins(p, a, b)), 2) + "-" + Fixed(BareText(Wins(p, b, a)), 2) + " ";
          if (DivisionEnd(b)) line += " ";
        }
        lines.push_back(line);
      }
      if (DivisionEnd(a)) lines.emplace_back("  ");
    }
  };
  block(league1, league1);
  block(league1, league2);
  block(league2, league2);
  block(league2, league1);
  return lines;
}

}  // namespace bb
