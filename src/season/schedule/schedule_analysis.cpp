/*
 * Turns the scheduler's planned series into the figures and the text grid that the analysis window
 * shows. AnalyseSchedulePlan adds up the series per team and per pair of teams, and AnalysisGridOf
 * lays those sums out with headings, spacers and hidden rows and columns. Both read the scheduler
 * without changing it, and the analysis passed to the grid has to come from the same plan. Teams
 * are indexed from 1 throughout, with slot 0 unused.
 */
#include "season/schedule/schedule_analysis.h"

#include <cmath>
#include <cstdio>

#include "season/schedule/computer_scheduler.h"

namespace bb {

// Whole values print without decimals, others with up to 15 significant digits and no trailing
// zeros: 2430 gives "2430" and 1207.5 gives "1207.5".
std::string ShortNumber(double value) {
  char text[32];
  if (value == std::floor(value)) {
    std::snprintf(text, sizeof text, "%.0f", value);
  } else {
    std::snprintf(text, sizeof text, "%.15g", value);
  }
  return text;
}

ScheduleAnalysis AnalyseSchedulePlan(const ComputerScheduler& s, int seasonLength) {
  ScheduleAnalysis a;
  char weeks[32];
  // Two rounds make a week, so 55 rounds read "27.5 Weeks". Dividing by 2.0 rather than 2 keeps
  // the half.
  std::snprintf(weeks, sizeof weeks, "%.1f", s.RoundCount / 2.0);
  a.weeksText = std::string("  ") + weeks + " Weeks  ";
  a.roadAt.assign(241, {});
  a.homeVs.assign(241, {});
  int teams = 0;
  for (int t = 1; t <= kSchedulerTeamCapacity; ++t) teams += s.inUse[static_cast<std::size_t>(t)] ? 1 : 0;
  // A series adds its games once to the season but to the totals of both teams. Three games with
  // team 5 at home to team 9 add 3 to total[5], total[9], home[5], road[9], homeVs[5][9] and
  // roadAt[9][5], so the team totals sum to twice scheduledGames.
  for (int i = 1; i <= s.SeriesCount; ++i) {
    const auto h = static_cast<std::size_t>(s.SeriesHomeTeam[static_cast<std::size_t>(i)]);
    const auto v = static_cast<std::size_t>(s.SeriesVisitor[static_cast<std::size_t>(i)]);
    const int games = s.SeriesLength[static_cast<std::size_t>(i)];
    a.scheduledGames += games;
    a.total[h] += games;
    a.total[v] += games;
    a.home[h] += games;
    a.road[v] += games;
    if (s.TeamDivision[h] == s.TeamDivision[v]) {
      a.divisional[h] += games;
      a.divisional[v] += games;
    }
    a.homeVs[h][v] += games;
    a.roadAt[v][h] += games;
  }
  // The half is there because one game fills a place in two teams' seasons: 30 teams at 162 games
  // expect 0.5 * 30 * 162 = 2430. An odd team count with an odd length gives a fraction, which is
  // why these are doubles.
  a.expectedGames = 0.5 * teams * seasonLength;
  a.shortOfExpected = a.scheduledGames < a.expectedGames;
  a.gameCountText = " " + ShortNumber(a.scheduledGames) + " of " + ShortNumber(a.expectedGames) + " Scheduled ";
  return a;
}

AnalysisGrid AnalysisGridOf(const ComputerScheduler& s, const ScheduleAnalysis& a, AnalysisView view,
                            const std::array<std::string, 241>& teamCity, const std::array<std::string, 241>& teamAbbreviation) {
  AnalysisGrid g;
  g.cells.assign(static_cast<std::size_t>(g.rows), std::vector<std::string>(static_cast<std::size_t>(g.columns)));
  g.rowHeight.assign(static_cast<std::size_t>(g.rows), -1);
  g.columnWidth.assign(static_cast<std::size_t>(g.columns), 560);
  g.columnWidth[0] = 1500;
  for (std::size_t c = 1; c <= 4; ++c) g.columnWidth[c] = 480;
  // Accepts any number and answers false outside the team range, so the loop below can ask about
  // team 0 when t is 1.
  const auto used = [&s](int t) { return t >= 1 && t <= kSchedulerTeamCapacity && s.inUse[static_cast<std::size_t>(t)]; };
  for (int t = 1; t <= kSchedulerTeamCapacity; ++t) {
    const auto ti = static_cast<std::size_t>(t);
    if (used(t)) {
      g.cells[ti][0] = teamCity[ti];
      std::string abbreviation = teamAbbreviation[ti];
      const auto first = abbreviation.find_first_not_of(' ');
      const auto last = abbreviation.find_last_not_of(' ');
      abbreviation = first == std::string::npos ? std::string() : abbreviation.substr(first, last - first + 1);
      // Short abbreviations are moved right by two blanks after trimming, so "NY " becomes "  NY".
      // An entirely blank one ends up as two blanks.
      if (abbreviation.size() < 3) abbreviation = "  " + abbreviation;
      g.cells[0][ti + 4] = abbreviation;
      continue;
    }
    // The first unused number after a team in use becomes a narrow spacer, and the unused ones
    // after it get size 0, which the window hides. With teams 1 to 5 and 41 to 45 in use, row 6 is
    // 200 twips high and rows 7 to 40 are 0; column 10 is 250 wide and columns 11 to 44 are 0.
    const bool gapAfterTeam = used(t - 1);
    g.rowHeight[ti] = gapAfterTeam && t <= 239 ? 200 : 0;
    g.columnWidth[ti + 4] = gapAfterTeam ? 250 : 0;
  }
  g.cells[0][1] = "Tot";
  g.cells[0][2] = " Rd";
  g.cells[0][3] = " Hm";
  g.cells[0][4] = " Div";
  for (int t = 1; t <= kSchedulerTeamCapacity; ++t) {
    if (!used(t)) continue;
    const auto ti = static_cast<std::size_t>(t);
    auto& row = g.cells[ti];
    row[1] = std::to_string(a.total[ti]);
    row[2] = std::to_string(a.road[ti]);
    row[3] = std::to_string(a.home[ti]);
    row[4] = std::to_string(a.divisional[ti]);
    for (int u = 1; u <= kSchedulerTeamCapacity; ++u) {
      if (!used(u)) continue;
      const auto ui = static_cast<std::size_t>(u);
      std::string& cell = row[ui + 4];
      const int roadGames = a.roadAt[ti][ui];
      const int homeGames = a.homeVs[ti][ui];
      // A team's own column shows a dash, and opponents it never meets stay blank rather than
      // showing 0. In the road and home view the road games come first, so "3-4" means three away
      // and four at home.
      if (u == t) {
        cell = "-";
      } else if (roadGames + homeGames == 0) {
        cell.clear();
      } else if (view == AnalysisView::TotalVsOpponent) {
        cell = std::to_string(roadGames + homeGames);
      } else {
        cell = std::to_string(roadGames) + "-" + std::to_string(homeGames);
      }
    }
  }
  return g;
}

}  // namespace bb
