// Edit Display Selections over a fixture team: the list it offers, the choices it
// stores, and the batting and pitching views of the grid following them.
#include "roster/edit_display.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_grid.h"
#include "roster/roster_screen_state.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Puts fixture team 3 in slot 1 with the display date at June 15. The screen state is a member, so
// successive Build calls in one test share it.
class EditDisplayTest : public ::testing::Test {
 protected:
  // The order matters: the league has to be written before its directory is loaded, and LoadTeam
  // takes no team argument, so the slot, the current team and the slot's team number must be set
  // before it.
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p());
    test::WriteFixtureLeagueOf(p(), {3, 4});
    LoadTeamDirectory(p());
    w().TeamSlot = 1;
    w().CurrentTeam = 3;
    w().SlotTeamNumber[1] = 3;
    LoadTeam(p());
    p().calendar->DisplayMonth = 6;
    p().calendar->DisplayDay = 15;
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  PlayerRecord& Player(int index) { return w().PlayerTable[1][static_cast<std::size_t>(index)]; }
  // Builds one view as its tab would. The tab index follows the caption: "Batters" gives 0 and any
  // other caption gives 1.
  RosterGridResult Build(const std::string& caption) {
    RosterGridInputs in;
    in.tabCaption = caption;
    in.tabIndex = caption == "Batters" ? 0 : 1;
    in.displayAll = true;
    return BuildRosterGrid(p(), screen, in);
  }
  // Element 0 of the list is not a player, so the search starts at 1. The list must hold at least
  // that element.
  static bool Lists(const RosterGridResult& g, int index) {
    return std::find(g.ListPlayerIndex.begin() + 1, g.ListPlayerIndex.end(), index) != g.ListPlayerIndex.end();
  }
  // A position player (ListWithPitchers off) and a pitcher of the fixture.
  int FirstWith(bool batters) {
    for (int i = 1; i <= kRosterPlaces; ++i) {
      const PlayerRecord& r = Player(i);
      // Both flags must match, so a player marked for both views, or for neither, is passed over.
      // Record number 0 marks an empty place.
      if (r.PlayerRecordNumber != 0 && r.ListWithBatters == (batters ? 1 : 0) && r.ListWithPitchers == (batters ? 0 : 1)) return i;
    }
    // Places start at 1, so 0 can stand for "none found".
    return 0;
  }
  test::TestProgram t;
  RosterScreenState screen;
};

TEST_F(EditDisplayTest, TheListIsTheLastBuildsPlayersInRosterOrderEachOnce) {
  const RosterGridResult g = Build("Batters");
  // The click further down needs a third player.
  ASSERT_GE(g.RosterRowCount, 3);
  // The names without their trailing blanks, joined by a comma alone.
  Player(g.ListPlayerIndex[1]).LastName = "Smith          ";
  Player(g.ListPlayerIndex[1]).FirstName = "Al             ";
  EditDisplaySelections s(p(), 1, g.ListPlayerIndex);
  s.Activate();
  ASSERT_EQ(static_cast<int>(s.Entries().size()), g.RosterRowCount);
  // The names were changed after the grid was built, so this text has to come from the player
  // record and not from the grid.
  EXPECT_EQ(s.Entries()[0], "Smith,Al");
  for (int i = 1; i <= g.RosterRowCount; ++i) {
    const PlayerRecord& r = Player(g.ListPlayerIndex[static_cast<std::size_t>(i)]);
    std::string last = r.LastName, first = r.FirstName;
    while (!last.empty() && last.back() == ' ') last.pop_back();
    while (!first.empty() && first.back() == ' ') first.pop_back();
    EXPECT_EQ(s.Entries()[static_cast<std::size_t>(i - 1)], last + "," + first);
  }
  // Roster order, not the grid's sorted order, and no one twice.
  EXPECT_TRUE(std::is_sorted(g.ListPlayerIndex.begin() + 1, g.ListPlayerIndex.end()));
  // Comparing neighbours is enough to find a duplicate because the list was just shown to be
  // sorted.
  EXPECT_EQ(std::adjacent_find(g.ListPlayerIndex.begin() + 1, g.ListPlayerIndex.end()), g.ListPlayerIndex.end());
  // The first player is current; a click moves to another and shows his choices.
  EXPECT_EQ(s.RosterIndex(), g.ListPlayerIndex[1]);
  // Rows count from 0 and the list's players from 1, so a click on row 2 means ListPlayerIndex[3].
  const int third = g.ListPlayerIndex[3];
  const DisplayChoices shown = s.PlayerClicked(2);
  EXPECT_EQ(s.RosterIndex(), third);
  EXPECT_EQ(shown, (DisplayChoices{Player(third).ListWithBatters == 1, Player(third).ListWithPitchers == 1}));
  EXPECT_FALSE(s.CopyingChoices());
  // A click past the list keeps the current player.
  s.PlayerClicked(500);
  EXPECT_EQ(s.RosterIndex(), third);
}

TEST_F(EditDisplayTest, UncheckingBattersRemovesHimFromBattersAndCheckingPitchersAddsAPositionPlayer) {
  const int hitter = FirstWith(true);
  ASSERT_NE(hitter, 0);
  Player(hitter).PitchingTotals[0].OutsPitched = 9;  // 3 real innings
  RosterGridResult batters = Build("Batters");
  ASSERT_TRUE(Lists(batters, hitter));
  // Having pitched is not enough: the pitchers view leaves him out as long as his flag is off.
  ASSERT_FALSE(Lists(Build("Pitchers"), hitter));

  EditDisplaySelections s(p(), 1, batters.ListPlayerIndex);
  s.Activate();
  const auto at = std::find(batters.ListPlayerIndex.begin() + 1, batters.ListPlayerIndex.end(), hitter);
  // Turns his place in the list into a row: a player at element 4 sits on row 3.
  s.PlayerClicked(static_cast<int>(at - batters.ListPlayerIndex.begin()) - 1);
  ASSERT_EQ(s.RosterIndex(), hitter);
  // Stored at the release of each box.
  s.PitchersReleased(true);
  EXPECT_EQ(Player(hitter).ListWithPitchers, 1);
  EXPECT_TRUE(Lists(Build("Pitchers"), hitter));
  // The choices are given as batters, then pitchers. OK stores both, so this turns batting off and
  // keeps the pitching choice just made.
  s.OkClicked({false, true});
  EXPECT_EQ(Player(hitter).ListWithBatters, 0);
  EXPECT_FALSE(Lists(Build("Batters"), hitter));
  // And back.
  s.BattersReleased(true);
  // The selections object still works after OK, and the next build reads the flag straight from
  // the player table.
  EXPECT_TRUE(Lists(Build("Batters"), hitter));
}

TEST_F(EditDisplayTest, AnEmptyListHasNoCurrentPlayerAndWritesNoRecord) {
  std::vector<PlayerRecord> before;
  // Copies, not references, so the later comparison sees the flags as they were. They are stored
  // from 0 while places run from 1, hence the i - 1 below.
  for (int i = 1; i <= kRosterPlaces; ++i) before.push_back(Player(i));
  // A list with nothing but the unused element 0 is how a grid without players looks.
  EditDisplaySelections s(p(), 1, {0});
  s.Activate();
  EXPECT_TRUE(s.Entries().empty());
  EXPECT_EQ(s.RosterIndex(), 0);
  EXPECT_EQ(s.Choices(), DisplayChoices{});
  s.PlayerClicked(0);
  s.BattersReleased(true);
  s.PitchersReleased(true);
  s.OkClicked({true, true});
  for (int i = 1; i <= kRosterPlaces; ++i) {
    EXPECT_EQ(Player(i).ListWithBatters, before[static_cast<std::size_t>(i - 1)].ListWithBatters);
    EXPECT_EQ(Player(i).ListWithPitchers, before[static_cast<std::size_t>(i - 1)].ListWithPitchers);
  }
}

}  // namespace
}  // namespace bb
