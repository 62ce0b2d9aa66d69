/*
 * Turns the team's schedule and its stored daily lineups into text, a title and then one line for
 * each game, and presents the lines as a report. CollectTeamGames supplies the games, and
 * DailyLineupCell gives the player and position for each of ten places, which are set at fixed
 * print columns.
 */
#include "roster/manager_tab/reports/daily_lineups_report.h"

#include "game/text/report_output.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/index_cast.h"
#include "roster/manager_tab/reports/report_team.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "roster/roster_screen_state.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

// A number that is no team gives three blanks, so what follows on the line keeps its column.
std::string Abbreviation(const Program& p, int team) {
  const std::string a = IsTeamNumber(team) ? p.directory->TeamTable[At(team)].TeamAbbreviation : std::string();
  return PadRight(a.substr(0, 3), 3);
}

}  // namespace

std::vector<std::string> DailyLineupsReportLines(const Program& p) {
  const WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  std::vector<std::string> lines;
  // Has to come before the lookups below, which index by team and slot. When no team can be
  // reported the result is empty, without even a title.
  if (!ReportTeamShown(p)) return lines;
  lines.push_back(ReportTitle(p, " Daily Lineups"));
  const ManagerRecord& m = p.directory->ManagerTable[At(team)];
  const ManagerLineupRecord& l = p.directory->ManagerPlanTable[At(team)];
  const auto& players = w.PlayerTable[At(w.TeamSlot)];
  const auto& tables = p.settings->tables;
  TeamGameTables games;
  CollectTeamGames(p, team, games);
  for (int g = 1; g <= games.Count(); ++g) {
    const auto gg = At(g);
    const int month = games.TeamGameMonth[gg], day = games.TeamGameDay[gg];
    const ScheduleGameRecord& s = p.calendar->ScheduleTable[At(games.TeamGameScheduleIndex[gg])];
    // The first team number is the visitor's. The opponent is the other one, marked "@" when this
    // team travels and a blank otherwise, so both forms are equally wide.
    const bool visitor = s.GameTeamNumbers[1] == team;
    std::string line = TableText(tables.MonthNames, month) + " " + PadLeft(std::to_string(day), 2) + " ";
    line += visitor ? "@" + Abbreviation(p, s.GameTeamNumbers[2]) : " " + Abbreviation(p, s.GameTeamNumbers[1]);
    line += " ";
    for (int k = 1; k <= 10; ++k) {
      const DailyLineupEntry e = DailyLineupCell(m, l, month, day, games.TeamGameOfDay[gg], k);
      // A place without a player is left blank; later places do not move up, since the column
      // depends on k alone.
      if (e.roster < 1 || e.roster > kRosterPlaces) continue;
      // Print column 14k + 2, counted from 1.
      const std::size_t column = static_cast<std::size_t>(14 * k + 1);
      // Place 1 starts at offset 15 and takes 2 + 1 + 10 = 13 characters, place 2 starts at 29,
      // which leaves one blank between. The line is only ever lengthened here, never cut.
      if (line.size() < column) line.resize(column, ' ');
      // Place 10 shows the abbreviation of position 1 whatever position its entry holds.
      const std::string position = k == 10 ? TableText(tables.PositionAbbreviations, 1)
                                           : TableText(tables.PositionAbbreviations, e.position);
      const std::string name(TrimmedView(players[At(e.roster)].ShortName));
      line += PadLeft(position, 2) + " " + PadRight(name.substr(0, 10), 10);
    }
    lines.push_back(line);
  }
  return lines;
}

void ShowDailyLineupsReport(Program& p) { PresentReport(p, DailyLineupsReportLines(p), "DAILY"); }

}  // namespace bb
