// When a player's season dates leave him off his team: the availability window and
// the five inactive periods of PlayerRecord, each inclusive at both ends. The roster
// screen's marks for a date, a team load's marks for the day and the transaction
// tools all ask these, so the three can never disagree about an edge day.
//
// Dates are a month and a day without a year; two dates compare by month x 100 + day.
// A period counts only when all four of its parts are set and its start is not after
// its stop; a period without a stop (the player went inactive and was not recorded
// coming back) does not count until something closes it.
#pragma once

namespace bb {

struct PlayerRecord;

inline constexpr int kInactivePeriodCount = 5;

constexpr int AvailabilityDateKey(int month, int day) { return month * 100 + day; }

// All four parts of period k (0..4) are set.
bool InactivePeriodComplete(const PlayerRecord& r, int k);

// The date lies before the window's first day or after its last.
bool OutsideAvailabilityWindow(const PlayerRecord& r, int month, int day);

// The date lies within a complete period whose start is not after its stop.
bool InsideInactivePeriod(const PlayerRecord& r, int month, int day);

// Window 1/1 to 12/31 (the periods untouched).
void SetFullAvailabilityWindow(PlayerRecord& r);

// Available all season: the full window and every period field 0.
void SetNeutralAvailabilityDates(PlayerRecord& r);
bool HasNeutralAvailabilityDates(const PlayerRecord& r);

}  // namespace bb
