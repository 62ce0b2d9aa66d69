/*
 * Tests how LoadPlayoffs fills, repairs and advances the five playoff brackets, and when their
 * file is written. A fixture supplies the season, the schedule and a bracket file, and the tests
 * then load and inspect the table in the calendar state. New brackets get default settings at
 * once, but dates only when the active league's schedule is loaded. Finished series pass their
 * winners on, from series 1 to 8 in round one to 9 to 12 in round two and then to 13 and 14.
 */
#include "store/league/playoffs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/numbers/numbers.h"

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "records/playoff_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

struct PlayoffFixture {
  test::TestProgram t;
  Program& p = t.p();

  explicit PlayoffFixture(int season = 1990) {
    p.directory->TeamTable[1].TeamInUse = 1;
    p.directory->TeamTable[1].TeamSeasonYear = static_cast<std::int16_t>(season);
  }
  // A loaded schedule of the active league whose last game is on (month, day).
  void Schedule(int month, int day) {
    auto& c = *p.calendar;
    // Entry 0 is not used, so two games need three entries. The first is fixed on January 2, which
    // leaves the second, on the date passed in, as the last of the season.
    c.ScheduleTable.assign(3, ScheduleGameRecord{});
    for (int i = 1; i <= 2; ++i) {
      auto& g = c.ScheduleTable[static_cast<std::size_t>(i)];
      g.GameTeamNumbers = {0, 1, 2};
      g.ScheduledGameStatus = 'U';
      g.ScheduledMonth = static_cast<std::uint8_t>(i == 1 ? 1 : month);
      g.ScheduledDay = static_cast<std::uint8_t>(i == 1 ? 2 : day);
    }
    c.ScheduledGameCount = 2;
    c.ScheduleLoadedFor = p.folders.ActiveLeagueFolder;
  }
  // A bracket of the current format (defaults and calendar in place).
  static PlayoffStateRecord Settled() {
    PlayoffStateRecord r = BlankPlayoffState();
    // The marker values tell the load that each group of settings is in place. Without them it
    // would fill in defaults on top of the changes a test is about.
    r.DaysOffMarker = 199;
    r.DaysOffBetweenRounds = 2;
    r.TravelDaysOff = 1;
    r.RoundWinsNeeded = {0, 4, 4, 4, 4, 0};
    r.ReseedMarker = 99;
    r.SpareSettingsMarker = 1;
    r.SpareSettings = {10, 1};
    r.PlayoffCalendarMarker = 33;
    return r;
  }
  void WriteBracket(const PlayoffStateRecord& r) {
    Bytes file;
    for (int b = 1; b <= 5; ++b) {
      Bytes rec = EncodePlayoffState(b == 1 ? r : Settled());
      file.insert(file.end(), rec.begin(), rec.end());
    }
    WriteWholeFile(p.LeagueFile("ZTPLAYOFFS"), file);
  }
  PlayoffStateRecord& Bracket(int b = 1) { return p.calendar->PlayoffTable[static_cast<std::size_t>(b)]; }
};

// The arrays share the series number as index. Wins of 0 to 0 mean that the series has not
// started, which several repairs depend on.
void SetSeries(PlayoffStateRecord& r, int s, int home, int other, int homeWins = 0, int otherWins = 0) {
  r.SeriesHomeTeam[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(home);
  r.SeriesOtherTeam[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(other);
  r.SeriesHomeWins[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(homeWins);
  r.SeriesOtherWins[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(otherWins);
}

TEST(Playoffs, AFreshLeagueGetsDefaultsAndACalendarAfterTheSeason) {
  struct Case { int season, lastMonth, lastDay, firstMonth, firstDay, night; };
  // The first game falls three days after the last scheduled one, across month and year ends:
  // September 28 gives October 1, February 26 gives March 1 and December 30 gives January 2.
  for (auto c : {Case{1990, 9, 28, 10, 1, 1}, Case{1950, 2, 26, 3, 1, 0}, Case{1961, 12, 30, 1, 2, 1}}) {
    PlayoffFixture f(c.season);
    f.Schedule(c.lastMonth, c.lastDay);
    LoadPlayoffs(f.p);
    EXPECT_EQ(FileLength(f.p.LeagueFile("ZTPLAYOFFS")), 150000u);
    for (int b = 1; b <= 5; ++b) {
      const auto& r = f.Bracket(b);
      EXPECT_EQ(r.RoundWinsNeeded, (std::array<std::uint8_t, 6>{0, 4, 4, 4, 4, 0}));
      EXPECT_EQ(r.DaysOffBetweenRounds, 2);
      EXPECT_EQ(r.TravelDaysOff, 1);
      EXPECT_EQ(r.ReseedMarker, 99);
      EXPECT_EQ(r.ReseedBetweenRounds, 0);
      EXPECT_EQ(r.SpareSettings, (std::array<std::uint8_t, 2>{10, 1}));
      EXPECT_EQ(r.PlayoffCalendarMarker, 33);
    }
    const auto& r = f.Bracket(3);
    for (int s : {1, 15}) {
      int m = c.firstMonth, d = c.firstDay;
      for (int g = 1; g <= 9; ++g) {
        // The offsets count from the first game's date, not from the game before, so each game
        // starts again from m and d.
        int em = m, ed = d;
        for (int k = 0; k < kPlayoffGameDayOffsets[static_cast<std::size_t>(g)]; ++k) StepForwardOneDay(em, ed);
        auto e = static_cast<std::size_t>(PlayoffGameEntry(s, g));
        EXPECT_EQ(r.PlayoffGameMonth[e], em) << c.season << " game " << g;
        EXPECT_EQ(r.PlayoffGameDay[e], ed) << c.season << " game " << g;
        EXPECT_EQ(r.GameNightFlag[e], c.night);
      }
    }
    EXPECT_EQ(r.PlayoffGameDay[static_cast<std::size_t>(PlayoffGameEntry(1, 9))] > 0, true);
  }
}

// At start-up the brackets load before the schedule: the calendar waits for it.
TEST(Playoffs, TheCalendarWaitsForTheActiveLeaguesSchedule) {
  PlayoffFixture f;
  LoadPlayoffs(f.p);
  EXPECT_EQ(f.Bracket().PlayoffCalendarMarker, 0);
  EXPECT_EQ(f.Bracket().PlayoffGameMonth[17], 0);
  f.Schedule(9, 28);
  // A schedule loaded for another folder must not date this bracket. The marker stays 0, so a
  // later load can still fill in the calendar.
  f.p.calendar->ScheduleLoadedFor = f.p.folders.ActiveLeagueFolder / "other";
  LoadPlayoffs(f.p);
  EXPECT_EQ(f.Bracket().PlayoffCalendarMarker, 0);
  f.p.calendar->ScheduleLoadedFor = f.p.folders.ActiveLeagueFolder;
  LoadPlayoffs(f.p);
  EXPECT_EQ(f.Bracket().PlayoffCalendarMarker, 33);
  EXPECT_EQ(f.Bracket().PlayoffGameMonth[17], 10);
  EXPECT_EQ(f.Bracket().PlayoffGameDay[17], 1);
}

TEST(Playoffs, FinishedSeriesMoveTheirWinnersOn) {
  PlayoffFixture f;
  // Four wins end a series. Series 1 and 2 feed the home and other side of 9, as 11 and 12 do for
  // 14. Series 11 is unfinished, so 14 has no home team yet.
  auto r = PlayoffFixture::Settled();
  SetSeries(r, 1, 5, 6, 4, 2);   // 5 wins
  SetSeries(r, 2, 7, 8, 1, 4);   // 8 wins
  SetSeries(r, 5, 21, 22, 4, 0);  // 21 wins, but its round-2 pair has started
  SetSeries(r, 11, 31, 32, 1, 0);
  SetSeries(r, 12, 33, 34, 0, 4);  // 34 wins round 2: into series 14
  f.WriteBracket(r);
  LoadPlayoffs(f.p);
  const auto& b = f.Bracket();
  EXPECT_EQ(b.SeriesHomeTeam[9], 5);
  EXPECT_EQ(b.SeriesOtherTeam[9], 8);
  EXPECT_EQ(b.SeriesOtherTeam[14], 34);
  EXPECT_EQ(b.SeriesHomeTeam[14], 0);
  EXPECT_EQ(b.SeriesHomeTeam[11], 31);
  EXPECT_EQ(b.SeriesOtherTeam[11], 32);
}

TEST(Playoffs, ATeamTwiceInRoundTwoEmptiesTheUnstartedHalves) {
  PlayoffFixture f;
  // Team 5 stands in both 9 and 10, and neither has started, so both are cleared. Series 11 and 12
  // form the other half and have no duplicate.
  auto r = PlayoffFixture::Settled();
  SetSeries(r, 9, 5, 6);
  SetSeries(r, 10, 7, 5);
  SetSeries(r, 11, 11, 12, 1, 0);  // started: kept
  SetSeries(r, 12, 13, 14);
  f.WriteBracket(r);
  LoadPlayoffs(f.p);
  const auto& b = f.Bracket();
  for (int s : {9, 10}) {
    EXPECT_EQ(b.SeriesHomeTeam[static_cast<std::size_t>(s)], 0);
    EXPECT_EQ(b.SeriesOtherTeam[static_cast<std::size_t>(s)], 0);
  }
  EXPECT_EQ(b.SeriesHomeTeam[11], 11);
  EXPECT_EQ(b.SeriesOtherTeam[12], 14);
}

TEST(Playoffs, AMissingRoundOneWinnerReplacesADuplicate) {
  PlayoffFixture f;
  // Series 10 is under way and must keep its teams, so the missing winner 5 takes the place of
  // team 9's second entry, in series 9.
  auto r = PlayoffFixture::Settled();
  SetSeries(r, 1, 5, 6, 4, 0);     // 5 wins and is in no round-2 series
  SetSeries(r, 9, 8, 9);           // 9 is also in series 10
  SetSeries(r, 10, 9, 10, 1, 1);   // started, so the half is not emptied
  f.WriteBracket(r);
  LoadPlayoffs(f.p);
  EXPECT_EQ(f.Bracket().SeriesOtherTeam[9], 5);
  EXPECT_EQ(f.Bracket().SeriesHomeTeam[9], 8);
}

TEST(Playoffs, ReseedingPairsRoundTwoBySeed) {
  PlayoffFixture f;
  auto r = PlayoffFixture::Settled();
  r.ReseedBetweenRounds = 1;
  // The best rank meets the worst, so 1 plays 4 and 2 plays 3, with the better rank at home.
  r.SeedTeams[1] = 11;  // ranks 1..4
  r.SeedTeams[2] = 12;
  r.SeedTeams[3] = 13;
  r.SeedTeams[12] = 14;  // seed 4 of the second half
  SetSeries(r, 9, 11, 14);   // other 9 rank 4, home 9 rank 1
  SetSeries(r, 10, 12, 13);  // other 10 rank 3, home 10 rank 2
  SetSeries(r, 13, 12, 11);  // the better seed is the other team: they change places
  f.WriteBracket(r);
  LoadPlayoffs(f.p);
  const auto& b = f.Bracket();
  EXPECT_EQ(b.SeriesHomeTeam[9], 11);
  EXPECT_EQ(b.SeriesOtherTeam[9], 14);
  EXPECT_EQ(b.SeriesHomeTeam[10], 12);
  EXPECT_EQ(b.SeriesOtherTeam[10], 13);
  EXPECT_EQ(b.SeriesHomeTeam[13], 11);
  EXPECT_EQ(b.SeriesOtherTeam[13], 12);
}

TEST(Playoffs, BlockedReloadLeavesTableAndFileAlone) {
  PlayoffFixture f;
  // With the block set, the load neither fills in defaults nor writes: the marker stays 0 and no
  // file appears.
  f.p.calendar->PlayoffReloadBlocked = 1;
  f.Bracket().SeedTeams[1] = 77;
  LoadPlayoffs(f.p);
  EXPECT_EQ(f.Bracket().SeedTeams[1], 77);
  EXPECT_EQ(f.Bracket().DaysOffMarker, 0);
  EXPECT_FALSE(FileExists(f.p.LeagueFile("ZTPLAYOFFS")));
}

TEST(Playoffs, AnUnchangedFileIsNotRewritten) {
  PlayoffFixture f;
  // The schedule lets the first load finish the calendar, so the second has nothing left to
  // change.
  f.Schedule(9, 28);
  LoadPlayoffs(f.p);
  auto path = f.p.LeagueFile("ZTPLAYOFFS");
  // Setting the file time back a day makes a rewrite show up as a clearly different time.
  auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(path, old);
  LoadPlayoffs(f.p);
  EXPECT_EQ(std::filesystem::last_write_time(path), old);
  f.Bracket().SeedTeams[2] = 40;
  SavePlayoffs(f.p);
  EXPECT_NE(std::filesystem::last_write_time(path), old);
  Bytes b;
  ReadRecord(path, 1, kPlayoffRecordLength, b);
  EXPECT_EQ(b[2], 40);
}

}  // namespace
}  // namespace bb
