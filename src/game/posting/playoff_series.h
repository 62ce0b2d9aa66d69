// The standings snapshot of a team and the steps of a playoff series, for posting
// and its tests.
#pragma once

namespace bb {

struct Program;
struct TeamRecord;
struct PlayoffStateRecord;
struct StandingsSnapshotRecord;

// A team's standings line after a game of (month, day).
StandingsSnapshotRecord SnapshotOf(const TeamRecord& t, int team, int month, int day);

// The next day of the playoff calendar, by the real month lengths (February 28
// days); December 31 rolls to January 1. Posting and the playoff dates share it.
void NextPlayoffDay(int& month, int& day);
// A series of `winsNeeded` under home format `format` (0, 1, 2) switches home field
// after game `game`, which costs a travel day.
bool TravelDayAfter(int winsNeeded, int format, int game);
// The league's chosen home-field format position for series of `length` games (3, 5,
// 7, 9), as the playoff screens set it.
int SeriesHomeRoadFormat(const Program& p, int length);
// Where the home field switches in rounds of `winsNeeded` wins: 0, 1 or 2.
int PlayoffHomeFormat(Program& p, int winsNeeded);
// This game's result into series `series` of bracket `r`: wins, dates, the game's
// log entry, and the winner moved on when the series is decided.
void AdvancePlayoffSeries(Program& p, PlayoffStateRecord& r, int series);

}  // namespace bb
