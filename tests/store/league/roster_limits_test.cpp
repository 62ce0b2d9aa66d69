/*
 * Checks how the active-roster and pitcher limits of a day follow from the league's rules, the
 * date, a playoff game in progress and the schedule. ComputeRosterLimits gets all of these as
 * arguments, while SetRosterLimitForDate gathers them from the program's state and leaves the
 * limits in the calendar. The last test covers ConfirmLeagueFileChange, which remembers its
 * warning by a stamp in the league rules, in memory and on disk.
 */
#include "store/league/roster_limits.h"

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "store/league/league_rules.h"
#include "program/rules_state.h"
#include "records/schedule_record.h"
#include "program/working_set.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The rules store indexes, not head counts: a roster limit is its index + 14 (11 gives 25) and a
// pitcher limit its index + 4 (9 gives 13). Every period gets a limit of its own here, so a
// wrongly chosen period shows in the result.
LeagueRulesRecord Rules() {
  LeagueRulesRecord r;
  r.ActiveRosterLimitRule = 11;     // 25
  r.SeptemberRosterLimitRule = 26;  // 40
  r.PlayoffRosterLimitRule = 10;    // 24
  r.MidSeasonMonth = 6;
  r.MidSeasonDay = 15;
  r.MidSeasonRosterLimitRule = 12;  // 26
  r.LeagueRuleOptions[rule_option::kOpeningDayPitcherLimit] = 9;   // 13
  r.LeagueRuleOptions[rule_option::kMidSeasonPitcherLimit] = 10;   // 14
  r.LeagueRuleOptions[rule_option::kSeptemberPitcherLimit] = 14;   // 18
  r.LeagueRuleOptions[rule_option::kPlayoffPitcherLimit] = 8;      // 12
  return r;
}

// The rules come by value because ComputeRosterLimits may fill in the mid-season day of the record
// it is given. The empty schedule and team 0 keep doubleheaders out of the result.
RosterLimits For(LeagueRulesRecord r, int month, int day, bool inGame = false, bool playoff = false) {
  return ComputeRosterLimits(r, RosterLimitDay{month, day, inGame, playoff, 0}, {}, 0);
}

TEST(RosterLimits, TheLimitFollowsTheDate) {
  struct Case { int month, day; bool inGame, playoff; int active, pitchers; };
  // The mid-season limit starts on its very day, June 15, and gives way to the September limit on
  // September 1. The playoff limit needs a game in progress as well: the last case has the playoff
  // flag alone and stays at 25.
  for (auto c : {Case{4, 1, false, false, 25, 13}, Case{6, 14, false, false, 25, 13}, Case{6, 15, false, false, 26, 14},
                 Case{7, 1, false, false, 26, 14}, Case{9, 1, false, false, 40, 18}, Case{4, 1, true, true, 24, 12},
                 Case{9, 30, true, true, 24, 12}, Case{4, 1, false, true, 25, 13}}) {
    auto l = For(Rules(), c.month, c.day, c.inGame, c.playoff);
    EXPECT_EQ(l.Active, c.active) << c.month << "/" << c.day;
    EXPECT_EQ(l.Pitchers, c.pitchers) << c.month << "/" << c.day;
  }
}

TEST(RosterLimits, RuleIndexesMapToLimits) {
  struct Case { int index, active; int pitcherIndex, pitchers; };
  // Index 0 means the full 45, and larger indexes stop there too: 31 + 14 is exactly 45, and 40
  // would be 54 but gives 45. Pitchers share that ceiling, so index 50 also ends at 45.
  for (auto c : {Case{11, 25, 13, 17}, Case{0, 45, 0, 45}, Case{40, 45, 50, 45}, Case{31, 45, 1, 5}}) {
    LeagueRulesRecord r;
    r.ActiveRosterLimitRule = static_cast<std::uint8_t>(c.index);
    r.LeagueRuleOptions[rule_option::kOpeningDayPitcherLimit] = static_cast<std::uint8_t>(c.pitcherIndex);
    auto l = For(r, 5, 1);
    EXPECT_EQ(l.Active, c.active) << c.index;
    EXPECT_EQ(l.Pitchers, c.pitchers) << c.pitcherIndex;
  }
}

TEST(RosterLimits, AMidSeasonDayOfZeroIsTheMonthsLastDay) {
  struct Case { int month, filled; };
  // The day is written back into the rules whatever date is asked about. February gets 28, with no
  // leap day, and month 0 turns a stray day 9 into 0.
  for (auto c : {Case{2, 28}, Case{4, 30}, Case{7, 31}, Case{0, 0}}) {
    LeagueRulesRecord r = Rules();
    r.MidSeasonMonth = static_cast<std::uint8_t>(c.month);
    r.MidSeasonDay = c.month == 0 ? 9 : 0;
    ComputeRosterLimits(r, RosterLimitDay{5, 1, false, false, 0}, {}, 0);
    EXPECT_EQ(r.MidSeasonDay, c.filled) << c.month;
  }
}

TEST(RosterLimits, ADoubleheaderAddsItsExtraPlayersAfterTheCap) {
  std::vector<ScheduleGameRecord> schedule(4);
  // Schedule tables count from 1, so four entries hold three games. Team 5 appears in both games
  // of July 4 and once on July 5; team 9 appears once on each day.
  for (int i = 1; i <= 3; ++i) {
    schedule[static_cast<std::size_t>(i)].ScheduledMonth = 7;
    schedule[static_cast<std::size_t>(i)].ScheduledDay = static_cast<std::uint8_t>(i == 3 ? 5 : 4);
    schedule[static_cast<std::size_t>(i)].GameTeamNumbers = {0, static_cast<std::uint8_t>(i == 2 ? 5 : 9), 5};
  }
  LeagueRulesRecord r;
  r.ActiveRosterLimitRule = 40;
  r.DoubleheaderExtraPlayers = 2;
  struct Case { int day; int team; bool inGame; int active; };
  // Index 40 already reaches the ceiling of 45, so 47 can only come from adding the 2 extra
  // players afterwards. Team 0 stands for no team and gets none.
  for (auto c : {Case{4, 5, false, 47}, Case{5, 5, false, 45}, Case{4, 9, false, 45}, Case{4, 0, false, 45},
                 Case{4, 5, true, 47}}) {
    auto l = ComputeRosterLimits(r, RosterLimitDay{7, c.day, c.inGame, false, c.team}, schedule, 3);
    EXPECT_EQ(l.Active, c.active) << c.day << " team " << c.team;
  }
}

// The date and team come from the game being played, or from the roster screen.
TEST(RosterLimits, TheProgramsDateAndTeamChooseTheLimits) {
  test::TestProgram t;
  Program& p = t.p();
  p.rules->LeagueRules = Rules();
  p.rules->LeagueRules.DoubleheaderExtraPlayers = 3;
  auto& c = *p.calendar;
  c.ScheduleTable.assign(3, ScheduleGameRecord{});
  for (int i = 1; i <= 2; ++i) {
    c.ScheduleTable[static_cast<std::size_t>(i)].ScheduledMonth = 9;
    c.ScheduleTable[static_cast<std::size_t>(i)].ScheduledDay = 2;
    c.ScheduleTable[static_cast<std::size_t>(i)].GameTeamNumbers = {0, 7, 8};
  }
  c.ScheduledGameCount = 2;
  c.DisplayMonth = 6;
  c.DisplayDay = 20;
  p.working->CurrentTeam = 7;
  SetRosterLimitForDate(p);
  EXPECT_EQ(c.ActiveRosterLimit, 26);
  EXPECT_EQ(c.ActivePitcherLimit, 14);
  c.DisplayMonth = 9;
  c.DisplayDay = 2;
  SetRosterLimitForDate(p);
  EXPECT_EQ(c.ActiveRosterLimit, 43);  // September 40, and a doubleheader of team 7
  // From here the date comes from the game and the team from slot 1. CurrentTeam is still 7, so a
  // limit of 43 below would mean that the roster screen's team was still being used.
  p.session.GameInProgress = "Y";
  p.game->ScheduleMonth = 9;
  p.game->ScheduleDay = 2;
  p.working->SlotTeamNumber[1] = 9;  // the visiting team plays once that day
  SetRosterLimitForDate(p);
  EXPECT_EQ(c.ActiveRosterLimit, 40);
  // The playoff limit outranks September, although the date is unchanged.
  p.game->PlayoffGameFlag = "Y";
  SetRosterLimitForDate(p);
  EXPECT_EQ(c.ActiveRosterLimit, 24);
  EXPECT_EQ(c.ActivePitcherLimit, 12);
}

TEST(RosterLimits, TheFileChangeWarningIsShownOncePerEdition) {
  test::TestProgram t;
  Program& p = t.p();
  p.session.EditionYear = 2024;
  t.prompts().ExpectMessage("Making league roster changes may impact", PromptAnswer::No);
  EXPECT_FALSE(ConfirmLeagueFileChange(p));
  // The stamp is set even though the answer was No: this change is refused, but the next call
  // passes without asking.
  EXPECT_EQ(p.rules->LeagueRules.LeagueFileWarningStamp, 2024);
  Bytes disk;
  // The stamp is read back from the file, since it has to outlast the running program.
  ReadRecord(p.LeagueFile("ZTRULES"), 1, kLeagueRulesRecordLength, disk);
  EXPECT_EQ(GetI16(disk, 2054), 2024);
  EXPECT_TRUE(ConfirmLeagueFileChange(p));  // no second prompt
  p.rules->LeagueRules.LeagueFileWarningStamp = 0;  // a zip for the commissioner clears it
  t.prompts().ExpectMessage("Continue?", PromptAnswer::Yes);
  EXPECT_TRUE(ConfirmLeagueFileChange(p));
}

}  // namespace
}  // namespace bb
