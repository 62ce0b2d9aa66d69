/*
 * Checks the functions that decide whether the opening page is prepared and what its lists hold:
 * the hold-back test, the choice of statistics set, team entries, their sorting, the league choice
 * and the on-roster flags. Most tests share a fixture that first marks the teams as not in use; a
 * test then switches on the teams it needs and compares whole lists with the expected ones. The
 * hold-back test works on plain session and guard values and needs no program.
 */
#include "page/opening_lists.h"

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Stores the texts as given, blanks at the end included, so a test can show which lists trim them
// and which do not.
void UseTeam(Program& p, int team, const std::string& city, const std::string& nickname, int year) {
  TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  t.TeamInUse = 1;
  t.TeamCity = city;
  t.TeamNickname = nickname;
  t.TeamSeasonYear = static_cast<std::int16_t>(year);
}

class OpeningLists : public ::testing::Test {
 protected:
  void SetUp() override {
    // Leaves the test's own teams as the only ones in use; the test without teams depends on it.
    for (TeamRecord& t : p.directory->TeamTable) t.TeamInUse = 0;
  }
  test::TestProgram t;
  // Must stay below the program holder, since members are initialised in the order of their
  // declaration and this reference is taken from it.
  Program& p = t.p();
};

TEST(OpeningPageHoldsBack, EachEarlyReturnAndTheSkipFlagUsedOnce) {
  struct Case {
    const char* name;
    const char* host;
    const char* game;
    int skip;
    const char* client;
    int busy;
    bool holdsBack;
    // The skip flag's value after the call: the function changes the guards it is given, so the
    // result alone would not show whether the flag was spent.
    int skipAfter;
  } cases[] = {
      {"nothing in the way", "N", "N", 0, "N", 0, false, 0},
      {"internet host", "Y", "N", 0, "N", 0, true, 0},
      {"game in progress", "N", "Y", 0, "N", 0, true, 0},
      {"skip flag", "N", "N", 1, "N", 0, true, 0},
      {"internet client", "N", "N", 0, "Y", 0, true, 0},
      {"busy", "N", "N", 0, "N", 1, true, 0},
      // An earlier return leaves the skip flag for the next preparation.
      {"host before skip", "Y", "N", 1, "N", 0, true, 1},
      {"game before skip", "N", "Y", 1, "N", 0, true, 1},
      // The skip flag is spent even when a later test would also return.
      {"skip before client", "N", "N", 1, "Y", 1, true, 0},
  };
  for (const Case& c : cases) {
    // A new session and new guards for each case keep a flag of one case from holding back the
    // next.
    SessionState session;
    session.InternetHostFlag = c.host;
    session.GameInProgress = c.game;
    session.InternetClientFlag = c.client;
    session.BusyFlag = c.busy;
    OpeningPageGuards guards;
    guards.SkipNextPageRefresh = c.skip;
    EXPECT_EQ(OpeningPageHoldsBack(session, guards), c.holdsBack) << c.name;
    EXPECT_EQ(guards.SkipNextPageRefresh, c.skipAfter) << c.name;
  }
  // Used once: the next preparation runs.
  SessionState session;
  OpeningPageGuards guards;
  guards.SkipNextPageRefresh = 1;
  // The session has its default values, so only the skip flag can hold back the first call, and
  // the second finds it spent.
  EXPECT_TRUE(OpeningPageHoldsBack(session, guards));
  EXPECT_FALSE(OpeningPageHoldsBack(session, guards));
}

TEST_F(OpeningLists, TheStatisticsSetFromReplayGamesTogglesAndHiddenRealStats) {
  UseTeam(p, 3, "Harbor", "Gulls", 1990);
  UseTeam(p, 205, "Summit", "Peaks", 1990);
  struct Case {
    int replayWins, replayLosses;  // of team 205
    bool standingsToggle, leadersToggle, hideReal;
    // Hidden real statistics give set 2 whatever the toggles say. Otherwise set 2 needs a replay
    // win or loss and both toggles off: one win alone gives 2, and the same win with either toggle
    // on gives 1.
    int set;
  } cases[] = {
      {0, 0, false, false, false, 1}, {1, 0, false, false, false, 2}, {0, 1, false, false, false, 2},
      {1, 0, true, false, false, 1},  {1, 0, false, true, false, 1},  {0, 0, false, false, true, 2},
      {1, 1, true, true, true, 2},    {0, 0, true, false, true, 2},
  };
  for (const Case& c : cases) {
    p.directory->TeamTable[205].ReplayWins = static_cast<std::int16_t>(c.replayWins);
    p.directory->TeamTable[205].ReplayLosses = static_cast<std::int16_t>(c.replayLosses);
    p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = c.hideReal ? 1 : 0;
    EXPECT_EQ(PageStatSetOf(p, c.standingsToggle, c.leadersToggle), c.set)
        << c.replayWins << c.replayLosses << c.standingsToggle << c.leadersToggle << c.hideReal;
  }
  // A team not in use with replay games does not count.
  p.directory->TeamTable[205].ReplayWins = 0;
  p.directory->TeamTable[205].ReplayLosses = 0;
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 0;
  // Team 7 was marked not in use by the fixture and team 205 is back at zero, so these five wins
  // are the only ones that could wrongly lead to set 2.
  p.directory->TeamTable[7].ReplayWins = 5;
  EXPECT_EQ(PageStatSetOf(p, false, false), 1);
}

// City and nickname are trimmed before they are compared, so "Harbor" with a padded "Harbor" gives
// the name once. The year is left out only if the city begins with that same year: 1991 with "1990
// Harbor" keeps both.
TEST_F(OpeningLists, TeamEntriesCarryTheYearUnlessTheCityBeginsWithItAndTheNicknameWhenItDiffers) {
  struct Case {
    int year;
    const char* city;
    const char* nickname;
    const char* entry;
  } cases[] = {
      {1990, "Harbor         ", "Gulls          ", "1990 Harbor Gulls"},
      {1990, "1990 Harbor    ", "Gulls", "1990 Harbor Gulls"},
      {1991, "1990 Harbor    ", "Gulls", "1991 1990 Harbor Gulls"},
      {2005, "Harbor", "Harbor         ", "2005 Harbor"},
      {2005, "2005", "", "2005"},
      {1990, "  Harbor", "", "1990 Harbor"},
  };
  for (const Case& c : cases) EXPECT_EQ(OpeningTeamEntry(c.year, c.city, c.nickname), c.entry) << c.city;
}

TEST_F(OpeningLists, TheExchangeSortSwapsOnlyOnAGreaterEarlierKey) {
  std::vector<std::string> keys = {"Metro", "Metro", "Alpha", "Zed", "Alpha"};
  std::vector<int> numbers = {1, 2, 3, 4, 5};
  ExchangeSortLists(keys, numbers);
  EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "Alpha", "Metro", "Metro", "Zed"}));
  // The numbers move with their keys: Alpha 3 trades with Metro 1, Alpha 5 with Metro 2, and then
  // Zed 4 with Metro 2, which gives 3, 5, 1, 2, 4.
  EXPECT_EQ(numbers, (std::vector<int>{3, 5, 1, 2, 4}));
  // Equal cities can trade places: the first entry swaps with the smaller last one.
  keys = {"Metro", "Metro", "Alpha"};
  numbers = {1, 2, 3};
  ExchangeSortLists(keys, numbers);
  // Metro 1 trades with Alpha 3 and lands behind Metro 2. Equal keys are not swapped, so it stays
  // there; a stable sort would give 3, 1, 2 and fail here.
  EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
}

TEST_F(OpeningLists, TheThreeListsInTheirOrders) {
  p.rules->LeagueRules.LeagueNames = {"Northern League     ", "Southern League     "};
  UseTeam(p, 2, "Summit         ", "Peaks          ", 1990);
  UseTeam(p, 45, "Alton          ", "Alton          ", 1990);
  UseTeam(p, 220, "Harbor         ", "Gulls          ", 1991);
  // In use and first by city, so it would head the lists if its number were let in.
  UseTeam(p, 81, "Aaa            ", "Never", 1990);  // not a team number the page lists
  p.directory->TeamTable[81].TeamInUse = 1;
  const OpeningPageLists lists = BuildOpeningPageLists(p);
  EXPECT_EQ(lists.LeagueEntries, (std::vector<std::string>{"Both Leagues", "1-Northern League", "2-Southern League"}));
  // Thirteen fixed entries come first, then one for each listed team, so panel entry 13 + k
  // belongs to team choice k: entry 14 is Harbor, team 220.
  ASSERT_EQ(lists.PanelEntries.size(), 13u + 3u);
  EXPECT_EQ(lists.PanelEntries[0], "Snapshot");
  EXPECT_EQ(lists.PanelEntries[12], "All-Time");
  // Panel entries keep the padding of the stored city, unlike the team entries below.
  EXPECT_EQ(lists.PanelEntries[13], "Alton          ");
  EXPECT_EQ(lists.PanelEntries[15], "Summit         ");
  // The order follows the city names, not the team numbers.
  EXPECT_EQ(lists.PanelTeamChoices, (std::vector<int>{45, 220, 2}));
  EXPECT_EQ(lists.TeamEntries, (std::vector<std::string>{"1990 Alton", "1991 Harbor Gulls", "1990 Summit Peaks"}));
  EXPECT_EQ(lists.OpeningTeamNumbers, (std::vector<int>{45, 220, 2}));
}

// The first flag is for league 1 and the second for league 2. A choice other than 1 or 2 shows
// both, 255 and -1 included. The text is the trimmed league name without the "1-" that the list
// entry carries.
TEST_F(OpeningLists, TheShownLeaguesAndTheLeagueListTextByTheSavedChoice) {
  p.rules->LeagueRules.LeagueNames = {"Northern League     ", "Southern League     "};
  struct Case {
    int choice;
    std::array<int, 2> shown;
    const char* text;
  } cases[] = {{0, {1, 1}, "Both Leagues"},   {1, {1, 0}, "Northern League"}, {2, {0, 1}, "Southern League"},
               {3, {1, 1}, "Both Leagues"},   {255, {1, 1}, "Both Leagues"},  {-1, {1, 1}, "Both Leagues"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShownLeagueFlagsFor(c.choice), c.shown) << c.choice;
    EXPECT_EQ(LeagueChoiceText(p, c.choice), c.text) << c.choice;
  }
}

// The teams here are all marked not in use, yet their rosters count: the team number decides, not
// the in-use flag.
TEST_F(OpeningLists, OnRosterFlagsComeFromTheRostersOfTeamsThePageCounts) {
  for (TeamRecord& team : p.directory->TeamTable) team.RosterPlayerNumbers.fill(0);
  p.directory->TeamTable[1].RosterPlayerNumbers[1] = 7;
  p.directory->TeamTable[80].RosterPlayerNumbers[100] = 12;
  p.directory->TeamTable[240].RosterPlayerNumbers[50] = 3;
  p.directory->TeamTable[120].RosterPlayerNumbers[1] = 30;  // no team the page counts
  p.directory->TeamTable[5].RosterPlayerNumbers[2] = -4;
  p.directory->TeamTable[5].RosterPlayerNumbers[0] = 9;  // element 0 is no roster place
  const std::vector<char> flags = OnRosterFlagsOf(p);
  // The flags are indexed by player number and reach the highest one counted, 12, plus the unused
  // 0. Player 30 of team 120 would have made it 31.
  ASSERT_EQ(flags.size(), 13u);
  // Players 3, 7 and 12 are set. The -4 is passed over, and 9 stays clear because it stands only
  // in element 0.
  for (std::size_t n = 0; n < flags.size(); ++n) EXPECT_EQ(flags[n] != 0, n == 3 || n == 7 || n == 12) << n;
}

TEST_F(OpeningLists, NoTeamsLeaveOnlyTheFixedEntries) {
  const OpeningPageLists lists = BuildOpeningPageLists(p);
  // The fixed panel entries do not depend on teams; the lists made from teams come back empty.
  EXPECT_EQ(lists.PanelEntries.size(), 13u);
  EXPECT_TRUE(lists.PanelTeamChoices.empty());
  EXPECT_TRUE(lists.TeamEntries.empty());
  EXPECT_TRUE(lists.OpeningTeamNumbers.empty());
}

}  // namespace
}  // namespace bb
