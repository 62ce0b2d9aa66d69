// The approved plan laid on the calendar: rounds exchanged and the teams of each
// division permuted at random, each round given its place in the week, one schedule
// record per game.
#include <algorithm>

#include "program/random_draws.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "season/schedule/computer_scheduler.h"
#include "records/schedule_record.h"

namespace bb {

namespace {

// February has 28 days here whatever the year, so a calendar built with this has no 29 February.
int DaysInMonth(int month) {
  switch (month) {
    case 2: return 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

// Whether a series of one round repeats a pairing of the other.
bool SharesPair(const ComputerScheduler& s, const std::vector<std::vector<int>>& byRound, int a, int b) {
  // Callers pass the neighbours of a round, which at the edges are round 0 or RoundCount + 1; no
  // series are stored there, so nothing is shared.
  if (a < 1 || b < 1 || a >= static_cast<int>(byRound.size()) || b >= static_cast<int>(byRound.size())) return false;
  for (int x : byRound[static_cast<std::size_t>(a)]) {
    const int h = s.SeriesHomeTeam[static_cast<std::size_t>(x)], v = s.SeriesVisitor[static_cast<std::size_t>(x)];
    for (int y : byRound[static_cast<std::size_t>(b)]) {
      const int h2 = s.SeriesHomeTeam[static_cast<std::size_t>(y)], v2 = s.SeriesVisitor[static_cast<std::size_t>(y)];
      // Home and visitor may be reversed: team 3 at 7 and team 7 at 3 count as the same pairing.
      if ((h == h2 && v == v2) || (h == v2 && v == h2)) return true;
    }
  }
  return false;
}

bool ExchangeAllowed(const ComputerScheduler& s, int a, int b) {
  const auto len = [&s](int r) { return s.RoundLength[static_cast<std::size_t>(r)]; };
  if ((len(a) == 2 && len(b) == 3) || (len(a) == 3 && len(b) == 3)) return true;
  // Two four-day rounds trade places only in the second half of a week, and only when both follow
  // a three-day round or both have RoundFridayStart set. Mixing the two kinds would break the
  // week: 3 + 4 days fill it, while 4 + 4 fit only with a doubled last day.
  if (len(a) == 4 && len(b) == 4 && a % 2 == 0 && b % 2 == 0) {
    if (len(a - 1) == 3 && len(b - 1) == 3) return true;
    return s.RoundFridayStart[static_cast<std::size_t>(a)] == 1 && s.RoundFridayStart[static_cast<std::size_t>(b)] == 1;
  }
  return false;
}

void ShuffleRounds(Program& p, ComputerScheduler& s) {
  std::vector<std::vector<int>> byRound(static_cast<std::size_t>(s.RoundCount) + 2);
  for (int i = 1; i <= s.SeriesCount; ++i) byRound[static_cast<std::size_t>(s.SeriesRound[static_cast<std::size_t>(i)])].push_back(i);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const int a = RandomInt(p, s.RoundCount - 1);
    const int b = RandomInt(p, s.RoundCount - 1);
    if (a == b || a < 1 || b < 1 || !ExchangeAllowed(s, a, b)) continue;
    // Each round is tested against the neighbours of its new place, so an exchange puts no pairing
    // into two consecutive rounds. With a = 4 and b = 5, b - 1 is round 4 itself, which shares its
    // own pairings, so adjacent rounds that hold series stay put.
    if (SharesPair(s, byRound, a, b - 1) || SharesPair(s, byRound, a, b + 1) || SharesPair(s, byRound, b, a - 1) ||
        SharesPair(s, byRound, b, a + 1))
      continue;
    auto& ra = byRound[static_cast<std::size_t>(a)];
    auto& rb = byRound[static_cast<std::size_t>(b)];
    // These structures must move together: later attempts test byRound and RoundFridayStart, while
    // SeriesOffset places the games from SeriesRound and RoundFridayStart.
    for (int x : ra) s.SeriesRound[static_cast<std::size_t>(x)] = b;
    for (int x : rb) s.SeriesRound[static_cast<std::size_t>(x)] = a;
    std::swap(ra, rb);
    std::swap(s.RoundFridayStart[static_cast<std::size_t>(a)], s.RoundFridayStart[static_cast<std::size_t>(b)]);
  }
}

// Swaps names across the whole plan instead of moving games: x and y trade all their series, home
// and away. Because both belong to one division, the mix of division and other opponents is
// unchanged.
void ShuffleTeams(Program& p, ComputerScheduler& s) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const int x = RandomInt(p, kSchedulerTeamCapacity);
    const int y = RandomInt(p, kSchedulerTeamCapacity);
    if (x < 1 || y < 1 || x > kSchedulerTeamCapacity || y > kSchedulerTeamCapacity) continue;
    if (!s.inUse[static_cast<std::size_t>(x)] || !s.inUse[static_cast<std::size_t>(y)]) continue;
    if (s.TeamDivision[static_cast<std::size_t>(x)] != s.TeamDivision[static_cast<std::size_t>(y)]) continue;
    for (std::vector<int>* side : {&s.SeriesHomeTeam, &s.SeriesVisitor}) {
      for (int i = 1; i <= s.SeriesCount; ++i) {
        int& t = (*side)[static_cast<std::size_t>(i)];
        // The else matters, since a y just written here would otherwise be turned straight back
        // into x.
        if (t == x) t = y;
        else if (t == y) t = x;
      }
    }
  }
}

// The first day offset of a series from its round and the round's week pattern.
int SeriesOffset(const ComputerScheduler& s, int series) {
  const int round = s.SeriesRound[static_cast<std::size_t>(series)];
  // Two rounds share a week: rounds 1 and 2 give 0, rounds 3 and 4 give 7. The offset is zero
  // based; the game number added in BuildSchedule makes it a calendar index from 1.
  const int week = 7 * ((round - 1) / 2);
  if (round % 2 == 1) return week;
  // In round 4 a three-game series has offset 11 and plays on days 12 to 14. Four games start a
  // day sooner, on days 11 to 14, unless the round has RoundFridayStart set.
  if (s.SeriesLength[static_cast<std::size_t>(series)] == 4 && s.RoundFridayStart[static_cast<std::size_t>(round)] != 1)
    return week + 3;
  return week + 4;
}

}  // namespace

// Index i holds the date of the i-th season day and index 0 stays 0. A start of 30 March puts
// 3/30, 3/31 and 4/1 at indexes 1, 2 and 3.
void LaySeasonCalendar(ComputerScheduler& s, int month, int day, int days) {
  s.SeasonCalendarMonth.assign(static_cast<std::size_t>(days) + 1, 0);
  s.SeasonCalendarDay.assign(static_cast<std::size_t>(days) + 1, 0);
  // The month is clamped first because the day's upper bound depends on it.
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, DaysInMonth(month));
  for (int i = 1; i <= days; ++i) {
    s.SeasonCalendarMonth[static_cast<std::size_t>(i)] = month;
    s.SeasonCalendarDay[static_cast<std::size_t>(i)] = day;
    if (++day > DaysInMonth(month)) {
      day = 1;
      month = month % 12 + 1;
    }
  }
}

void BuildSchedule(Program& p, ComputerScheduler& s) {
  // A season never needs more than the 365 days the scheduler's limit allows, but
  // rounds the gap filling appended may reach past them: the calendar goes on as far
  // as the plan does rather than placing games on no date.
  const int lastDay = 7 * ((s.RoundCount + 1) / 2) + 7;
  LaySeasonCalendar(s, s.prefs.StartMonth, s.prefs.StartDay, std::max(365, lastDay));
  CalendarState& c = *p.calendar;
  c.ScheduledGameCount = 0;

  s.SeriesDoubleheader.assign(static_cast<std::size_t>(s.SeriesCount) + 1, 0);
  s.RoundFridayStart.assign(static_cast<std::size_t>(s.RoundCount) + 2, 0);
  for (int i = 1; i <= s.SeriesCount; ++i) {
    const int r = s.SeriesRound[static_cast<std::size_t>(i)];
    // Four games after a four-day round would need eight days, so the last game is doubled up. The
    // flags must be set before ShuffleRounds, which tests and exchanges them; the doubleheader
    // flag belongs to the series and travels with it.
    if (r > 1 && r % 2 == 0 && s.SeriesLength[static_cast<std::size_t>(i)] == 4 &&
        s.RoundLength[static_cast<std::size_t>(r - 1)] == 4) {
      s.SeriesDoubleheader[static_cast<std::size_t>(i)] = 1;
      s.RoundFridayStart[static_cast<std::size_t>(r)] = 1;
    }
  }
  ShuffleRounds(p, s);
  ShuffleTeams(p, s);

  for (int i = 1; i <= s.SeriesCount; ++i) {
    const auto si = static_cast<std::size_t>(i);
    const int offset = SeriesOffset(s, i);
    for (int g = 1; g <= s.SeriesLength[si]; ++g) {
      int dayIndex = offset + g;
      // In round 2 the offset is 4, so the games fall on days 5, 6, 7 and 7 again; without this
      // step the last would land on day 8, in the next week.
      if (g == s.SeriesLength[si] && s.SeriesDoubleheader[si] == 1) --dayIndex;
      const int n = ++c.ScheduledGameCount;
      if (static_cast<int>(c.ScheduleTable.size()) <= n) c.ScheduleTable.resize(static_cast<std::size_t>(n) + 1, BlankScheduleGame());
      ScheduleGameRecord e = BlankScheduleGame();
      e.GameTeamNumbers = {0, static_cast<std::uint8_t>(s.SeriesVisitor[si]), static_cast<std::uint8_t>(s.SeriesHomeTeam[si])};
      e.SideManagerKinds = {' ', 'C', 'C'};
      e.ScheduledMonth = static_cast<std::uint8_t>(s.SeasonCalendarMonth[static_cast<std::size_t>(dayIndex)]);
      e.ScheduledDay = static_cast<std::uint8_t>(s.SeasonCalendarDay[static_cast<std::size_t>(dayIndex)]);
      // Every generated game belongs to the league's season being scheduled.
      e.ScheduledSeasonYear = c.LeagueSeasonYear;
      e.ScheduledGameStatus = 'U';
      e.DayNightFlag = 'N';
      e.GameNumberOfDay = 1;
      e.GameParkNumber = 9999;
      c.ScheduleTable[static_cast<std::size_t>(n)] = e;
    }
  }
}

}  // namespace bb
