// The dates of a bracket's games: laid out when the pairings are set, and checked
// before a series' game is played. Dates past December 31 roll into January and
// count as later than the autumn's.
#pragma once

namespace bb {

struct Program;
struct PlayoffStateRecord;

// An order key of a playoff date: a month more than six months before
// `firstMonth` (the month of the series' first game) belongs to the next year.
int PlayoffDateOrder(int month, int day, int firstMonth);
// The next day of the automatic dates: months 1, 3, 5, 7, 8, 10 and 12 have 31
// days, February 28, the others 30; December 31 is followed by January 1.
void NextPlayoffCalendarDay(int& month, int& day);

// Dates every game of every series of bracket `bracket` as if each series went
// its full length, from two days after the seeded teams' last played game.
void SetAllPlayoffDates2022(Program& p, int bracket);

// Checks the dates of series `series` before its game `game` is played: each day
// in its month, the games in order, and no playoff game of either team already on
// or after the game's date (asked; Yes goes on). False stops the game.
bool VerifyPlayoffDate(Program& p, int bracket, int series, int game);

}  // namespace bb
