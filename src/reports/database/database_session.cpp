/*
 * Sets up the player database for its window in two steps and ends with a filled grid.
 * LoadDatabaseWindow comes first and puts the first four filter lists back to their first entry.
 * ActivateDatabase then reads the league's lists, chooses the stored layout through
 * ChooseLayoutAndFill and fills. The query carries the lists' choices between the steps, and the
 * view carries the flags SkipNextActivate and SuppressRefresh.
 */
#include "reports/database/database_session.h"

#include <algorithm>

#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "reports/database/database_fill.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

// The numbers 81 to 200 lie between the two ranges and fail, so a loop over 1..240 can use this as
// its filter.
bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

}  // namespace

void LoadDatabaseWindow(Program& p, DatabaseView& v, DatabaseQuery& q) {
  LoadSetupFile(p);
  BuildReportCategoryNames(p);
  SaveSetupFile(p);
  BuildStatCategoryNames(p);
  const int layout = p.reports->Database.CurrentDatabaseLayout;
  for (DatabaseList list : {DatabaseList::Position, DatabaseList::BatterPitcher, DatabaseList::Bats, DatabaseList::Throws})
    SetLayoutChoice(p, layout, list, 0);
  q.position = q.batterPitcher = q.bats = q.throws = 0;
  p.working->StatSet = std::clamp(p.working->StatSet, 1, 2);
  v.SuppressRefresh = 0;
}

DatabaseActivation ActivateDatabase(Program& p, DatabaseView& v, DatabaseQuery& q) {
  DatabaseActivation a;
  a.openingScreen = p.settings->record.Get(setting::StartUpScreen) == kDatabaseStartUpScreen;
  // The flag serves one activation: it is cleared here, so the one after it rebuilds everything.
  // Only openingScreen and skipped are set in what returns; the lists stay empty and must not be
  // shown.
  if (v.SkipNextActivate == 1) {
    v.SkipNextActivate = 0;
    a.skipped = true;
    return a;
  }
  const auto& folders = p.settings->RecentLeagueFolders;
  for (std::size_t i = 0; i < folders.size() && i < 50; ++i) {
    const std::string f = Trim(folders[i]);
    if (f.size() > 3) a.recent.push_back(f);
  }
  a.activeLeague = p.folders.ActiveLeagueFolder.string();
  for (int team = 1; team <= 240; ++team)
    if (IsLeagueTeam(team)) ReadManagerRecords(p, team);
  v.SuppressRefresh = 1;
  LoadSetupFile(p);
  int set = p.settings->record.Get(setting::DatabaseStatSet);
  if (set != 1 && set != 2) {
    set = 1;
    p.settings->record.Set(setting::DatabaseStatSet, std::uint8_t{1});
  }
  // The stored set counts from 1 and the list from 0: set 2 is entry 1.
  q.statList = set - 1;
  p.working->StatSet = StatSetForList(p, q.statList);
  a.teams = BuildDatabaseTeamList(p);
  v.TeamListNumbers = a.teams.teamNumbers;
  v.TeamListCount = static_cast<int>(a.teams.entries.size());
  SetTeamFilter(p, v, a.teams.shown);
  a.layouts = DatabaseLayoutList(p);
  q.layout = p.settings->record.Get(setting::LastDatabaseLayout);
  if (q.layout >= kDatabaseLayoutCount) q.layout = 0;
  ChooseLayoutAndFill(p, v, q, q.layout);
  p.working->StatSet = std::clamp(p.working->StatSet, 1, 2);
  v.SuppressRefresh = 0;
  // ChooseLayoutAndFill made its fill while the flag was still 1 and its answer was dropped; this
  // one, with the flag at 0, is what the window learns.
  a.filled = DisplayData(p, v, q);
  return a;
}

bool ChooseLayoutAndFill(Program& p, DatabaseView& v, DatabaseQuery& q, int layout) {
  q.layout = std::clamp(layout, 0, kDatabaseLayoutCount - 1);
  const LayoutChoices c = ChooseDatabaseLayout(p, q.layout);
  if (q.layout < kBuiltInDataLayoutCount) q.statList = 0;
  // The earlier value is put back rather than 0, so a call from ActivateDatabase leaves that
  // function's own suppression in force.
  const int suppressed = v.SuppressRefresh;
  v.SuppressRefresh = 1;
  ShowLayoutChoices(q, c);
  v.SuppressRefresh = suppressed;
  return DisplayData(p, v, q);
}

}  // namespace bb
