/*
 * Exercises the statistics editor's cycle: Show copies a player's record into text boxes, the
 * boxes are edited, and Save checks them and writes them back. Show takes a kind, real or replay,
 * which selects the part of the record used and whether the steal boxes and the creation functions
 * are available. Save runs its checks in a fixed order and returns the first message, leaving
 * record and boxes untouched, or nullopt once the values are written. Much of the testing concerns
 * values that change form on the way, such as outs shown as innings, and fields that have no box
 * and must survive a save.
 */
#include "roster/editors/stat_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// A small real and replay season: a batter with both splits, some pitching, two
// fielding positions.
PlayerRecord Fixture() {
  PlayerRecord r;
  r.FirstName = "Abel  ";
  r.LastName = "Baker   ";
  r.Bats = 'L';
  r.Throws = 'R';
  r.BaseRunningRating = 6;
  r.BuntSacRating = 103;
  r.HitAndRunRating = 4;
  for (int k : {kRealKind, kReplayKind}) {
    StatLine& left = r.SplitBattingLines[StatLineIndex(1, k)];
    StatLine& right = r.SplitBattingLines[StatLineIndex(2, k)];
    // Makes the two kinds differ, 100 at-bats for real and 200 for replay, so a test notices when
    // the wrong one is shown.
    left.AtBats = 100 * k;
    left.BaseHits = 30;
    left.Doubles = 5;
    left.HomeRuns = 2;
    // No box shows this value, so a save has to carry it through unchanged.
    left.IntentionalWalks = 3;
    right.AtBats = 300;
    right.BaseHits = 90;
    right.Triples = 1;
    right.BasesOnBalls = 20;
    StatLine& pl = r.SplitPitchingLines[StatLineIndex(1, k)];
    pl.AtBats = 40;
    pl.BaseHits = 10;
    pl.BasesOnBalls = 4;
    pl.HitByPitch = 1;
    r.SplitPitchingLines[StatLineIndex(2, k)].AtBats = 60;
    r.PitchingTotals[k - 1].GamesPitched = 12;
    r.PitchingTotals[k - 1].OutsPitched = 137;
    r.BattingExtrasByKind[k - 1].GamesPlayed = 110;
  }
  r.FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 40;
  r.FieldingByPosition[FieldingIndex(kRealKind, 6)].Putouts = 70;
  // Real innings at a position are kept as whole innings here, while replay innings are kept as
  // outs in the extra record.
  r.RealInningsAtPosition[6 - 1] = 2;
  r.FieldingByPosition[FieldingIndex(kReplayKind, 6)].GamesAtPosition = 20;
  r.FieldingRange[6 - 1] = 7;
  r.OutfieldArm = 0;
  r.CatcherArm = 3;
  r.CatcherStolenBasesAllowed[1] = 9;
  r.PitcherCaughtStealing[1] = 4;
  return r;
}

PlayerExtraRecord FixtureExtra() {
  PlayerExtraRecord e;
  // 137 outs are 45 innings and 2 outs, shown as "45.2"; the digit after the point counts outs,
  // not tenths.
  e.OutsAtPosition[FieldingIndex(kReplayKind, 6)] = 137;
  return e;
}

TEST(StatEditor, ShowsTheDisplayRules) {
  const PlayerRecord r = Fixture();
  const PlayerExtraRecord e = FixtureExtra();
  StatEditor ed;
  ed.Show(r, e, kRealKind);
  EXPECT_EQ(ed.caption(), "Statistics Editor - Abel Baker       Bats: L  Throws: R");
  EXPECT_EQ(ed.heading(), "  Real Statistics\nAbel Baker  ");
  EXPECT_TRUE(ed.creationEnabled());
  EXPECT_FALSE(ed.stealsShown());
  const StatEditorBoxes& b = ed.boxes;
  // The record holds 103, but the box shows only the 3. Saving the box unchanged has to leave 103
  // in place.
  EXPECT_EQ(b.bunt, "3");
  EXPECT_EQ(b.bat[0][kTotalColumn], "400");
  EXPECT_EQ(b.bat[0][kVsLeftColumn], "100");
  EXPECT_EQ(b.bat[3][kVsLeftColumn], "0");  // batting boxes show 0
  EXPECT_EQ(b.pitch[0][kTotalColumn], "100");
  EXPECT_EQ(b.pitch[2][kTotalColumn], "");  // pitching zeros are empty
  EXPECT_EQ(b.pitch[6][kVsRightColumn], "");
  EXPECT_EQ(b.pitchMisc[0], "12");
  EXPECT_EQ(b.pitchMisc[kPitchIpBox], "45.2");
  EXPECT_EQ(b.pitchMisc[1], "");
  EXPECT_EQ(b.pitchMisc[14], "0");  // "Hold" keeps its 0
  EXPECT_EQ(b.field[5][kFieldBoxInn], "2.0");
  EXPECT_EQ(b.field[5][kFieldBoxG], "40");
  EXPECT_EQ(b.field[5][kFieldBoxPO], "70");
  EXPECT_EQ(b.field[5][kFieldBoxRange], "7");
  EXPECT_EQ(b.field[5][kFieldBoxE], "");
  EXPECT_EQ(b.field[0][kFieldBoxInn], "");
  EXPECT_EQ(b.armOF, "");
  EXPECT_EQ(b.armC, "3");
  EXPECT_EQ(b.sbVsCatcher, "");  // hidden for real statistics

  // The same editor is shown again with the other kind, so each box has to be refilled and nothing
  // may remain from the real statistics.
  ed.Show(r, e, kReplayKind);
  EXPECT_EQ(ed.heading(), "  Replay Statistics\nAbel Baker  ");
  EXPECT_FALSE(ed.creationEnabled());
  EXPECT_TRUE(ed.stealsShown());
  EXPECT_EQ(ed.boxes.bat[0][kVsLeftColumn], "200");
  EXPECT_EQ(ed.boxes.field[5][kFieldBoxInn], "45.2");
  EXPECT_EQ(ed.boxes.field[5][kFieldBoxG], "20");
  EXPECT_EQ(ed.boxes.sbVsCatcher, "9");
  EXPECT_EQ(ed.boxes.csVsCatcher, "0");
  EXPECT_EQ(ed.boxes.csVsPitcher, "4");

  PlayerRecord armed = r;
  armed.OutfieldArm = 7;
  ed.Show(armed, e, kRealKind);
  EXPECT_EQ(ed.boxes.armOF, "7");
  ed.Show(r, e, kRealKind);  // the next player's 0 leaves the box empty
  EXPECT_EQ(ed.boxes.armOF, "");
}

TEST(StatEditor, SavingUnchangedBoxesKeepsTheRecord) {
  for (int kind : {kRealKind, kReplayKind}) {
    PlayerRecord r = Fixture();
    PlayerExtraRecord e = FixtureExtra();
    // What Save derives from the boxes, set as it will be so the rest must stay equal.
    r.CombinedBattingLine = {};
    StatEditor ed;
    ed.Show(r, e, kind);
    // Save writes into copies, which leaves r as the reference for the comparisons below.
    PlayerRecord saved = r;
    PlayerExtraRecord savedExtra = e;
    ASSERT_EQ(ed.Save(saved, savedExtra), std::nullopt) << kind;
    EXPECT_EQ(savedExtra.OutsAtPosition, e.OutsAtPosition) << kind;
    // The trip through text must lose no out: 137 is shown as "45.2" and read back as 45 × 3 + 2.
    // Reading the box as a decimal would give 135.6.
    EXPECT_EQ(saved.PitchingTotals[kind - 1].OutsPitched, 137) << kind;
    EXPECT_EQ(saved.RealInningsAtPosition, r.RealInningsAtPosition) << kind;
    EXPECT_EQ(saved.SplitBattingLines, r.SplitBattingLines) << kind;  // IntentionalWalks untouched
    EXPECT_EQ(saved.SplitPitchingLines, r.SplitPitchingLines) << kind;
    EXPECT_EQ(saved.FieldingByPosition, r.FieldingByPosition) << kind;
    // The arm's 0 was shown as an empty box, and an empty box has to be read back as 0.
    EXPECT_EQ(saved.OutfieldArm, 0) << kind;
    EXPECT_EQ(saved.BuntSacRating, 103) << kind;
    EXPECT_EQ(saved.CatcherStolenBasesAllowed, r.CatcherStolenBasesAllowed) << kind;
    EXPECT_EQ(saved.PitcherCaughtStealing, r.PitcherCaughtStealing) << kind;
    // Batters faced: AB + BB + HBP + SH + SF over both splits.
    EXPECT_EQ(saved.PitchingTotals[kind - 1].BattersFaced, 40 + 4 + 1 + 60) << kind;
    if (kind == kRealKind) {
      EXPECT_EQ(saved.CombinedBattingLine.AtBats, 400);
      EXPECT_EQ(saved.CombinedBattingLine.BaseHits, 120);
      EXPECT_EQ(saved.CombinedBattingLine.Triples, 1);
      // The left split holds 3 intentional walks, but the combined line is built from the rows
      // that have boxes, so they do not reach it.
      EXPECT_EQ(saved.CombinedBattingLine.IntentionalWalks, 0);
      EXPECT_EQ(saved.CombinedPitchingLine.AtBats, 100);
    } else {
      EXPECT_EQ(saved.CombinedBattingLine, StatLine{});  // replay leaves the combined lines
    }
  }
}

TEST(StatEditor, InningsBoxesReadAsOuts) {
  // A whole inning counts 3 outs and the digit after the point adds single outs: "7.1x" gives 7 ×
  // 3 + 1 = 22, with the trailing letter ignored.
  const struct {
    const char* box;
    int outs;
  } cases[] = {{"45.2", 137}, {"45", 135}, {"", 0}, {"0.1", 1}, {"0.2", 2}, {"12.0", 36}, {"7.1x", 22}};
  for (const auto& c : cases) EXPECT_EQ(OutsFromInningsBox(c.box), c.outs) << c.box;
}

TEST(StatEditor, EditsAreWrittenWithTheirRules) {
  PlayerRecord r = Fixture();
  PlayerExtraRecord e = FixtureExtra();
  StatEditor ed;
  ed.Show(r, e, kReplayKind);
  ed.boxes.pitchMisc[11] = "20";  // Sv
  // Save opportunities cannot be fewer than saves, so Save raises this 12 to 20 and does not
  // refuse it.
  ed.boxes.pitchMisc[12] = "12";  // SvOpp below it
  ed.boxes.pitchMisc[kPitchIpBox] = "0.1";
  ed.boxes.field[5][kFieldBoxInn] = "10.2";
  ed.boxes.bunt = "-100";  // out of 0..10: the rating stays
  ed.boxes.baseRun = "11";
  ed.boxes.hitAndRun = "2.5";  // halves to the even neighbour
  // The boxes are total, left and right. The sum is checked on the values as typed, 100.5 + 300.5
  // = 401, and each split is rounded afterwards, with halves going to the even number: 100 and
  // 300.
  ed.boxes.bat[0] = {"401", "100.5", "300.5"};
  ed.boxes.sbVsPitcher = "5";
  ASSERT_EQ(ed.Save(r, e), std::nullopt);
  EXPECT_EQ(r.PitchingTotals[1].Saves, 20);
  EXPECT_EQ(r.PitchingTotals[1].SaveOpportunities, 20);
  EXPECT_EQ(r.PitchingTotals[1].OutsPitched, 1);
  EXPECT_EQ(e.OutsAtPosition[FieldingIndex(kReplayKind, 6)], 32);
  EXPECT_EQ(r.BuntSacRating, 103);
  // The 11 typed above lies outside 0 to 10, so the old rating of 6 stays and the rest of the save
  // still goes through.
  EXPECT_EQ(r.BaseRunningRating, 6);
  EXPECT_EQ(r.HitAndRunRating, 2);
  EXPECT_EQ(r.SplitBattingLines[StatLineIndex(1, kReplayKind)].AtBats, 100);
  EXPECT_EQ(r.SplitBattingLines[StatLineIndex(2, kReplayKind)].AtBats, 300);
  EXPECT_EQ(r.PitcherStolenBasesAllowed[1], 5);

  // Real: the steal boxes are neither shown nor written.
  PlayerRecord real = Fixture();
  ed.Show(real, e, kRealKind);
  ed.boxes.sbVsPitcher = "5";
  // For real statistics this box is a plain decimal rounded to whole innings, so 3.5 becomes 4.
  // The replay box above reads "10.2" as 10 × 3 + 2 = 32 outs.
  ed.boxes.field[5][kFieldBoxInn] = "3.5";
  ASSERT_EQ(ed.Save(real, e), std::nullopt);
  EXPECT_EQ(real.PitcherStolenBasesAllowed[1], 0);
  EXPECT_EQ(real.RealInningsAtPosition[5], 4);
  EXPECT_EQ(real.CombinedBattingLine.AtBats, 400);
}

TEST(StatEditor, EachCheckFailsAloneInOrderAndWritesNothing) {
  using Edit = std::function<void(StatEditorBoxes&)>;
  // Each edit has to trip its own check and no earlier one. The negative split therefore still
  // adds up, -1 + 0 = -1, and the hits case has 131 hits in 400 at-bats overall, failing only on
  // the left with 101 in 100. It sets the at-bats itself because the replay fixture has 200 on
  // that side. The width cases pass the 16-bit limit of 32767, sometimes only after conversion:
  // 11000 innings are 33000 outs.
  const struct {
    const char* what;
    Edit edit;
    const char* message;
  } cases[] = {
      {"negative split", [](StatEditorBoxes& b) { b.bat[6] = {"-1", "-1", "0"}; }, kStatNegativeMessage},
      {"negative arm", [](StatEditorBoxes& b) { b.armC = "-2"; }, kStatNegativeMessage},
      {"negative inn", [](StatEditorBoxes& b) { b.field[2][kFieldBoxInn] = "-0.5"; }, kStatNegativeMessage},
      {"5 + 5 under 11", [](StatEditorBoxes& b) { b.bat[7] = {"11", "5", "5"}; }, kStatSplitSumMessage},
      {"pitching sum", [](StatEditorBoxes& b) { b.pitch[7][kTotalColumn] = "3"; }, kStatSplitSumMessage},
      {"256 errors", [](StatEditorBoxes& b) { b.field[3][kFieldBoxE] = "256"; }, kStatFieldingLimitMessage},
      {"256 PB", [](StatEditorBoxes& b) { b.passedBalls = "256"; }, kStatFieldingLimitMessage},
      {"256 RBI", [](StatEditorBoxes& b) { b.bat[5] = {"256", "256", "0"}; }, kStatSplitLimitMessage},
      {"256 games", [](StatEditorBoxes& b) { b.batMisc[0] = "256"; }, kStatTotalsLimitMessage},
      {"256 holds", [](StatEditorBoxes& b) { b.pitchMisc[14] = "256"; }, kStatTotalsLimitMessage},
      {"H over AB", [](StatEditorBoxes& b) { b.bat[1] = {"131", "101", "30"}; b.bat[0] = {"400", "100", "300"}; },
       kStatHitsMessage},
      {"XBH over H", [](StatEditorBoxes& b) { b.pitch[4] = {"11", "11", ""}; }, kStatExtraBaseMessage},
      {"CG over G", [](StatEditorBoxes& b) { b.pitchMisc[3] = "13"; }, kStatCompleteGamesMessage},
      {"AB too wide", [](StatEditorBoxes& b) { b.bat[0] = {"40000", "20000", "20000"}; },
       kStatWideCountMessage},
      {"PO too wide", [](StatEditorBoxes& b) { b.field[1][kFieldBoxPO] = "32768"; }, kStatWideCountMessage},
      {"IP too wide", [](StatEditorBoxes& b) { b.pitchMisc[kPitchIpBox] = "11000"; }, kStatWideCountMessage},
      {"range too wide", [](StatEditorBoxes& b) { b.field[0][kFieldBoxRange] = "256"; }, kStatWideRatingMessage},
      {"arm too wide", [](StatEditorBoxes& b) { b.armOF = "300"; }, kStatWideRatingMessage},
      // A failing earlier check wins over a later one.
      {"negative before sums", [](StatEditorBoxes& b) { b.bat[7] = {"11", "5", "5"}; b.armOF = "-1"; },
       kStatNegativeMessage},
      {"CG before widths", [](StatEditorBoxes& b) { b.pitchMisc[3] = "13"; b.armOF = "300"; },
       kStatCompleteGamesMessage},
  };
  // The checks do not depend on the kind, so the whole table must give the same messages for both.
  for (int kind : {kRealKind, kReplayKind}) {
    for (const auto& c : cases) {
      const PlayerRecord before = Fixture();
      const PlayerExtraRecord beforeExtra = FixtureExtra();
      PlayerRecord r = before;
      PlayerExtraRecord e = beforeExtra;
      StatEditor ed;
      ed.Show(r, e, kind);
      c.edit(ed.boxes);
      const StatEditorBoxes typed = ed.boxes;
      EXPECT_EQ(ed.Save(r, e), std::optional<std::string>(c.message)) << c.what << " kind " << kind;
      // A failed save may not write even the parts that passed, so fields from different sections
      // of the record are compared.
      EXPECT_TRUE(r.SplitBattingLines == before.SplitBattingLines && r.PitchingTotals == before.PitchingTotals &&
                  r.FieldingByPosition == before.FieldingByPosition && r.OutfieldArm == before.OutfieldArm &&
                  r.CatcherArm == before.CatcherArm && r.FieldingRange == before.FieldingRange &&
                  r.CombinedBattingLine == before.CombinedBattingLine &&
                  e.OutsAtPosition == beforeExtra.OutsAtPosition)
          << c.what << " wrote something";
      EXPECT_EQ(ed.boxes, typed) << c.what;  // the typed values stay for correction
    }
  }
}

TEST(StatEditor, LimitsTheChecksLetThrough) {
  PlayerRecord r = Fixture();
  PlayerExtraRecord e = FixtureExtra();
  StatEditor ed;
  ed.Show(r, e, kRealKind);
  // The at-bats are raised first because the fixture has only 100 on the left, where 172 hits
  // would be refused for exceeding them.
  ed.boxes.bat[0] = {"600", "300", "300"};
  ed.boxes.bat[1] = {"262", "172", "90"};  // hits are not limited
  // Runs allowed may pass 255, unlike the games and holds boxes, which are refused at 256.
  ed.boxes.pitchMisc[5] = "300";          // nor the pitching R
  ASSERT_EQ(ed.Save(r, e), std::nullopt);
  EXPECT_EQ(r.CombinedBattingLine.BaseHits, 262);
  EXPECT_EQ(r.PitchingTotals[0].PitcherRunsAllowed, 300);
}

TEST(StatEditor, CancelKeepsTheRecordAndNoKeepsTheTypedValues) {
  const PlayerRecord r = Fixture();
  StatEditor ed;
  ed.Show(r, FixtureExtra(), kRealKind);
  ed.boxes.bat[0][kTotalColumn] = "999";
  // CancelCloses is static and sees no boxes: it turns the answer to the question into whether the
  // window closes. Answering no therefore leaves the typed 999 in place.
  EXPECT_FALSE(StatEditor::CancelCloses(false));
  EXPECT_EQ(ed.boxes.bat[0][kTotalColumn], "999");
  EXPECT_TRUE(StatEditor::CancelCloses(true));
  // Typed values are dropped by showing the record again, which brings back its 100 + 300 = 400
  // at-bats.
  ed.Show(r, FixtureExtra(), kRealKind);
  EXPECT_EQ(ed.boxes.bat[0][kTotalColumn], "400");
}

}  // namespace
}  // namespace bb
