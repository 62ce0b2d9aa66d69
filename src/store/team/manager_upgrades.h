// Upgrades of a team's two manager records made while the team loads: stamps that
// trigger one-time resets and derivations, bounds of the won-lost counters, the
// display date of the roster screens and the clean-up of the preset lineups.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/team/team_io.h"
#include "store/team/team_load_context.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;
struct ManagerRecord;
struct ManagerLineupRecord;
struct TeamRecord;
struct ScheduleGameRecord;
struct GameResultRecord;

using SlotPlayers = std::array<PlayerRecord, 101>;
using SlotExtras = std::array<PlayerExtraRecord, 101>;

// The one-time repairs of the lineup rules and the computer general manager's
// permission, made by the team load's upgrades and again when the manager window
// reads the record (which a team load need not have read first).
void RepairLineupRulesAndGm(ManagerRecord& m);

// What the first group of upgrades asks the loader to do afterwards.
struct ManagerUpgradeEffects {
  bool RunAltNickname = false;    // the popular nickname is to be set
  bool RunTeamRegion = false;     // the time zone is to be derived and the record written
};

// The first group of upgrades (after the players are read). `teamsInUse` is the
// number of league teams 1..80 in use.
ManagerUpgradeEffects UpgradeManagerRecords(ManagerRecord& m, ManagerLineupRecord& l, TeamRecord& t,
                                            SlotPlayers& players, SlotExtras& extras, const TeamLoadContext& c,
                                            int teamsInUse);
// The number of teams 1..80 in use decides whether the league counts as large.
inline bool IsLargeLeague(int teamsInUse) { return teamsInUse >= 32; }

// Skips preset lineups without any filled batting spot (counts of lineups 1..10 at 1..10).
void AdvanceNextLineups(ManagerRecord& m, const std::array<int, 11>& spotsFilled);

// Won-lost counters out of bounds.
void RepairManagerCounters(ManagerRecord& m, const TeamRecord& t);
// Next-lineup numbers within their ranges.
void RepairNextLineupBounds(ManagerRecord& m);
// The team's road colours started once from the home colours.
void RepairRoadColors(TeamRecord& t);

// The display date of the roster screens (outputs DisplayMonth/DisplayDay when the
// team has played). `schedule` and `results` hold entries from index 1.
struct DisplayDate {
  int Month = 0;
  int Day = 0;
  bool Set = false;
};
// `latest`: the team's latest played date (LatestPlayedDateOf).
DisplayDate SetRosterDisplayDate(ManagerRecord& m, const TeamRecord& t, int team,
                                 const std::vector<ScheduleGameRecord>& schedule, int scheduleCount,
                                 const LatestPlayedDate& latest);

// Preset lineups: players not of the team lose theirs, and a spot or position
// claimed twice in a lineup stays with the first player.
void CleanPresetLineups(SlotPlayers& players, int team);
// Before 2002: an unplayed league of one season forgets its preset lineups once.
// Returns true when the lineups were cleared (the record is then written).
bool ClearUnplayedPresetLineups(ManagerRecord& m, SlotPlayers& players, const TeamRecord& t,
                                const std::array<int, 6>& seasonsOfTeams123And414243);
// Marks the depth chart checked when some player is charted high at a thin position.
void CheckDepthChartAtThinPositions(ManagerRecord& m, const SlotPlayers& players, int team);
// The team's poor fielding plays.
void SumTeamPoorPlays(TeamRecord& t, const SlotPlayers& players, const SlotExtras& extras, int team);
// The pinch-run tendency from the team's base stealing.
void SetStealTendency(ManagerRecord& m, const SlotPlayers& players, int team);
// True when the league folder's own name (the last part of the path) calls for the
// historical defaults: a classic, franchise, best or greats league, or a season
// 1880..2001 ("ZT1955") whose team has not played yet.
bool FolderCallsForHistoricalDefaults(const std::string& leagueFolderText, const TeamRecord& t);

}  // namespace bb
