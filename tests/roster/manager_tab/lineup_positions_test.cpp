/*
 * Checks what AssignLineupPosition does when a place in a side's batting order is given a fielding
 * position. A test adjusts the game inside a CardScene, scripts the message it expects with its
 * answer, makes the call and then reads the tables back. Two tables have to agree:
 * BattingOrderPosition gives the position of a place, and PlayerAtPosition gives the roster number
 * standing at a position. Where a call must change nothing, SideTables snapshots taken around it
 * are compared. The number 10 has two meanings: the DH as a position, and the pitcher's row as an
 * index into BattingOrder.
 */
#include "roster/manager_tab/lineup_positions.h"

#include <string>

#include <gtest/gtest.h>

#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/manager_tab/card_scene.h"
#include "roster/manager_tab/lineup_entry.h"

namespace bb {
namespace {

using test::CardScene;
using test::SideTables;

// Row 10 answers with dropHeld and has no message scripted, while the other calls each meet a
// different refusal: the side at bat, an empty place, and the opponent's side in an internet game.
TEST(LineupPositions, ThePitchersRowAndTheRefusalsChangeNothing) {
  CardScene s;
  const SideTables before = SideTables::Of(s.g, 2);
  EXPECT_TRUE(AssignLineupPosition(s.p, 2, 10, 5).dropHeld);
  s.prompts().ExpectMessage("You can't change defensive positions while at bat!");
  EXPECT_FALSE(AssignLineupPosition(s.p, 1, 3, 5).changed);
  s.g.BattingOrder[2][6] = 0;
  s.g.BattingOrderPosition[2][6] = 0;
  s.g.PlayerAtPosition[2][6] = 0;
  // Taken after place 6 is emptied by hand, so the equality below covers only the refused calls.
  // The later inequality with the first snapshot proves that the comparison notices such an edit.
  const SideTables emptied = SideTables::Of(s.g, 2);
  s.prompts().ExpectMessage("No lineup spot selected!");
  EXPECT_FALSE(AssignLineupPosition(s.p, 2, 6, 5).changed);
  s.g.InternetLocalSide = 1;
  s.prompts().ExpectMessage("You may not change your opponents defense!");
  EXPECT_FALSE(AssignLineupPosition(s.p, 2, 3, 5).changed);
  EXPECT_TRUE(SideTables::Of(s.g, 2) == emptied);
  EXPECT_FALSE(SideTables::Of(s.g, 2) == before);
  s.ExpectSound();
}

TEST(LineupPositions, OnlyThePitcherOnAnEmptyMound) {
  CardScene s;
  // The mound is cleared in both directions, for place 1 and for the pitcher's row, so no table
  // still names a pitcher when position 5 is requested.
  s.g.PlayerAtPosition[2][1] = 0;
  s.g.BattingOrderPosition[2][1] = 0;
  s.g.BattingOrder[2][10] = 0;
  s.g.BattingOrderPosition[2][10] = 0;
  s.prompts().ExpectMessage("A new pitcher must be selected before assigning new defensive positions!");
  EXPECT_FALSE(AssignLineupPosition(s.p, 2, 3, 5).changed);
  // P itself is allowed: place 1's player takes the mound.
  s.fx.Player(2, 1).FieldingByPosition[FieldingIndex(kRealKind, 1)].GamesAtPosition = 20;
  // Giving place 1 the mound also fills row 10 with the same roster number and sets the pitcher's
  // batting slot to 1.
  EXPECT_TRUE(AssignLineupPosition(s.p, 2, 1, 1).changed);
  EXPECT_EQ(s.g.PlayerAtPosition[2][1], 1);
  EXPECT_EQ(s.g.BattingOrder[2][10], 1);
  EXPECT_EQ(s.g.PitcherBattingSlot[2], 1);
  s.ExpectSound();
}

TEST(LineupPositions, TheOutOfPositionQuestionByGamePhase) {
  struct Case {
    const char* phase;
    const char* inProgress;
    const char* underway;
    bool asked;
  };
  // The question is skipped only in the middle phase, when a game is in progress but not yet under
  // way. The other two phases ask it.
  const Case cases[] = {{"no game", "N", "N", true}, {"setting up", "Y", "N", false}, {"under way", "Y", "Y", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    CardScene s;
    s.p.session.GameInProgress = c.inProgress;
    s.p.session.GameUnderway = c.underway;
    // Place 3's first baseman to shortstop: no games and no range there.
    if (c.asked)
      s.prompts().ExpectMessage("Pat Osgood is not a Shortstop! Play him there?", PromptAnswer::Yes);
    // Place 3 moves from position 3 to 6. Position 3 ends up vacant and place 6 ends up without a
    // position, because the two players are not swapped. dropHeld is set just when the question
    // was asked.
    const CardChange r = AssignLineupPosition(s.p, 2, 3, 6);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.dropHeld, c.asked);
    EXPECT_EQ(s.g.BattingOrderPosition[2][3], 6);
    EXPECT_EQ(s.g.PlayerAtPosition[2][6], 3);
    EXPECT_EQ(s.g.PlayerAtPosition[2][3], 0);
    EXPECT_EQ(s.g.BattingOrderPosition[2][6], 0) << "the shortstop's place loses the position";
    s.ExpectSound();
  }
  // A range at the position is enough; a No changes nothing.
  CardScene s;
  s.p.working->PositionRange[2][3][6] = 3;
  EXPECT_TRUE(AssignLineupPosition(s.p, 2, 3, 6).changed);
  // This scene keeps the default session and has no games or range at shortstop, so the question
  // does come up and the No has to leave the tables equal to the snapshot.
  CardScene n;
  n.prompts().ExpectMessage("is not a Shortstop", PromptAnswer::No);
  const SideTables before = SideTables::Of(n.g, 2);
  EXPECT_FALSE(AssignLineupPosition(n.p, 2, 3, 6).changed);
  EXPECT_TRUE(SideTables::Of(n.g, 2) == before);
  s.ExpectSound();
  n.ExpectSound();
}

TEST(LineupPositions, APinchHitterTakingAPositionIsAnnounced) {
  CardScene s;
  // Side 2 must bat first to have a pinch hitter, then side 1 is put at bat further down, since a
  // side at bat may not change its defensive positions.
  s.fx.Bat(2, 5, 6);  // the visitors now field
  s.g.BattingOrder[2][4] = 11;
  s.g.BattingOrderPosition[2][4] = 11;
  s.g.PlayerAtPosition[2][4] = 0;
  s.g.LineupSpotCode[2][11] = 82;
  s.fx.Bat(1, 3, 7);
  // Three games at third base are enough to avoid the out-of-position question, so no message is
  // scripted.
  s.fx.Player(2, 11).FieldingByPosition[FieldingIndex(kRealKind, 5)].GamesAtPosition = 3;
  ASSERT_TRUE(AssignLineupPosition(s.p, 2, 4, 5).changed);
  EXPECT_EQ(s.g.BattingOrderPosition[2][4], 5);
  EXPECT_EQ(s.g.BattingOrderPosition[2][5], 0) << "the third baseman's place is left without a position";
  EXPECT_EQ(s.g.PlayerAtPosition[2][5], 11);
  EXPECT_EQ(s.g.substitutions.LineupChangeCode, 95);
  EXPECT_EQ(s.Lines().back(), "Whitcomb is now playing 3B for Chicago");
  s.ExpectSound();
}

// The key's digit is the zero-based row, so the position is one higher: '5' gives row 5, which is
// position 6. '1' therefore reaches position 2, and '9' needs the tenth row that exists only with
// a DH.
TEST(LineupPositions, DigitKeysPickTheirRow) {
  EXPECT_EQ(PositionRowForKey('5', 10), 5);
  EXPECT_EQ(PositionRowForKey('1', 9), 1);
  EXPECT_EQ(PositionRowForKey('9', 10), 9);
  EXPECT_EQ(PositionRowForKey('9', 9), -1) << "no DH row";
  EXPECT_EQ(PositionRowForKey('0', 10), -1);
  EXPECT_EQ(PositionRowForKey('A', 10), -1);
  // "5" is SS, the sixth row, and assigns it.
  CardScene s;
  s.p.session.GameInProgress = "N";
  s.p.session.GameUnderway = "N";
  s.p.working->PositionRange[2][2][6] = 2;
  const int row = PositionRowForKey('5', PositionListRows(s.p, 2));
  EXPECT_TRUE(AssignLineupPosition(s.p, 2, 2, row + 1).changed);
  EXPECT_EQ(s.g.PlayerAtPosition[2][6], 2);
  s.ExpectSound();
}

TEST(LineupPositions, PuttingThePitcherIntoTheOrderLosesTheDhOnceTheGameHasBegun) {
  {
    CardScene s;
    s.HomeDh();
    s.g.BattingOrder[2][1] = 10;
    // Games as a pitcher keep the out-of-position question away, leaving the DH question as the
    // only one scripted.
    s.fx.Player(2, 9).FieldingByPosition[FieldingIndex(kRealKind, 1)].GamesAtPosition = 3;
    s.prompts().ExpectMessage("Enter the pitcher into the batting order and lose your DH?", PromptAnswer::Yes);
    ASSERT_TRUE(AssignLineupPosition(s.p, 2, 9, 1).changed);
    EXPECT_EQ(s.g.SideUsesDh[2].Text(), "N");
    EXPECT_EQ(s.g.BattingOrderPosition[2][1], 0) << "the DH's place loses its position";
    EXPECT_EQ(s.g.PlayerAtPosition[2][10], 0);
    EXPECT_EQ(s.g.PlayerAtPosition[2][1], 9);
    EXPECT_EQ(s.g.PitcherBattingSlot[2], 9);
    // Player 9 is entered second in the list of pitchers used, so the change counts as a new
    // pitcher.
    EXPECT_EQ(s.g.PitchersUsedList[2][2], 9);
    s.ExpectSound();
  }
  {
    // Before the first pitch of the game the DH stays without a question.
    CardScene s;
    s.HomeDh();
    s.p.session.GameUnderway = "N";
    s.fx.Bat(1, 1, 1);
    s.fx.Player(2, 9).FieldingByPosition[FieldingIndex(kRealKind, 1)].GamesAtPosition = 3;
    ASSERT_TRUE(AssignLineupPosition(s.p, 2, 9, 1).changed);
    EXPECT_EQ(s.g.SideUsesDh[2].Text(), "Y");
    EXPECT_EQ(s.g.PlayerAtPosition[2][10], 10);
    s.ExpectSound();
  }
}

// Place 1 holds the DH, player 10. When he takes first base the DH is lost and the pitcher needs a
// place in the order, which the port is asked for exactly once. With 99 the whole move is dropped.
// With 3, player 1 bats third in place of the former first baseman.
TEST(LineupPositions, TheDhTakingTheFieldChoosesThePitchersPlace) {
  struct Case {
    const char* name;
    int spot;
    bool changed;
  };
  for (const Case c : {Case{"cancelled", 99, false}, Case{"the first baseman's place", 3, true}}) {
    SCOPED_TRACE(c.name);
    CardScene s;
    s.HomeDh();
    s.port->newPitcherSpot = c.spot;
    s.fx.Player(2, 10).FieldingByPosition[FieldingIndex(kRealKind, 3)].GamesAtPosition = 3;
    const SideTables before = SideTables::Of(s.g, 2);
    EXPECT_EQ(AssignLineupPosition(s.p, 2, 1, 3).changed, c.changed);
    EXPECT_EQ(s.port->spotAsked, 1);
    if (!c.changed) {
      EXPECT_TRUE(SideTables::Of(s.g, 2) == before);
    } else {
      EXPECT_EQ(s.g.SideUsesDh[2].Text(), "N");
      EXPECT_EQ(s.g.DhBattingSlot[2], 0);
      EXPECT_EQ(s.g.BattingOrder[2][3], 1) << "the pitcher bats third";
      EXPECT_EQ(s.g.BattingOrderPosition[2][3], 1);
      EXPECT_EQ(s.g.BattingOrder[2][10], 0) << "the pitcher's row is emptied";
      EXPECT_EQ(s.g.BattingOrderPosition[2][1], 3);
      EXPECT_EQ(s.g.PlayerAtPosition[2][3], 10);
      EXPECT_EQ(s.g.PitcherBattingSlot[2], 3);
    }
    s.ExpectSound();
  }
}

// With a batting slot of 0 the pitcher has no place to return to, so giving up the DH clears both
// the mound and row 10.
TEST(LineupPositions, TheDhGivenUpWhileThePitcherBatsAsksAndLeavesHimPlaceless) {
  CardScene s;
  s.HomeDh();
  s.g.PitcherBattingSlot[2] = 0;  // no place for the pitcher
  s.fx.Player(2, 10).FieldingByPosition[FieldingIndex(kRealKind, 3)].GamesAtPosition = 3;
  // Position 8 free: the question names the highest free position.
  s.g.BattingOrderPosition[2][8] = 0;
  s.g.PlayerAtPosition[2][8] = 0;
  s.prompts().ExpectMessage("Remove the DH who is hitting for the CF?", PromptAnswer::Yes);
  ASSERT_TRUE(AssignLineupPosition(s.p, 2, 1, 3).changed);
  EXPECT_EQ(s.g.SideUsesDh[2].Text(), "N");
  EXPECT_EQ(s.g.BattingOrder[2][10], 0);
  EXPECT_EQ(s.g.PlayerAtPosition[2][1], 0) << "the pitcher waits for a place";
  EXPECT_EQ(s.g.BattingOrderPosition[2][3], 0) << "the former first baseman is left without a position";
  EXPECT_EQ(s.g.PlayerAtPosition[2][3], 10);
  s.ExpectSound();
}

// Position 10 cannot be handed to another place. The list has ten rows for side 2, which uses the
// DH, and nine for side 1.
TEST(LineupPositions, TheDhPositionStaysWithTheDhsPlace) {
  CardScene s;
  s.HomeDh();
  s.prompts().ExpectMessage("You may not change the DH lineup location!");
  EXPECT_FALSE(AssignLineupPosition(s.p, 2, 4, 10).changed);
  EXPECT_EQ(PositionListRows(s.p, 2), 10);
  EXPECT_EQ(PositionListRows(s.p, 1), 9);
  s.ExpectSound();
}

}  // namespace
}  // namespace bb
