/*
 * Compares chosen teams with each other over the played games. ActivateTeamVsTeam fills the team
 * lists, RefreshTeamVsTeam turns the selection into a grid of games and a grid of totals for each
 * pair, and the remaining functions print the grids or open the box score of a row. The rows of
 * the games grid, BoxNames and ResultIndexes belong together by number, with row 0 as the heading,
 * so they must be cut and extended together.
 */
#include "reports/league/team_vs_team.h"

#include <array>
#include <cstddef>
#include <optional>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "reports/team/team_game_list.h"
#include "reports/team/team_reports.h"
#include "store/league/league_data.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

const TeamRecord& Team(const Program& p, int team) { return p.directory->TeamTable[U(team)]; }
std::string City(const Program& p, int team) { return Trim(Team(p, team).TeamCity); }
std::string Abbreviation(const Program& p, int team) { return Trim(Team(p, team).TeamAbbreviation); }

// The tallies of one refresh by ordered pair (x, y): what y did against x.
struct PairTallies {
  // One more than the highest team number, so team numbers serve as indexes without a shift.
  static constexpr std::size_t kTeams = kTeamNumberCapacity + 1;
  // The other tallies are copied from wins, which works because members are initialized in the
  // order they are declared; wins must stay first.
  std::vector<int> wins = std::vector<int>(kTeams * kTeams), homeWins = wins, runs = wins, hits = wins,
                   errors = wins;
  // The opponent comes first: At(9, 4) is the cell for what team 4 did against team 9.
  static std::size_t At(int x, int y) { return U(x) * kTeams + U(y); }
};

// The order must match row[0] to row[7] in RefreshTeamVsTeam.
const std::vector<std::string> kGameHeadings{"Date", "", "Road", "Home", "Win", "Loss", "Save", "Season Series"};
const std::vector<std::string> kSummaryHeadings{"Team Wins", "Opponent Wins", "Road",       "Home",
                                                "     Runs", "       Hits",   "    Errors"};

std::string LeftTrimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

// The position of the team in the list, or -1 when it is not there.
int LineOf(const TeamVsTeamState& s, int team) {
  for (std::size_t i = 0; i < s.VsTeamOrder.size(); ++i)
    if (s.VsTeamOrder[i] == team) return static_cast<int>(i);
  return -1;
}

void SelectTeam(TeamVsTeamState& s, int team) {
  const int line = LineOf(s, team);
  if (line >= 0) s.Selected[U(line)] = 1;
}

}  // namespace

void CutTeamVsTeamGrids(TeamVsTeamState& s) {
  s.Games.cells.assign(1, kGameHeadings);
  s.Summary.cells.assign(1, kSummaryHeadings);
  // The blank entry stands beside the heading row, so the first game is number 1 in all the lists.
  s.BoxNames.assign(1, std::string());
  s.ResultIndexes.assign(1, 0);
}

void ActivateTeamVsTeam(Program& p, TeamVsTeamState& s, int rosterTeam) {
  // The same order and texts as the team reports' list.
  TeamReportsState teams;
  BuildTeamList(p, teams);
  s.VsTeamOrder = teams.TeamOrder;
  s.TeamListLines = teams.TeamListLines;
  s.MustIncludeLines.assign(1, std::string(99, '-'));
  for (int team : s.VsTeamOrder) s.MustIncludeLines.push_back(City(p, team));
  s.Selected.assign(s.VsTeamOrder.size(), 0);
  s.MustIncludeIndex = 0;
  if (rosterTeam != 0) {
    const int line = LineOf(s, rosterTeam);
    if (line >= 0) {
      s.Selected[U(line)] = 1;
      s.MustIncludeIndex = line + 1;
    }
  }
  // Grids from an earlier refresh are kept when the window is activated again.
  if (s.Games.cells.empty()) CutTeamVsTeamGrids(s);
  // During a game its two teams are ticked as well and the result is shown at once, without
  // waiting for a refresh by the user.
  if (p.session.GameInProgress == "Y") {
    SelectTeam(s, p.working->SlotTeamNumber[1]);
    SelectTeam(s, p.working->SlotTeamNumber[2]);
    RefreshTeamVsTeam(p, s);
  }
}

void SelectAllTeamVsTeam(TeamVsTeamState& s) { s.Selected.assign(s.VsTeamOrder.size(), 1); }

void ClearTeamVsTeam(TeamVsTeamState& s, int rosterTeam) {
  // Just the ticks are cleared; the team that must be included stays as chosen.
  s.Selected.assign(s.VsTeamOrder.size(), 0);
  if (rosterTeam != 0) SelectTeam(s, rosterTeam);
}

bool RefreshTeamVsTeam(Program& p, TeamVsTeamState& s) {
  // Takes back the shift of the dashed line: index 3 means VsTeamOrder[2]. 0 means no such team.
  const int must = s.MustIncludeIndex > 0 && U(s.MustIncludeIndex) <= s.VsTeamOrder.size()
                       ? s.VsTeamOrder[U(s.MustIncludeIndex - 1)]
                       : 0;
  // These flags are shared through the program's report state, so they are cleared before the new
  // selection is written.
  auto& flags = p.reports->TeamSelectionFlags;
  flags.fill(0);
  int chosen = 0;
  for (std::size_t i = 0; i < s.VsTeamOrder.size() && i < s.Selected.size(); ++i) {
    if (!s.Selected[i]) continue;
    flags[U(s.VsTeamOrder[i])] = 1;
    ++chosen;
  }
  // Comes before the grids are cut, so a refused selection leaves the last result in view.
  if (chosen < 2) {
    p.Prompt().Message("You must select 2 or more teams!", "Invalid Selection!");
    return false;
  }
  CutTeamVsTeamGrids(s);
  LoadGameScores(p);
  p.Prompt().SetBusy(true);
  PairTallies t;
  const CalendarState& c = *p.calendar;
  const TextTables& tables = p.settings->tables;
  for (int n = 1; n <= c.GameResultCount && U(n) < c.GameResultTable.size(); ++n) {
    const GameResultRecord& g = c.GameResultTable[U(n)];
    const int v = g.GameTeamNumbers[1], h = g.GameTeamNumbers[2];
    // The numbers are compared with the capacity before they are used as indexes into the flags.
    // Both teams must be among the chosen ones.
    if (v > kTeamNumberCapacity || h > kTeamNumberCapacity || !flags[U(v)] || !flags[U(h)]) continue;
    if (must != 0 && v != must && h != must) continue;
    std::vector<std::string> row(8);
    row[0] = TableText(tables.MonthNames, g.ScheduledMonth) + SignedText(g.ScheduledDay);
    if (g.InningsPlayed != 9) row[1] = BareText(g.InningsPlayed) + " Inn ";
    row[2] = City(p, v) + SignedText(g.FinalRuns[1]);
    row[3] = City(p, h) + SignedText(g.FinalRuns[2]);
    row[4] = g.WinningPitcherText;
    row[5] = g.LosingPitcherText;
    row[6] = g.SavePitcherText;
    // A tie goes to the home team.
    if (g.FinalRuns[2] < g.FinalRuns[1]) {
      ++t.wins[PairTallies::At(h, v)];
    } else {
      ++t.wins[PairTallies::At(v, h)];
      ++t.homeWins[PairTallies::At(v, h)];
    }
    // Each side's figures go under its opponent. If visitor 4 beats home team 9 by 5 to 3, At(9,
    // 4) gains a win and 5 runs, and At(4, 9) gains 3 runs.
    t.runs[PairTallies::At(h, v)] += g.FinalRuns[1];
    t.hits[PairTallies::At(h, v)] += g.FinalHits[1];
    t.errors[PairTallies::At(h, v)] += g.FinalErrors[1];
    t.runs[PairTallies::At(v, h)] += g.FinalRuns[2];
    t.hits[PairTallies::At(v, h)] += g.FinalHits[2];
    t.errors[PairTallies::At(v, h)] += g.FinalErrors[2];
    // Read after this game was tallied, so the column shows the series up to and including this
    // row, in the order of the result table.
    row[7] = City(p, v) + SignedText(t.wins[PairTallies::At(h, v)]) + " " + City(p, h) +
             SignedText(t.wins[PairTallies::At(v, h)]);
    s.Games.cells.push_back(std::move(row));
    s.BoxNames.push_back(Trim(g.BoxScoreName));
    s.ResultIndexes.push_back(n);
  }
  // Just the heading is left, so no game matched; the busy state is cleared before the message.
  if (s.Games.cells.size() == 1) {
    p.Prompt().SetBusy(false);
    p.Prompt().Message("No matches found!", "No Matches");
    return false;
  }
  // Puts a's figure against b first, then b's against a, as in "31-27".
  auto pair = [](const std::vector<int>& tally, int a, int b) {
    return BareText(tally[PairTallies::At(b, a)]) + "-" + BareText(tally[PairTallies::At(a, b)]);
  };
  for (int a : s.VsTeamOrder) {
    if (must != 0 && a != must) continue;
    // Without a team that must be included, both orders are visited, so each pair gets two rows,
    // one from either side.
    for (int b : s.VsTeamOrder) {
      const int aWins = t.wins[PairTallies::At(b, a)], bWins = t.wins[PairTallies::At(a, b)];
      // Each counted game adds one win to one side, so a sum of 0 means the two did not meet.
      if (aWins + bWins < 1) continue;
      const int aHomeWins = t.homeWins[PairTallies::At(b, a)], bHomeWins = t.homeWins[PairTallies::At(a, b)];
      // Road wins are total wins less home wins. If A won 5, 3 of them at home, and B won 4, 1 at
      // home, the Road column shows 2 and 1 and the Home column 3 and 3.
      s.Summary.cells.push_back({
          City(p, a) + SignedText(aWins),
          City(p, b) + SignedText(bWins),
          // At B's park, then at A's.
          Abbreviation(p, a) + SignedText(aWins - aHomeWins) + "  " + Abbreviation(p, b) + SignedText(bHomeWins),
          Abbreviation(p, a) + SignedText(aHomeWins) + "  " + Abbreviation(p, b) + SignedText(bWins - bHomeWins),
          pair(t.runs, a, b),
          pair(t.hits, a, b),
          pair(t.errors, a, b),
      });
    }
  }
  p.Prompt().SetBusy(false);
  return true;
}

std::vector<std::string> TeamVsTeamPrintLines(const TeamVsTeamState& s) {
  std::vector<std::string> lines;
  for (const auto& row : s.Summary.cells) {
    std::string line;
    // The blanks that set the grid headings to the right are removed first, so headings and values
    // start at the same column in print.
    for (std::size_t col = 0; col < row.size(); ++col) line += LeftIn(LeftTrimmed(row[col]), col <= 3 ? 20 : 9);
    lines.push_back(line);
  }
  lines.emplace_back();
  for (const auto& row : s.Games.cells) {
    std::string line;
    // The date takes 8 columns and the other seven take 20 each, which makes a line of 148.
    for (std::size_t col = 0; col < row.size(); ++col) line += LeftIn(LeftTrimmed(row[col]), col == 0 ? 8 : 20);
    lines.push_back(line);
  }
  return lines;
}

void ViewPrintTeamVsTeam(Program& p, const TeamVsTeamState& s) {
  PresentReport(p, TeamVsTeamPrintLines(s), "TEAM-VERSUS-GAME-LOGS");
}

bool ShowTeamVsTeamBox(Program& p, const TeamVsTeamState& s, int row) {
  if (p.session.GameInProgress == "Y") {
    p.Prompt().Beep();
    return false;
  }
  // Row 0 is the heading, and a game stored without a box score name has nothing to open.
  if (row < 1 || U(row) >= s.BoxNames.size() || U(row) >= s.ResultIndexes.size() || s.BoxNames[U(row)].empty())
    return false;
  const std::optional<std::vector<std::string>> lines = TeamBoxViewLines(p, s.ResultIndexes[U(row)]);
  if (!lines) return false;
  PresentReport(p, *lines, "BOX");
  return true;
}

}  // namespace bb
