/*
 * Assembles one text report out of sections that other reports produce. BuildQuickLeagueReport
 * runs QuickLeagueReportRoutine once for each ticked league choice, and the routine appends the
 * chosen sections in a fixed order; the joined lines are presented once at the end. The previous
 * day's scores, the box scores and the default date all walk the played schedule entries through
 * ForEachPlayed. QuickLeagueReportState carries the league grid from pass to pass and from build
 * to build, while its pass marker is reset at the start of each build.
 */
#include "reports/league/summaries/quick_league_report.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "game/box_score.h"
#include "game/text/box_report.h"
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
#include "records/game/box_score_record.h"
#include "records/schedule_record.h"
#include "reports/database/player_database_build.h"
#include "reports/leaders/leader_board_state.h"
#include "reports/leaders/leader_boards.h"
#include "reports/leaders/leader_print.h"
#include "reports/league/league_grid.h"
#include "reports/league/standings.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

// Negative numbers are raised to 0, so a cast cannot wrap round to a huge index.
std::size_t U(int n) { return static_cast<std::size_t>(std::max(n, 0)); }

const std::string& Separator() {
  static const std::string line(kQuickReportSeparatorWidth, '_');
  return line;
}

void Append(std::vector<std::string>& out, const std::vector<std::string>& part) {
  out.insert(out.end(), part.begin(), part.end());
}

// The played entries of the schedule in memory, in schedule order.
template <class Visit>
void ForEachPlayed(const Program& p, Visit visit) {
  const CalendarState& c = *p.calendar;
  // Entries start at slot 1, and the stored count is held to the slots the table has; an empty
  // table gives -1 and nothing is visited.
  const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  for (int i = 1; i <= count; ++i)
    if (c.ScheduleTable[U(i)].ScheduledGameStatus == 'P') visit(c.ScheduleTable[U(i)]);
}

std::string City(const Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  return team >= 1 && U(team) < teams.size() ? Trim(teams[U(team)].TeamCity) : std::string();
}

// The league's teams for the leader boards: the first league's (1..40, 201..220),
// the second's (41..80, 221..240) or both.
LeaderTeamFlags LeagueTeamFlags(int league) {
  // The flags are indexed by team number and start at 0, so teams 81 to 200 stay out in each of
  // the three choices.
  LeaderTeamFlags flags{};
  auto mark = [&](int from, int to) {
    for (int t = from; t <= to; ++t) flags[U(t)] = 1;
  };
  if (league == 1) mark(1, 40), mark(201, 220);
  else if (league == 2) mark(41, 80), mark(221, 240);
  else mark(1, 80), mark(201, 240);
  return flags;
}

// The team list entry of the league grid for the pass: all teams, or the league.
int LeagueGridTeams(int league) { return league == 1 || league == 2 ? league : 0; }

// One of the three tables: the grid rebuilt for `report`, the rows sorted by the
// last column when asked, and printed.
std::vector<std::string> RankingTable(Program& p, LeagueReportsState& s, int report, int sortDirection) {
  // The report choice must be set before DisplayLeagueGrid, because the grid is rebuilt from the
  // choices held in the state.
  s.choice.report = report;
  DisplayLeagueGrid(p, s);
  // A direction of 0 keeps the order the grid was built in; 1 and -1 sort the last column in
  // opposite directions. The column check avoids asking for column -1 on an empty grid.
  if (sortDirection != 0 && s.Grid.Columns() > 0) s.Grid.SortGeneric(s.Grid.Columns() - 1, sortDirection > 0);
  return PrintTeamCompare(s.Grid, s.FooterGrid, s.choice.totals == 1);
}

}  // namespace

void QuickReportDefaultDate(const Program& p, int& month, int& day) {
  month = 4;
  day = 15;
  // Each played entry overwrites the one before it, so the last in schedule order remains; with
  // none played the values set above stand.
  ForEachPlayed(p, [&](const ScheduleGameRecord& g) {
    month = g.ScheduledMonth;
    day = g.ScheduledDay;
  });
}

// One team of the league is enough, so a game between teams 12 and 50 is listed in the pass of the
// first league and in that of the second. Choice 3 takes any game.
bool PreviousDayGameInLeague(int league, int visitor, int home) {
  auto first = [](int t) { return t < 41 || (t >= 201 && t <= 220); };
  if (league == 1) return first(visitor) || first(home);
  if (league == 2) return visitor > 40 || home > 40;
  return true;
}

bool BoxScoreGameInLeague(int league, int visitor, int home) {
  if (league == 1) return visitor <= 40 || home <= 40;
  if (league == 2) return visitor > 40 || home > 40;
  return true;
}

std::vector<std::string> QuickReportStandings(Program& p, int league) {
  // The current request supplies the other standings choices; just the league is replaced for this
  // pass.
  StandingsRequest request = CurrentStandingsRequest(p);
  request.leagueChoice = league;
  // As the standings of the menus: sound split counters first.
  RepairStandingsCounters(p, request);
  return DisplayStandings(p, request);
}

// Walks the schedule twice: the first walk finds the date of the last played entry, the second
// collects the games of that date. Nothing needs to be sorted, and the games come out in schedule
// order.
std::vector<std::string> QuickReportPreviousDay(const Program& p, int league) {
  bool played = false;
  int month = 0, day = 0;
  ForEachPlayed(p, [&](const ScheduleGameRecord& g) {
    played = true;
    month = g.ScheduledMonth;
    day = g.ScheduledDay;
  });
  // Before the first game there is no previous day to tell of.
  if (!played) return {};
  std::vector<std::string> out{Separator(), TableText(p.settings->tables.MonthFullNames, month) + SignedText(day) + " Results",
                               ""};
  ForEachPlayed(p, [&](const ScheduleGameRecord& g) {
    // Compares the date itself, so a game of that day is found wherever it stands in the schedule.
    if (g.ScheduledMonth != month || g.ScheduledDay != day) return;
    const int visitor = g.GameTeamNumbers[1], home = g.GameTeamNumbers[2];
    if (!PreviousDayGameInLeague(league, visitor, home)) return;
    const std::string score =
        City(p, visitor) + SignedText(g.FinalRuns[1]) + " " + City(p, home) + SignedText(g.FinalRuns[2]);
    // The score takes 35 columns and the headline 58, which lines the headlines up under each
    // other.
    out.push_back(LeftIn(score, 35) + LeftIn(g.GameHeadline, 58));
  });
  return out;
}

std::vector<std::string> QuickReportTeamRankings(Program& p, int league, QuickLeagueReportState& s) {
  // The grid's data and choices are loaded once for the life of the state; later passes and builds
  // go on with what is there.
  if (!s.leagueLoaded) {
    LoadLeagueReports(p, s.league);
    s.leagueLoaded = true;
  }
  // The grid as its choices stand, then the replay set and the pass's teams.
  DisplayLeagueGrid(p, s.league);
  // These choices are written into the kept state, so they are still set at the next pass or
  // build. The totals choice is left alone and decides whether RankingTable prints with totals.
  s.league.choice.statistics = 1;
  s.league.choice.teams = LeagueGridTeams(league);
  std::vector<std::string> out{"", Separator(), ""};
  // Each table in the grid's own order: batting by average, highest first.
  Append(out, RankingTable(p, s.league, kLeagueGridBatting, 0));
  out.insert(out.end(), {Separator(), ""});
  Append(out, RankingTable(p, s.league, kLeagueGridPitching, 1));
  out.insert(out.end(), {Separator(), ""});
  Append(out, RankingTable(p, s.league, kLeagueGridFielding, -1));
  return out;
}

std::vector<std::string> QuickReportLeaders(Program& p, int league) {
  BuildReportCategoryNames(p);
  // The boards read the league's player table; a table no one holds is read for the
  // report and let go again.
  const bool held = p.working->LeaguePlayerTable.size() > 1;
  if (!held) LoadLeaderBoardTables(p);
  LeaderBoardOptions options;
  options.statSet = 2;
  // Just this option depends on the pass; the others are the same for each league choice.
  options.teams = LeagueTeamFlags(league);
  options.primaryPosition = 0;
  // "Display Top 10" of the main lists, "Display Top 5" of the secondary boards.
  options.batList = 2;
  options.pitchList = 2;
  options.subList = 1;
  LeaderBoardsShown shown;
  // The boards are computed first and handed to the printing call below through this structure.
  shown.batting = ComputeBattingBoards(p, options);
  shown.pitching = ComputePitchingBoards(p, options);
  LeaderPrintSelection selection;
  selection.batting = selection.battingPlus = selection.pitching = selection.pitchingPlus = true;
  std::vector<std::string> out{Separator()};
  Append(out, PrintLeaderBoards(p, options, 2, selection, LeaderPrintSizes::FromLists(2, 2, 2, 1), shown));
  out.push_back(Separator());
  // Comes after the printing, the last step that works on the boards. A table that was held on
  // entry is left for its holder.
  if (!held) ReleaseLeaderBoardTables(p);
  return out;
}

std::vector<std::string> QuickReportBoxScores(Program& p, const QuickLeagueReportChoices& choices, int league) {
  std::vector<std::string> out{Separator(), ""};
  // Month and day become one number, so the range may cross months: 28 April to 3 May is 428 to
  // 503, both ends included. A start later than the stop matches no game.
  const int start = choices.startMonth * 100 + choices.startDay, stop = choices.stopMonth * 100 + choices.stopDay;
  // The matching entries are copied first, so the reading of the files below does not walk the
  // schedule table itself.
  std::vector<ScheduleGameRecord> games;
  ForEachPlayed(p, [&](const ScheduleGameRecord& g) {
    const int key = g.ScheduledMonth * 100 + g.ScheduledDay;
    if (key >= start && key <= stop && BoxScoreGameInLeague(league, g.GameTeamNumbers[1], g.GameTeamNumbers[2]))
      games.push_back(g);
  });
  for (const ScheduleGameRecord& g : games) {
    // A stored name that would leave the league folder names no box score of it.
    const std::string name = BoxSetFileName(TrimRight(g.BoxScoreName));
    if (!name.empty()) {
      // The format code of the schedule entry decides which reader is used, as the two kinds of
      // box score have different headers.
      if (g.BoxFormatCode == kBoxFormatYear) {
        BoxScoreHeaderRecord header;
        if (ReadBoxScoreHeader(p, name, header)) {
          // The line count comes from the file and is held to the size of the array before it is
          // used as a loop limit.
          const int count = std::min<int>(header.ShortBoxLineCount, static_cast<int>(header.ShortBoxLines.size()));
          for (int n = 0; n < count; ++n) out.push_back(TrimRight(header.ShortBoxLines[U(n)]));
        }
      } else if (const std::optional<LegacyBoxHeader> legacy = ReadLegacyBoxHeader(p, name)) {
        for (const std::string& line : legacy->ShortBoxLines) out.push_back(TrimRight(line));
      }
    }
    // Written for each game in the range, even when no box score text could be read for it.
    out.insert(out.end(), {Separator(), ""});
  }
  return out;
}

std::vector<std::string> QuickLeagueReportRoutine(Program& p, const QuickLeagueReportChoices& choices, int league,
                                                  QuickLeagueReportState& s) {
  std::vector<std::string> out;
  // The standings are written in the first pass alone. With the second league and both combined
  // ticked, they appear once, for league choice 2.
  if (choices.standings && s.QuickReportPassDone == 0) Append(out, QuickReportStandings(p, league));
  if (choices.previousDayScores) Append(out, QuickReportPreviousDay(p, league));
  if (choices.teamRankings) Append(out, QuickReportTeamRankings(p, league, s));
  if (choices.leaders) Append(out, QuickReportLeaders(p, league));
  if (choices.boxScores) Append(out, QuickReportBoxScores(p, choices, league));
  return out;
}

bool BuildQuickLeagueReport(Program& p, const QuickLeagueReportChoices& choices, QuickLeagueReportState& s) {
  // Checked before the busy state is set, so the message does not appear under a busy pointer.
  if (std::none_of(choices.leagues.begin(), choices.leagues.end(), [](bool ticked) { return ticked; })) {
    p.Prompt().Message("You must select at least one league!", "You must select at least one league!",
                       PromptButtons::Ok);
    return false;
  }
  p.Prompt().SetBusy(true);
  std::vector<std::string> lines;
  // The state outlives a build; a 1 left from the last one would drop the standings from this
  // report.
  s.QuickReportPassDone = 0;
  for (int league = 1; league <= 3; ++league) {
    if (!choices.leagues[U(league - 1)]) continue;
    Append(lines, QuickLeagueReportRoutine(p, choices, league, s));
    // Set after a pass has run and not for a skipped league, so it marks the first ticked choice
    // and not simply league 1.
    s.QuickReportPassDone = 1;
  }
  // Cleared before the report is presented, so the busy state covers the building alone.
  p.Prompt().SetBusy(false);
  PresentReport(p, lines, "QUICKLEAGUE");
  return true;
}

}  // namespace bb
