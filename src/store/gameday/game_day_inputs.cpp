/*
 * Collects into one GameDayInputs what the game-day derivations need from the session, the game
 * view, the league rules and the team tables. GatherGameDayInputs fills the plain fields first,
 * because the played-today flag and the planned starters are worked out from the team, date and
 * game already stored there. Whether a team has played on a date comes from marks held in the
 * program's caches while they still match the results table, and otherwise from a walk over that
 * table.
 */
#include "store/gameday/game_day_inputs.h"

#include <algorithm>

#include "program/program.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/gameday/game_day_port.h"
#include "store/league/game_results.h"

namespace bb {
namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// One team's marks together with the look the results table had when they were made; the dates
// count only while the table still has that look.
struct KeptDates {
  bool valid = false;  // false: nothing kept
  int team = 0;
  ResultsTableLook marked;
  TeamPlayedOnDateTable dates{};
};

// The program's two latest teams' played dates (ProgramCache::kPlayedDates).
std::array<KeptDates, 2>& KeptPlayedDates(const Program& p) {
  return p.caches.Of<std::array<KeptDates, 2>>(ProgramCache::kPlayedDates);
}

bool ScanTeamPlayedOn(const CalendarState& c, int team, int month, int day) {
  // Results start at index 1, so the last usable index is size - 1. With an empty table the count
  // becomes -1 and the loop does not run.
  int count = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
  for (int g = 1; g <= count; ++g) {
    const GameResultRecord& r = c.GameResultTable[static_cast<std::size_t>(g)];
    if (r.ScheduledMonth != month || r.ScheduledDay != day) continue;
    if (r.GameTeamNumbers[1] == team || r.GameTeamNumbers[2] == team) return true;
  }
  return false;
}

// Marks cover the valid dates only; any other date, like a team whose dates are not
// kept or a table changed since they were marked, takes the walk.
bool TeamPlayedOn(const Program& p, int team, int month, int day) {
  const CalendarState& c = *p.calendar;
  // The bounds keep both indices inside the 32 by 13 table, which is addressed by day first and
  // month second.
  if (team >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= 31)
    for (const KeptDates& k : KeptPlayedDates(p))
      if (k.valid && k.team == team) {
        // Stale marks end the search, since KeepPlayedDates holds a team at most once, and the
        // walk below answers instead.
        if (!k.marked.Describes(c)) break;
        return k.dates[static_cast<std::size_t>(day)][static_cast<std::size_t>(month)] != 0;
      }
  return ScanTeamPlayedOn(c, team, month, day);
}

// Marks the roster places the stored daily lineup has pitching on the game date. It reads the
// date, team and game number from `in`, so those must be filled before the call; without daily
// lineups, in the playoffs or with an invalid date no place is marked.
void GatherPlannedStarters(Program& p, GameDayInputs& in) {
  if (in.PlayoffGame || in.UseDailyLineups != 1) return;
  if (in.ScheduleMonth < 1 || in.ScheduleMonth > 12 || in.ScheduleDay < 1 || in.ScheduleDay > 31) return;
  const DirectoryState& d = *p.directory;
  auto team = static_cast<std::size_t>(in.SlotTeam);
  if (in.SlotTeam < 1 || team >= d.ManagerTable.size() || team >= d.ManagerPlanTable.size()) return;
  // The second game of a double-header has its own lineup. A number below 1, such as the 0 left
  // when there is no valid schedule entry, is read as game 1.
  int game = in.ScheduledGame ? in.GameNumberOfDay : in.DailyLineupGame;
  if (game < 1) game = 1;
  for (int line = 1; line <= 10; ++line) {
    DailyLineupEntry cell = DailyLineupCell(d.ManagerTable[team], d.ManagerPlanTable[team], in.ScheduleMonth,
                                      in.ScheduleDay, game, line);
    // Position 1 is the pitcher; the roster check keeps an empty cell from marking a place outside
    // 1..100.
    if (cell.position == 1 && cell.roster >= 1 && cell.roster <= kRosterPlaces) in.PlannedStarter[cell.roster] = true;
  }
}

}  // namespace

ResultsTableLook ResultsTableLook::Of(const CalendarState& c) {
  // The look holds the table's address and not its contents, so comparing looks costs the same
  // however many games were played, and a table that moved in memory counts as changed.
  return {c.GameResultTable.data(), c.GameResultTable.size(), c.GameResultCount, c.GameResultStamp};
}

bool ResultsTableLook::operator==(const ResultsTableLook& o) const {
  return results == o.results && size == o.size && count == o.count && SameFileStamp(stamp, o.stamp);
}

bool ResultsTableLook::Describes(const CalendarState& c) const {
  return results == c.GameResultTable.data() && size == c.GameResultTable.size() && count == c.GameResultCount &&
         SameFileStamp(stamp, c.GameResultStamp);
}

void KeepPlayedDates(const Program& p, int team, const ResultsTableLook& marked, const TeamPlayedOnDateTable& dates) {
  if (team < 1) return;
  // kept[1] is the newer entry; a team kept already gives up its older one.
  auto& kept = KeptPlayedDates(p);
  // With teams 5 and 8 kept, 8 being newer: keeping 8 again overwrites it in place, keeping 5
  // moves 8 down over the old 5, and keeping 3 drops 5. No team is ever held twice.
  if (!(kept[1].valid && kept[1].team == team)) kept[0] = kept[1];
  kept[1] = {true, team, marked, dates};
}

int EraSeasonGamesOf(const EraRecordTable& era, int league, int year) {
  if (!EraRecordTable::Contains(league, year)) return 0;
  return era(league, year).EraSeasonGames;
}

int SeasonGamesOrStandard(const EraRecordTable& era, int league, int year) {
  int games = EraSeasonGamesOf(era, league, year);
  return games > 0 ? games : 162;
}

int TeamReplayGames(Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  if (team < 1 || team >= static_cast<int>(teams.size())) return 0;
  const TeamRecord& t = teams[static_cast<std::size_t>(team)];
  return t.ReplayWins + t.ReplayLosses;
}

int TeamRealGames(Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  if (team < 1 || team >= static_cast<int>(teams.size())) return 0;
  const TeamRecord& t = teams[static_cast<std::size_t>(team)];
  return t.RealWins + t.RealLosses;
}

GameDayInputs GatherGameDayInputs(Program& p, int slot) {
  GameDayInputs in;
  const WorkingSet& w = *p.working;
  in.GameInProgress = p.session.GameInProgress == "Y";
  in.LeagueGame = p.session.GameKind == "L";
  in.ExhibitionGame = p.session.GameKind == "E";
  in.InternetClient = p.session.InternetClientFlag == "Y";
  in.EditionYear = p.session.EditionYear;
  const GameDayValues g = p.GameDay().Values(p);
  in.PlayoffGame = g.PlayoffGame;
  in.ScheduledGame = g.ScheduledGame;
  in.LineupPreview = g.LineupPreview;
  in.ScheduleMonth = g.ScheduleMonth;
  in.ScheduleDay = g.ScheduleDay;
  in.CurrentScheduleGame = g.CurrentScheduleGame;

  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  in.UseTransactionDates = rules.UseTransactionDates;
  in.IgnoreAdditionalTransactionDates = rules.IgnoreAdditionalTransactionDates;
  in.UseDailyLineups = rules.UseDailyLineups;
  in.AlternateReality = rules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 1;
  in.OutfieldersOutOfPosition = rules.LeagueRuleFlags[rule_flag::kOutfieldersOutOfPosition] == 1;
  in.SeasonLength = rules.SeasonLength;
  in.UniversalDurability = rules.LeagueRuleOptions[rule_option::kUniversalDurability];
  in.MaximumInjuryDays = rules.MaximumInjuryDays;
  in.ShortSeasonScale = p.directory->ShortSeasonScale;

  // An invalid slot gives team 0, for which the game counts below come out as 0 too.
  in.SlotTeam = ValidSlot(slot) ? w.SlotTeamNumber[static_cast<std::size_t>(slot)] : 0;
  in.CurrentTeam = w.CurrentTeam;
  in.SlotTeamReplayGames = TeamReplayGames(p, in.SlotTeam);
  in.CurrentTeamReplayGames = TeamReplayGames(p, in.CurrentTeam);
  in.SlotTeamRealGames = TeamRealGames(p, in.SlotTeam);

  // Without a valid schedule entry GameNumberOfDay stays 0.
  if (in.CurrentScheduleGame > 0 && in.CurrentScheduleGame < static_cast<int>(p.calendar->ScheduleTable.size()))
    in.GameNumberOfDay = p.calendar->ScheduleTable[static_cast<std::size_t>(in.CurrentScheduleGame)].GameNumberOfDay;
  // The cheap conditions stand first so that the results are not searched for slot 3 or an
  // internet client.
  in.PlayedToday = (slot == 1 || slot == 2) && !in.InternetClient &&
                   TeamPlayedOn(p, in.SlotTeam, in.ScheduleMonth, in.ScheduleDay);

  GatherPitchesPerBatter(p, slot, in);
  // Has to follow the assignments above: it reads the rule, date, team and GameNumberOfDay from
  // `in`.
  GatherPlannedStarters(p, in);
  return in;
}

void GatherPitchesPerBatter(Program& p, int slot, GameDayInputs& in) {
  if (!ValidSlot(slot)) return;
  // Overall pitches per batter faced as the team load estimated them.
  const std::array<double, 101> perPa = p.GameDay().PitchesPerBatterEstimates(p, slot);
  for (int i = 1; i <= kRosterPlaces; ++i) {
    double estimate = perPa[static_cast<std::size_t>(i)];
    // An estimate of 0 means none was made; the typical figure replaces it, so places 1..100 all
    // end up above zero.
    in.PitchesPerBatter[static_cast<std::size_t>(i)] = estimate > 0 ? estimate : kTypicalPitchesPerBatter;
  }
}

}  // namespace bb
