/*
 * Scores the roster for one game at a time and stores the winner as that game's starter in the
 * team's daily lineup cells. GenerateDailyStarters copies both manager records, clears the listed
 * starters, then walks the schedule in date order, so a choice depends on the starts and rest
 * counted from earlier games. GeneratorRotationSize gives the length that pace and rest are
 * measured against, and OutOnDate drops players for a date. A single write ends the run, and the
 * copies go back if it fails.
 */
#include "roster/manager_tab/daily_starter_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/daily_lineups.h"
#include "roster/manager_tab/card_rules.h"
#include "roster/manager_tab/daily_grids.h"
#include "roster/manager_tab/manager_tab_display.h"
#include "roster/roster_screen_state.h"

namespace bb {
namespace {

// Orders dates within a year as one number, month first: April 15 is 4015 and May 1 is 5001.
int DateKey(int month, int day) { return month * 1000 + day; }

// Outside his availability dates or inside an inactive period on (month, day).
// A date field left 0 sets no bound.
bool OutOnDate(const PlayerRecord& r, int month, int day) {
  const int date = DateKey(month, day);
  if (r.AvailableFromMonth >= 1 && date < DateKey(r.AvailableFromMonth, r.AvailableFromDay)) return true;
  // An end month with day 0 runs to the 31st: month 6, day 0 gives 6031, so June 30 (6030) is
  // still inside.
  if (r.AvailableToMonth >= 1 && date > DateKey(r.AvailableToMonth, r.AvailableToDay == 0 ? 31 : r.AvailableToDay))
    return true;
  for (std::size_t k = 0; k < 5; ++k) {
    const int from = r.InactiveStartMonth[k], to = r.InactiveStopMonth[k];
    // A period counts when both its months are real ones; an unused entry with month 0 is passed
    // over.
    if (from < 1 || from > 12 || to < 1 || to > 12) continue;
    // Both ends belong to the period: 5010 to 5020 keeps him out on May 10 and on May 20.
    if (DateKey(from, r.InactiveStartDay[k]) <= date && date <= DateKey(to, r.InactiveStopDay[k])) return true;
  }
  return false;
}

}  // namespace

int GeneratorRotationSize(const Program& p, int slot, int team) {
  int starters = 0;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec = p.working->PlayerTable[U(slot)][U(r)];
    if (rec.PlayerTeamNumber == team && rec.RotationSlot >= 8) ++starters;
  }
  // A single named starter also falls back to 4 or 5, so the result is at least 2 and can be
  // divided by.
  if (starters >= 2) return starters;
  const int year = IsTeamNumber(team) ? p.directory->TeamTable[U(team)].TeamSeasonYear : 0;
  return year <= 1975 ? 4 : 5;
}

bool GenerateDailyStarters(Program& p, RosterScreenState& s, const TextGrid& grid) {
  if (p.session.GameInProgress == "Y") {
    p.Prompt().Beep();
    return false;
  }
  std::string question = "Computer generate starting pitcher grid for games missing a starter?";
  if (p.rules->LeagueRules.UseDailyLineups != 1)
    question = "NOTE: Thie league does not use daily lineups!\r\r" + question;
  if (!CardAsk(p, question, "Computer Generate Grid?", true)) return false;
  WorkingSet& w = *p.working;
  const int slot = w.TeamSlot, team = w.CurrentTeam;
  if (slot < 1 || slot > kSlotCount || !IsTeamNumber(team)) return false;

  // The team's games by date, in schedule order within a date.
  const CalendarState& c = *p.calendar;
  std::vector<int> games;
  // Schedule entries count from 1, so the last usable index is the table's size less one.
  const int scheduled = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  for (int k = 1; k <= scheduled; ++k) {
    const ScheduleGameRecord& g = c.ScheduleTable[U(k)];
    if (g.GameTeamNumbers[1] == team || g.GameTeamNumbers[2] == team) games.push_back(k);
  }
  if (games.empty()) {
    CardOk(p, "No Games Scheduled!");
    return false;
  }
  std::stable_sort(games.begin(), games.end(), [&](int a, int b) {
    return DateKey(c.ScheduleTable[U(a)].ScheduledMonth, c.ScheduleTable[U(a)].ScheduledDay) <
           DateKey(c.ScheduleTable[U(b)].ScheduledMonth, c.ScheduleTable[U(b)].ScheduledDay);
  });
  const int teamGames = static_cast<int>(games.size());

  ManagerRecord& m = p.directory->ManagerTable[U(team)];
  ManagerLineupRecord& l = p.directory->ManagerPlanTable[U(team)];
  // m and l refer into the directory's tables, so these copies must be taken before the first cell
  // is cleared.
  const ManagerRecord oldManager = m;
  const ManagerLineupRecord oldPlan = l;

  // Every listed game loses its starter first.
  if (s.TeamGames.Count() == 0) CollectTeamGames(p, team, s.TeamGames);
  for (int row = 1; row <= s.TeamGames.Count(); ++row) {
    const int month = s.TeamGames.TeamGameMonth[U(row)], day = s.TeamGames.TeamGameDay[U(row)];
    const int game = row < grid.Rows() ? StarterRowGame(grid, row) : std::max(1, s.TeamGames.TeamGameOfDay[U(row)]);
    // Cell 10 is emptied whatever it holds; a batting cell is emptied when its position is 1, so
    // the other batters stay.
    for (int cell = 1; cell <= 10; ++cell) {
      std::uint8_t* position = DailyLineupPositionByte(m, l, month, day, game, cell);
      std::uint8_t* player = DailyLineupPlayerByte(m, l, month, day, game, cell);
      if (position == nullptr || player == nullptr) continue;
      if (cell == 10 || *position == 1) *position = 0, *player = 0;
    }
  }

  auto& players = w.PlayerTable[U(slot)];
  const int rotation = GeneratorRotationSize(p, slot, team);
  // A pitcher with a rotation slot but no start limit takes his real games started as the limit,
  // which the score and the pace test below both read.
  for (int r = 1; r <= kRosterPlaces; ++r) {
    PlayerRecord& rec = players[U(r)];
    if (rec.PlayerTeamNumber == team && rec.RotationSlot != 0 && rec.UsageLimitStarts == 0)
      rec.UsageLimitStarts = rec.PitchingTotals[U(kRealKind - 1)].GamesStarted;
  }
  // Indexed by roster place, with entry 0 unused; rest is counted in team games, not in days.
  std::array<int, kRosterPlaces + 1> starts{};
  std::array<int, kRosterPlaces + 1> rest{};
  rest.fill(99);
  const bool dh = TeamUsesDh(p, team);
  int g = 0;
  for (int k : games) {
    const ScheduleGameRecord& game = c.ScheduleTable[U(k)];
    const int month = game.ScheduledMonth, day = game.ScheduledDay;
    if (month < 1 || month > 12 || day < 1 || day > 31) continue;
    ++g;
    // A candidate must score above 0 to be chosen, and on a tie the lower roster place keeps the
    // game.
    int best = 0;
    double bestScore = 0;
    for (int r = 1; r <= kRosterPlaces; ++r) {
      const PlayerRecord& rec = players[U(r)];
      if (rec.PlayerTeamNumber != team) continue;
      if (OutOnDate(rec, month, day)) {
        ++rest[U(r)];
        continue;
      }
      const PitchingTotalsLine& real = rec.PitchingTotals[U(kRealKind - 1)];
      const int limit = rec.UsageLimitStarts;
      // The rotation slot outweighs the start target, which outweighs games pitched: slot 9, limit
      // 30 and 35 games give 90000 + 300 + 3.5 = 90303.5.
      double score = real.GamesPitched / 10.0 + 10.0 * (limit != 0 ? limit : real.GamesStarted) + 10000.0 * rec.RotationSlot;
      if (starts[U(r)] > 0) {
        // A start can only come from an earlier game, so g is at least 2 here and the division
        // holds.
        const double pace = static_cast<double>(starts[U(r)]) / (g - 1);
        // With a rotation of 5, 7 starts in 30 earlier games is 0.233, above 0.2, so 90303.5 drops
        // to about 90 and a rested spot starter can pass him. Exceeding the limit's share of the
        // season cuts the score again.
        if (pace > 1.0 / rotation) score *= 0.001;
        if (pace > static_cast<double>(limit) / teamGames) score *= 0.001;
        // With a rotation of 5, a pitcher available throughout who starts game 1 has rest 3 at
        // game 5 and is ruled out, then rest 4 at game 6 and is eligible again.
        if (rest[U(r)] < rotation - 1) score = 0;
      }
      if (score > bestScore) bestScore = score, best = r;
    }
    // Runs before the check for a missing starter, so a game nobody can start still counts as
    // rest; the chosen pitcher's count is zeroed afterwards.
    for (int r = 1; r <= kRosterPlaces; ++r)
      if (players[U(r)].PlayerTeamNumber == team) ++rest[U(r)];
    if (best == 0) continue;
    ++starts[U(best)];
    rest[U(best)] = 0;
    const int gameOfDay = std::max<int>(1, game.GameNumberOfDay);
    // With the designated hitter the pitcher belongs in cell 10, so a batting cell still marked as
    // pitcher is emptied first. Without it he goes into cell 9 and replaces whoever was there.
    if (dh) {
      for (int cell = 1; cell <= 9; ++cell) {
        std::uint8_t* position = DailyLineupPositionByte(m, l, month, day, gameOfDay, cell);
        if (position != nullptr && *position == 1) *position = 0, *DailyLineupPlayerByte(m, l, month, day, gameOfDay, cell) = 0;
      }
    }
    const int cell = dh ? 10 : 9;
    if (std::uint8_t* b = DailyLineupPlayerByte(m, l, month, day, gameOfDay, cell)) *b = static_cast<std::uint8_t>(best);
    if (std::uint8_t* b = DailyLineupPositionByte(m, l, month, day, gameOfDay, cell)) *b = 1;
  }
  if (!WriteTeamManagerRecords(p, team)) {
    m = oldManager;
    l = oldPlan;
    return false;
  }
  p.Prompt().Message("Starting Grid Complete!", "");
  return true;
}

}  // namespace bb
