/*
 * Answers whether a month and day fall outside a player's season window or inside one of his
 * inactive periods, and sets or recognises the neutral dates. The tests compare month x 100 + day,
 * so no year is involved and no range runs past December into January.
 */
#include "records/player/availability_dates.h"

#include <cstddef>

#include "records/player/player_record.h"

namespace bb {

bool InactivePeriodComplete(const PlayerRecord& r, int k) {
  const auto i = static_cast<std::size_t>(k);
  return r.InactiveStartMonth[i] != 0 && r.InactiveStartDay[i] != 0 && r.InactiveStopMonth[i] != 0 &&
         r.InactiveStopDay[i] != 0;
}

// A window of 4/15 to 9/30 has the keys 415 and 930: 4/15 is still inside, 10/1 (1001) is outside.
bool OutsideAvailabilityWindow(const PlayerRecord& r, int month, int day) {
  const int date = AvailabilityDateKey(month, day);
  return date < AvailabilityDateKey(r.AvailableFromMonth, r.AvailableFromDay) ||
         date > AvailabilityDateKey(r.AvailableToMonth, r.AvailableToDay);
}

bool InsideInactivePeriod(const PlayerRecord& r, int month, int day) {
  const int date = AvailabilityDateKey(month, day);
  for (int k = 0; k < kInactivePeriodCount; ++k) {
    // Without this check a period with only its stop set, say 5/10, would start at key 0 and cover
    // each date up to 510.
    if (!InactivePeriodComplete(r, k)) continue;
    const auto i = static_cast<std::size_t>(k);
    const int start = AvailabilityDateKey(r.InactiveStartMonth[i], r.InactiveStartDay[i]);
    const int stop = AvailabilityDateKey(r.InactiveStopMonth[i], r.InactiveStopDay[i]);
    if (start <= stop && start <= date && date <= stop) return true;
  }
  return false;
}

void SetFullAvailabilityWindow(PlayerRecord& r) {
  r.AvailableFromMonth = 1;
  r.AvailableFromDay = 1;
  r.AvailableToMonth = 12;
  r.AvailableToDay = 31;
}

void SetNeutralAvailabilityDates(PlayerRecord& r) {
  SetFullAvailabilityWindow(r);
  r.InactiveStartMonth.fill(0);
  r.InactiveStartDay.fill(0);
  r.InactiveStopMonth.fill(0);
  r.InactiveStopDay.fill(0);
}

bool HasNeutralAvailabilityDates(const PlayerRecord& r) {
  if (r.AvailableFromMonth != 1 || r.AvailableFromDay != 1 || r.AvailableToMonth != 12 || r.AvailableToDay != 31)
    return false;
  for (int k = 0; k < kInactivePeriodCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // One part set is enough to fail, even in a period too incomplete to count as inactive.
    if (r.InactiveStartMonth[i] || r.InactiveStartDay[i] || r.InactiveStopMonth[i] || r.InactiveStopDay[i])
      return false;
  }
  return true;
}

}  // namespace bb
