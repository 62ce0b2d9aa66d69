#include <gtest/gtest.h>

#include <vector>

#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "program/working_set.h"
#include "store/league/game_results.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

struct Played {
  int month, day, visitor, home;
};

// Loads team 1 for a league game on `month`/`day` after the given games were
// played, each of its players having played three days in a row; true when the
// load kept those days (the team played the day before the game).
bool KeepsTheStreak(int month, int day, const std::vector<Played>& games) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  for (int n = 1; n <= 4; ++n) {
    PlayerRecord r = ReadPlayerRecord(p, n);
    r.ConsecutiveDaysPlayed = 3;
    WritePlayerRecord(p, r);
  }
  for (const Played& g : games) test::AddPlayedGame(p, g.visitor, g.home, g.month, g.day);
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
  p.game->ScheduleMonth = month;
  p.game->ScheduleDay = day;
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  const WorkingSet& w = *p.working;
  int kept = 0, cleared = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = w.PlayerTable[1][k];
    if (r.PlayerTeamNumber != 1) continue;
    (r.ConsecutiveDaysPlayed == 3 ? kept : cleared) += 1;
  }
  EXPECT_EQ(kept + cleared, 4);
  EXPECT_TRUE(kept == 0 || cleared == 0) << "the whole roster is treated alike";
  return kept == 4;
}

TEST(TeamLoadDayBefore, AStreakLastsOnlyThroughADayTheTeamPlayed) {
  struct Case {
    const char* what;
    int month, day;
    std::vector<Played> games;
    bool kept;
  };
  const Case cases[] = {
      {"at home the day before", 4, 10, {{4, 9, 2, 1}}, true},
      {"away the day before", 4, 10, {{4, 9, 1, 2}}, true},
      {"two days before only", 4, 10, {{4, 8, 1, 2}}, false},
      {"other teams the day before", 4, 10, {{4, 9, 2, 3}, {4, 8, 1, 2}}, false},
      {"the day of the game only", 4, 10, {{4, 10, 1, 2}}, false},
      {"no games yet", 4, 10, {}, false},
      {"the last day of the month before", 5, 1, {{4, 30, 1, 2}}, true},
      {"a day past the end of the month before", 5, 1, {{4, 31, 1, 2}}, false},
      {"the thirty-first of a long month", 8, 1, {{7, 31, 2, 1}}, true},
      {"the first day of the year", 1, 1, {{12, 31, 1, 2}}, false},
      {"the same day of the month before", 5, 10, {{4, 9, 1, 2}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(KeepsTheStreak(c.month, c.day, c.games), c.kept) << c.what;
}

// A load that plays the team asks the disk about the results once: the dates of
// the team's games it marks serve the day-before check as well.
TEST(TeamLoadDayBefore, ResultsAppendedBeforeALoadAreSeen) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
  p.game->ScheduleMonth = 4;
  p.game->ScheduleDay = 10;
  for (int n = 1; n <= 4; ++n) {
    PlayerRecord r = ReadPlayerRecord(p, n);
    r.ConsecutiveDaysPlayed = 2;
    WritePlayerRecord(p, r);
  }
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  EXPECT_EQ(p.working->PlayerTable[1][1].ConsecutiveDaysPlayed, 0);
  EXPECT_EQ(p.working->TeamPlayedOnDate[9][4], 0);

  // The game of the day before reaches the results; the next load finds it.
  PlayerRecord r = ReadPlayerRecord(p, 1);
  r.ConsecutiveDaysPlayed = 2;
  WritePlayerRecord(p, r);
  test::AddPlayedGame(p, 2, 1, 4, 9);
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  EXPECT_EQ(p.working->TeamPlayedOnDate[9][4], 1);
  EXPECT_EQ(p.working->PlayerTable[1][1].ConsecutiveDaysPlayed, 2);
}

// After a day the team did not play, its own players' streaks end; a former player
// still on its roster keeps the days he played for it.
TEST(TeamLoadDayBefore, AFormerPlayerKeepsTheDaysHePlayedForTheTeam) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::WriteFixtureLeague(p);
  for (int n = 1; n <= 2; ++n) {
    PlayerRecord r = ReadPlayerRecord(p, n);
    r.ConsecutiveDaysPlayed = 3;
    r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 5;
    if (n == 2) r.PlayerTeamNumber = 101;
    WritePlayerRecord(p, r);
  }
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
  p.game->ScheduleMonth = 4;
  p.game->ScheduleDay = 10;
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  int own = -1, former = -1;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(k)];
    if (r.PlayerRecordNumber == 1) own = r.ConsecutiveDaysPlayed;
    if (r.PlayerRecordNumber == 2 && r.PlayerTeamNumber == 101) former = r.ConsecutiveDaysPlayed;
  }
  EXPECT_EQ(own, 0);
  EXPECT_EQ(former, 3);
}

}  // namespace
}  // namespace bb
