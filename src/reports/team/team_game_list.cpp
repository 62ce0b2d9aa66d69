/*
 * Builds the text list of one team's games and opens the box score behind a chosen line.
 * BuildBoxList reads the results, sorts and formats the played games, fills the starters grid, and
 * then uses that grid to describe the games still to play. Played lines come first and are pushed
 * together with their result index, so a line number finds its game in GameLineResults, which
 * ShowTeamBoxScore relies on. TeamBoxViewLines loads the game's two teams into the shared working
 * slots, and KeptAcrossBoxView restores them on the way out. Presenting the list as a report ends
 * with the team shown again and the list rebuilt.
 */
#include "reports/team/team_game_list.h"

#include <algorithm>
#include <string>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/text/box_report.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "reports/team/team_reports.h"
#include "store/league/game_results.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

// Negative numbers become 0 instead of wrapping to a huge index. The upper bound is not checked
// here, so callers compare with the table size themselves.
std::size_t U(int i) { return static_cast<std::size_t>(std::max(i, 0)); }

std::string Fixed(const std::string& s, std::size_t width) { return LeftIn(s, width); }

std::string Month(const Program& p, int month) { return TableText(p.settings->tables.MonthNames, month); }

// A number outside the table yields a shared default record, so callers can read its fields
// without a test of their own. The reference otherwise points into TeamTable and must not be kept
// across a change of that table.
const TeamRecord& TeamOf(const Program& p, int team) {
  static const TeamRecord none;
  const auto& teams = p.directory->TeamTable;
  return team >= 1 && U(team) < teams.size() ? teams[U(team)] : none;
}

// The league's player at roster index `place` of `team`, nullptr when there is none.
const PlayerRecord* RosterPlayer(const Program& p, int team, int place) {
  // The lookup takes two steps: the roster place gives a league player number, and that number
  // gives the record in LeaguePlayerTable. A number below 1 or past the table counts as an empty
  // place.
  if (place < 1 || place > kRosterPlaces) return nullptr;
  const int record = TeamOf(p, team).RosterPlayerNumbers[U(place)];
  const auto& players = p.working->LeaguePlayerTable;
  if (record < 1 || U(record) >= players.size()) return nullptr;
  return &players[U(record)];
}

// What the box view's team loads change, put back when it ends: the working slots
// and the team and manager tables as they were in memory.
struct KeptAcrossBoxView {
  // Takes full copies, so it has to be constructed before the first team load; whatever changed
  // earlier is kept as it stands.
  explicit KeptAcrossBoxView(Program& program)
      : p(program),
        working(*program.working),
        teams(program.directory->TeamTable),
        managers(program.directory->ManagerTable),
        plans(program.directory->ManagerPlanTable) {}
  // Runs on every way out of the scope, early returns included. The working set is assigned in
  // place, so references to it stay valid.
  ~KeptAcrossBoxView() {
    *p.working = working;
    p.directory->TeamTable = teams;
    p.directory->ManagerTable = managers;
    p.directory->ManagerPlanTable = plans;
  }
  // A copied guard would write the saved state back a second time, at the end of its own life.
  KeptAcrossBoxView(const KeptAcrossBoxView&) = delete;
  KeptAcrossBoxView& operator=(const KeptAcrossBoxView&) = delete;
  Program& p;
  const WorkingSet working;
  const std::vector<TeamRecord> teams;
  const std::vector<ManagerRecord> managers;
  const std::vector<ManagerLineupRecord> plans;
};

// Side 1 is the visitor and side 2 the home team in the team numbers, runs and records; StarLines
// counts from 0, hence side - 1 there. Each piece has a set width so that the lines match the
// caption BuildBoxList sets.
std::string PlayedLine(const Program& p, const GameResultRecord& g, int team) {
  const bool home = g.GameTeamNumbers[2] == team;
  const int side = home ? 2 : 1, other = home ? 1 : 2;
  const int runs = g.FinalRuns[U(side)], against = g.FinalRuns[U(other)];
  std::string line = g.ResultGameKind == 'P' ? "P-" : "  ";
  line += Fixed(Month(p, g.ScheduledMonth) + " " + RightIn(std::to_string(g.ScheduledMonth > 0 ? g.ScheduledDay : 0), 2), 6);
  line += " ";
  line += home ? " " : "@";
  line += Fixed(TeamOf(p, g.GameTeamNumbers[U(other)]).TeamCity, 15);
  line += " ";
  line += runs > against ? "W" : "L";
  line += " ";
  line += RightIn(std::to_string(runs), 2) + "-" + LeftIn(std::to_string(against), 2);
  // The innings appear when they differ from 9: 12 innings give " (12)", while 9 give five blanks,
  // so the record column stays in place.
  line += g.InningsPlayed == 9 ? std::string(5, ' ') : RightIn("(" + std::to_string(g.InningsPlayed) + ")", 5);
  line += " ";
  line += Fixed(g.RecordAfterGame[U(side)], 7);
  line += "   ";
  line += Fixed(g.WinningPitcherText, 15) + " " + Fixed(g.LosingPitcherText, 15) + " " + Fixed(g.SavePitcherText, 15) + " ";
  line += Fixed(g.StarLines[U(side - 1)], 60);
  return line;
}

// Besides the team, the date must be plausible. The month indexes the month names, and the limit
// of 5 on the game of the day keeps it a single digit in the sort key of BuildBoxList.
bool Listable(const GameResultRecord& g, int team) {
  if (g.GameTeamNumbers[1] != team && g.GameTeamNumbers[2] != team) return false;
  return g.ScheduledMonth >= 1 && g.ScheduledMonth <= 12 && g.ScheduledDay >= 1 && g.ScheduledDay <= 31 &&
         g.GameNumberOfDay <= 5;
}

}  // namespace

int LineupStarter(const Program& p, int team, int month, int day, int gameOfDay) {
  // The lineup lookup needs the manager record and the plan record together, so a team absent from
  // either table has no starter.
  if (team < 1 || U(team) >= p.directory->ManagerTable.size() || U(team) >= p.directory->ManagerPlanTable.size()) return 0;
  const ManagerRecord& m = p.directory->ManagerTable[U(team)];
  const ManagerLineupRecord& l = p.directory->ManagerPlanTable[U(team)];
  for (int place = 1; place <= 10; ++place) {
    const DailyLineupEntry e = DailyLineupCell(m, l, month, day, gameOfDay, place);
    if (e.position == 1 && e.roster >= 1 && e.roster <= kRosterPlaces) return e.roster;
  }
  return 0;
}

void TeamReportsDisplayDailyStartGrid(Program& p, TeamGameList& list, int team) {
  TextGrid& grid = list.DailyStartGrid;
  grid.Reset(1, 4);
  const int width = 6000;
  grid.columnWidths = {width * 16 / 100, width * 36 / 100, width * 12 / 100, width * 36 / 100};
  grid.Cell(0, 0) = "Date", grid.Cell(0, 1) = "Starter", grid.Cell(0, 2) = " Opp", grid.Cell(0, 3) = "Opp Starter";
  // The rows and start counts are cleared before the test for a game in progress, so a refused
  // call leaves no rows of an earlier team behind.
  list.rows.clear();
  list.StarterStartCount.fill(0);
  if (p.session.GameInProgress == "Y") {
    p.Prompt().Beep();
    return;
  }
  const CalendarState& c = *p.calendar;
  // Element 0 of the schedule is unused, so the last valid index is the size less one. For an
  // empty table this gives -1 and the loop does not run.
  const std::int64_t count = std::min<std::int64_t>(c.ScheduledGameCount, static_cast<std::int64_t>(c.ScheduleTable.size()) - 1);
  for (std::int64_t i = 1; i <= count; ++i) {
    const ScheduleGameRecord& g = c.ScheduleTable[U(static_cast<int>(i))];
    if (g.GameTeamNumbers[1] != team && g.GameTeamNumbers[2] != team) continue;
    const int opponent = g.GameTeamNumbers[1] == team ? g.GameTeamNumbers[2] : g.GameTeamNumbers[1];
    const int row = grid.AddRow();
    grid.Cell(row, 0) = Month(p, g.ScheduledMonth) + SignedText(g.ScheduledDay);
    grid.Cell(row, 2) = " " + Fixed(TeamOf(p, opponent).TeamAbbreviation, 3);
    // Pushed once for each grid row added, so entry r of the list describes grid row r + 1, below
    // the heading. BuildBoxList depends on this offset.
    list.rows.push_back({g.ScheduledMonth, g.ScheduledDay, static_cast<int>(i), opponent, g.GameNumberOfDay});
    if (g.GameNumberOfDay == 1 || g.GameNumberOfDay == 2) {
      const int own = LineupStarter(p, team, g.ScheduledMonth, g.ScheduledDay, g.GameNumberOfDay);
      if (const PlayerRecord* r = own > 0 ? RosterPlayer(p, team, own) : nullptr) {
        // The count rises in schedule order, so the figure is the number of this start: a
        // pitcher's third stored start shows "(3)". LineupStarter's range keeps the index inside
        // the array of 101.
        const int starts = ++list.StarterStartCount[U(own)];
        grid.Cell(row, 1) = Trim(r->ShortName) + " (" + std::to_string(starts) + ")";
      }
    }
    // The opponent's stored lineups are read from the manager tables in memory; the
    // lookup is the same as the team's own, by the date and game of the day.
    const int theirs = LineupStarter(p, opponent, g.ScheduledMonth, g.ScheduledDay, g.GameNumberOfDay);
    if (const PlayerRecord* r = theirs > 0 ? RosterPlayer(p, opponent, theirs) : nullptr)
      grid.Cell(row, 3) = std::string(1, r->Throws) + " " + Trim(r->ShortName);
  }
}

// Works on CurrentTeam and replaces the whole list. The order matters: results are loaded before
// they are counted, and the starters grid is filled before the games to play look into it.
void BuildBoxList(Program& p, TeamGameList& list) {
  LoadGameScores(p);
  const int team = p.working->CurrentTeam;
  list.BoxList.clear();
  list.GameLineResults.clear();
  list.HeaderCaption = "  Date    Opponent";
  const CalendarState& c = *p.calendar;
  const int count = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
  std::vector<int> games;
  for (int i = 1; i <= count; ++i)
    if (Listable(c.GameResultTable[U(i)], team)) games.push_back(i);
  auto key = [&](int i) {
    const GameResultRecord& g = c.GameResultTable[U(i)];
    // June 5, game 2 gives 6 * 10000 + 5 * 10 + 2 = 60052. Day and game together stay below 10000,
    // so they never spill into the month.
    return g.ScheduledMonth * 10000 + g.ScheduledDay * 10 + g.GameNumberOfDay;
  };
  // One stable sort by date and game of the day: games of the same key keep their
  // file order, newest first or oldest first.
  const bool newestFirst = p.settings->record.Get(setting::GameLogSortOrder) == 0;
  std::stable_sort(games.begin(), games.end(),
                   [&](int a, int b) { return newestFirst ? key(a) > key(b) : key(a) < key(b); });
  for (int i : games) {
    // The index and its line are added in the same pass, which keeps element k of both lists about
    // the same game.
    list.GameLineResults.push_back(i);
    list.HeaderCaption = "  Date    Opponent         Score       Record    Win             Loss            Save";
    list.BoxList.push_back(PlayedLine(p, c.GameResultTable[U(i)], team));
  }
  // Has to come before the games to play, which find their starters in list.rows.
  TeamReportsDisplayDailyStartGrid(p, list, team);

  const bool lineups = p.rules->LeagueRules.UseDailyLineups == 1;
  const std::string abbreviation = Trim(TeamOf(p, team).TeamAbbreviation);
  const std::int64_t scheduled =
      std::min<std::int64_t>(c.ScheduledGameCount, static_cast<std::int64_t>(c.ScheduleTable.size()) - 1);
  std::vector<int> toPlay;
  for (int i = 1; i <= scheduled; ++i) {
    const ScheduleGameRecord& g = c.ScheduleTable[U(i)];
    // Status 'U' selects the games for this second part; games with any other status are left out.
    if (g.ScheduledGameStatus != 'U' || (g.GameTeamNumbers[1] != team && g.GameTeamNumbers[2] != team)) continue;
    if (g.ScheduledMonth < 1 || g.ScheduledMonth > 12 || g.ScheduledDay < 1 || g.ScheduledDay > 31) continue;
    toPlay.push_back(i);
  }
  // By date, in schedule order within a date.
  std::stable_sort(toPlay.begin(), toPlay.end(), [&](int a, int b) {
    const ScheduleGameRecord &x = c.ScheduleTable[U(a)], &y = c.ScheduleTable[U(b)];
    return x.ScheduledMonth * 100 + x.ScheduledDay < y.ScheduledMonth * 100 + y.ScheduledDay;
  });
  // The dashed line appears when at least one game follows it. It has no entry in GameLineResults.
  if (!toPlay.empty()) list.BoxList.push_back(std::string(199, '-'));
  for (int i : toPlay) {
    const ScheduleGameRecord& g = c.ScheduleTable[U(i)];
    const bool home = g.GameTeamNumbers[2] == team;
    std::string line = "  " + Month(p, g.ScheduledMonth) + " " + RightIn(std::to_string(g.ScheduledDay), 2) + " ";
    line += home ? " " : "@";
    line += Fixed(TeamOf(p, g.GameTeamNumbers[home ? 1 : 2]).TeamCity, 15) + " ";
    if (lineups) {
      // This text, with blanks for the starter, stays when no grid row belongs to the game, as
      // when the grid was refused during a game in progress.
      std::string starters = " " + abbreviation + ": " + std::string(17, ' ');
      for (std::size_t r = 0; r < list.rows.size(); ++r) {
        if (list.rows[r].scheduleIndex != i) continue;
        const int row = static_cast<int>(r) + 1;
        starters = " " + abbreviation + ": " + Fixed(list.DailyStartGrid.Cell(row, 1), 20) +
                   RightIn(Trim(list.DailyStartGrid.Cell(row, 2)), 3) + ": " + list.DailyStartGrid.Cell(row, 3);
        break;
      }
      line += starters;
    }
    list.BoxList.push_back(std::move(line));
  }
}

std::optional<std::vector<std::string>> TeamBoxViewLines(Program& p, int resultIndex, bool shortLinesWithoutRecords) {
  if (p.session.GameInProgress == "Y") {
    p.Prompt().Beep();
    return std::nullopt;
  }
  const CalendarState& c = *p.calendar;
  if (resultIndex < 1 || resultIndex > c.GameResultCount || U(resultIndex) >= c.GameResultTable.size()) return std::nullopt;
  // A copy of the result, so the values used below do not depend on the table staying unchanged
  // while files are read.
  const GameResultRecord result = c.GameResultTable[U(resultIndex)];
  const std::string fileName = BoxSetFileName(TrimRight(result.BoxScoreName));
  if (!IsBareName(fileName)) return std::nullopt;
  // The returns above have changed no slot or table. From here on everything below is undone when
  // this object goes out of scope.
  const KeptAcrossBoxView kept(p);
  WorkingSet& w = *p.working;
  std::vector<std::string> lines;
  // Sets with another format code have their short lines shown without loading any team.
  if (result.BoxFormatCode != 2004) {
    const std::optional<LegacyBoxHeader> legacy = ReadLegacyBoxHeader(p, fileName);
    if (!legacy) return std::nullopt;
    for (const std::string& line : legacy->ShortBoxLines) lines.push_back(TrimRight(line));
    return lines;
  }
  if (ReadBoxScore(p, fileName, result.BoxFormatCode) != BoxReadResult::Read) return std::nullopt;
  const BoxScoreSet& set = p.game->BoxSet;
  if (set.BoxHeaderRecord.ExtendedRecordsFlag != 1)
    return shortLinesWithoutRecords ? AssembleBoxReportLines(p, set, {}) : lines;
  // The score sheet and the play-by-play are rendered from the game's two teams,
  // loaded for that into slots 1 and 2; the slots are put back afterwards.
  for (int side = 1; side <= 2; ++side) {
    const int team = set.BoxHeaderRecord.TeamNumber[U(side - 1)];
    // LoadTeam takes no team or slot argument, so the slot, its team number and the current team
    // are set before the call.
    w.SlotTeamNumber[U(side)] = team;
    w.TeamSlot = side;
    w.CurrentTeam = team;
    LoadTeam(p);
  }
  // The lines are built while both teams are still in their slots; the guard restores the old
  // state after the return value exists.
  return AssembleBoxReportLines(p, set, BoxReportOptionsFromSettings(p));
}

bool ShowTeamBoxScore(Program& p, const TeamGameList& list, int line) {
  // U turns a negative line into 0, so negatives are refused first. The comparison with
  // GameLineResults turns away the dashed line and the games to play.
  if (line < 0 || U(line) >= list.BoxList.size() || U(line) >= list.GameLineResults.size()) return false;
  const std::string& text = list.BoxList[U(line)];
  if (text.size() < 40 || text.rfind("---", 0) == 0) return false;
  p.reports->SkipTeamReportsRefresh = "Y";
  const std::optional<std::vector<std::string>> lines = TeamBoxViewLines(p, list.GameLineResults[U(line)]);
  if (!lines) return false;
  PresentReport(p, *lines, "BOX");
  return true;
}

std::vector<std::string> GameScoresText(const TeamGameList& list) {
  std::vector<std::string> out = {list.HeaderCaption};
  out.insert(out.end(), list.BoxList.begin(), list.BoxList.end());
  return out;
}

// CurrentTeam is saved before the report is presented and put back before DisplayTeam and
// BuildBoxList, which both work from it.
void ViewPrintGameScores(Program& p, TeamReportsState& s, TeamGameList& list) {
  p.reports->SkipTeamReportsRefresh = "Y";
  SaveSetupFile(p);
  const int kept = p.working->CurrentTeam;
  PresentReport(p, GameScoresText(list), "TEAM");
  SaveSetupFile(p);
  p.working->CurrentTeam = kept;
  DisplayTeam(p, s);
  BuildBoxList(p, list);
}

}  // namespace bb
