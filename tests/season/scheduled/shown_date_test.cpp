// The scheduled-games window's shown date, team lists and hidden selection lists.
#include "season/scheduled/shown_date.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_state.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"
#include "season/scheduled/scheduled_fixture.h"

namespace bb {
namespace {

using test::SkedGame;

// Checks how the window picks its date, which games it counts as displayed, and how its lists
// change the games' status letters. The fixture puts teams 1 to 4 in use, and each test that needs
// games writes its own schedule. The date lives in the game state as month and day, while the
// display marks live in ScheduledGamesState. The marks belong to one schedule and league choice,
// so the tests call SetMonthDate after SetSked and before they select items.
struct ShownDate : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  ScheduledGamesState s;
  AutoPlayRun run;
  void SetUp() override {
    BuildStatLabels(p);
    for (int team : {1, 2, 3, 4}) test::UseTeam(p, team);
  }
  std::pair<int, int> Shown() { return {p.game->ScheduleMonth, p.game->ScheduleDay}; }
};

TEST_F(ShownDate, OpeningDateByScheduleAndLeagueChoice) {
  struct Case {
    const char* what;
    std::vector<SkedGame> games;
    // League choice for the case. Teams 1 to 4 have no game in league 2, so choice 2 finds nothing
    // to play and falls back to the last date, July 30, and not to the earlier unplayed May 3.
    int choice;
    std::pair<int, int> expected;
  };
  const std::vector<Case> cases = {
      {"earliest game to play", {{1, 2, 5, 3, 'P'}, {3, 4, 5, 9}, {1, 3, 5, 4, 'N'}, {2, 4, 6, 2}}, 0, {5, 4}},
      {"all played: the last date", {{1, 2, 5, 3, 'P'}, {3, 4, 6, 9, 'P'}, {1, 3, 6, 4, 'P'}}, 0, {6, 9}},
      {"nothing of league 2: the last date", {{1, 2, 5, 3}, {3, 4, 7, 30}}, 2, {7, 30}},
      {"empty schedule: April 1", {}, 0, {4, 1}},
      {"a deleted game is skipped", {{1, 2, 5, 1, 'D'}, {3, 4, 5, 8}}, 0, {5, 8}},
  };
  // The fixture's state and run serve all cases in turn, so the schedule and the league choice are
  // both set again each time.
  for (const Case& c : cases) {
    test::SetSked(p, c.games);
    run.LeagueDisplayChoice = c.choice;
    EXPECT_TRUE(DisplayNextDayOnSchedule(p, s, run)) << c.what;
    EXPECT_EQ(Shown(), c.expected) << c.what;
  }
}

TEST_F(ShownDate, AutoKeepsTheShownDayOnce) {
  test::SetSked(p, {{1, 2, 5, 3}});
  p.game->ScheduleMonth = 7;
  p.game->ScheduleDay = 2;
  // The flag works once. The first call clears it, leaves July 2 in place and returns false; the
  // second finds it cleared, moves to May 3 and returns true.
  run.KeepDisplayedDay = 1;
  EXPECT_FALSE(DisplayNextDayOnSchedule(p, s, run));
  EXPECT_EQ(Shown(), (std::pair<int, int>{7, 2}));
  EXPECT_EQ(run.KeepDisplayedDay, 0);
  EXPECT_TRUE(DisplayNextDayOnSchedule(p, s, run));
  EXPECT_EQ(Shown(), (std::pair<int, int>{5, 3}));
}

TEST_F(ShownDate, LeagueChoiceMarksByEitherTeam) {
  for (int team : {45, 50}) test::UseTeam(p, team);
  // Teams 1 and 2 belong to league 1, 45 and 50 to league 2. Game 2 pairs the leagues and shows
  // under both choices, while game 4 has team 0 on one side and shows under neither, although team
  // 2 is in league 1.
  test::SetSked(p, {{1, 2, 5, 3}, {45, 2, 5, 3}, {45, 50, 5, 3}, {0, 2, 5, 3}});
  SetMonthDate(p, s, 1);
  // Slot 0 is unused, so game n is at index n.
  EXPECT_EQ(s.GameInDisplay, (std::vector<std::uint8_t>{0, 1, 1, 0, 0}));
  SetMonthDate(p, s, 2);
  EXPECT_EQ(s.GameInDisplay, (std::vector<std::uint8_t>{0, 0, 1, 1, 0}));
}

TEST_F(ShownDate, CalendarTakesItsDayFirstWhenTheDayWouldNotExist) {
  struct Case { int day, month; bool dayFirst; };
  // The calendar must take its day first when the old day is missing from the new month: 31 does
  // not exist in April. February 29 counts as missing too, as the function gets no year to tell a
  // leap year by.
  for (const Case& c : std::vector<Case>{{31, 2, true}, {29, 2, true}, {28, 2, false}, {31, 4, true}, {30, 6, false},
                                         {31, 9, true}, {31, 11, true}, {31, 3, false}, {31, 12, false}})
    EXPECT_EQ(CalendarDayFirst(c.day, c.month), c.dayFirst) << c.day << "/" << c.month;
}

TEST_F(ShownDate, TeamListsAndCaptions) {
  test::UseTeam(p, 1, "Zeta");
  test::UseTeam(p, 2, "Alpha");
  test::UseTeam(p, 3, "Mid");
  test::UseTeam(p, 205, "Beta");
  // Sorted by name, not number: Alpha, Beta, City4, Mid, Zeta. Team 4 keeps the fixture's default
  // name and so lands in the middle.
  EXPECT_EQ(SortedTeamNumbersOf(p), (std::vector<int>{2, 205, 4, 3, 1}));
  EXPECT_EQ(TeamListItems(p, {2})[0], "Alpha          ");
  std::vector<int> numbers;
  const auto items = FavoriteTeamItems(p, numbers);
  EXPECT_EQ(items.front(), "None");
  // The numbers run parallel to the items, so a chosen row gives its team directly. Row 0 is
  // "None" with number 0, and the rest follow team number instead of name.
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 205}));
  p.directory->TeamTable[205].TeamSeasonYear = 1927;
  // Row 5 is team 205. A season year is put in front of the name, which keeps its padding.
  EXPECT_EQ(FavoriteTeamItems(p, numbers)[5], "1927Beta           ");
  const auto calendar = DayButtonCaptions(p, 4, 3, false);
  EXPECT_EQ(calendar, (std::array<std::string, 3>{"Play Apr 3", "Play Through Apr 3", "Play April"}));
  // The last argument swaps the space before the date for a carriage return, which breaks the
  // caption over two lines.
  EXPECT_EQ(DayButtonCaptions(p, 6, 15, true)[1], "Play Through\rJun 15");
  EXPECT_EQ(SelectListItems(p, 4, 3), (std::vector<std::string>{"April 3 only", "All of April", "Through Apr 3", "All Games"}));
  EXPECT_EQ(DeselectListItems(p, 4, 3), (std::vector<std::string>{"Apr 3", "April", "All Games"}));
}

TEST_F(ShownDate, HiddenListsMarkAndUnmarkWhatIsInDisplay) {
  const std::vector<SkedGame> games = {{1, 2, 4, 3}, {3, 4, 4, 3}, {1, 3, 4, 9}, {2, 4, 3, 30}, {1, 4, 5, 1}, {2, 3, 4, 3, 'P'}};
  struct Case { int item; std::vector<char> after; };
  // For April 3, item 0 marks games 1 and 2, item 1 adds April 9, item 2 takes March 30 instead of
  // April 9, and item 3 marks all five unplayed games. Game 6 is on April 3 as well but stays 'P'.
  for (const Case& c : std::vector<Case>{{0, {'N', 'N', 'U', 'U', 'U', 'P'}},
                                         {1, {'N', 'N', 'N', 'U', 'U', 'P'}},
                                         {2, {'N', 'N', 'U', 'N', 'U', 'P'}},
                                         {3, {'N', 'N', 'N', 'N', 'N', 'P'}}}) {
    test::SetSked(p, games);
    SetMonthDate(p, s, 0);
    ApplySelectItem(p, s, c.item, 4, 3);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(test::StatusOf(p, i), c.after[static_cast<std::size_t>(i - 1)]) << c.item << " " << i;
  }
  // Deselect: the date, the month, everything.
  test::SetSked(p, games);
  SetMonthDate(p, s, 0);
  ApplySelectItem(p, s, 3, 4, 3);
  // The counts cover games whose mark was removed, so each call sees what the last one left: two
  // on April 3, then April 9 alone, then March 30 and May 1, five in all.
  EXPECT_EQ(ApplyDeselectItem(p, s, 0, 4, 3), 2);
  EXPECT_EQ(ApplyDeselectItem(p, s, 1, 4, 3), 1);
  EXPECT_EQ(ApplyDeselectItem(p, s, 2, 4, 3), 2);
  EXPECT_EQ(test::StatusOf(p, 6), 'P');
}

TEST_F(ShownDate, AllGamesOfATeam) {
  test::SetSked(p, {{1, 2, 4, 3}, {3, 1, 4, 9}, {2, 3, 4, 1}, {1, 4, 4, 2, 'P'}});
  // The expected prompt and its answer are queued before the call that asks. "No" must return
  // false and leave the games as they were.
  t.prompts().ExpectMessage("Play all games for City1?", PromptAnswer::No);
  EXPECT_FALSE(SelectAllGamesOfTeam(p, 1));
  EXPECT_EQ(test::StatusOf(p, 1), 'U');
  t.prompts().ExpectMessage("Play all games for City1?", PromptAnswer::Yes);
  EXPECT_TRUE(SelectAllGamesOfTeam(p, 1));
  // Its games are marked although an earlier date of other teams is unplayed.
  EXPECT_EQ(std::string({test::StatusOf(p, 1), test::StatusOf(p, 2), test::StatusOf(p, 3), test::StatusOf(p, 4)}), "NNUP");
  // Team 1 has three games, but the played one carries no mark and is not counted.
  EXPECT_EQ(DeselectAllGamesOfTeam(p, 1), 2);
  EXPECT_EQ(std::string({test::StatusOf(p, 1), test::StatusOf(p, 2), test::StatusOf(p, 4)}), "UUP");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
