/*
 * These tests check the rules that decide whether a rostered player can play on a given day,
 * working on records built in memory with no league files. A game-day context and a healthy player
 * that no rule objects to are the base, and each case changes a few fields of them. The rules
 * write their repairs into the record itself, so the tests check the changed dates as well as the
 * returned flags, and build a new record for each case. The second pass is called only by the
 * tests that look at its effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "store/gameday/player_availability.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// Team and SlotTeam are both 5, the same team Healthy() gives its player. Fields not set here keep
// their defaults, so a case that depends on transaction dates sets UseTransactionDates itself.
TeamLoadContext GameDay(int month, int day) {
  TeamLoadContext c;
  c.Team = c.SlotTeam = 5;
  c.GameInProgress = true;
  c.ScheduleMonth = month;
  c.ScheduleDay = day;
  return c;
}

// The window spans the whole year, 1/1 to 12/31. Marker 99 says the one-time upgrade is done; with
// 0 there, the inactive periods a test sets would be cleared before they could count.
PlayerRecord Healthy() {
  PlayerRecord r;
  r.PlayerTeamNumber = 5;
  r.AvailableFromMonth = 1;
  r.AvailableFromDay = 1;
  r.AvailableToMonth = 12;
  r.AvailableToDay = 31;
  r.InactivePeriodsMarker = 99;
  return r;
}

// The first pass must come first because it drops inactive periods that have no stop date, which
// the day's decision would otherwise meet. The record is taken by reference so the caller can
// check what was rewritten.
DayFlags Decide(PlayerRecord& r, const TeamLoadContext& c) {
  ApplyFirstPassAvailability(r, c);
  DayFlags f;
  DecideDayAvailability(r, c, f);
  return f;
}

TEST(TeamLoadAvailability, FlagsForTheDay) {
  struct Case {
    const char* what;
    int month, day;
    int useDates;
    std::uint8_t active, fromMonth, fromDay, injMonth, injDay;
    DayFlags expected;
  };
  // In the expected flags the first says he cannot play, the second that a date is the reason, and
  // the third is NeedsRest. An injury counts even with transaction dates off, and its date is the
  // first day back: until 7/15 he is out on 7/14 and free on 7/15.
  const Case cases[] = {
      {"healthy, active", 7, 14, 1, 0, 1, 1, 0, 0, {0, 0, 0}},
      {"off the active roster", 7, 14, 1, 1, 1, 1, 0, 0, {1, 0, 0}},
      {"window not begun, dates used", 5, 1, 1, 0, 6, 1, 0, 0, {1, 1, 0}},
      {"window not begun, dates not used", 5, 1, 0, 0, 6, 1, 0, 0, {0, 0, 0}},
      {"injured until 7/15 on 7/14", 7, 14, 0, 0, 1, 1, 7, 15, {1, 1, 0}},
      {"injured until 7/15 on 7/15", 7, 15, 0, 0, 1, 1, 7, 15, {0, 0, 0}},
      {"return month 99 never compared", 7, 15, 0, 0, 1, 1, 99, 1, {0, 0, 0}},
  };
  for (const auto& cs : cases) {
    auto c = GameDay(cs.month, cs.day);
    c.UseTransactionDates = cs.useDates;
    PlayerRecord r = Healthy();
    // The stored flag runs backwards: 0 is on the active roster, 1 is off it.
    r.ActiveFlag = cs.active;
    r.AvailableFromMonth = cs.fromMonth;
    r.AvailableFromDay = cs.fromDay;
    r.InjuredUntilMonth = cs.injMonth;
    r.InjuredUntilDay = cs.injDay;
    EXPECT_EQ(Decide(r, c), cs.expected) << cs.what;
  }
}

TEST(TeamLoadAvailability, FirstPeriodBecomesWindowStart) {
  struct Case {
    std::uint8_t stopMonth, stopDay, fromMonth, fromDay;
  };
  // The window opens the day after the period stops: 5/31 gives 6/1, and 2/27 gives 2/28. February
  // has 28 days here, so 2/28 gives 3/1.
  const Case cases[] = {{5, 31, 6, 1}, {4, 30, 5, 1}, {2, 28, 3, 1}, {2, 27, 2, 28}};
  for (const auto& cs : cases) {
    PlayerRecord r = Healthy();
    r.InactiveStartMonth[0] = 1;
    r.InactiveStartDay[0] = 1;
    r.InactiveStopMonth[0] = cs.stopMonth;
    r.InactiveStopDay[0] = cs.stopDay;
    TeamLoadContext c = GameDay(7, 1);
    DayFlags f;
    // Called without the first pass, so the move from period to window is shown to happen in this
    // step.
    DecideDayAvailability(r, c, f);
    EXPECT_EQ(r.AvailableFromMonth, cs.fromMonth);
    EXPECT_EQ(r.AvailableFromDay, cs.fromDay);
    // The period is emptied once the window start has taken over its meaning.
    EXPECT_EQ(r.InactiveStartMonth[0], 0);
  }
}

TEST(TeamLoadAvailability, InactivePeriods) {
  auto withPeriod = [](int sm, int sd, int em, int ed) {
    PlayerRecord r = Healthy();
    r.InactiveStartMonth[2] = static_cast<std::uint8_t>(sm);
    r.InactiveStartDay[2] = static_cast<std::uint8_t>(sd);
    r.InactiveStopMonth[2] = static_cast<std::uint8_t>(em);
    r.InactiveStopDay[2] = static_cast<std::uint8_t>(ed);
    return r;
  };
  auto c = GameDay(6, 10);
  c.UseTransactionDates = 1;
  PlayerRecord inside = withPeriod(6, 1, 6, 20);
  EXPECT_EQ(Decide(inside, c), (DayFlags{1, 1, 0}));
  // 6/10 lies between 5/1 and 9/1, so swapping the two ends would wrongly flag him.
  PlayerRecord reversed = withPeriod(9, 1, 5, 1);  // a start after its stop never takes effect
  EXPECT_EQ(Decide(reversed, c), (DayFlags{0, 0, 0}));
  PlayerRecord noStop = withPeriod(6, 1, 0, 0);  // dropped by the first pass
  EXPECT_EQ(Decide(noStop, c), (DayFlags{0, 0, 0}));
  EXPECT_EQ(noStop.InactiveStartMonth[2], 0);
  auto registering = c;
  registering.TransactionsRegistering = true;
  // The same period that flagged the player above is ignored while transactions are being
  // registered.
  PlayerRecord ignored = withPeriod(6, 1, 6, 20);
  EXPECT_EQ(Decide(ignored, registering), (DayFlags{0, 0, 0}));
  PlayerRecord unmarked = withPeriod(6, 1, 6, 20);  // the one-time upgrade clears the periods
  unmarked.InactivePeriodsMarker = 0;
  EXPECT_EQ(Decide(unmarked, c), (DayFlags{0, 0, 0}));
  EXPECT_EQ(unmarked.InactivePeriodsMarker, 99);
}

TEST(TeamLoadAvailability, WindowRepairs) {
  struct Case {
    std::uint8_t fm, fd, tm, td;
    std::uint8_t efm, efd, etm, etd;
  };
  // Each row gives the stored window, then the repaired one. A month out of range replaces the
  // whole date, day included: 13/5 becomes 1/1 and 0/9 becomes 12/31.
  const Case cases[] = {
      {4, 1, 4, 31, 4, 1, 4, 30},    // end 4/31 -> 4/30
      {2, 30, 9, 1, 2, 28, 9, 1},    // start 2/30 -> 2/28
      {4, 1, 12, 30, 4, 1, 12, 31},  // end 12/30 -> 12/31
      {4, 1, 8, 0, 4, 1, 8, 1},      // end day 0 -> 1
      {13, 5, 0, 9, 1, 1, 12, 31},   // months out of range
  };
  for (const auto& cs : cases) {
    PlayerRecord r = Healthy();
    r.AvailableFromMonth = cs.fm;
    r.AvailableFromDay = cs.fd;
    r.AvailableToMonth = cs.tm;
    r.AvailableToDay = cs.td;
    DayFlags f;
    DecideDayAvailability(r, GameDay(5, 5), f);
    EXPECT_EQ(r.AvailableFromMonth, cs.efm);
    EXPECT_EQ(r.AvailableFromDay, cs.efd);
    EXPECT_EQ(r.AvailableToMonth, cs.etm);
    EXPECT_EQ(r.AvailableToDay, cs.etd);
  }
  // The second pass fills an end day of 0 with 31.
  PlayerRecord r = Healthy();
  r.AvailableToDay = 0;
  // Run alone, since the day's decision turned an end day of 0 into 1 in the 8/0 row above.
  ApplySecondPassAvailability(r, GameDay(5, 5));
  EXPECT_EQ(r.AvailableToDay, 31);
}

TEST(TeamLoadAvailability, ATransactionImportKeepsTheDatesAsStored) {
  // Each of these a load would rewrite: a window without a start month, a first
  // period in January, an open period, a period without a start, an end 4/31, a
  // window end day of 0, periods of a record never upgraded.
  auto odd = [] {
    PlayerRecord r = Healthy();
    r.AvailableFromMonth = 0;
    r.AvailableFromDay = 9;
    r.AvailableToMonth = 4;
    r.AvailableToDay = 31;
    r.InactiveStartMonth[0] = 1;
    r.InactiveStartDay[0] = 5;
    r.InactiveStopMonth[0] = 2;
    r.InactiveStopDay[0] = 3;
    r.InactiveStartMonth[1] = 6;
    r.InactiveStartDay[1] = 1;
    r.InactiveStartMonth[2] = 0;
    r.InactiveStopMonth[2] = 7;
    r.InactiveStopDay[2] = 4;
    r.InactivePeriodsMarker = 0;
    return r;
  };
  auto c = GameDay(6, 10);
  c.TransactionImportRunning = true;
  PlayerRecord kept = odd();
  Decide(kept, c);
  ApplySecondPassAvailability(kept, c);
  // Comparing the encoded records catches a change in any stored field, not just the dates set
  // above.
  EXPECT_EQ(EncodePlayerRecord(kept), EncodePlayerRecord(odd()));
  c.TransactionImportRunning = false;
  PlayerRecord normalised = odd();
  Decide(normalised, c);
  ApplySecondPassAvailability(normalised, c);
  // Shows that the same steps do rewrite this record outside an import; without this the equality
  // above could hold for a record nothing would touch.
  EXPECT_NE(EncodePlayerRecord(normalised), EncodePlayerRecord(odd()));
}

TEST(TeamLoadAvailability, ExhibitionWithoutRosterRules) {
  auto c = GameDay(7, 14);
  c.Exhibition = true;
  c.UseTransactionDates = 1;
  PlayerRecord r = Healthy();
  r.ActiveFlag = 1;
  r.AvailableFromMonth = 9;
  r.ActiveStatusCopy = 99;
  r.InjuredUntilMonth = 8;
  r.InjuredUntilDay = 1;
  r.PitchesOnPreviousDays = {0, 30, 40, 50, 60};
  // Off the roster, before his window and injured until 8/1, he is still free to play on 7/14.
  EXPECT_EQ(Decide(r, c), (DayFlags{0, 0, 0}));
  EXPECT_EQ(r.ActiveFlag, 0);
  EXPECT_EQ(r.ActiveStatusCopy, 0);
  ApplySecondPassAvailability(r, c);
  EXPECT_EQ(r.InjuredUntilMonth, 0);
  EXPECT_EQ(r.PitchesOnPreviousDays[1], 0);
  EXPECT_EQ(r.PitchesOnPreviousDays[4], 0);

  // With the roster rules the league's rules apply.
  c.ExhibitionRosterRules = 1;
  PlayerRecord ruled = Healthy();
  ruled.ActiveFlag = 1;
  EXPECT_EQ(Decide(ruled, c), (DayFlags{1, 0, 0}));
}

TEST(TeamLoadAvailability, CatcherRestAndPreviousDate) {
  PlayerRecord r;
  r.ConsecutiveGamesCaught = 9;
  DayFlags f;
  MarkCatcherRest(r, 8, true, f);
  EXPECT_EQ(f.NeedsRest, 1);
  MarkCatcherRest(r, 8, false, f);
  EXPECT_EQ(f.NeedsRest, 0);
  // Nine games against a limit of 9 is allowed; rest is needed only above the limit, as 9 against
  // 8 was.
  MarkCatcherRest(r, 9, true, f);
  EXPECT_EQ(f.NeedsRest, 0);

  int month = 3, day = 1;
  PreviousWindowDate(month, day);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(day, 28);

  // Results count from 1, so entry 0 is a filler. The two teams likewise sit in entries 1 and 2 of
  // GameTeamNumbers.
  std::vector<GameResultRecord> results(2);
  results[1].GameTeamNumbers = {0, 7, 5};
  results[1].ScheduledMonth = 2;
  results[1].ScheduledDay = 28;
  EXPECT_TRUE(TeamPlayedOn(results, 5, 2, 28));
  EXPECT_FALSE(TeamPlayedOn(results, 6, 2, 28));
  EXPECT_FALSE(TeamPlayedOn(results, 5, 3, 1));
}

TEST(TeamLoadAvailability, DailyLineupActivatesListedPlayers) {
  ManagerRecord m;
  ManagerLineupRecord l;
  m.DailyLineupPlayers[DailyLineupIndex(6, 12, 4, 2)] = 3;  // place 3 in slot 4 of game 2 on 6/12
  // November lineups are kept in the second record under their own index; DailyLineupCell picks
  // the right record by month.
  l.DailyLineupPlayersNovDec[OffSeasonLineupIndex(11, 2, 1, 1)] = 4;
  // 101 entries let roster places 1 to 100 serve directly as indexes.
  std::vector<PlayerRecord> players(101);
  std::vector<DayFlags> flags(101);
  for (int k = 1; k <= 4; ++k) {
    players[k].PlayerTeamNumber = 5;
    players[k].ActiveFlag = 1;
    flags[k] = {1, 0, 0};
  }
  auto c = GameDay(6, 12);
  c.CurrentGameOfDay = 1;
  ActivateDailyLineupPlayers(players, flags, m, l, c);
  EXPECT_EQ(players[3].ActiveFlag, 1);  // listed only for the second game
  c.CurrentGameOfDay = 2;
  players[2].InjuredUntilMonth = 7;
  ActivateDailyLineupPlayers(players, flags, m, l, c);
  EXPECT_EQ(players[3].ActiveFlag, 0);
  EXPECT_EQ(flags[3], (DayFlags{0, 0, 0}));
  // Place 2 is not in the lineup, so he stays off the roster.
  EXPECT_EQ(players[2].ActiveFlag, 1);
  EXPECT_EQ(DailyLineupCell(m, l, 11, 2, 1, 1).roster, 4);
  // A month outside the calendar reads as an empty cell.
  EXPECT_EQ(DailyLineupCell(m, l, 13, 2, 1, 1).roster, 0);
}

}  // namespace
}  // namespace bb
