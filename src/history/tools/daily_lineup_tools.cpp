/*
 * Two jobs work on teams loaded one at a time into slot 1 of the working set. The clearing tools
 * load the team directory, let QueueEveryTeamInUse bring up each team so its grids can be zeroed,
 * and commit one journal at the end. The check loads the schedule and each team, counts lineup
 * starts by position and only builds text lines, with no journal.
 */
#include "history/tools/daily_lineup_tools.h"

#include <array>

#include "history/tools/league_passes.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "store/journal/journal.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

constexpr std::array<const char*, 10> kPositionAbbreviations{"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Changes the directory's manager records in memory only; the pass that calls it queues the save.
// All 31 days are walked in every month, so cells for dates such as February 30 are zeroed too: 10
// x 12 x 31 x 2 = 7,440 cells for players and as many for positions.
void ClearTeamGrids(Program& p, int team) {
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  ManagerLineupRecord& l = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
  for (int place = 1; place <= 10; ++place)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= 31; ++day)
        for (int game = 1; game <= 2; ++game) {
          *DailyLineupPlayerByte(m, l, month, day, game, place) = 0;
          *DailyLineupPositionByte(m, l, month, day, game, place) = 0;
        }
}

// Works on whichever team is in slot 1, so it must run while that team is loaded. ActiveFlag 0 is
// the active state.
void SetAllActive(Program& p) {
  for (int k = 1; k <= kRosterPlaces; ++k) {
    PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(k)];
    r.ActiveFlag = 0;
    r.AvailableFromMonth = 1;
    r.AvailableFromDay = 1;
    r.AvailableToMonth = 12;
    r.AvailableToDay = 31;
    r.InactiveStartMonth.fill(0);
    r.InactiveStartDay.fill(0);
    r.InactiveStopMonth.fill(0);
    r.InactiveStopDay.fill(0);
  }
}

}  // namespace

void QueueClearDailys(Program& p, Journal& j, const std::function<void(int team)>& alsoEachTeam) {
  QueueEveryTeamInUse(p, j, [&](int team) {
    ClearTeamGrids(p, team);
    // Runs after the grids are cleared and before the save. Calling an empty std::function throws,
    // hence the test.
    if (alsoEachTeam) alsoEachTeam(team);
  });
}

void ClearDailys(Program& p) {
  LoadTeamDirectory(p);
  Journal j(p.folders.ActiveLeagueFolder);
  QueueClearDailys(p, j);
  if (!j.Empty()) j.Commit();
}

void RunClearAllDailyLineups(Program& p) {
  LoadTeamDirectory(p);
  Journal j(p.folders.ActiveLeagueFolder);
  QueueClearDailys(p, j, [&](int team) {
    // Teams above 80 lose their calendars but keep their players' active flags and dates.
    if (team <= 80) SetAllActive(p);
  });
  if (!j.Empty()) j.Commit();
  ToolMessage(p, "DONE!");
}

std::vector<std::string> CheckDailyLineupsReport(Program& p) {
  LoadSchedule(p);
  WorkingSet& w = *p.working;
  std::vector<std::string> lines;
  for (int team : TeamsInUse(p)) {
    // LoadTeam takes no team number, so the slot and both team fields must be set before the call.
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    const StartCounts starts = CountStartsByPosition(p);
    const int realGames = t.RealWins + t.RealLosses;
    lines.emplace_back();
    lines.push_back(Trim(t.TeamCity));
    lines.push_back("REAL GAMES:" + SignedText(realGames));
    lines.emplace_back();
    std::string groups;
    bool wrong = false;
    for (int pos = 1; pos <= 9; ++pos) {
      int total = 0;
      // Roster places whose player carries another team number are left out of the total.
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (w.PlayerTable[1][static_cast<std::size_t>(k)].PlayerTeamNumber == team)
          total += starts.StartsByPosition[static_cast<std::size_t>(pos)][static_cast<std::size_t>(k)];
      groups += kPositionAbbreviations[static_cast<std::size_t>(pos)] + SignedText(total);
      // Each game needs one starter per position, so every total should equal wins plus losses:
      // for a 90-72 team, 161 starts at SS against 162 get a star.
      if (total != realGames) {
        groups += "* ";
        wrong = true;
      }
      groups += " ";
    }
    if (wrong) groups += "-------TOTAL GAMES WRONG---------------------------------------------";
    lines.push_back(groups);
    lines.emplace_back();
    if (wrong) lines.emplace_back();
  }
  return lines;
}

void RunCheckDailyLineups(Program& p) { PresentToolReport(p, CheckDailyLineupsReport(p)); }

}  // namespace bb
