// The two standings snapshots of a posted game and the playoff series it advances.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "game/playoff_lines.h"
#include "game/posting/playoff_series.h"
#include "game/posting/posting_common.h"
#include "game/posting_steps.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/journal/journal.h"
#include "store/league/playoffs.h"
#include "records/playoff_record.h"
#include "records/game/posting_records.h"
#include "records/team_record.h"

namespace bb {

// Copies the team's season figures as they stand, so it shows this game only if the team's totals
// and decision were credited before.
StandingsSnapshotRecord SnapshotOf(const TeamRecord& t, int team, int month, int day) {
  StandingsSnapshotRecord s;
  s.SnapshotMonth = ClampToByte(month);
  s.SnapshotDay = ClampToByte(day);
  s.SnapshotTeamNumber = ClampToInt16(team);
  s.SnapshotWins = t.ReplayWins;
  s.SnapshotLosses = t.ReplayLosses;
  s.SnapshotStreak = t.WinStreak;
  s.SnapshotRunsScored = t.TeamRunTotals[1].RunsScored;
  s.SnapshotRunsAllowed = t.TeamPitchingTotals[1].RunsAllowed;
  s.SnapshotHomeWins = t.HomeWins;
  s.SnapshotHomeLosses = t.HomeLosses;
  s.SnapshotDivisionWins = t.DivisionWins;
  s.SnapshotDivisionLosses = t.DivisionLosses;
  s.SnapshotLastTen = t.LastTenResults;
  return s;
}

void PostStandingsSnapshots(Program& p, Journal& j) {
  const GameState& g = *p.game;
  const auto file = p.LeagueFile(kStandingsSnapshotFileName);
  // Taking the larger of the file and the journal's queued length keeps the new slots behind
  // snapshots still waiting to be written.
  const std::uint64_t length = std::max(FileLength(file), j.QueuedLength(file));
  // A last record of 32 bytes counts whole (32 / 40 = 0.8).
  const auto n = static_cast<std::uint64_t>(static_cast<double>(length) / kSnapshotSlotLength + 0.8);
  // Side 1 takes slot n and side 2 the next. With 80 bytes present, 80 / 40 + 0.8 cuts to 2, so
  // they go to offsets 80 and 120.
  for (int side = 1; side <= 2; ++side) {
    const int team = SlotTeam(p, side);
    const Bytes bytes = EncodeStandingsSnapshot(SnapshotOf(TeamOf(p, team), team, g.ScheduleMonth, g.ScheduleDay));
    j.WriteAt(file, (n + static_cast<std::uint64_t>(side) - 1) * kSnapshotSlotLength, bytes);
  }
}

void NextPlayoffDay(int& month, int& day) { StepForwardOneDay(month, day); }

// Tells whether a free day follows the given number of games played. With 4 wins needed and format
// 0 it follows games 2 and 5; combinations not listed give none.
bool TravelDayAfter(int winsNeeded, int format, int game) {
  auto in = [game](std::initializer_list<int> l) { return std::find(l.begin(), l.end(), game) != l.end(); };
  switch (winsNeeded) {
    case 2: return format <= 1 && in({1, 2});
    case 3: return format == 0 ? in({2}) : format == 1 ? in({2, 4}) : in({1, 3});
    case 4: return format == 0 ? in({2, 5}) : format == 1 ? in({2, 4, 5, 6, 7}) : false;
    case 5: return format == 0 ? in({2, 4, 6, 8}) : format == 1 ? in({3, 7}) : false;
    default: return false;
  }
}

void AdvancePlayoffSeries(Program& p, PlayoffStateRecord& r, int series) {
  GameState& g = *p.game;
  const std::size_t s = U(series);
  const int round = PlayoffRoundOfSeries(series);
  int month = g.ScheduleMonth, day = g.ScheduleDay;
  r.LastGameMonth[s] = ClampToByte(month);
  r.LastGameDay[s] = ClampToByte(day);
  // Only the local month and day move on; the entry for this game below still takes its date from
  // the game state.
  NextPlayoffDay(month, day);
  // The win goes to the team that won, matched by team number.
  const int winner = SlotTeam(p, WinningSide(p));
  // An unknown round gives 0, which a count just raised to at least 1 never equals, so such a
  // series is never decided.
  const int needed = round >= 1 && round <= 4 ? r.RoundWinsNeeded[U(round)] : 0;
  bool decided = false;
  // An unfilled place in a series holds 0, so a winner of 0 must not be matched against it.
  if (winner != 0 && winner == r.SeriesHomeTeam[s]) {
    AddSaturating(r.SeriesHomeWins[s], 1);
    // Equality and not "at least": with 4 needed, only the fourth win sends the team onward, never
    // a fifth.
    decided = r.SeriesHomeWins[s] == needed;
  } else if (winner != 0 && winner == r.SeriesOtherTeam[s]) {
    AddSaturating(r.SeriesOtherWins[s], 1);
    decided = r.SeriesOtherWins[s] == needed;
  }
  // The wins of both teams add up to the number of the game just played.
  const int played = r.SeriesHomeWins[s] + r.SeriesOtherWins[s];
  if (!decided && TravelDayAfter(needed, PlayoffHomeFormat(p, needed), played)) NextPlayoffDay(month, day);
  r.NextGameMonth[s] = ClampToByte(month);
  r.NextGameDay[s] = ClampToByte(day);
  if (played >= 1 && played <= kPlayoffGamesPerSeries) {
    const std::size_t e = U(PlayoffGameEntry(series, played));
    r.GamePlayedMonth[e] = ClampToByte(g.ScheduleMonth);
    r.GamePlayedDay[e] = ClampToByte(g.ScheduleDay);
    r.GameResultTexts[e] = CityOf(p, SlotTeam(p, 1)) + NumberText(g.RunsBySide[1]) + " " + CityOf(p, SlotTeam(p, 2)) +
                           NumberText(g.RunsBySide[2]);
    r.GameBoxNames[e] = "BOX" + std::to_string(g.NextScoresRecord);
  }
  const int next = decided ? PlayoffTargetSeries(series) : 0;
  if (next >= 1 && next <= kPlayoffSeriesCount) {
    // The first winner to arrive takes the home place and the second the other, so the order in
    // which the feeding series end decides it.
    if (r.SeriesHomeTeam[U(next)] == 0) r.SeriesHomeTeam[U(next)] = ClampToInt16(winner);
    else r.SeriesOtherTeam[U(next)] = ClampToInt16(winner);
    r.NextGameMonth[U(next)] = r.NextGameDay[U(next)] = 0;
  }
}

void UpdatePlayoffSeries(Program& p, Journal& j) {
  CalendarState& c = *p.calendar;
  const int series = p.game->GamePlayoffSeries;
  // The tables count from 1; a series or bracket number outside them, such as 0, leaves memory and
  // journal untouched.
  if (series < 1 || series > kPlayoffSeriesCount || c.PlayoffNumber < 1 || c.PlayoffNumber > kPlayoffBracketCount) return;
  PlayoffStateRecord& r = c.PlayoffTable[U(c.PlayoffNumber)];
  AdvancePlayoffSeries(p, r, series);
  j.WriteRecord(p.LeagueFile(kPlayoffFileName), c.PlayoffNumber, kPlayoffRecordLength, EncodePlayoffState(r));
}

int SeriesHomeRoadFormat(const Program& p, int length) {
  if (length < 2 || length > 9) return 0;
  // The flag for a length sits one below it: 7 games read flag 6.
  return p.rules->LeagueRules.RulesWindowFlags[static_cast<std::size_t>(length - 1)];
}

int PlayoffHomeFormat(Program& p, int winsNeeded) {
  // The longest series for a number of wins is twice that less one: 4 wins give 7 games.
  return winsNeeded >= 2 && winsNeeded <= 5 ? SeriesHomeRoadFormat(p, 2 * winsNeeded - 1) : 0;
}

}  // namespace bb
