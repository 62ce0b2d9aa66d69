/*
 * Gives each team of a built season its splits, manager defaults and lineups, and turns a source
 * table into the league's schedule. Teams go one at a time through slot 1, each loaded, completed
 * and saved before the next, with TeamSlot, CurrentTeam and PlayerTable[1] shared with the manager
 * calls. The schedule is collected in the calendar state and then replaces the file whole. Both
 * parts need the active league's TeamTable in memory, as it tells which teams exist.
 */
#include <algorithm>
#include <cmath>

#include "history/tools/negro_leagues/negro_league_build.h"
#include "history/tools/tool_runtime.h"
#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/league/schedule.h"
#include "store/team/stat_corrections.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

// The saved lineups the builder fills: against left-handed and right-handed starters.
constexpr std::size_t kLineupVsLeft = 0;
constexpr std::size_t kLineupVsRight = 5;
constexpr int kPitcherPosition = 1;

// Ascending, 1..80 and then 201..240; TeamTable must reach element 240.
std::vector<int> TeamNumbersInUse(const Program& p) {
  std::vector<int> teams;
  for (int team = 1; team <= 240; ++team)
    if ((team <= 80 || team >= 201) && p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1)
      teams.push_back(team);
  return teams;
}

// Month and day of "m/d/yyyy" as the schedule file writes them.
void DateOf(const std::string& text, int& month, int& day) {
  const std::string t = Trim(text);
  // The slash's place tells a one-digit month from a two-digit one. In "5/6/1945" the month is "5"
  // and the day is cut as "6/", leaving LeadingNumber to stop at the slash; "10/12/1945" gives
  // "10" and "12".
  if (t.size() >= 2 && t[1] == '/') {
    month = CutToInt(LeadingNumber(t.substr(0, 1)));
    day = CutToInt(LeadingNumber(t.size() > 2 ? t.substr(2, 2) : std::string()));
  } else {
    month = CutToInt(LeadingNumber(t.substr(0, 2)));
    // substr throws when it starts past the end, so a text too short to hold a day gives an empty
    // one instead.
    day = CutToInt(LeadingNumber(t.size() > 3 ? t.substr(3, 2) : std::string()));
  }
}

// 0 when no team has the code, which the schedule then carries as the team number; when two teams
// share a code, the later one in `teams` wins.
int TeamByCode(const Program& p, const std::vector<int>& teams, std::string_view code) {
  const std::string wanted = UpperCp1252(Trim(Utf8ToCp1252(code)));
  int found = 0;
  for (int team : teams)
    if (UpperCp1252(Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation)) == wanted)
      found = team;
  return found;
}

}  // namespace

void FinishNegroSeasonTeams(Program& p, NegroSeasonBuild& b) {
  (void)b;
  WorkingSet& w = *p.working;
  for (int team : TeamNumbersInUse(p)) {
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    auto& players = w.PlayerTable[1];
    for (int k = 1; k <= 100; ++k) {
      if (players[static_cast<std::size_t>(k)].PlayerTeamNumber != team) continue;
      players[static_cast<std::size_t>(k)].ActiveFlag = 0;
      EstimateBatterSplits(p, 1, k);
    }
    ManagerLineupRecord& plan = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
    plan.OpposingPitcherIds.fill(0);
    plan.OpposingPitcherLineups.fill(0);
    SetDefaultDepthChart(p, 1);
    SetDefaultPitcherRoles(p, 1);
    SetDefaultPinchHitterOrder(p, 1);
    SetDefaultManagerTendencies(p, team);
    SetDefaultManagerEra(p, team);
    p.session.GameInProgress = "N";
    CreateDefaultLineups(p, 1);
    // The pitcher's batting place is not kept in the two saved lineups.
    for (PlayerRecord& r : players) {
      // Only the entry at position 1 is cleared and the others keep their spots, so a pitcher
      // batting ninth leaves spot 9 without a player.
      for (std::size_t l : {kLineupVsLeft, kLineupVsRight}) {
        if (r.PresetLineupPosition[l] != kPitcherPosition) continue;
        r.PresetLineupSpot[l] = 0;
        r.PresetLineupPosition[l] = 0;
      }
    }
    // The save works on the selected slot and team, so both are set again after the manager calls.
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    SaveTeam(p);
  }
}

int ConvertNegroLeagueSchedule(Program& p, const SourceTable& schedule, int year) {
  // The schedule starts empty, for the schedule-only rebuild too (it would otherwise
  // add its games after whatever schedule was last loaded).
  LoadSchedule(p);
  CalendarState& c = *p.calendar;
  c.ScheduledGameCount = 0;
  const std::vector<int> teams = TeamNumbersInUse(p);
  // Every game is listed twice, once from each side: the first row of each pair.
  for (std::size_t r = 1; r <= schedule.Count(); r += 2) {
    // The year is tested on the first row of the pair only. The loop keeps to the odd rows, so one
    // row missing from the table would shift every pair after it.
    if (schedule.Number(1, r) != year) continue;
    ScheduleGameRecord game{};
    int month = 0, day = 0;
    DateOf(std::string(schedule.Cell(2, r)), month, day);
    game.ScheduledMonth = static_cast<std::uint8_t>(std::clamp(month, 0, 255));
    game.ScheduledDay = static_cast<std::uint8_t>(std::clamp(day, 0, 255));
    game.GameNumberOfDay = schedule.Number(3, r) == 5 ? 2 : 1;
    // Side 2 comes from column 4 and side 1 from column 6; team numbers end at 240 and so fit the
    // byte.
    game.GameTeamNumbers[2] = static_cast<std::uint8_t>(TeamByCode(p, teams, schedule.Cell(4, r)));
    game.GameTeamNumbers[1] = static_cast<std::uint8_t>(TeamByCode(p, teams, schedule.Cell(6, r)));
    const auto n = static_cast<std::size_t>(++c.ScheduledGameCount);
    if (c.ScheduleTable.size() <= n) c.ScheduleTable.resize(n + 1);
    c.ScheduleTable[n] = game;
  }
  int written = 0;
  for (std::size_t n = 1; n <= static_cast<std::size_t>(c.ScheduledGameCount); ++n) {
    ScheduleGameRecord& g = c.ScheduleTable[n];
    g.ScheduledGameStatus = 'U';
    g.SideManagerKinds[1] = 'C';
    g.SideManagerKinds[2] = 'C';
    // A game with an unknown team stays in the schedule with number 0 and is only left out of the
    // returned count.
    if (g.GameTeamNumbers[1] != 0 && g.GameTeamNumbers[2] != 0) ++written;
  }
  // Emptied first, so that no record of a longer earlier schedule remains behind the new last one.
  WriteWholeFile(p.LeagueFile(c.ScheduleFileName), Bytes{});
  SaveSchedule(p);
  return written;
}

}  // namespace bb

namespace bb {

void NegroLeagueScheduleOnly(Program& p, NegroLeagueSources& s) {
  const int year = p.directory->TeamTable[1].TeamSeasonYear;
  const std::string question = "Input" + SignedText(year) + " Schedule?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return;
  std::string problem;
  // Read before the conversion empties the schedule, so that a failed read leaves it as it was.
  if (!ReadSourceTable(InFolder(s.SourceFolder, kNegroScheduleFile.name), kNegroScheduleFile.fields, s.SourceSchedule,
                       &problem, true)) {
    ToolStops(p, "Schedule Only", problem + " The schedule was not changed.");
    return;
  }
  ToolHourglass hourglass(p);
  ConvertNegroLeagueSchedule(p, s.SourceSchedule, year);
}

}  // namespace bb
