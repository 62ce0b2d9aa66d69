// The computer scheduler: its warnings and defaults, the round plan, the series
// planning steps, the calendar placement and the approval figures, and whole seasons
// generated for a thirty-team league.
#include "season/schedule/computer_scheduler.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "season/autoplay/auto_play.h"
#include "season/schedule/schedule_analysis.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/schedule_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Six divisions of five, three in each league.
std::vector<int> ThirtyTeams() {
  // Team numbers carry the structure: each ten numbers are a division, and numbers up to 40 are
  // the first league. The starts 1, 11 and 21 thus give three divisions in one league, and 41, 51
  // and 61 three in the other.
  std::vector<int> teams;
  for (int first : {1, 11, 21, 41, 51, 61})
    for (int t = first; t < first + 5; ++t) teams.push_back(t);
  return teams;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> teams;
  for (int t = from; t <= to; ++t) teams.push_back(t);
  return teams;
}

void UseTeams(Program& p, ComputerScheduler& s, const std::vector<int>& teams) {
  // Clears the marks of all teams first, so that a test can call this again with another set. The
  // marks alone do not reach the scheduler: LoadSchedulerTeams has to run after them to rebuild
  // its team lists.
  for (auto& t : p.directory->TeamTable) t.TeamInUse = 0;
  for (int t : teams) p.directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse = 1;
  LoadSchedulerTeams(p, s);
}

void SetLists(ComputerScheduler& s, std::array<int, 3> total, std::array<int, 3> division, std::array<int, 3> inter) {
  for (std::size_t i = 0; i < 3; ++i) {
    // The three values are the home series of two, three and four games in that order, and i + 2
    // turns the position into the series length: {0, 27, 0} sets only entry 3, to 27.
    s.prefs.TotHomeList[i + 2] = total[i];
    s.prefs.DivHomeList[i + 2] = division[i];
    s.prefs.InterHomeList[i + 2] = inter[i];
  }
}

// ---- Defaults and warnings.

TEST(ComputerSchedulerDefaults, FollowTheLeaguesShape) {
  struct Case {
    const char* name;
    std::vector<int> teams;
    int division3, inter3;
    bool interleagueUsable;
  };
  // The division figures are whole rounds of home series against each rival: 4 rivals three times
  // is 12, 5 rivals three times is 15, 7 rivals twice is 14 and 6 rivals twice is 12. With three
  // divisions in one league it is 4 rivals twice, 8.
  const std::vector<Case> cases = {
      {"six divisions of five", ThirtyTeams(), 12, 3, true},
      {"one division of six", Range(1, 6), 15, 3, false},
      {"three divisions of five in one league", {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}, 8, 4, false},
      {"one division of eight", Range(1, 8), 14, 3, false},
      {"two divisions of seven", [] { auto t = Range(1, 7); auto u = Range(41, 47); t.insert(t.end(), u.begin(), u.end()); return t; }(), 12, 3, true},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    ComputerScheduler s;
    UseTeams(t.p(), s, c.teams);
    // The flag asks for the defaults once. Activation clears it, which is what keeps the user's
    // later choices from being overwritten.
    s.ApplyScheduleDefaults = 1;
    ActivateScheduler(t.p(), s);
    EXPECT_EQ(s.ApplyScheduleDefaults, 0) << c.name;
    EXPECT_EQ(s.prefs.TotHomeList[3], 27) << c.name;
    EXPECT_EQ(s.prefs.DivHomeList[3], c.division3) << c.name;
    EXPECT_EQ(s.prefs.InterHomeList[3], c.inter3) << c.name;
    EXPECT_EQ(s.prefs.InterleagueFrameEnabled, c.interleagueUsable) << c.name;
    // 27 home series of three games and as many on the road make 2 * 27 * 3 = 162 games.
    EXPECT_EQ(UpdateWarningLabel(s).seasonLength, 162) << c.name;
    // A second activation without the flag keeps what is there.
    s.prefs.TotHomeList[3] = 20;
    ActivateScheduler(t.p(), s);
    EXPECT_EQ(s.prefs.TotHomeList[3], 20) << c.name;
  }
}

TEST(ComputerSchedulerDefaults, LeagueListsAndOddLeagueNote) {
  test::TestProgram t;
  ComputerScheduler s;
  auto teams = Range(1, 3);
  teams.push_back(41);
  UseTeams(t.p(), s, teams);
  // A value other than 0, so that the check below shows activation resetting it and not merely
  // leaving it alone.
  s.prefs.InterHomeList[3] = 5;
  ActivateScheduler(t.p(), s);
  EXPECT_TRUE(s.oddLeagueSize);
  EXPECT_EQ(s.LeagueTeamCount[1], 3);
  EXPECT_EQ(s.LeagueTeamCount[2], 1);
  // Unequal leagues: the frame is off and the interleague lists stand on none.
  EXPECT_FALSE(s.prefs.InterleagueFrameEnabled);
  EXPECT_EQ(s.prefs.InterHomeList[3], 0);
  // Entry 0 of the list is unused, so the three teams stand at 1 to 3. They are sorted because
  // only the membership of the league matters here, not the order.
  std::vector<int> listed(s.LeagueTeamList[1].begin() + 1, s.LeagueTeamList[1].begin() + 4);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.LeagueTeamList[2][1], 41);
}

TEST(ComputerSchedulerWarnings, TableOfPreferences) {
  struct Case {
    std::array<int, 3> total, division, inter;
    bool sameLeague;
    int length;
    const char* text;
  };
  // The length counts home and road, 2 * (2 * twos + 3 * threes + 4 * fours). {30, 12, 1} gives 2
  // * (60 + 36 + 4) = 200, just allowed, and {29, 13, 1} gives 202, refused. In the odd-division
  // rows all 4 series are divisional, leaving none for the team that sits out; the first row has
  // 27 - 12 - 3 = 12 to spare.
  const std::vector<Case> cases = {
      {{0, 27, 0}, {0, 12, 0}, {0, 3, 0}, false, 162, ""},
      {{2, 3, 6}, {0, 9, 0}, {0, 0, 0}, false, 74, "Four game series may not exceed the total of two and three game series."},
      {{30, 12, 1}, {0, 0, 0}, {0, 0, 0}, false, 200, ""},
      {{29, 13, 1}, {0, 0, 0}, {0, 0, 0}, false, 202, "A maximum 200 games may be scheduled."},
      {{1, 1, 30}, {0, 0, 0}, {0, 0, 0}, false, 250,
       "A maximum 200 games may be scheduled. Four game series may not exceed the total of two and three game series."},
      {{0, 10, 0}, {0, 8, 0}, {0, 3, 0}, false, 60,
       "The total of division and interleague series may not exceed the total number of series."},
      {{0, 4, 0}, {0, 4, 0}, {0, 0, 0}, false, 24, "You will need extra series to accommodate divisons with an odd number of teams."},
      {{0, 4, 0}, {0, 4, 0}, {0, 0, 0}, true, 24, ""},
      {{0, 4, 2}, {0, 0, 0}, {0, 0, 0}, false, 40, ""},  // four-game series within the others
  };
  test::TestProgram t;
  ComputerScheduler s;
  UseTeams(t.p(), s, ThirtyTeams());
  for (const Case& c : cases) {
    // One scheduler serves all rows. This works because SetLists replaces all nine counts and the
    // next line sets the remaining preference the table varies.
    SetLists(s, c.total, c.division, c.inter);
    s.prefs.ConsiderSameDivisionCheck = c.sameLeague;
    const SchedulerWarning w = UpdateWarningLabel(s);
    EXPECT_EQ(w.seasonLength, c.length) << c.text;
    EXPECT_EQ(w.text, c.text);
  }
}

TEST(ComputerSchedulerWarnings, AWarningPlansNothing) {
  test::TestProgram t;
  Program& p = t.p();
  ComputerScheduler s;
  UseTeams(p, s, ThirtyTeams());
  ActivateScheduler(p, s);
  SetLists(s, {29, 13, 1}, {0, 0, 0}, {0, 0, 0});
  // A count that no plan would give, so an unchanged 7 afterwards shows that the existing schedule
  // was not touched.
  p.calendar->ScheduledGameCount = 7;
  t.prompts().ExpectMessage("A maximum 200 games may be scheduled.");
  bool asked = false;
  // The callback is the approval step. It records that it was asked and then approves, so if the
  // refused plan got that far, both this line and the next would fail.
  EXPECT_FALSE(CreateScheduleCommand(p, s, [&](ComputerScheduler&) { return asked = true; }));
  EXPECT_FALSE(asked);
  EXPECT_EQ(s.SeriesCount, 0);
  EXPECT_EQ(p.calendar->ScheduledGameCount, 7);
  EXPECT_TRUE(t.prompts().Failures().empty());
  ASSERT_EQ(t.prompts().Shown().size(), 1u);
  // The expected message above covers the text; the title is looked for in what was shown.
  EXPECT_NE(t.prompts().Shown()[0].find("Invalid Format!"), std::string::npos);
}

TEST(ComputerSchedulerDefaults, TeamCountTakenOnActivationAndCreateAndClearedByLoad) {
  test::TestProgram t;
  Program& p = t.p();
  ComputerScheduler s;
  auto teams = Range(1, 3);
  teams.push_back(201);
  teams.push_back(240);
  UseTeams(p, s, teams);
  // A number the scan skips is not counted even when marked in use.
  p.directory->TeamTable[100].TeamInUse = 1;
  // UseTeams has already loaded the teams, yet the count is still 0: loading does not count them,
  // only activation and creation do.
  EXPECT_EQ(p.directory->ScheduleTeamCount, 0);
  ActivateScheduler(p, s);
  // Teams 1, 2, 3, 201 and 240 make five; number 100 is marked but left out.
  EXPECT_EQ(p.directory->ScheduleTeamCount, 5);
  p.directory->TeamTable[2].TeamInUse = 0;
  p.directory->TeamTable[3].TeamInUse = 2;  // only 1 means in use
  p.calendar->ScheduledGameCount = 7;
  // These lists ask for 202 games, so creation is refused. The count still drops to 3, for teams
  // 1, 201 and 240, which shows that the teams are counted before the warning ends the command.
  SetLists(s, {29, 13, 1}, {0, 0, 0}, {0, 0, 0});
  t.prompts().ExpectMessage("A maximum 200 games may be scheduled.");
  EXPECT_FALSE(CreateScheduleCommand(p, s, [](ComputerScheduler&) { return false; }));
  EXPECT_EQ(p.directory->ScheduleTeamCount, 3);
}

// ---- The round plan and AddSeries.

TEST(ComputerSchedulerRounds, PlanOfLengthsAndTheBreak) {
  ComputerScheduler s;
  // The index is the series length, so this asks for 27 home series of three games. Each needs a
  // road series as well, which makes 54 rounds, and the break adds one more for 55.
  s.TotalHomeSeries = {0, 0, 0, 27, 0};
  s.prefs.AllStarCheck = true;
  ClearSchedulePlan(s);
  BuildRoundPlan(s);
  EXPECT_EQ(s.RoundCount, 55);
  EXPECT_EQ(s.AllStarRound, 29);
  for (int r = 1; r <= 55; ++r) EXPECT_EQ(s.RoundLength[static_cast<std::size_t>(r)], r == 29 ? 0 : 3) << r;

  // Four-game rounds on the odd rounds (not the break), the rest after them.
  s.TotalHomeSeries = {0, 0, 0, 3, 3};
  // Called again without ClearSchedulePlan, so the plan has to replace the 55 rounds of the first
  // one. Six rounds of each length and the break make 13; round 9 is the break, so the fours stand
  // on 1, 3, 5, 7, 11 and 13.
  BuildRoundPlan(s);
  EXPECT_EQ(s.RoundCount, 13);
  EXPECT_EQ(s.AllStarRound, 9);
  EXPECT_EQ(std::vector<int>(s.RoundLength.begin() + 1, s.RoundLength.end()),
            (std::vector<int>{4, 3, 4, 3, 4, 3, 4, 3, 0, 3, 4, 3, 4}));

  s.prefs.AllStarCheck = false;
  // Without four-game series nothing alternates: the longer rounds come first, two of three games
  // and then two of two.
  s.TotalHomeSeries = {0, 0, 1, 1, 0};
  BuildRoundPlan(s);
  EXPECT_EQ(s.AllStarRound, 0);
  EXPECT_EQ(std::vector<int>(s.RoundLength.begin() + 1, s.RoundLength.end()), (std::vector<int>{3, 3, 2, 2}));
}

TEST(ComputerSchedulerRounds, AddSeriesFillsRoundsOneAfterAnother) {
  test::TestProgram t;
  ComputerScheduler s;
  // Teams 1 to 4 share a division and 41 is in the other league, so both the division and the
  // interleague counters get entries.
  UseTeams(t.p(), s, {1, 2, 3, 4, 41});
  s.TotalHomeSeries = {0, 0, 0, 2, 0};
  s.prefs.AllStarCheck = false;
  ClearSchedulePlan(s);
  BuildRoundPlan(s);  // four rounds of three games
  // Sets the length of the series that AddSeries is to place, and with it which rounds can take
  // it.
  s.Series234 = 3;
  auto add = [&s](int h, int v) {
    // AddSeries gives no answer of its own here, so a refusal is read from an unchanged series
    // count and reported as round 0.
    const int before = s.SeriesCount;
    s.PendingHomeTeam = h;
    s.PendingVisitor = v;
    AddSeries(s);
    return s.SeriesCount > before ? s.SeriesRound.back() : 0;
  };
  EXPECT_EQ(add(1, 2), 1);
  EXPECT_EQ(add(3, 4), 1);   // the fullest round that fits
  EXPECT_EQ(add(1, 3), 2);   // both busy in round 1
  EXPECT_EQ(add(2, 41), 2);  // round 2 now holds a series
  EXPECT_EQ(add(1, 4), 0);   // team 1 has its two home series
  EXPECT_EQ(add(0, 4), 0);   // no team
  EXPECT_EQ(add(4, 2), 3);
  EXPECT_EQ(add(3, 2), 0);   // team 2 has its two road series
  EXPECT_EQ(add(3, 41), 3);
  EXPECT_EQ(add(4, 3), 4);
  EXPECT_EQ(add(41, 1), 4);
  // By now team 1 is free only in round 3 and team 2 only in round 4, so the refusal comes from
  // the rounds and not from a team's home or road limit.
  EXPECT_EQ(add(2, 1), 0);   // no round with both free
  EXPECT_EQ(s.HomeSeriesByLength.At(3, 0, 1), 2);
  // The arguments are the series length, the opponent and then the team whose series are counted:
  // team 1 has hosted team 2 once. In the division tables the middle argument is the opponent's
  // division.
  EXPECT_EQ(s.HomeSeriesVsTeam.At(3, 2, 1), 1);
  EXPECT_EQ(s.RoadSeriesVsTeam.At(3, 1, 2), 1);
  EXPECT_EQ(s.HomeSeriesVsDivision.At(3, 1, 1), 2);
  EXPECT_EQ(s.RoadSeriesVsDivision.At(3, 1, 41), 2);
  EXPECT_EQ(s.InterleagueHomeCount.At(3, 0, 2), 1);
  // Team 41 visited teams 2 and 3, hence 2.
  EXPECT_EQ(s.InterleagueRoadCount.At(3, 0, 41), 2);
  EXPECT_EQ(s.InterleagueHomeCount.At(3, 0, 41), 1);
  // Team 2 did host 41, but a series against the other league goes to the interleague count and
  // not to this one, so it stays at 0.
  EXPECT_EQ(s.NonDivisionHomeSeries.At(3, 0, 2), 0);
}

TEST(ComputerSchedulerRounds, RoundRobinPairings) {
  using Pairs = std::vector<std::pair<int, int>>;
  EXPECT_EQ(RoundRobinPairs(4, 3), (Pairs{{1, 4}, {2, 3}, {2, 4}, {3, 1}, {3, 4}, {1, 2}}));
  // The pairs come as one flat list, n / 2 to a round. With five teams one sits out each round:
  // the first round is 2-5 and 3-4 without team 1, the second 3-1 and 4-5 without team 2.
  EXPECT_EQ(RoundRobinPairs(5, 5), (Pairs{{2, 5}, {3, 4}, {3, 1}, {4, 5}, {4, 2}, {5, 1}, {5, 3}, {1, 2}, {1, 4}, {2, 3}}));
  // A full round robin meets every pair once and nobody twice in a round.
  for (int n = 2; n <= 12; ++n) {
    // An odd number of teams needs a round more, because somebody rests in each: 4 teams meet in 3
    // rounds and 5 teams in 5.
    const int rounds = n % 2 == 0 ? n - 1 : n;
    const Pairs pairs = RoundRobinPairs(n, rounds);
    std::set<std::pair<int, int>> met;
    const std::size_t perRound = static_cast<std::size_t>(n / 2);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      auto [a, b] = pairs[i];
      ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b) << n;
      // The smaller number goes first, so 1-4 and 4-1 count as the same meeting and a second one
      // fails the insert.
      EXPECT_TRUE(met.insert({std::min(a, b), std::max(a, b)}).second) << n << ": " << a << "-" << b;
      std::set<int> inRound;
      // i - i % perRound is the first pair of the round that pair i belongs to: with two pairs to
      // a round, pair 5 belongs to the round made of pairs 4 and 5.
      for (std::size_t j = i - i % perRound; j < i - i % perRound + perRound; ++j) {
        inRound.insert(pairs[j].first);
        inRound.insert(pairs[j].second);
      }
      EXPECT_EQ(inRound.size(), 2 * perRound) << n;
    }
    EXPECT_EQ(met.size(), static_cast<std::size_t>(n * (n - 1) / 2)) << n;
  }
}

TEST(ComputerSchedulerRounds, DivisionPairsOfTheMultiDivisionSchemes) {
  using Pairs = std::vector<std::pair<int, int>>;
  const std::vector<Pairs> four = {{{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}, {{1, 3}, {2, 4}},
                                   {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}, {{1, 4}, {2, 3}}};
  // Over six rounds the three possible sets of four teams are each used twice in a row, so k = 1
  // and k = 2 give the same pairs.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(IntraDivisionPairs(1, 4, k, 6), four[static_cast<std::size_t>(k - 1)]) << k;
  // The second division uses the same sets with its slots moved up by four, so 1-4 and 2-3 become
  // 5-8 and 6-7.
  EXPECT_EQ(IntraDivisionPairs(2, 4, 6, 6), (Pairs{{5, 8}, {6, 7}}));
  const std::vector<Pairs> six = {{{1, 2}, {3, 4}, {9, 10}},
                                  {{1, 3}, {2, 9}, {4, 10}},
                                  {{1, 4}, {2, 10}, {3, 9}},
                                  {{1, 9}, {2, 4}, {3, 10}},
                                  {{1, 10}, {2, 3}, {4, 9}}};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(IntraDivisionPairs(1, 6, k, 5), six[static_cast<std::size_t>(k - 1)]) << k;
  // Five teams use the six-slot sets. Slots beyond the first four lie after both divisions' fours:
  // 9 and 10 for the first division, 11 and 12 for the second. The third set, 1-4, 2-10, 3-9, thus
  // becomes 5-8, 6-12, 7-11.
  EXPECT_EQ(IntraDivisionPairs(2, 5, 3, 5), (Pairs{{5, 8}, {6, 12}, {7, 11}}));
  // Every pair of the six slots once over the five sets.
  std::set<std::pair<int, int>> met;
  for (int k = 1; k <= 5; ++k)
    for (auto [a, b] : IntraDivisionPairs(1, 6, k, 5)) EXPECT_TRUE(met.insert({a, b}).second);
  EXPECT_EQ(met.size(), 15u);
}

// ---- Whole plans.

struct PlanCase {
  std::vector<int> teams;
  // Home series of two, three and four games, in the order SetLists takes them.
  std::array<int, 3> total, division, inter;
  bool allStar = false;
  bool sameLeague = false;
};

// Order matters: the teams have to be loaded before activation, and the lists are set after it
// because activation may put interleague lists back to none. An empty answer from
// CreateSchedulePlan means that no warning stood in the way.
void MakePlan(Program& p, ComputerScheduler& s, const PlanCase& c) {
  UseTeams(p, s, c.teams);
  ActivateScheduler(p, s);
  SetLists(s, c.total, c.division, c.inter);
  s.prefs.AllStarCheck = c.allStar;
  s.prefs.ConsiderSameDivisionCheck = c.sameLeague;
  ASSERT_EQ(CreateSchedulePlan(p, s), "");
}

TEST(ComputerSchedulerPlans, EightTeamDivisionGetsTwoDoubleRoundRobins) {
  test::TestProgram t(7);
  ComputerScheduler s;
  MakePlan(t.p(), s, {Range(1, 8), {0, 14, 0}, {0, 14, 0}, {0, 0, 0}});
  // Each of the 8 teams hosts 14 series, and a series is counted once, under its home team, for
  // 112 in all.
  EXPECT_EQ(s.SeriesCount, 8 * 14);
  for (int a = 1; a <= 8; ++a)
    for (int b = 1; b <= 8; ++b)
      if (a != b) { EXPECT_EQ(s.HomeSeriesVsTeam.At(3, b, a), 2) << a << " hosts " << b; }
}

TEST(ComputerSchedulerPlans, TwoFiveTeamDivisionsMeetAcrossOnceEachWay) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    test::TestProgram t(seed);
    ComputerScheduler s;
    std::vector<int> teams = Range(1, 5);
    for (int u = 11; u <= 15; ++u) teams.push_back(u);
    MakePlan(t.p(), s, {teams, {0, 9, 0}, {0, 4, 0}, {0, 0, 0}});
    // Of 9 home series 4 are divisional, leaving 5 for the rest of the league. The other division
    // has five teams, so one visit from each uses them up exactly.
    EXPECT_EQ(s.IntraLeagueHomeSeries[3], 5);
    for (int a = 1; a <= 5; ++a) {
      for (int b = 11; b <= 15; ++b) {
        EXPECT_EQ(s.HomeSeriesVsTeam.At(3, b, a), 1) << seed << ": " << a << " hosts " << b;
        EXPECT_EQ(s.HomeSeriesVsTeam.At(3, a, b), 1) << seed << ": " << b << " hosts " << a;
      }
    }
  }
}

// ---- Calendar placement.

TEST(ComputerSchedulerPlacement, CalendarHasNoLeapDayAndWrapsTheYear) {
  ComputerScheduler s;
  // Day 1 is the start date itself, so February 20 puts February 28 at day 9, and day 10 must
  // already be March 1.
  LaySeasonCalendar(s, 2, 20, 365);
  EXPECT_EQ(std::make_pair(s.SeasonCalendarMonth[9], s.SeasonCalendarDay[9]), std::make_pair(2, 28));
  EXPECT_EQ(std::make_pair(s.SeasonCalendarMonth[10], s.SeasonCalendarDay[10]), std::make_pair(3, 1));
  // December 30 and 31 are days 1 and 2, so day 3 is January 1.
  LaySeasonCalendar(s, 12, 30, 5);
  EXPECT_EQ(std::make_pair(s.SeasonCalendarMonth[3], s.SeasonCalendarDay[3]), std::make_pair(1, 1));
}

// A hand-made plan of one series per round between teams of different divisions
// (the team shuffle moves nobody).
void HandPlan(Program& p, ComputerScheduler& s, const std::vector<int>& lengths) {
  UseTeams(p, s, {1, 11, 21, 31});
  ClearSchedulePlan(s);
  s.RoundCount = static_cast<int>(lengths.size());
  // Round numbers start at 1, so entry 0 is only a filler here, and the two tables below get one
  // entry more than there are rounds for the same reason.
  s.RoundLength.assign(1, 0);
  s.RoundLength.insert(s.RoundLength.end(), lengths.begin(), lengths.end());
  s.RoundSeriesCount.assign(lengths.size() + 1, 0);
  s.TeamBusyInRound.assign(lengths.size() + 1, {});
  for (int r = 1; r <= s.RoundCount; ++r) {
    ++s.SeriesCount;
    // Odd rounds are 11 at 1 and even rounds 31 at 21, so no team plays in two rounds running and
    // the days depend on the round lengths alone.
    s.SeriesHomeTeam.push_back(r % 2 ? 1 : 21);
    s.SeriesVisitor.push_back(r % 2 ? 11 : 31);
    s.SeriesLength.push_back(lengths[static_cast<std::size_t>(r - 1)]);
    s.SeriesRound.push_back(r);
  }
}

TEST(ComputerSchedulerPlacement, WeekPatternsAndDoubleheaders) {
  struct Case {
    std::vector<int> lengths;
    std::vector<std::pair<int, int>> days;  // (day of the season, game number of the day) in record order
  };
  // Two rounds share a week counted from day 1. The second starts on day 5, so two-game rounds
  // fall on days 1-2, 5-6 and 8-9; only a four-game round after a three-game one moves up to day
  // 4, where four days are left.
  const std::vector<Case> cases = {
      // Two four-game rounds: Friday to Sunday with two games on Sunday, both game 1.
      {{4, 4, 3}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}},
      // A four-game round after a three-game round starts on Thursday.
      {{3, 4, 3}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}},
      {{2, 2, 2}, {{1, 1}, {2, 1}, {5, 1}, {6, 1}, {8, 1}, {9, 1}}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    ComputerScheduler s;
    HandPlan(p, s, c.lengths);
    s.prefs.StartMonth = 4;
    s.prefs.StartDay = 27;
    p.calendar->LeagueSeasonYear = 2026;
    // An old count that the build has to replace. The last case, a plan without rounds, must bring
    // it down to 0 and not leave 40.
    p.calendar->ScheduledGameCount = 40;
    BuildSchedule(p, s);
    ASSERT_EQ(p.calendar->ScheduledGameCount, static_cast<int>(c.days.size()));
    for (std::size_t i = 0; i < c.days.size(); ++i) {
      const ScheduleGameRecord& e = p.calendar->ScheduleTable[i + 1];
      const int dayIndex = c.days[i].first;
      // The season starts on April 27, so days 1 to 4 are April 27 to 30 and day 5 is May 1: 26 +
      // 4 = 30, and 5 - 4 = 1.
      const int month = dayIndex <= 4 ? 4 : 5;
      const int day = dayIndex <= 4 ? 26 + dayIndex : dayIndex - 4;
      EXPECT_EQ(e.ScheduledMonth, month) << i;
      EXPECT_EQ(e.ScheduledDay, day) << i;
      EXPECT_EQ(e.GameNumberOfDay, c.days[i].second);
      EXPECT_EQ(e.SideManagerKinds[1], 'C');
      EXPECT_EQ(e.SideManagerKinds[2], 'C');
      EXPECT_EQ(e.ScheduledGameStatus, 'U');
      EXPECT_EQ(e.DayNightFlag, 'N');
      EXPECT_EQ(e.GameParkNumber, 9999);
      EXPECT_EQ(e.ScheduledSeasonYear, 2026);
      EXPECT_EQ(e.FinalRuns[1] + e.FinalRuns[2] + e.FinalHits[1] + e.FinalErrors[2], 0);
      // Passes for a name that is empty as well as for one made up of blanks.
      EXPECT_EQ(e.BoxScoreName.find_first_not_of(' '), std::string::npos);
    }
  }
}

// ---- The approval figures.

TEST(ComputerSchedulerAnalysis, FiguresAndGrid) {
  test::TestProgram t;
  ComputerScheduler s;
  std::vector<int> teams = Range(1, 15);
  for (int u = 41; u <= 55; ++u) teams.push_back(u);
  UseTeams(t.p(), s, teams);
  ClearSchedulePlan(s);
  // Only the number of rounds enters the weeks, two rounds to a week: 55 / 2 = 27.5. The series
  // below can therefore all stand in round 1, although team 1 is in each of them.
  s.RoundCount = 55;
  auto series = [&s](int h, int v, int length) {
    ++s.SeriesCount;
    s.SeriesHomeTeam.push_back(h);
    s.SeriesVisitor.push_back(v);
    s.SeriesLength.push_back(length);
    s.SeriesRound.push_back(1);
  };
  series(1, 2, 3);
  series(3, 1, 3);
  series(41, 1, 4);

  // The expected games are teams * length / 2, because each game has two teams: 30 * 162 / 2 =
  // 2430. The three series hold 3 + 3 + 4 = 10.
  ScheduleAnalysis a = AnalyseSchedulePlan(s, 162);
  EXPECT_EQ(a.weeksText, "  27.5 Weeks  ");
  EXPECT_EQ(a.gameCountText, " 10 of 2430 Scheduled ");
  EXPECT_TRUE(a.shortOfExpected);
  a = AnalyseSchedulePlan(s, 1);
  EXPECT_EQ(a.gameCountText, " 10 of 15 Scheduled ");
  UseTeams(t.p(), s, Range(1, 31));  // 31 teams of one game: 15.5 expected
  a = AnalyseSchedulePlan(s, 1);
  EXPECT_EQ(a.gameCountText, " 10 of 15.5 Scheduled ");
  // Loading other teams leaves the planned series in place. Four teams of five games expect 4 * 5
  // / 2 = 10, just what the plan holds, so it is no longer short.
  UseTeams(t.p(), s, {1, 2, 3, 41});
  a = AnalyseSchedulePlan(s, 5);
  EXPECT_EQ(a.gameCountText, " 10 of 10 Scheduled ");
  EXPECT_FALSE(a.shortOfExpected);
  // Team 1 hosts 2 for three games, visits 3 for three and visits 41 for four: 3 at home, 7 on the
  // road and 10 in all, with 6 inside its division.
  EXPECT_EQ(a.total[1], 10);
  EXPECT_EQ(a.road[1], 7);
  EXPECT_EQ(a.home[1], 3);
  EXPECT_EQ(a.divisional[1], 6);

  // The grid is laid out from the teams loaded at the time, so the full set has to be back before
  // it is built.
  UseTeams(t.p(), s, teams);
  a = AnalyseSchedulePlan(s, 162);
  std::array<std::string, 241> city, abbreviation;
  for (int u : teams) {
    city[static_cast<std::size_t>(u)] = "City" + std::to_string(u);
    abbreviation[static_cast<std::size_t>(u)] = u == 2 ? "NY " : "C" + std::to_string(u % 10) + "X";
  }
  // A team's row is its number and its column is its number plus 4, because columns 0 to 4 hold
  // the name and the totals. Team 2's column is 6.
  const AnalysisGrid total = AnalysisGridOf(s, a, AnalysisView::TotalVsOpponent, city, abbreviation);
  const AnalysisGrid roadHome = AnalysisGridOf(s, a, AnalysisView::RoadHome, city, abbreviation);
  EXPECT_EQ(total.cells[1][0], "City1");
  EXPECT_EQ(total.cells[0][2 + 4], "  NY");
  EXPECT_EQ(total.cells[0][1], "Tot");
  EXPECT_EQ(total.cells[0][4], " Div");
  EXPECT_EQ(total.cells[1][1], "10");
  EXPECT_EQ(total.cells[1][1 + 4], "-");
  EXPECT_EQ(total.cells[2][1 + 4], "3");
  // The row's team is counted, road games first: team 2 played its three games at team 1's park.
  // The mirrored cell below shows the same games from team 1's side as "0-3".
  EXPECT_EQ(roadHome.cells[2][1 + 4], "3-0");
  EXPECT_EQ(roadHome.cells[1][2 + 4], "0-3");
  EXPECT_EQ(roadHome.cells[1][41 + 4], "4-0");
  EXPECT_EQ(total.cells[2][3 + 4], "");  // never met
  EXPECT_EQ(roadHome.cells[2][3 + 4], "");
  // Blocks of teams with thin gaps after 15 and 55, nothing for numbers without teams.
  EXPECT_EQ(total.rowHeight[15], -1);
  EXPECT_EQ(total.rowHeight[16], 200);
  EXPECT_EQ(total.rowHeight[17], 0);
  EXPECT_EQ(total.rowHeight[56], 200);
  EXPECT_EQ(total.rowHeight[57], 0);
  // The same gap as row 16, found at column 16 + 4 because of the leading columns.
  EXPECT_EQ(total.columnWidth[16 + 4], 250);
  EXPECT_EQ(total.columnWidth[17 + 4], 0);
  EXPECT_EQ(total.columnWidth[41 + 4], 560);
  EXPECT_EQ(total.columnWidth[0], 1500);
  EXPECT_EQ(total.columnWidth[3], 480);
}


// ---- A whole season for thirty teams in six divisions of five, with the defaults
// (27 three-game home series, 12 of them in the division and 3 against the other
// league) and the All-Star break, from the first of April.

struct ThirtyTeamSeason {
  ComputerScheduler s;
  // Each creation that reaches the approval overwrites these, so after the loop they belong to the
  // last plan.
  ScheduleAnalysis approved;  // the figures the approval saw
  bool built = false;
  int creations = 0;  // "Create Schedule" clicks until a plan was approved
};

ThirtyTeamSeason GenerateThirtyTeamSeason(test::TestProgram& t) {
  Program& p = t.p();
  ThirtyTeamSeason out;
  // Refers to the scheduler inside the result, so the plan made here is returned with it and its
  // calendar can be compared with the stored games.
  ComputerScheduler& s = out.s;
  UseTeams(p, s, ThirtyTeams());
  s.ApplyScheduleDefaults = 1;
  ActivateScheduler(p, s);
  s.prefs.AllStarCheck = true;
  s.prefs.StartMonth = 4;
  s.prefs.StartDay = 1;
  p.calendar->LeagueSeasonYear = 2026;
  // The scripted approval does what a user would: a plan short of the expected
  // games (shown red) is cancelled and created again with the same preferences.
  while (!out.built && out.creations < 10) {
    ++out.creations;
    // Returning false from the approval cancels the plan and makes the command return false, which
    // sends the loop round again. The limit of ten keeps a generator that stays short from looping
    // on; built is then false and the caller's check fails.
    out.built = CreateScheduleCommand(p, s, [&out](ComputerScheduler& plan) {
      out.approved = AnalyseSchedulePlan(plan, UpdateWarningLabel(plan).seasonLength);
      return !out.approved.shortOfExpected;
    });
  }
  return out;
}

int DayIndexOf(const ComputerScheduler& s, int month, int day) {
  // Day indexes start at 1, which leaves 0 free to mean that the date is not in the calendar. The
  // first match is enough, since a date repeats only in a calendar of more than 365 days.
  for (std::size_t i = 1; i < s.SeasonCalendarMonth.size(); ++i)
    if (s.SeasonCalendarMonth[i] == month && s.SeasonCalendarDay[i] == day) return static_cast<int>(i);
  return 0;
}

void CheckThirtyTeamSeason(Program& p, const ThirtyTeamSeason& season, std::uint64_t seed) {
  const ComputerScheduler& s = season.s;
  const CalendarState& c = *p.calendar;
  SCOPED_TRACE("seed " + std::to_string(seed));
  ASSERT_TRUE(season.built);
  EXPECT_EQ(season.approved.gameCountText, " 2430 of 2430 Scheduled ");
  // The gap filling may append a round in each of its last two passes.
  EXPECT_GE(s.RoundCount, 55);
  EXPECT_LE(s.RoundCount, 57);
  // Two rounds make a week, so each appended round adds half a week to the 27.5 of the planned 55.
  EXPECT_EQ(season.approved.weeksText, s.RoundCount == 55 ? "  27.5 Weeks  " : s.RoundCount == 56 ? "  28.0 Weeks  " : "  28.5 Weeks  ");
  ASSERT_EQ(c.ScheduledGameCount, 15 * 162);

  // No team twice in a round, and the break's round empty.
  std::map<int, std::set<int>> inRound;
  for (int i = 1; i <= s.SeriesCount; ++i) {
    const int r = s.SeriesRound[static_cast<std::size_t>(i)];
    EXPECT_NE(r, s.AllStarRound);
    for (int team : {s.SeriesHomeTeam[static_cast<std::size_t>(i)], s.SeriesVisitor[static_cast<std::size_t>(i)]})
      EXPECT_TRUE(inRound[r].insert(team).second) << "team " << team << " twice in round " << r;
  }

  std::map<int, int> home, road;
  std::map<std::pair<int, int>, int> hosted;  // (home, visitor) games
  std::map<std::pair<int, int>, int> played;  // (team, day index) games
  // Walks the schedule table alongside the series list. This relies on the games being stored
  // series by series in plan order; the two team checks in the loop stop the test at the first
  // record out of step.
  int record = 1;
  for (int i = 1; i <= s.SeriesCount; ++i) {
    const int length = s.SeriesLength[static_cast<std::size_t>(i)];
    int previous = 0;
    for (int g = 0; g < length; ++g, ++record) {
      const ScheduleGameRecord& e = c.ScheduleTable[static_cast<std::size_t>(record)];
      // Side 1 is the visitor and side 2 the home team.
      const int h = e.GameTeamNumbers[2], v = e.GameTeamNumbers[1];
      ASSERT_EQ(h, s.SeriesHomeTeam[static_cast<std::size_t>(i)]);
      ASSERT_EQ(v, s.SeriesVisitor[static_cast<std::size_t>(i)]);
      const int dayIndex = DayIndexOf(s, e.ScheduledMonth, e.ScheduledDay);
      ASSERT_GT(dayIndex, 0);
      // This plan has only three-game rounds, which fit into half a week without a doubleheader,
      // so each game must fall exactly one day after the one before.
      if (g > 0) { EXPECT_EQ(dayIndex, previous + 1) << "series " << i << " not on consecutive days"; }
      previous = dayIndex;
      ++home[h];
      ++road[v];
      ++hosted[{h, v}];
      // Adding before comparing makes the second game of a team on the same day give 2 and fail
      // there, with the team and the day named.
      EXPECT_EQ((++played[{h, dayIndex}]), 1) << "team " << h << " twice on day " << dayIndex;
      EXPECT_EQ((++played[{v, dayIndex}]), 1) << "team " << v << " twice on day " << dayIndex;
      EXPECT_EQ(e.SideManagerKinds[1], 'C');
      EXPECT_EQ(e.SideManagerKinds[2], 'C');
      EXPECT_EQ(e.ScheduledGameStatus, 'U');
      EXPECT_EQ(e.DayNightFlag, 'N');
      EXPECT_EQ(e.GameNumberOfDay, 1);
      EXPECT_EQ(e.GameParkNumber, 9999);
      EXPECT_EQ(e.ScheduledSeasonYear, 2026);
    }
  }
  // Weeks count from 0 and hold two rounds each: a break in round 29 gives week 14, whose first
  // four days are 99 to 102.
  const int breakWeek = (s.AllStarRound - 1) / 2;
  for (int team : ThirtyTeams()) {
    // 27 series of three games on each side make 81 at home and 81 on the road.
    EXPECT_EQ(home[team], 81) << team;
    EXPECT_EQ(road[team], 81) << team;
    // Division rivals: the round robins give three home series against each; the gap
    // filling turns to a rival only when nobody else is free.
    int divisional = 0;
    for (int rival : ThirtyTeams()) {
      if (rival == team || DivisionOfTeamNumber(rival) != DivisionOfTeamNumber(team)) continue;
      // Three home series of three games make 9 against each rival and 36 against all four. The
      // upper limit below allows 6 more, two extra series from the gap filling.
      EXPECT_GE((hosted[{team, rival}]), 9) << team << " hosts " << rival;
      divisional += hosted[{team, rival}];
    }
    EXPECT_LE(divisional, 36 + 6) << team;
    // A day off in every week; the break leaves Monday to Thursday of its week empty.
    for (int week = 0; week < 28; ++week) {
      int days = 0;
      // Counts days with a game and not games, since the map holds one key for each team and day.
      for (int d = 7 * week + 1; d <= 7 * week + 7; ++d) days += played.count({team, d}) ? 1 : 0;
      EXPECT_LT(days, 7) << team << " week " << week;
      // The week is tested in the loop's own condition, so in other weeks the body does not run at
      // all.
      for (int d = 7 * week + 1; d <= 7 * week + 4 && week == breakWeek; ++d)
        EXPECT_EQ(played.count({team, d}), 0u) << team << " plays in the All-Star week";
    }
  }
  int interleague = 0;
  // Numbers up to 40 are one league, so a game is interleague when only one of its two teams is.
  // The least allowed is 30 teams * 3 home series * 3 games = 270.
  for (const auto& [pair, games] : hosted)
    if ((pair.first <= 40) != (pair.second <= 40)) interleague += games;
  // Three interleague home series each as planned; the gap filling prefers visitors
  // of the other league, so there may be more.
  EXPECT_GE(interleague, 30 * 3 * 3);
}

TEST(ComputerSchedulerSeason, ThirtyTeamsOverSeveralSeeds) {
  std::vector<int> creations;
  // Each seed gets its own program, so no random state or schedule carries over from one season to
  // the next.
  for (std::uint64_t seed : {1u, 2u, 3u, 17u, 2024u}) {
    test::TestProgram t(seed);
    const ThirtyTeamSeason season = GenerateThirtyTeamSeason(t);
    CheckThirtyTeamSeason(t.p(), season, seed);
    EXPECT_TRUE(t.prompts().Failures().empty());
    creations.push_back(season.creations);
  }
  // Most plans come out whole at the first click.
  EXPECT_LE(std::count_if(creations.begin(), creations.end(), [](int n) { return n > 1; }), 2);
}

TEST(ComputerSchedulerSeason, ASeedRepeatsTheSchedule) {
  std::vector<std::vector<int>> tables;
  // Seed 5 runs twice and must give equal tables. Seed 6 must differ, which shows that the seed
  // really reaches the generator and that the first comparison is not true of any two runs.
  for (std::uint64_t seed : {5u, 5u, 6u}) {
    test::TestProgram t(seed);
    GenerateThirtyTeamSeason(t);
    std::vector<int> table;
    const CalendarState& c = *t.p().calendar;
    for (int i = 1; i <= c.ScheduledGameCount; ++i) {
      const ScheduleGameRecord& e = c.ScheduleTable[static_cast<std::size_t>(i)];
      // Visitor, home team and date are compared for each game in record order, so the same games
      // stored in another order would count as different too.
      table.insert(table.end(), {e.GameTeamNumbers[1], e.GameTeamNumbers[2], e.ScheduledMonth, e.ScheduledDay});
    }
    tables.push_back(table);
  }
  EXPECT_EQ(tables[0], tables[1]);
  EXPECT_NE(tables[0], tables[2]);
}

// The generated schedule, written and read back as the league's schedule, plays its
// first full month headless: every game of April played and posted once.
TEST(ComputerSchedulerSeason, AGeneratedMonthPlaysHeadless) {
  test::TestProgram t(11);
  Program& p = t.p();
  // The league is written with the very teams the generator uses, so each scheduled side has a
  // team to play with.
  test::WriteFixtureLeagueOf(p, ThirtyTeams());
  p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
  p.rules->LeagueRules.SaveComputerGameFilms = 0;
  p.rules->LeagueRules.SeasonLength = 162;
  const ThirtyTeamSeason season = GenerateThirtyTeamSeason(t);
  ASSERT_TRUE(season.built);
  // Saved and loaded again so that the games played below come from the stored schedule and not
  // from what the generator left in memory.
  SaveSchedule(p);
  LoadSchedule(p);
  LoadGameScores(p);
  ASSERT_EQ(p.calendar->ScheduledGameCount, 2430);
  int april = 0;
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i)
    april += p.calendar->ScheduleTable[static_cast<std::size_t>(i)].ScheduledMonth == 4 ? 1 : 0;
  // Guards against a test that passes with hardly a game to play. The first four weeks hold eight
  // rounds, and full rounds of 15 series with three games each would give 360.
  ASSERT_GT(april, 300);

  AutoPlayRun run;
  run.CommitByDate = true;
  // Announced before the command runs, because the message comes at the end of the run, inside
  // PlayDayCommand.
  t.prompts().ExpectMessage("All requested games have been played.");
  const AutoPlayOutcome out = PlayDayCommand(p, run, MarkRange::Month, 4, 1);
  EXPECT_EQ(out.last, AutoPlayStep::AllPlayed);
  EXPECT_EQ(out.gamesPlayed, april);
  EXPECT_TRUE(t.prompts().Failures().empty());

  // Read again from the file, so the count proves that the results were stored and not just kept
  // in memory.
  LoadGameScores(p);
  EXPECT_EQ(p.calendar->GameResultCount, april);
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
    const ScheduleGameRecord& e = p.calendar->ScheduleTable[static_cast<std::size_t>(i)];
    // Checks the whole season: April's games must be marked played, and those of the other months
    // must still be as the generator left them.
    EXPECT_EQ(e.ScheduledGameStatus, e.ScheduledMonth == 4 ? 'P' : 'U') << i;
  }
}

}  // namespace
}  // namespace bb
