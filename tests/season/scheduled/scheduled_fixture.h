// A schedule and a directory of teams in memory (and the schedule on disk) for the
// scheduled-games window's rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb::test {

// Builds schedules and teams for tests from a few values. SetSked expands the short entries into
// full records, fills the calendar's tables and writes the same games to the schedule file.
// StatusOf reads the table and OnDisk the file, so a test can tell a change in memory from a saved
// one. UseTeam fills the team table in memory only.
struct SkedGame {
  int visitor, home, month, day;
  char status = 'U';
  int slot = 1;
  int numberOfDay = 1;
  char dayNight = 'N';
  const char* kinds = "CC";
};

inline void SetSked(Program& p, const std::vector<SkedGame>& games) {
  CalendarState& c = *p.calendar;
  // Element 0 of the three tables is a filler, so games are numbered from 1. The tables must grow
  // together, one element a game.
  c.ScheduleTable.assign(1, BlankScheduleGame());
  c.GameStartSlot.assign(1, 0);
  c.DoubleHeaderFlag.assign(1, 0);
  Bytes file;
  for (const SkedGame& g : games) {
    ScheduleGameRecord e = BlankScheduleGame();
    // Element 1 is the visitor and 2 the home team, as in the manager kinds below.
    e.GameTeamNumbers = {0, static_cast<std::uint8_t>(g.visitor), static_cast<std::uint8_t>(g.home)};
    e.SideManagerKinds = {' ', g.kinds[0], g.kinds[1]};
    e.ScheduledMonth = static_cast<std::uint8_t>(g.month);
    e.ScheduledDay = static_cast<std::uint8_t>(g.day);
    e.ScheduledSeasonYear = 1985;
    e.ScheduledGameStatus = g.status;
    e.GameNumberOfDay = static_cast<std::uint8_t>(g.numberOfDay);
    e.DayNightFlag = g.dayNight;
    e.GameParkNumber = kHomeTeamPark;
    c.ScheduleTable.push_back(e);
    c.GameStartSlot.push_back(static_cast<std::uint8_t>(g.slot));
    c.DoubleHeaderFlag.push_back(0);
    const Bytes rec = EncodeScheduleGame(e);
    file.insert(file.end(), rec.begin(), rec.end());
  }
  c.ScheduledGameCount = static_cast<std::int32_t>(games.size());
  // The file has no filler record: game 1 is its first.
  WriteWholeFile(p.LeagueFile(c.ScheduleFileName), file);
}

// Teams in use with a city "City<t>" (or the name given) and a record.
inline void UseTeam(Program& p, int t, const std::string& city = std::string(), int wins = 0, int losses = 0) {
  TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
  r.TeamInUse = 1;
  r.TeamCity = city.empty() ? "City" + std::to_string(t) : city;
  r.TeamNickname = "Nick" + std::to_string(t);
  r.TeamAbbreviation = "T" + std::to_string(t);
  r.TeamSeasonYear = 1985;
  r.ReplayWins = static_cast<std::int16_t>(wins);
  r.ReplayLosses = static_cast<std::int16_t>(losses);
}

inline char StatusOf(Program& p, int i) { return p.calendar->ScheduleTable[static_cast<std::size_t>(i)].ScheduledGameStatus; }

// Game i must be between 1 and the number of games in the file; game 3, for example, starts after
// two record lengths.
inline ScheduleGameRecord OnDisk(Program& p, int i) {
  const Bytes file = ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName));
  const auto at = file.begin() + static_cast<std::ptrdiff_t>((i - 1) * kScheduleRecordLength);
  return DecodeScheduleGame(Bytes(at, at + kScheduleRecordLength));
}

}  // namespace bb::test
