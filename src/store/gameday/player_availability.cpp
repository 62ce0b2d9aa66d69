/*
 * Judges from a player's active flag, availability window, inactive periods and injury whether he
 * can play on the scheduled day, repairing his stored dates on the way. The verdict goes into
 * DayFlags, while the repairs and exhibition resets change the record itself.
 * ActivateDailyLineupPlayers reads those flags and overrides them, so it has to come after
 * DecideDayAvailability, which sets them afresh. While a transaction import is running, the date
 * repairs are skipped.
 */
#include "store/gameday/player_availability.h"

#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/availability_dates.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// The end date itself is already a healthy day: injured until 15 June, he is out on the 14th and
// back on the 15th. ApplyFirstPassAvailability clears injuries by the same boundary.
bool InjuredPastToday(const PlayerRecord& r, const TeamLoadContext& c) {
  return c.ScheduleMonth < r.InjuredUntilMonth ||
         (c.ScheduleMonth == r.InjuredUntilMonth && c.ScheduleDay < r.InjuredUntilDay);
}

// Leaves both dates with a month of 1 to 12 and a day that exists in it. Months are settled first
// because the day limits depend on them: 31 April becomes 30 April, and 29 February becomes the
// 28th.
void RepairWindow(PlayerRecord& r) {
  if (r.AvailableFromMonth > 12 || r.AvailableFromMonth == 0) {
    r.AvailableFromMonth = 1;
    r.AvailableFromDay = 1;
  }
  if (r.AvailableToMonth > 12 || r.AvailableToMonth == 0) {
    r.AvailableToMonth = 12;
    r.AvailableToDay = 31;
  }
  if (r.AvailableFromDay == 0) r.AvailableFromDay = 1;
  if (r.AvailableToDay == 0) r.AvailableToDay = 1;
  if (r.AvailableToDay > WindowMonthDays(r.AvailableToMonth))
    r.AvailableToDay = static_cast<std::uint8_t>(WindowMonthDays(r.AvailableToMonth));
  if (r.AvailableFromDay > WindowMonthDays(r.AvailableFromMonth))
    r.AvailableFromDay = static_cast<std::uint8_t>(WindowMonthDays(r.AvailableFromMonth));
  // In October and December a 30 is taken as the month's end and moved to 31, so a window ending
  // on 30 October also covers the 31st.
  auto lastDay = [](std::uint8_t month, std::uint8_t& day) {
    if ((month == 12 || month == 10) && day == 30) day = 31;
  };
  lastDay(r.AvailableToMonth, r.AvailableToDay);
  lastDay(r.AvailableFromMonth, r.AvailableFromDay);
}

// The window and the periods as a load leaves them: a window without a start month
// covers the year, a first period starting in January moves the window's start past
// it, and periods without a start or with an impossible day are dropped.
void NormaliseAvailabilityDates(PlayerRecord& r) {
  if (r.AvailableFromMonth > 12 || r.AvailableFromMonth == 0) SetFullAvailabilityWindow(r);
  if (r.InactiveStartMonth[0] == 1) {
    // The stop date has to be copied before the period is cleared, as clearing sets it to zero.
    int month = r.InactiveStopMonth[0];
    int day = r.InactiveStopDay[0] + 1;
    ClearInactivePeriod(r, 0);
    // The window opens the day after the stop: 29 April gives 30 April, while 30 April gives 31,
    // which reaches the bound and becomes 1 May.
    if (day >= InactiveRollOverBound(month)) {
      month += 1;
      day = 1;
    }
    r.AvailableFromMonth = static_cast<std::uint8_t>(month);
    r.AvailableFromDay = static_cast<std::uint8_t>(day);
  }
  for (int k = 4; k >= 0; --k) {
    if (r.InactiveStartMonth[k] == 0 && r.InactiveStopMonth[k] != 0) ClearInactivePeriod(r, k);
    if (r.InactiveStartDay[k] > 31 || r.InactiveStartDay[k] == 0 || r.InactiveStopDay[k] > 31 ||
        r.InactiveStopDay[k] == 0)
      ClearInactivePeriod(r, k);
  }
  // A record without the marker loses all five periods; setting it keeps periods entered later
  // from being wiped by the next call.
  if (r.InactivePeriodsMarker != 99) {
    for (int k = 0; k < 5; ++k) ClearInactivePeriod(r, k);
    r.InactivePeriodsMarker = 99;
  }
  // Comes after the January step so that a start moved there from a 30 January stop is caught as
  // well.
  if (r.StatYear == 1961 && r.AvailableFromMonth == 1 && r.AvailableFromDay == 31) r.AvailableFromDay = 1;
}

}  // namespace

int WindowMonthDays(int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return 28;
    default: return 30;
  }
}

int InactiveRollOverBound(int month) {
  switch (month) {
    case 2: return 29;
    case 4: case 6: case 9: case 11: return 31;
    default: return 32;
  }
}

void ClearInactivePeriod(PlayerRecord& r, int k) {
  r.InactiveStartMonth[k] = 0;
  r.InactiveStartDay[k] = 0;
  r.InactiveStopMonth[k] = 0;
  r.InactiveStopDay[k] = 0;
}

// Month 0 stands for healthy, since it lies before any real schedule month and so never counts as
// past today.
void ClearInjury(PlayerRecord& r) {
  r.InjuredUntilMonth = 0;
  r.InjuredUntilDay = 0;
}

void ApplyFirstPassAvailability(PlayerRecord& r, const TeamLoadContext& c) {
  if (!c.TransactionImportRunning) {
    for (int k = 0; k < 5; ++k)
      if (!InactivePeriodComplete(r, k)) ClearInactivePeriod(r, k);
  }
  // Injury months of 99 and above are not cleared here, and DecideDayAvailability does not count
  // them as an injury either.
  if (r.InjuredUntilMonth < 99 && c.GameInProgress) {
    if (r.InjuredUntilMonth < c.ScheduleMonth ||
        (r.InjuredUntilMonth == c.ScheduleMonth && c.ScheduleDay >= r.InjuredUntilDay))
      ClearInjury(r);
  }
}

// On a season tools reload the flags keep whatever values the caller passed in.
void DecideDayAvailability(PlayerRecord& r, const TeamLoadContext& c, DayFlags& flags) {
  if (c.StatsReloadFlag) return;
  // 1..5: repairs of the window and the periods (none while a transaction import
  // writes the dates).
  if (!c.TransactionImportRunning) NormaliseAvailabilityDates(r);

  // 6..12: the day's flags.
  flags.PlayerUnavailable = r.ActiveFlag == 1 ? 1 : 0;
  const bool freeExhibition = c.ExhibitionWithoutRosterRules();
  if (freeExhibition) {
    flags.PlayerUnavailable = 0;
    r.ActiveFlag = 0;
    SetFullAvailabilityWindow(r);
    for (int k = 0; k < 5; ++k) ClearInactivePeriod(r, k);
  }
  flags.PlayerOutByDate = 0;
  bool available = true;
  if (c.UseTransactionDates == 1) {
    if (OutsideAvailabilityWindow(r, c.ScheduleMonth, c.ScheduleDay)) available = false;
    // Inactive periods are looked at only for a day inside the window, and only when neither
    // setting turns them off.
    if (available && c.IgnoreAdditionalTransactionDates == 0 && !c.TransactionsRegistering &&
        InsideInactivePeriod(r, c.ScheduleMonth, c.ScheduleDay))
      available = false;
    if (!available) flags.PlayerOutByDate = 1;
  }
  // Injuries count even when transaction dates are not in use, and they set PlayerOutByDate as
  // well.
  if (r.InjuredUntilMonth < 99 && c.GameInProgress && InjuredPastToday(r, c)) available = false;
  if (!available) {
    flags.PlayerUnavailable = 1;
    flags.PlayerOutByDate = 1;
  }
  // The flags are cleared a second time because the injury check above may have set them again.
  if (freeExhibition) {
    flags.PlayerUnavailable = 0;
    flags.PlayerOutByDate = 0;
    r.ActiveStatusCopy = 0;
  }
  // 13: window sanity.
  if (!c.TransactionImportRunning) RepairWindow(r);
}

void ClearExhibitionFatigue(PlayerRecord& r) {
  for (int d = 1; d <= 4; ++d) r.PitchesOnPreviousDays[d] = 0;
  ClearInjury(r);
}

// Fills in only the parts that are zero; other values are left as they are.
void ApplySecondPassAvailability(PlayerRecord& r, const TeamLoadContext& c) {
  if (!c.TransactionImportRunning) {
    if (r.AvailableFromMonth == 0) r.AvailableFromMonth = 1;
    if (r.AvailableToMonth == 0) r.AvailableToMonth = 12;
    if (r.AvailableFromDay == 0) r.AvailableFromDay = 1;
    if (r.AvailableToDay == 0) r.AvailableToDay = 31;
  }
  if (c.ExhibitionWithoutRosterRules()) ClearExhibitionFatigue(r);
}

// The limit itself is still allowed: with a limit of 9, nine games in a row pass and the tenth
// asks for rest. The fatigue setting is tested last so that it overrides the count.
void MarkCatcherRest(const PlayerRecord& r, int catchingStreakLimit, bool catcherFatigue, DayFlags& flags) {
  flags.NeedsRest = 0;
  if (r.ConsecutiveGamesCaught > catchingStreakLimit) flags.NeedsRest = 1;
  if (!catcherFatigue) flags.NeedsRest = 0;
}

bool TeamPlayedOn(const std::vector<GameResultRecord>& results, int team, int month, int day) {
  for (const auto& g : results) {
    if (g.ScheduledMonth != month || g.ScheduledDay != day) continue;
    if (g.GameTeamNumbers[1] == team || g.GameTeamNumbers[2] == team) return true;
  }
  return false;
}

// Changes both arguments in place. The month is lowered before its length is looked up, so 1 May
// becomes 30 April.
void PreviousWindowDate(int& month, int& day) {
  day -= 1;
  if (day == 0) {
    month -= 1;
    day = WindowMonthDays(month);
  }
}

void ActivateDailyLineupPlayers(std::vector<PlayerRecord>& players, std::vector<DayFlags>& flags,
                                const ManagerRecord& m, const ManagerLineupRecord& l, const TeamLoadContext& c) {
  // The bound covers only `players`, so `flags` must reach at least as far.
  for (int k = 1; k <= 100 && k < static_cast<int>(players.size()); ++k) {
    PlayerRecord& r = players[k];
    if (r.PlayerTeamNumber != c.SlotTeam) continue;
    // A player with a dated injury stays out even when the lineup names him.
    if (r.InjuredUntilMonth >= 1 && r.InjuredUntilMonth <= 12) continue;
    // Only players held out by roster status or date need the lineup search.
    if (r.ActiveFlag != 1 && flags[k].PlayerOutByDate != 1) continue;
    bool listed = false;
    for (int s = 1; s <= 10; ++s)
      if (DailyLineupCell(m, l, c.ScheduleMonth, c.ScheduleDay, c.CurrentGameOfDay, s).roster == k) listed = true;
    if (listed) {
      // The roster flag is changed in the record too, so a later DecideDayAvailability does not
      // hold him out for it again.
      r.ActiveFlag = 0;
      flags[k].PlayerUnavailable = 0;
      flags[k].PlayerOutByDate = 0;
    }
  }
}

}  // namespace bb
