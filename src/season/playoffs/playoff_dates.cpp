/*
 * Lays out the calendar of a bracket and checks it before a game is played. The layout walks one
 * running date through the rounds, adding days off and travel days, and gives each game number of
 * a round the same date in all its series. The check reads those stored dates back and compares
 * them with each other and with the playoff results already in memory. Both sides address the date
 * arrays through Slot, and the check compares dates by the key of PlayoffDateOrder so that January
 * sorts after December.
 */
#include "season/playoffs/playoff_dates.h"

#include <array>
#include <cstddef>
#include <string>

#include "game/posting/playoff_series.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "season/playoffs/playoff_formats.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

// Sixteen entries, series 0..15, for each game number: series 3, game 2 is entry 35.
std::size_t Slot(int series, int game) { return U(series + 16 * game); }

// The most games a series of the round can last.
int GamesOfRound(const PlayoffStateRecord& r, int round) { return 2 * r.RoundWinsNeeded[U(round)] - 1; }

// Rounds 1 to 4 hold series 1-8, 9-12, 13-14 and 15. These bounds must agree with
// PlayoffRoundOfSeries.
int FirstSeriesOfRound(int round) { return round == 1 ? 1 : round == 2 ? 9 : round == 3 ? 13 : 15; }
int LastSeriesOfRound(int round) { return round == 1 ? 8 : round == 2 ? 12 : round == 3 ? 14 : 15; }

// Days in a month for the date check (February 29 passes).
int DayLimit(int month) {
  // The result is one past the last day, because the caller rejects a day equal to it: 30 for
  // February lets the 29th pass and stops the 30th.
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 32;
    case 2: return 30;
    default: return 31;
  }
}

void Ask(Program& p, const std::string& text) {
  p.Prompt().Message(text, "Invalid Game Date!", PromptButtons::Ok, PromptIcon::Critical);
}

}  // namespace

// With a first month of 10, December 30 gives 1230 and January 2 gives 1302, as 10 - 1 is more
// than 6. With a first month of 4, January stays 102.
int PlayoffDateOrder(int month, int day, int firstMonth) {
  return (firstMonth - month > 6 ? month + 12 : month) * 100 + day;
}

void NextPlayoffCalendarDay(int& month, int& day) { NextPlayoffDay(month, day); }

void SetAllPlayoffDates2022(Program& p, int bracket) {
  CalendarState& c = *p.calendar;
  PlayoffStateRecord& r = c.PlayoffTable[U(bracket)];
  // Seeds of all four brackets count, not just those of the bracket being dated, so its games
  // start after the last result of any seeded team in use.
  std::array<bool, 241> seeded{};
  for (int b = 1; b <= 4; ++b)
    for (int place = 1; place <= 16; ++place) {
      const int team = c.PlayoffTable[U(b)].SeedTeams[U(place)];
      if (IsTeamNumber(team) && p.directory->TeamTable[U(team)].TeamInUse == 1) seeded[U(team)] = true;
    }
  int month = 1, day = 1;
  for (int i = 1; i <= c.GameResultCount; ++i) {
    const GameResultRecord& g = c.GameResultTable[U(i)];
    if (!seeded[g.GameTeamNumbers[1]] && !seeded[g.GameTeamNumbers[2]]) continue;
    if (g.ScheduledMonth * 100 + g.ScheduledDay > month * 100 + day) {
      month = g.ScheduledMonth;
      day = g.ScheduledDay;
    }
  }
  // Two days are added here and one more by the first game's own step: a last result on October 1
  // puts game 1 on October 4.
  NextPlayoffCalendarDay(month, day);
  NextPlayoffCalendarDay(month, day);
  int firstRound = 0;
  // Rounds before the first one with a team set keep their dates. With no team in any series
  // nothing is dated.
  for (int s = 1; s <= 15 && firstRound == 0; ++s)
    if (r.SeriesOtherTeam[U(s)] != 0) firstRound = PlayoffRoundOfSeries(s);
  if (firstRound == 0) return;
  for (int round = firstRound; round <= 4; ++round) {
    const int needed = r.RoundWinsNeeded[U(round)];
    const int format = PlayoffHomeFormat(p, needed);
    for (int game = 1; game <= GamesOfRound(r, round); ++game) {
      // Days off between rounds replace the usual single day, while travel days are added to it.
      // In a 2-3-2 series with one travel day, a game 1 on October 4 is followed by games on the
      // 5th, 7th, 8th, 9th, 11th and 12th.
      int step = 1;
      if (game == 1 && round > firstRound) step = r.DaysOffBetweenRounds;
      else if (game > 1 && ParkChangesBeforeGame(needed, format, game)) step += r.TravelDaysOff;
      for (int k = 0; k < step; ++k) NextPlayoffCalendarDay(month, day);
      for (int s = FirstSeriesOfRound(round); s <= LastSeriesOfRound(round); ++s) {
        r.PlayoffGameMonth[Slot(s, game)] = static_cast<std::uint8_t>(month);
        r.PlayoffGameDay[Slot(s, game)] = static_cast<std::uint8_t>(day);
      }
    }
  }
}

// A failed check does not end the method, so one call can show up to three messages. Each check
// stops at its own first problem.
bool VerifyPlayoffDate(Program& p, int bracket, int series, int game) {
  CalendarState& c = *p.calendar;
  const PlayoffStateRecord& r = c.PlayoffTable[U(bracket)];
  const int n = GamesOfRound(r, PlayoffRoundOfSeries(series));
  auto month = [&](int g) { return static_cast<int>(r.PlayoffGameMonth[Slot(series, g)]); };
  auto day = [&](int g) { return static_cast<int>(r.PlayoffGameDay[Slot(series, g)]); };
  bool ok = true;
  for (int g = 1; g <= n; ++g)
    if (day(g) >= DayLimit(month(g))) {
      Ask(p, "Invalid Game " + std::to_string(g) + " Date!");
      ok = false;
      break;
    }
  const int first = month(1);
  // Two games on the same date pass; only a step backwards is refused.
  for (int g = 1; g < n; ++g)
    if (PlayoffDateOrder(month(g + 1), day(g + 1), first) < PlayoffDateOrder(month(g), day(g), first)) {
      Ask(p, "Game Dates Must Be In Chronologic Order!");
      ok = false;
      break;
    }
  const int home = r.SeriesHomeTeam[U(series)], visitor = r.SeriesOtherTeam[U(series)];
  const int gameKey = PlayoffDateOrder(month(game), day(game), first);
  for (int i = 1; i <= c.GameResultCount; ++i) {
    const GameResultRecord& g = c.GameResultTable[U(i)];
    if (g.ResultGameKind != 'P') continue;
    const int v = g.GameTeamNumbers[1], h = g.GameTeamNumbers[2];
    if (v != home && v != visitor && h != home && h != visitor) continue;
    // Each result is placed by its own month, January after December.
    if (PlayoffDateOrder(g.ScheduledMonth, g.ScheduledDay, first) < gameKey) continue;
    // Reached by a result on the game's own date or later in which either team played. Only the
    // first such result is asked about, and Yes cannot undo a failure found above.
    const PromptAnswer a = p.Prompt().Message(
        "Game " + std::to_string(game) +
            " must be played later than this date. One or more teams has already played past this date.",
        "Invalid Game Date!", PromptButtons::YesNo, PromptIcon::Critical);
    if (a == PromptAnswer::No) ok = false;
    break;
  }
  return ok;
}

}  // namespace bb
