/*
 * Counts a team's played games into monthly tallies and lays them out as a grid, which can then be
 * turned into report text. MonthlyRecordGrid passes each game to Count twice, once for its month
 * and once for the season, and WriteRow derives the road figures from the totals.
 * MonthlyRecordLines reads only the finished grid, so the printed table shows the same cells and
 * leaves out the same hidden rows.
 */
#include "reports/league/summaries/home_road_by_month.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

// One month's counters (index 0 of the table holds the season). A counter that was
// never added to shows as an empty cell, so each keeps whether it was.
struct Tally {
  int wins = 0, losses = 0, scored = 0, allowed = 0;
  int homeWins = 0, homeLosses = 0, homeScored = 0, homeAllowed = 0;
  bool anyWin = false, anyLoss = false, anyHomeWin = false, anyHomeLoss = false, anyHome = false;
};

const std::array<const char*, kMonthlyRecordColumns> kHeadings{
    "Team", " Total Games", "      W", "      L", "Runs", "  Opp", "Home Games", "      W",
    "      L", "Runs", "  Opp", "Road Games", "      W", "      L", "Runs", "  Opp"};

// These three columns hold the game counts that open the total, home and road groups; both the
// grid and the text give them more room.
bool WideColumn(int column) { return column == 1 || column == 6 || column == 11; }

std::string Num(int n) { return BareText(n); }
std::string NumIf(bool added, int n) { return added ? BareText(n) : std::string(); }

// Road figures are not counted but are the total less the home share: 10 wins with 6 at home leave
// 4 on the road. They therefore print 0 where a home cell would be empty. The total row prints its
// wins and losses even when they are 0, but its home runs still stay empty until a home game was
// counted.
void WriteRow(TextGrid& g, int row, const Tally& t, bool totalRow) {
  const int games = t.wins + t.losses, homeGames = t.homeWins + t.homeLosses;
  g.Cell(row, 1) = Num(games);
  g.Cell(row, 2) = totalRow ? Num(t.wins) : NumIf(t.anyWin, t.wins);
  g.Cell(row, 3) = totalRow ? Num(t.losses) : NumIf(t.anyLoss, t.losses);
  g.Cell(row, 4) = Num(t.scored);
  g.Cell(row, 5) = Num(t.allowed);
  g.Cell(row, 6) = Num(homeGames);
  g.Cell(row, 7) = totalRow ? Num(t.homeWins) : NumIf(t.anyHomeWin, t.homeWins);
  g.Cell(row, 8) = totalRow ? Num(t.homeLosses) : NumIf(t.anyHomeLoss, t.homeLosses);
  g.Cell(row, 9) = NumIf(t.anyHome, t.homeScored);
  g.Cell(row, 10) = NumIf(t.anyHome, t.homeAllowed);
  g.Cell(row, 11) = Num(games - homeGames);
  g.Cell(row, 12) = Num(t.wins - t.homeWins);
  g.Cell(row, 13) = Num(t.losses - t.homeLosses);
  g.Cell(row, 14) = Num(t.scored - t.homeScored);
  g.Cell(row, 15) = Num(t.allowed - t.homeAllowed);
}

// Expects the runs from the team's own side. Each call adds exactly one win or one loss, so wins
// plus losses is the number of games, which WriteRow and the row hiding rely on.
void Count(Tally& t, bool home, int scored, int allowed) {
  t.scored += scored;
  t.allowed += allowed;
  if (home) {
    t.homeScored += scored;
    t.homeAllowed += allowed;
    t.anyHome = true;
  }
  // A tied score counts as a loss.
  if (scored > allowed) {
    ++t.wins;
    t.anyWin = true;
    if (home) ++t.homeWins, t.anyHomeWin = true;
  } else {
    ++t.losses;
    t.anyLoss = true;
    if (home) ++t.homeLosses, t.anyHomeLoss = true;
  }
}

}  // namespace

std::vector<int> MonthlyRecordTeams(const Program& p) {
  std::vector<int> candidates;
  std::vector<std::string> names;
  for (int team = 1; team <= 240; ++team) {
    // Jumps over 81 to 200, numbers the list does not use.
    if (team == 81) team = 201;
    const std::string city = Trim(p.directory->TeamTable[U(team)].TeamCity);
    if (city.empty()) continue;
    candidates.push_back(team);
    names.push_back(city);
  }
  // An exchange sort, so teams of the same city come in the order it leaves them.
  for (std::size_t i = 0; i + 1 < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      if (names[i] > names[j]) {
        // Both arrays swap together, so a name and its team number keep the same index.
        std::swap(names[i], names[j]);
        std::swap(candidates[i], candidates[j]);
      }
  std::vector<int> teams;
  // Teams not in use are dropped only after the sort, as their entries can affect the order in
  // which equal city names end up.
  for (int team : candidates)
    if (p.directory->TeamTable[U(team)].TeamInUse == 1) teams.push_back(team);
  return teams;
}

std::vector<std::string> MonthlyRecordTeamNames(const Program& p, const std::vector<int>& teams) {
  std::vector<std::string> names;
  for (int team : teams) names.push_back(Trim(p.directory->TeamTable[U(team)].TeamCity));
  return names;
}

TextGrid MonthlyRecordGrid(const Program& p, int team, int gridWidth) {
  TextGrid g;
  g.Reset(kMonthlyRecordTotalRow + 1, kMonthlyRecordColumns);
  g.fixedRows = 1;
  g.fixedForeColor = 0xFFFFFF;
  g.fixedBackColor = 0;
  for (int c = 0; c < kMonthlyRecordColumns; ++c) g.Cell(0, c) = kHeadings[U(c)];
  const int first = static_cast<int>(LayoutWhole(0.12 * gridWidth));
  // The 15 columns after the first share the remaining width: 12 narrow ones at 1 unit and 3 wide
  // ones at 2.1 units make 12 + 6.3 = 18.3. A change to the columns or to the 2.1 below must
  // change this divisor too.
  const double unit = (gridWidth - first) / 18.3;
  g.columnWidths.assign(U(kMonthlyRecordColumns), 0);
  g.columnWidths[0] = first;
  for (int c = 1; c < kMonthlyRecordColumns; ++c)
    g.columnWidths[U(c)] = static_cast<int>(LayoutWhole(WideColumn(c) ? 2.1 * unit : unit));
  const auto& months = p.settings->tables.MonthFullNames;
  for (int m = 1; m <= 12; ++m) g.Cell(m, 0) = TableText(months, m);
  g.Cell(kMonthlyRecordTotalRow, 0) = "Total";
  // Team 0 leaves here with white-on-black headings and no figures, before the table is indexed by
  // team.
  if (team == 0) return g;

  std::array<Tally, 13> tally{};
  const CalendarState& cal = *p.calendar;
  // Entries start at index 1, so the last usable index is the table size less one. An empty table
  // gives -1 and the loop does not run.
  const int count = std::min<int>(cal.ScheduledGameCount, static_cast<int>(cal.ScheduleTable.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const ScheduleGameRecord& s = cal.ScheduleTable[U(i)];
    if (s.ScheduledGameStatus != 'P') continue;
    if (s.GameTeamNumbers[1] != team && s.GameTeamNumbers[2] != team) continue;
    // A month outside the year cannot be shown; such an entry is left out.
    const int m = s.ScheduledMonth;
    if (m < 1 || m > 12) continue;
    // Index 2 is the home side in both the team numbers and the runs. With runs of 3 at index 1
    // and 5 at index 2, the home team scored 5 and allowed 3, and the road team the reverse.
    const bool home = s.GameTeamNumbers[2] == team;
    const int scored = s.FinalRuns[home ? 2 : 1], allowed = s.FinalRuns[home ? 1 : 2];
    Count(tally[U(m)], home, scored, allowed);
    Count(tally[0], home, scored, allowed);
  }
  const TeamRecord& r = p.directory->TeamTable[U(team)];
  g.fixedForeColor = static_cast<std::uint32_t>(r.HomeForeColor);
  g.fixedBackColor = static_cast<std::uint32_t>(r.HomeBackColor);
  g.Cell(0, 0) = r.TeamCity;
  for (int m = 1; m <= 12; ++m) {
    WriteRow(g, m, tally[U(m)], false);
    // The row is filled even when hidden; hiding it also keeps it out of the report text.
    g.SetRowHidden(m, tally[U(m)].wins + tally[U(m)].losses == 0);
  }
  WriteRow(g, kMonthlyRecordTotalRow, tally[0], true);
  return g;
}

std::vector<std::string> MonthlyRecordLines(const TextGrid& grid) {
  std::vector<std::string> lines;
  for (int row = 0; row < grid.Rows(); ++row) {
    if (grid.RowHidden(row)) continue;
    std::string line = LeftIn(grid.Cell(row, 0), 16);
    // A name longer than 16 characters is printed whole, which moves the rest of that row to the
    // right.
    if (grid.Cell(row, 0).size() > 16) line = grid.Cell(row, 0);
    // The field widths add up to 16 + 3 * 14 + 12 * 5 = 118 characters.
    for (int c = 1; c < kMonthlyRecordColumns; ++c) line += RightIn(grid.Cell(row, c), WideColumn(c) ? 14 : 5);
    lines.push_back(line);
  }
  lines.emplace_back();
  return lines;
}

// The width only affects the grid's column widths, which the text does not use, so it has no
// influence on these lines.
std::vector<std::string> MonthlyRecordAllLines(const Program& p, const std::vector<int>& teams, int gridWidth) {
  std::vector<std::string> lines;
  for (int team : teams) {
    std::vector<std::string> table = MonthlyRecordLines(MonthlyRecordGrid(p, team, gridWidth));
    lines.insert(lines.end(), table.begin(), table.end());
  }
  return lines;
}

}  // namespace bb
