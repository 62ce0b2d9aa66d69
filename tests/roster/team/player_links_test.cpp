/*
 * Checks the roster commands that lead to other windows. Each command receives an opener callback,
 * and the fixture passes one that records the shared state at that moment instead of opening
 * anything. That moment matters because the target window gets its player, statistic set and view
 * through shared fields, some of which a command resets once the opener returns. Messages are
 * scripted: a test queues the expected text and answer before running the command, and teardown
 * checks that the prompts reported no failures.
 */
#include "roster/team/player_links.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/prompt.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "roster/roster_screen_state.h"
#include "store/league/league_rules.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// What the other window would find when it opens.
struct Opened {
  RosterLinkWindow window;
  int rosterIndex, usageView, statSet;
};

class PlayerLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p(), {1});
    // A stamp equal to the edition year keeps the league file question from appearing in tests
    // that are not about it. The value in memory is the one that counts: the test of the question
    // sets it to 0 without saving and is asked.
    p().rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(p().session.EditionYear);
    SaveLeagueRules(p());
    // Starting values that no successful command here is expected to produce, so both an unwanted
    // write and a forgotten one show up.
    p().working->RosterIndex = 9;
    p().working->StatSet = 3;
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  RosterLinkOpener Opener() {
    // The fields are read when the command calls the opener, not when Opener() is called. The
    // lambda holds the fixture's pointer, so it must not outlive the test.
    return [this](RosterLinkWindow k) {
      opened.push_back({k, p().working->RosterIndex, screen.PlayerCardUsageView, p().working->StatSet});
    };
  }
  std::string LastShown() { return t.prompts().Shown().empty() ? "" : t.prompts().Shown().back(); }

  test::TestProgram t;
  RosterScreenState screen;
  std::vector<Opened> opened;
};

TEST_F(PlayerLinks, PlayerCommandsWithoutAPickRefuseAndChangeNothing) {
  struct Case {
    const char* what;
    // Held as a function so that the command runs inside the loop, after its expected message has
    // been queued.
    std::function<RosterLinkOutcome()> run;
    std::string shown;
  } cases[] = {
      {"usage", [&] { return PlayerUsage(p(), screen, Opener()); },
       "No player highlighted!: You must highlight a player to delete!"},
      {"modify", [&] { return ModifyPlayerInformation(p(), screen, Opener()); },
       "No player highlighted!: You must highlight a player to delete!"},
      {"real statistics", [&] { return EditPlayerStatistics(p(), screen, 1, Opener()); },
       "No Player Highlighted!: You must highlight a player to edit!"},
      {"replay statistics", [&] { return EditPlayerStatistics(p(), screen, 2, Opener()); },
       "No Player Highlighted!: You must highlight a player to edit!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Matches just a part of the message; the comparison after the call pins the whole text with
    // its title.
    t.prompts().ExpectMessage("You must highlight a player");
    const RosterLinkOutcome o = c.run();
    EXPECT_EQ(LastShown(), c.shown);
    EXPECT_FALSE(o.redrawGrid);
    EXPECT_FALSE(o.hidePick);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(p().working->RosterIndex, 9);
    EXPECT_EQ(p().working->StatSet, 3);
    EXPECT_EQ(screen.PlayerCardUsageView, 0);
  }
}

TEST_F(PlayerLinks, UsageAndAvailabilityOpensTheCardForTheFirstPlayerListed) {
  PlayerUsageAndAvailability(p(), screen, 5, 7, Opener());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].window, RosterLinkWindow::PlayerCard);
  EXPECT_EQ(opened[0].rosterIndex, 7);
  EXPECT_EQ(opened[0].usageView, 1);
  // The usage view is 1 only while the card is open. Left at 1, it would carry over to the next
  // card opened by another command.
  EXPECT_EQ(screen.PlayerCardUsageView, 0);
  EXPECT_EQ(screen.SelectedPlayerIndex, 7);
  EXPECT_EQ(p().working->RosterIndex, 7);
  // A tab past the first six, or an empty grid: refused, the usage view left set.
  for (auto [tab, first] : {std::pair{6, 7}, std::pair{0, 0}}) {
    // Put back to 0 so that the 1 found afterwards must come from the refused call itself.
    screen.PlayerCardUsageView = 0;
    t.prompts().ExpectMessage("Please Select A Roster Display!");
    PlayerUsageAndAvailability(p(), screen, tab, first, Opener());
    EXPECT_EQ(LastShown(), "Invalid Choice!: Please Select A Roster Display!");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(screen.PlayerCardUsageView, 1);
    // The roster index is written even when the command is refused, so an empty grid leaves it at
    // 0.
    EXPECT_EQ(p().working->RosterIndex, first);
  }
}

// Unlike the command for the first player listed, which keeps its player selected, this one clears
// both the selection and the roster index after the card and asks the caller to hide the pick.
TEST_F(PlayerLinks, UsageOfThePickedPlayerDropsThePickAfterTheCard) {
  screen.SelectedPlayerIndex = 5;
  const RosterLinkOutcome o = PlayerUsage(p(), screen, Opener());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].window, RosterLinkWindow::PlayerCard);
  EXPECT_EQ(opened[0].rosterIndex, 5);
  EXPECT_EQ(opened[0].usageView, 1);
  EXPECT_TRUE(o.hidePick);
  EXPECT_EQ(screen.PlayerCardUsageView, 0);
  EXPECT_EQ(screen.SelectedPlayerIndex, 0);
  EXPECT_EQ(p().working->RosterIndex, 0);
}

TEST_F(PlayerLinks, ModifyPlayerAsksTheLeagueFileQuestionOncePerEdition) {
  p().rules->LeagueRules.LeagueFileWarningStamp = 0;
  screen.SelectedPlayerIndex = 4;
  // Answering No stops this call before the roster index is touched, yet the question still counts
  // as asked for the edition.
  t.prompts().ExpectMessage("Making league roster changes", PromptAnswer::No);
  RosterLinkOutcome o = ModifyPlayerInformation(p(), screen, Opener());
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(o.redrawGrid);
  EXPECT_EQ(p().working->RosterIndex, 9);
  o = ModifyPlayerInformation(p(), screen, Opener());  // not asked again
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].window, RosterLinkWindow::PlayerEditor);
  EXPECT_EQ(opened[0].rosterIndex, 4);
  EXPECT_TRUE(o.redrawGrid);
}

TEST_F(PlayerLinks, StatisticsEditorOnTheChosenSet) {
  screen.SelectedPlayerIndex = 12;
  // Set 2 runs before set 1, and SetUp left 3, so each recorded value must have been written by
  // its own call.
  EditPlayerStatistics(p(), screen, 2, Opener());
  EditPlayerStatistics(p(), screen, 1, Opener());
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].window, RosterLinkWindow::PlayerStatEditor);
  EXPECT_EQ(opened[0].statSet, 2);
  EXPECT_EQ(opened[1].statSet, 1);
  EXPECT_EQ(opened[1].rosterIndex, 12);
  // The pick survives the editor, so the same player can be opened again on the other set.
  EXPECT_EQ(screen.SelectedPlayerIndex, 12);
}

TEST_F(PlayerLinks, ToolsAndTheTeamEditor) {
  PrintPlayerCards(p(), Opener());
  PlayerPhotos(p(), Opener());
  EXPECT_EQ(p().session.PhotosOpenedFromRoster, 1);
  // Starts from a different scope so that the change to TEAM made by the command is visible.
  p().session.TeamInfoScope = "LEAGUE";
  ModifyTeam(p(), screen, Opener());
  EXPECT_EQ(p().session.TeamInfoScope, "TEAM");
  EXPECT_EQ(screen.SkipNextDepthChartRefresh, 1);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0].window, RosterLinkWindow::PlayerCards);
  EXPECT_EQ(opened[1].window, RosterLinkWindow::PlayerPhotos);
  EXPECT_EQ(opened[2].window, RosterLinkWindow::TeamEditor);
  // Leaving the roster window clears the photo window's mark.
  EXPECT_EQ(p().session.PhotosOpenedFromRoster, 1);
  // The mark outlasts the photo window and the team editor; this call is what clears it.
  LeftRosterWindow(p());
  EXPECT_EQ(p().session.PhotosOpenedFromRoster, 0);
}

}  // namespace
}  // namespace bb
