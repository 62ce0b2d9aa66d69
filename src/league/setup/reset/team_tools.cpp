#include "league/setup/reset/team_tools.h"

#include <exception>

#include "league/setup/league_rewrite.h"
#include "league/setup/reset/daily_lineups.h"
#include "league/setup/reset/player_file_pass.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/draft_log_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/team/team_slots.h"

namespace bb {
namespace {

bool InUse(const Program& p, int team) {
  return team >= 1 && team <= kTeamNumberCapacity && p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1;
}

// Every player of a team in use released into the pool, his team remembered and his
// roster roles cleared; players of the pool, deleted players and those of teams not
// in use stay as they are.
void ReleasePlayers(Program& p, Journal& j) {
  PlayerFilePass players(p, j);
  players.ForEach([&](PlayerRecord& r, std::int64_t) {
    if (r.OriginalTeamMarker != 99 || Trim(r.OriginalTeam).empty()) {
      r.OriginalTeamMarker = 99;
      if (r.PlayerTeamNumber >= 1 && r.PlayerTeamNumber <= 80)
        r.OriginalTeam = Trim(p.directory->TeamTable[static_cast<std::size_t>(r.PlayerTeamNumber)].TeamAbbreviation);
    }
    if (r.PlayerTeamNumber > 99 || !InUse(p, r.PlayerTeamNumber)) return false;
    r.PlayerTeamNumber = 99;
    r.LegacyTeamByte = 99;
    r.DraftRound = 0;
    r.DraftRoundReserved = 0;
    r.RotationSlot = r.BlowoutReliefChoice = r.LongReliefChoice = 0;
    r.SetupChoice.fill(0);
    r.CloserChoice.fill(0);
    r.PinchHitterChoice.fill(0);
    r.StarterDontPitchPast.fill(0);
    r.DepthChartChoice.fill(0);
    r.DepthChartExtra.fill(0);
    r.PresetLineupSpot.fill(0);
    r.PresetLineupPosition.fill(0);
    return true;
  });
  players.Queue(j);
  // The draft order of the league's teams starts again.
  const auto draftLog = p.LeagueFile(kDraftLogFileName);
  Bytes record;
  ReadRecord(draftLog, 1, kDraftLogRecordLength, record, ShortRecord::Clear);
  DraftStateRecord state = DecodeDraftStateRecord(record);
  for (int pick = 1; pick <= 80; ++pick)
    for (int round = 1; round <= 40; ++round) state.Order(round, pick) = 0;
  j.WriteRecord(draftLog, 1, kDraftLogRecordLength, EncodeDraftStateRecord(state));
}

// Every team slot emptied (in use or not), its replay season cleared; the manager
// file and the schedule emptied.
void DeleteTeams(Program& p, Journal& j) {
  DirectoryState& d = *p.directory;
  // The whole file, so records past the last team number stay as they are.
  Bytes teams = ReadWholeFile(p.LeagueFile(kTeamFileName));
  if (teams.size() < 240 * kTeamRecordLength) teams.resize(240 * kTeamRecordLength, 0);
  for (int team : AllTeamNumbers()) {
    const auto t = static_cast<std::size_t>(team);
    TeamRecord& r = d.TeamTable[t];
    r.TeamInUse = 99;
    r.TeamCity.clear();
    r.TeamNickname.clear();
    r.TeamAbbreviation.clear();
    r.TeamManagerName.clear();
    r.RealWins = r.RealLosses = 0;
    r.HomeBackColor = 255;
    r.HomeForeColor = 0xFFFFFF;
    r.TeamHomeParkNumber = 0;
    ZeroTeamRecords(r, d.ManagerPlanTable[t]);
    ClearTeamDailyLineups(d.ManagerTable[t], d.ManagerPlanTable[t]);
    PutRecordInImage(teams, team, kTeamRecordLength, EncodeTeamRecord(r));
  }
  j.ReplaceFile(p.LeagueFile(kTeamFileName), teams);
  j.ReplaceFile(p.LeagueFile("ZTManager"), {});
  j.ReplaceFile(p.LeagueFile(p.calendar->ScheduleFileName), {});
}

}  // namespace

bool ExecuteTeamTools(Program& p, const TeamToolOptions& o) {
  Prompter& ask = p.Prompt();
  if (ask.Message("Execute Team Tools?", "Execute Team Tools?", PromptButtons::YesNo, PromptIcon::Critical) !=
      PromptAnswer::Yes)
    return false;
  ask.SetBusy(true);
  DirectoryState& d = *p.directory;
  try {
    Journal j(p.folders.ActiveLeagueFolder);
    if (o.HumanGm || o.ComputerGm || o.ReleaseAllPlayers) {
      // Each team in use loaded and saved once for all three.
      RewriteTeamsInUse(p, j, [&](int team) {
        const auto t = static_cast<std::size_t>(team);
        if (o.HumanGm || o.ComputerGm) d.ManagerTable[t].ComputerGMAllowed = o.ComputerGm ? 1 : 0;
        if (o.ReleaseAllPlayers) {
          for (std::size_t k = 1; k <= 100; ++k) d.TeamTable[t].RosterPlayerNumbers[k] = 0;
          ClearTeamDailyLineups(d.ManagerTable[t], d.ManagerPlanTable[t]);
        }
      });
    }
    if (o.ReleaseAllPlayers) ReleasePlayers(p, j);
    if (o.DeleteAllTeams) DeleteTeams(p, j);
    j.Commit();
  } catch (const std::exception& e) {
    ask.SetBusy(false);
    LoadTeamDirectory(p);
    ask.Message(std::string("The team tools changed nothing: ") + e.what(), "Execute Team Tools?", PromptButtons::Ok,
                PromptIcon::Critical);
    return false;
  }
  if (o.DeleteAllTeams) {
    // The tables already hold the emptied slots; reading the directory again would
    // write default manager records back into the emptied manager file.
    for (int team : AllTeamNumbers()) {
      d.ManagerTable[static_cast<std::size_t>(team)] = ManagerRecord{};
      d.ManagerPlanTable[static_cast<std::size_t>(team)] = ManagerLineupRecord{};
    }
    LoadSchedule(p);
    p.calendar->ScheduledGameCount = 0;
    SaveSchedule(p);
  } else {
    LoadTeamDirectory(p);
  }
  ask.SetBusy(false);
  return true;
}

}  // namespace bb
