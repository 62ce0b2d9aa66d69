/*
 * Stands between the game engine and the program's wider state: the working set, settings,
 * directory, rules, calendar and catalog. Most routines look up one record and copy out plain
 * facts, with defaults where a team, game or park number is out of range. A few write back, such
 * as the preset rotation, the slot's team and the pitch limits. TeamPlacesOfSide also keeps its
 * result in the game state, tied to the team and the roster load count.
 */
#include "engine/session/game_inputs.h"
#include "engine/session/team_lookups.h"

#include <algorithm>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/session/side_records.h"
#include "engine/session/weather.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

template <class T>
T* SlotEntry(SlotTable<T>& table, int side, int rosterIndex) {
  return GameSideEntry(table, side, rosterIndex);
}

// Places in the settings record of the bytes the game start reads and writes.
constexpr std::size_t kNarratorBiasAt = 14959;
constexpr std::size_t kSoundCompatibilityModeAt = 16845;
constexpr std::size_t kSoundCompatibilityMarkerAt = 16846;

}  // namespace

void SetSlotTeamNumber(Program& p, int slot, int team) {
  // A slot outside 1..kSlotCount is ignored.
  if (slot >= 1 && slot <= kSlotCount) p.working->SlotTeamNumber[static_cast<std::size_t>(slot)] = team;
}

void SetSoundCompatibilityMode(Program& p, int mode) {
  p.settings->record.SetU8(kSoundCompatibilityModeAt, static_cast<std::uint8_t>(mode));
}
void SetSoundCompatibilityMarker(Program& p, int marker) {
  p.settings->record.SetU8(kSoundCompatibilityMarkerAt, static_cast<std::uint8_t>(marker));
}
int SoundCompatibilityMarkerOf(Program& p) { return p.settings->record.U8(kSoundCompatibilityMarkerAt); }
// The league rules record keeps no byte for the sacrifice-fly rule yet, so every
// league scores sacrifices by the batting team's season.
int SacrificeFlyRuleOf(Program&) { return 0; }

int NarratorBiasSettingOf(Program& p) { return p.settings->record.U8(kNarratorBiasAt); }

void AdvancePresetRotation(Program& p, int team, int presetInUse) {
  auto& managers = p.directory->ManagerTable;
  if (team < 1 || team >= static_cast<int>(managers.size())) return;
  ManagerRecord& m = managers[static_cast<std::size_t>(team)];
  // Values above 1 are stored back as 1, so they count as switched on from here.
  if (m.AdvanceNextLineup > 1) m.AdvanceNextLineup = 1;
  if (m.AdvanceNextLineup != 1) return;
  if (presetInUse >= 1 && presetInUse <= 5) {
    m.NextLineupVsLeft = static_cast<std::uint8_t>(presetInUse == 5 ? 1 : presetInUse + 1);
  } else if (presetInUse >= 6 && presetInUse <= 10) {
    m.NextLineupVsRight = static_cast<std::uint8_t>(presetInUse == 10 ? 6 : presetInUse + 1);
  }
}

// A place without an entry reads as 0, no mark.
int NeedsRestOf(Program& p, int side, int rosterIndex) {
  const int* mark = SlotEntry(p.working->NeedsRest, side, rosterIndex);
  return mark ? *mark : 0;
}

// Number is filled even for an unknown team, whose other facts keep their defaults. The team and
// manager tables are checked separately, so one can supply its part when the other is too short.
TeamFacts TeamFactsOf(Program& p, int team) {
  TeamFacts f;
  f.Number = team;
  const auto& teams = p.directory->TeamTable;
  if (team >= 1 && team < static_cast<int>(teams.size())) {
    const TeamRecord& t = teams[static_cast<std::size_t>(team)];
    f.City = t.TeamCity;
    f.SeasonYear = t.TeamSeasonYear;
    f.ReplayWins = t.ReplayWins;
    f.ReplayLosses = t.ReplayLosses;
    f.InUse = t.TeamInUse;
  }
  const auto& managers = p.directory->ManagerTable;
  if (team >= 1 && team < static_cast<int>(managers.size())) {
    const ManagerRecord& m = managers[static_cast<std::size_t>(team)];
    f.TimeZone = m.TeamTimeZone;
    f.DhRule = m.TeamDhRule;
    f.StealTendency = m.ManagerTendencies[2];
  }
  return f;
}

std::string TeamCityOf(Program& p, int team) { return TeamFactsOf(p, team).City; }

namespace {
// Row 0 is not accepted as a team; the callers turn the null into 0.
const TeamRecord* TeamOf(Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  return team >= 1 && team < static_cast<int>(teams.size()) ? &teams[static_cast<std::size_t>(team)] : nullptr;
}
}  // namespace

int TeamSeasonYearOf(Program& p, int team) {
  const TeamRecord* t = TeamOf(p, team);
  return t != nullptr ? t->TeamSeasonYear : 0;
}

int TeamInUseOf(Program& p, int team) {
  const TeamRecord* t = TeamOf(p, team);
  return t != nullptr ? t->TeamInUse : 0;
}

// Lists the roster places, in ascending order, whose player belongs to the side's team. Any side
// other than 2 is read as 1. The reference points into the game's memo, which a later call for the
// same side may refill.
const SideTeamPlaces& TeamPlacesOfSide(Program& p, int side) {
  const auto s = static_cast<std::size_t>(side == 2 ? 2 : 1);
  const WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[s];
  SideTeamPlaces& memo = p.game->TeamPlacesMemo[s];
  // Code that changes a PlayerTeamNumber in place must also change RosterLoads, or the old list is
  // returned.
  if (memo.Valid && memo.Team == team && memo.RosterLoads == w.RosterLoads) return memo;
  memo.Valid = true;
  memo.Team = team;
  memo.RosterLoads = w.RosterLoads;
  // Only the first Count places are current; those beyond may be left from an earlier, longer
  // list.
  memo.Count = 0;
  const auto& roster = w.PlayerTable[s];
  for (int r = 1; r <= kRosterSize; ++r)
    if (roster[static_cast<std::size_t>(r)].PlayerTeamNumber == team)
      memo.Place[static_cast<std::size_t>(memo.Count++)] = static_cast<std::uint8_t>(r);
  return memo;
}

GameRuleFacts GameRulesOf(Program& p) {
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  GameRuleFacts f;
  f.MoundVisits = r.LeagueRuleOptions[rule_option::kMoundTrips];
  f.ManagerReviews = r.ManagerReviewsList;
  f.LeagueUsesDh[1] = r.UseDhLeague1;
  f.LeagueUsesDh[2] = r.UseDhLeague2;
  f.InterleagueDh = std::string(1, r.InterLeagueDh);
  f.EraSetting = r.GameEra;
  // A setting other than 1 counts as off.
  f.ExtraInningRunner = r.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] == 1 ? 1 : 0;
  f.AllowReplayReviews = r.AllowReplayReviews;
  f.BoothReviewInning = r.BoothReviewsFromInning;
  f.CrewChiefReviews = r.CrewChiefReviews;
  f.HrReviewsOnly = r.HrReviewsOnly;
  f.BullpenWarmUpRule = r.BullpenWarmUpRule;
  f.CatcherFatigueRule = r.CatcherFatigue;
  f.MaxPickoffAttempts = r.MaximumPickoffAttemptsList;
  return f;
}

// Finds the lowest usage level with a nonzero entry in each table, batting first. If levels 0 to
// 109 hold 0 and 110 does not, the result is 110.
UsagePenaltyStart UsagePenaltyStartLevels(Program& p) {
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  auto firstPenaltyLevel = [](const UsageLevelTable& t) {
    for (int level = 0; level <= 300; ++level) {
      if (t[static_cast<std::size_t>(level)] != 0) return level;
    }
    // No level carries a penalty. Callers must tell this from 0, which means a penalty from the
    // very first level.
    return -1;
  };
  return {firstPenaltyLevel(r.BattingUsageLevels), firstPenaltyLevel(r.PitchingUsageLevels)};
}

bool TenMinuteTickerOn(Program& p) { return p.rules->LeagueRules.TenMinuteTicker == 1; }

int PlayedGameCount(Program& p) { return p.calendar->GameResultCount; }

int ScheduledGameCount(Program& p) { return p.calendar->ScheduledGameCount; }

// Found stays unset for a number outside the table, so test it before using the other facts.
ScheduleFacts ScheduleFactsOf(Program& p, int gameNumber) {
  ScheduleFacts f;
  const auto& table = p.calendar->ScheduleTable;
  if (gameNumber < 1 || gameNumber >= static_cast<int>(table.size())) return f;
  const ScheduleGameRecord& r = table[static_cast<std::size_t>(gameNumber)];
  f.Found = true;
  f.DayNightFlag = r.DayNightFlag;
  f.GameOfDay = r.GameNumberOfDay;
  f.Month = r.ScheduledMonth;
  f.Day = r.ScheduledDay;
  // Index 1 is the visiting team and 2 the home team.
  f.VisitingTeam = r.GameTeamNumbers[1];
  f.HomeTeam = r.GameTeamNumbers[2];
  return f;
}

// Uses the schedule entry only for a game flagged as scheduled with a positive number. Otherwise
// just the day or night letter is filled, from the game itself, or a blank when it has none.
ScheduleFacts ScheduleFactsOfGame(Program& p) {
  const GameState& g = *p.game;
  ScheduleFacts f;
  if (g.ScheduledGameFlag == "Y" && g.CurrentScheduleGame > 0) f = ScheduleFactsOf(p, g.CurrentScheduleGame);
  if (!f.Found) f.DayNightFlag = g.GameDayNight.empty() ? ' ' : g.GameDayNight.Letter();
  return f;
}

int GameParkNumber(Program& p) { return p.catalog->ParkNumber; }
void SetGameParkNumber(Program& p, int park) { p.catalog->ParkNumber = park; }

ParkClimate GameParkClimate(Program& p) {
  ParkClimate c;
  const auto& parks = p.catalog->BallparkTable;
  int park = GameParkNumber(p);
  // An unknown park takes the climate of park 1.
  if (park < 1 || park >= static_cast<int>(parks.size())) park = 1;
  // Reached with a table too short to hold even park 1; the default climate is returned.
  if (park >= static_cast<int>(parks.size())) return c;
  const BallparkRecord& r = parks[static_cast<std::size_t>(park)];
  for (std::size_t i = 0; i < c.MonthlyTemperatures.size(); ++i) c.MonthlyTemperatures[i] = r.ParkTemperatures[i];
  c.WindRating = r.ParkWind;
  c.PrecipitationRating = r.ParkPrecipitation;
  c.Roof = r.ParkRoof;
  return c;
}

// In extreme weather takes five pitches off the limit and the estimate of each player whose limit
// is above 70: 71 becomes 66, while 70 stays. The change is made in place, so a second call can
// take off five more.
void AdjustPitchLimitsForWeather(Program& p, bool extreme) {
  for (int side = 1; side <= 2; ++side) {
    for (int i = 1; i <= kRosterSize; ++i) {
      int* limit = PitchCountLimitOf(p, side, i);
      int* estimate = EstimatedPitchCountOf(p, side, i);
      if (limit == nullptr || estimate == nullptr) continue;
      // The limit alone decides for both numbers, so a small estimate can drop below zero here,
      // and the floor of 0 below catches it.
      if (extreme && *limit > 70) {
        *limit -= 5;
        *estimate -= 5;
      }
      *limit = std::max(*limit, 0);
      *estimate = std::max(*estimate, 0);
    }
  }
}

}  // namespace bb
