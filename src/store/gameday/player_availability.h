// Whether each player of a loaded team may take part on the day being worked on:
// on the active roster, inside his availability window, outside his inactive
// periods and healthy. The loader runs these steps at fixed points of its
// sequence; the record repairs they make stay in memory until the team is saved.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "store/team/team_load_context.h"

namespace bb {

struct PlayerRecord;
struct ManagerRecord;
struct ManagerLineupRecord;
struct GameResultRecord;

// The day's flags of one roster place (1 = set).
struct DayFlags {
  int PlayerUnavailable = 0;
  int PlayerOutByDate = 0;
  int NeedsRest = 0;
  bool operator==(const DayFlags&) const = default;
};

// Days of a month as the availability window knows them: 31 for 1, 3, 5, 7, 8,
// 10, 12; 28 for February; 30 for every other value (0 and above 12 included).
int WindowMonthDays(int month);
// The first day that rolls over into the next month after an inactive period:
// 29 for February, 31 for April, June, September, November, 32 otherwise.
int InactiveRollOverBound(int month);

// Clears inactive period k (0..4).
void ClearInactivePeriod(PlayerRecord& r, int k);
void ClearInjury(PlayerRecord& r);

// First pass, right after the record is read: incomplete inactive periods are
// dropped, and an injury healed by today's date is cleared (during a game).
void ApplyFirstPassAvailability(PlayerRecord& r, const TeamLoadContext& c);

// The day's availability of one roster place (any place, empty or not), with the
// repairs of the window and the periods. Does nothing while the season tools reload.
void DecideDayAvailability(PlayerRecord& r, const TeamLoadContext& c, DayFlags& flags);

// Exhibition clean-up for a player of the team: no pitches on the previous days, no injury.
void ClearExhibitionFatigue(PlayerRecord& r);

// Second pass for a player of the team: window defaults, and the exhibition rule.
void ApplySecondPassAvailability(PlayerRecord& r, const TeamLoadContext& c);

// A catcher who caught more games in a row than his limit needs a rest, when the
// league plays with catcher fatigue.
void MarkCatcherRest(const PlayerRecord& r, int catchingStreakLimit, bool catcherFatigue, DayFlags& flags);

// True when the team has a played game on the date.
bool TeamPlayedOn(const std::vector<GameResultRecord>& results, int team, int month, int day);
// The date before (month, day) on the window calendar (1 March -> 28 February).
void PreviousWindowDate(int& month, int& day);

// Players of the slot's team who are named in today's stored daily lineup are put
// back on the active roster and made available. `players` and `flags` hold places
// 1..100 at 1..100.
void ActivateDailyLineupPlayers(std::vector<PlayerRecord>& players, std::vector<DayFlags>& flags,
                                const ManagerRecord& m, const ManagerLineupRecord& l, const TeamLoadContext& c);

}  // namespace bb
