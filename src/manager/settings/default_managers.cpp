/*
 * Rewrites chosen parts of manager profiles with defaults, either for the team already in the
 * working slot or for each team in use. GenerateDefaultManagers picks the teams and hands each to
 * ApplyDefaultManagerCategories, which edits the slot's player records and the team's ManagerTable
 * entry in memory. The league-wide path loads a team before that step and saves it after; the
 * single-team path does neither. Teams that fail are collected by number and later turned into
 * message text.
 */
#include "manager/settings/default_managers.h"

#include <exception>

#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/team/team_io.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


void EraseLineups(Program& p, int slot) {
  for (PlayerRecord& r : p.working->PlayerTable[At(slot)]) {
    r.PresetLineupSpot.fill(0);
    r.PresetLineupPosition.fill(0);
  }
}

// A team whose record the team file does not hold cannot be loaded.
bool TeamOnFile(Program& p, int team) {
  // Team numbers count from 1, so with 30 records on file team 30 passes and team 31 does not.
  return RecordCount(p.LeagueFile(kTeamFileName), kTeamRecordLength, 0) >= team;
}

}  // namespace

std::array<int, 21> PresetTendencies() {
  std::array<int, 21> t{};
  // The fill comes first because the assignments after it are exceptions to the value 3; index 0
  // is unused by the 1..20 lists.
  t.fill(3);
  t[7] = 4, t[8] = 4, t[9] = 2, t[13] = 2, t[18] = 2;
  t[0] = 0;
  return t;
}

void ApplyDefaultManagerCategories(Program& p, int team, int slot, const DefaultManagerChoices& c) {
  WorkingSet& w = *p.working;
  w.CurrentTeam = team;
  w.TeamSlot = slot;
  ManagerRecord& m = p.directory->ManagerTable.at(At(team));
  if (c.PlayerUsage)
    for (int r = 1; r <= kRosterPlaces; ++r) SetDefaultPlayerManagerSettings(p, slot, r);
  if (c.Preferences) SetDefaultManagerTendencies(p, team);
  if (c.PitchingChart) SetDefaultPitcherRoles(p, slot);
  if (c.PositionDepth) SetDefaultDepthChart(p, slot);
  if (c.Usage100) CopyRealUsageLimits(p, slot);
  if (c.Usage110) SetUsageLimitsAt110(p, slot);
  if (c.PinchHitting) SetDefaultPinchHitterOrder(p, slot);
  // Erasing must come before creating: with both ticked, the reverse order would zero the lineup
  // presets in the slot again.
  if (c.EraseLineups) EraseLineups(p, slot);
  if (c.CreateLineups) CreateSavedLineups(p, slot, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  if (c.GlobalPitcherSettings) ApplyPitcherSettingsToSlot(p, slot, team, c.Pitchers, StarterTest::MoreThanHalf);
  // Tendencies 1..10 follow the offense choice and 11..20 the defense choice, so ticking one
  // leaves the other ten alone. This runs after the Preferences step, so the values given here are
  // the ones that remain.
  for (int i = 1; i <= 20; ++i) {
    const bool offense = i <= 10;
    if ((offense && c.OffenseSettings) || (!offense && c.DefenseSettings))
      m.ManagerTendencies[At(i)] = static_cast<std::uint8_t>(c.Tendencies[At(i)]);
  }
  if (c.RosterSettings) {
    m.RosterPrefPitchers = static_cast<std::uint8_t>(c.RosterPrefs[1]);
    m.RosterPrefStarters = static_cast<std::uint8_t>(c.RosterPrefs[2]);
    m.RosterPrefCatchers = static_cast<std::uint8_t>(c.RosterPrefs[3]);
    m.RosterPrefInfielders = static_cast<std::uint8_t>(c.RosterPrefs[4]);
    m.RosterPrefOutfielders = static_cast<std::uint8_t>(c.RosterPrefs[5]);
  }
}

DefaultManagersResult GenerateDefaultManagers(Program& p, const std::string& scope, const DefaultManagerChoices& c) {
  DefaultManagersResult result;
  WorkingSet& w = *p.working;
  if (scope != "ALL") {
    const int team = w.CurrentTeam;
    // Without a valid team the result stays empty: no team done and none failed, so no failure
    // text follows.
    if (!IsTeamNumber(team)) return result;
    ApplyDefaultManagerCategories(p, team, w.TeamSlot, c);
    result.teamsDone = 1;
    return result;
  }
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[At(team)].TeamInUse != 1) continue;
    // LoadTeam and SaveTeam are given no team number, so the working set has to point at the team
    // before they run.
    w.SlotTeamNumber[1] = team;
    w.CurrentTeam = team;
    w.TeamSlot = 1;
    if (!TeamOnFile(p, team)) {
      result.failedTeams.push_back(team);
      continue;
    }
    try {
      LoadTeam(p);
      ApplyDefaultManagerCategories(p, team, 1, c);
      SaveTeam(p);
      // Counted only after the save; an exception from any of the three calls lists the team as
      // failed and the loop goes on.
      ++result.teamsDone;
    } catch (const std::exception&) {
      result.failedTeams.push_back(team);
    }
  }
  return result;
}

std::string DefaultManagersFailureText(Program& p, const DefaultManagersResult& r) {
  if (r.failedTeams.empty()) return std::string();
  std::string text = "These teams could not be loaded or saved and were left as they were:";
  for (int team : r.failedTeams) {
    std::string city = Cp1252ToUtf8(Trim(p.directory->TeamTable[At(team)].TeamCity));
    // Team 7 with a blank city gives the line "7", without a trailing space.
    text += "\r\n" + std::to_string(team) + (city.empty() ? std::string() : " " + city);
  }
  return text;
}

}  // namespace bb
