// A small league made by test code: two teams of 1990 with a few players each,
// an era row, a catalogue of parks and a schedule.
#pragma once

#include <map>
#include <string>

#include "program/program.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "store/league/game_results.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "program/working_set.h"
#include "store/league/league_records.h"

namespace bb::test {

// Batting figures grow with `number`, so that records can be told apart after a load: batter 3
// gets 230 at-bats, 58 hits and 8 home runs in each split. Pitchers share one small batting line
// whatever their number. Keep the numbers small, because home runs are stored in a byte and would
// wrap once 5 + number passes 255.
inline PlayerRecord FixturePlayer(int number, int team, const std::string& first, const std::string& last, bool pitcher) {
  PlayerRecord r;
  r.FirstName = first;
  r.LastName = last;
  r.ShortName = last;
  r.Bats = pitcher ? 'R' : 'B';
  r.Throws = 'R';
  r.Age = 27;
  r.StatYear = 1990;
  r.StatLeague = 1;
  r.StatParkNumber = team == 1 ? 1 : 2;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  r.LayoutMarker = 251;
  r.PlayerRecordNumber = static_cast<std::int16_t>(number);
  for (int split = 1; split <= 2; ++split) {
    StatLine& bat = BlockLine(r.SplitBattingLines, split, 1);
    bat.AtBats = static_cast<std::int16_t>(pitcher ? 20 : 200 + 10 * number);
    bat.BaseHits = static_cast<std::int16_t>(pitcher ? 3 : 55 + number);
    bat.Doubles = 10;
    bat.HomeRuns = static_cast<std::uint8_t>(pitcher ? 0 : 5 + number);
    bat.BasesOnBalls = 20;
    bat.Strikeouts = 40;
    // The replay figures sit in kind 2 and are the same for everybody; the combined lines below
    // are asked for kind 1.
    StatLine& replay = BlockLine(r.SplitBattingLines, split, 2);
    replay.AtBats = 30;
    replay.BaseHits = 8;
    if (pitcher) {
      StatLine& pit = BlockLine(r.SplitPitchingLines, split, 1);
      pit.AtBats = 350;  // 200 innings and 160 hits: about 700 at-bats against
      pit.BaseHits = 80;
      pit.Doubles = 15;
      pit.HomeRuns = 8;
      pit.BasesOnBalls = 30;
      pit.Strikeouts = 60;
    }
  }
  // Has to follow the loop, since both combined lines are derived from the splits it fills.
  r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, 1);
  r.CombinedPitchingLine = CombinedLine(r.SplitPitchingLines, 1);
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(pitcher ? 30 : 140);
  r.BattingExtrasByKind[0].BatterRuns = static_cast<std::uint8_t>(pitcher ? 1 : 60);
  r.BattingExtrasByKind[1].GamesPlayed = 8;
  if (pitcher) {
    r.PitchingTotals[0].GamesPitched = 30;
    r.PitchingTotals[0].GamesStarted = 30;
    // 600 outs are the 200 innings, and 80 earned runs over them make an average of 80 * 9 / 200 =
    // 3.60. The 760 batters faced are the 700 at-bats plus 2 * 30 walks.
    r.PitchingTotals[0].OutsPitched = 600;
    r.PitchingTotals[0].EarnedRuns = 80;
    r.PitchingTotals[0].BattersFaced = 760;
    r.PitchingTotals[0].CompleteGames = 4;
    r.PitchingTotals[1].GamesPitched = 2;
    r.FieldingByPosition[FieldingIndex(1, 1)].GamesAtPosition = 30;
  } else {
    // Gives positions 2 to 9 and never the pitcher's 1: number 1 plays 3, number 7 plays 9 and
    // number 8 would wrap round to 2.
    r.FieldingByPosition[FieldingIndex(1, 2 + number % 8)].GamesAtPosition = 130;
  }
  r.FieldingRange = {3, 3, 3, 3, 3, 3, 3, 3, 3};
  r.AvailableFromMonth = 1;
  r.AvailableFromDay = 1;
  r.AvailableToMonth = 12;
  r.AvailableToDay = 31;
  r.PhotoFile = last + ".jpg";
  return r;
}

// The roster is left empty; the caller fills RosterPlayerNumbers before it stores the record.
inline TeamRecord FixtureTeam(const std::string& city, const std::string& code, int park) {
  TeamRecord t;
  t.TeamCity = city;
  t.TeamNickname = "Club";
  t.TeamManagerName = "Manager";
  t.TeamSeasonYear = 1990;
  t.TeamLeagueNumber = 1;
  t.TeamHomeParkNumber = static_cast<std::int16_t>(park);
  t.TeamInUse = 1;
  t.TeamAbbreviation = code;
  t.TeamLogoFile = city + ".jpg";
  t.ReplayWins = 5;
  t.ReplayLosses = 3;
  t.RealWins = 90;
  t.RealLosses = 72;
  t.HomeForeColor = 16777215;
  t.HomeBackColor = 255;
  return t;
}

// Writes the league into the program's active league folder and fills the tables
// a load reads from memory (era, parks, schedule, team directory).
inline void WriteFixtureLeague(Program& p) {
  // League 1 and 1990 are the StatLeague and StatYear that FixturePlayer sets; change one and the
  // other has to follow.
  EraRecord& era = p.era->EraTable(1, 1990);
  era.EraHits = 260;
  era.EraDoubles = 45;
  era.EraTriples = 6;
  era.EraHomeRuns = 25;
  // One entry more than there are parks, so a park number is its own index and entry 0 stays
  // blank. Parks past 2 get no name.
  p.catalog->BallparkTable.assign(kParkCount + 1, BallparkRecord{});
  p.catalog->BallparkTable[1].ParkName = "Springfield Field";
  p.catalog->BallparkTable[2].ParkName = "Shelbyville Park";

  TeamRecord one = FixtureTeam("Springfield", "Spr", 1);
  TeamRecord two = FixtureTeam("Shelbyville", "She", 2);
  // Team 1: records 1, 2, (gap), 3, 4; team 2: records 5..8.
  one.RosterPlayerNumbers[1] = 1;
  one.RosterPlayerNumbers[2] = 2;
  // Place 3 stays 0, so from here on place and record number differ: place 4 holds record 3.
  one.RosterPlayerNumbers[4] = 3;
  one.RosterPlayerNumbers[5] = 4;
  for (int k = 1; k <= 4; ++k) two.RosterPlayerNumbers[k] = static_cast<std::int16_t>(4 + k);
  // File and memory receive the same record. The rosters must be complete by now, since a roster
  // number set later would reach neither copy.
  WriteTeamRecord(p, 1, one);
  WriteTeamRecord(p, 2, two);
  p.directory->TeamTable[1] = one;
  p.directory->TeamTable[2] = two;

  const char* names[] = {"", "Al", "Bo", "Cy", "Di", "Ed", "Fay", "Gus", "Hal"};
  for (int n = 1; n <= 8; ++n) {
    int team = n <= 4 ? 1 : 2;
    // One pitcher for each team, on its last record: 4 for team 1 and 8 for team 2.
    bool pitcher = n == 4 || n == 8;
    PlayerRecord r = FixturePlayer(n, team, names[n], std::string("Player") + names[n], pitcher);
    WritePlayerRecord(p, r);
  }

  auto& sched = p.calendar->ScheduleTable;
  // Games count from 1, so three entries make two games. In GameTeamNumbers index 1 is the visitor
  // and index 2 the home team, so the two clubs change places on the second day.
  sched.assign(3, ScheduleGameRecord{});
  sched[1].GameTeamNumbers = {0, 1, 2};
  sched[1].ScheduledMonth = 4;
  sched[1].ScheduledDay = 9;
  sched[2].GameTeamNumbers = {0, 2, 1};
  sched[2].ScheduledMonth = 4;
  sched[2].ScheduledDay = 10;
  p.calendar->ScheduledGameCount = 2;
}

// Puts team `team` into `slot` as a caller of the load does.
// A game between `visitor` and `home` on `month`/`day`, appended to the played games.
inline void AddPlayedGame(Program& p, int visitor, int home, int month, int day) {
  // Just the teams and the date are filled in; the other fields keep their defaults. Team numbers
  // have to fit in a byte.
  GameResultRecord g;
  g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  g.ScheduledMonth = static_cast<std::uint8_t>(month);
  g.ScheduledDay = static_cast<std::uint8_t>(day);
  AppendGameResult(p, g);
}

inline void SelectTeam(Program& p, int team, int slot) {
  // Sets the selectors and the slot's team number, but puts no players into the slot.
  p.working->CurrentTeam = team;
  p.working->TeamSlot = slot;
  p.working->SlotTeamNumber[slot] = team;
}

// The league's team and player files, whole, by name.
inline std::map<std::string, Bytes> LeagueFiles(Program& p) {
  // Holds raw bytes, so two maps taken before and after a step can be compared with == to find a
  // changed file.
  std::map<std::string, Bytes> files;
  for (const char* name : {"Teamdata", "ZTPLAYER", "ZTPlayer2", "ZTPlayer3", "ZTPitchCounts", "ZTPLAYER-Playoff",
                           "ZTTeamSounds", "ZTManager"})
    files[name] = ReadWholeFile(p.LeagueFile(name));
  return files;
}

}  // namespace bb::test
