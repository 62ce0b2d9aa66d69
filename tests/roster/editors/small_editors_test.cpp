/*
 * Checks how typed text becomes an injury date, a pitch count or a team code, and then how the
 * savers write these for the player being held. TeamSlot and RosterIndex in the working set pick
 * that player, so no saver takes a player argument and the fixture has to set both first. A pitch
 * count takes two steps: EpcFromText gives a pending double, which SaveTodaysEpc rounds and
 * stores. When the two indexes point at no player, the savers must leave the tables alone.
 */
#include "roster/editors/small_editors.h"

#include <gtest/gtest.h>

#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(SmallEditors, InjuryReturnClampsToTheMonthEnd) {
  // The day is cut to the length of the month. No year is passed in, so February allows 29: 2/31
  // becomes 2/29. A zero or impossible month, or a zero day, clears both parts, so 5/0 is stored
  // as 0/0.
  const struct {
    int month, day;
    InjuryReturn stored;
  } cases[] = {{2, 31, {2, 29}}, {2, 30, {2, 29}}, {2, 29, {2, 29}}, {2, 28, {2, 28}}, {4, 31, {4, 30}},
               {6, 31, {6, 30}}, {9, 31, {9, 30}}, {11, 31, {11, 30}}, {11, 30, {11, 30}}, {1, 31, {1, 31}},
               {7, 31, {7, 31}}, {12, 31, {12, 31}}, {0, 15, {0, 0}},  {5, 0, {0, 0}},   {0, 0, {0, 0}},
               {-1, 3, {0, 0}}, {13, 3, {0, 0}}};
  for (const auto& c : cases) {
    const InjuryReturn r = InjuryReturnToStore(c.month, c.day);
    EXPECT_EQ(r, c.stored) << c.month << "/" << c.day << " -> " << int(r.month) << "/" << int(r.day);
  }
}

TEST(SmallEditors, EpcTextInRangeOutOfRangeAndEmpty) {
  // A number outside 0 to 255 gives 0 and asks for the box to be emptied, while "abc" gives 0 and
  // leaves the box alone. The pending value keeps its fraction, since 92.6 becomes 93 only when
  // saved.
  const struct {
    const char* text;
    double pending;
    bool emptied;
  } cases[] = {{"85", 85, false}, {"0", 0, false},    {"255", 255, false}, {"300", 0, true},
               {"256", 0, true},  {"-5", 0, true},    {"", 0, false},      {"abc", 0, false},
               {"92.6", 92.6, false}};
  // The emptied box is read again as a change of its own, which leaves the pending
  // value 0 and the box as it is (empty).
  for (const auto& c : cases) {
    const EpcTyped t = EpcFromText(c.text);
    EXPECT_DOUBLE_EQ(t.pending, c.pending) << c.text;
    EXPECT_EQ(t.emptyBox, c.emptied) << c.text;
  }
}

TEST(SmallEditors, OriginalTeamCutToThree) {
  // Blanks are trimmed before the cut: "  LAD x" becomes "LAD x" and then "LAD". Cutting first
  // would leave "  L".
  const struct {
    const char *box, *stored;
  } cases[] = {{"NYYA", "NYY"}, {" BOS ", "BOS"}, {"SF", "SF"}, {"", ""}, {"    ", ""}, {"  LAD x", "LAD"}};
  for (const auto& c : cases) EXPECT_EQ(OriginalTeamToStore(c.box), c.stored) << c.box;
}

// The windows' work on the held player of the working set.
class SmallEditorsOnAPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    WorkingSet& w = *t.p().working;
    w.TeamSlot = 2;
    w.RosterIndex = 11;
    Rec().FirstName = "Elias          ";
    Rec().LastName = "Moorcroft      ";
    Rec().OriginalTeam = "CHI";
    w.EstimatedPitchCount[2][11] = 35;
    w.PitchCountLimit[2][11] = 35;
    w.ShortRestFlag[2][11] = 1;  // the program drew his count after a day at 0
  }
  PlayerRecord& Rec() { return t.p().working->PlayerTable[2][11]; }
  test::TestProgram t;
};

TEST_F(SmallEditorsOnAPlayer, TodaysPitchCountSetByHand) {
  WorkingSet& w = *t.p().working;
  EXPECT_EQ(EpcEditorCaption(t.p()), "Edit estimated pitch count for Elias Moorcroft.");
  EXPECT_EQ(EpcEditorLine(t.p()), "Estimated Pitch Count (EPC) for Elias Moorcroft is 35.");
  EXPECT_EQ(EpcBoxText(t.p()), "35");
  const struct {
    const char* typed;
    int stored;
  } cases[] = {{"85", 85}, {"300", 0}, {"", 0}, {"92.6", 93}, {"0", 0}, {"255", 255}};
  for (const auto& c : cases) {
    // Raised again for each entry, because the previous save has cleared it and the check below
    // would then prove nothing.
    w.ShortRestFlag[2][11] = 1;
    SaveTodaysEpc(t.p(), EpcFromText(c.typed).pending);
    EXPECT_EQ(w.EstimatedPitchCount[2][11], c.stored) << c.typed;
    EXPECT_EQ(w.PitchCountLimit[2][11], c.stored) << c.typed;
    EXPECT_EQ(w.ShortRestFlag[2][11], 0) << c.typed;
  }
  // Nobody else's count moves.
  EXPECT_EQ(w.EstimatedPitchCount[2][10], 0);
  EXPECT_EQ(w.EstimatedPitchCount[1][11], 0);
}

TEST_F(SmallEditorsOnAPlayer, InjuryDateAndOriginalTeam) {
  EXPECT_EQ(InjuryEditorCaption(t.p()), "Edit Injury Status For Elias Moorcroft");
  SaveInjuryReturn(t.p(), 2, 31);
  EXPECT_EQ(InjuryReturnShown(t.p()), (InjuryReturn{2, 29}));
  SaveInjuryReturn(t.p(), 0, 12);
  EXPECT_EQ(InjuryReturnShown(t.p()), (InjuryReturn{0, 0}));
  EXPECT_EQ(OriginalTeamCaption(t.p()), "Change Original Team For Elias Moorcroft");
  EXPECT_EQ(OriginalTeamBoxText(t.p()), "CHI");
  SaveOriginalTeam(t.p(), "NYYA");
  EXPECT_EQ(Rec().OriginalTeam, "NYY");
  // The record pads the code with blanks to three characters, so an empty code is stored as three
  // blanks and "SF" as "SF ".
  SaveOriginalTeam(t.p(), "  ");
  EXPECT_EQ(Rec().OriginalTeam, "   ");
  SaveOriginalTeam(t.p(), "SF");
  EXPECT_EQ(Rec().OriginalTeam, "SF ");
}

TEST_F(SmallEditorsOnAPlayer, NoPlayerHeldChangesNothing) {
  WorkingSet& w = *t.p().working;
  w.RosterIndex = 0;
  SaveTodaysEpc(t.p(), 80);
  SaveInjuryReturn(t.p(), 5, 5);
  SaveOriginalTeam(t.p(), "BOS");
  EXPECT_EQ(w.EstimatedPitchCount[2][0], 0);
  EXPECT_EQ(w.PlayerTable[2][0].InjuredUntilMonth, 0);
  EXPECT_EQ(w.PlayerTable[2][0].OriginalTeam, "");
  // A usable roster index is not enough when the team slot is 4; the player in slot 2 has to keep
  // his 35.
  w.TeamSlot = 4;
  w.RosterIndex = 11;
  SaveTodaysEpc(t.p(), 80);
  EXPECT_EQ(w.EstimatedPitchCount[2][11], 35);
}

}  // namespace
}  // namespace bb
