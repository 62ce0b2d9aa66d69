/*
 * Checks how the statistics editor divides a typed total into vs-left and vs-right, straight on
 * StatEditor and without a window. EditorFor() shows it a player whose hand and playing time
 * decide the left share; SetTotal() then fills both split boxes, and the tests read them back as
 * text. Order matters, because once at-bats are divided their split feeds the rows entered later.
 * The remaining tests cover edits to a single side, a total entered twice, and when the average
 * labels are refreshed.
 */
#include "roster/editors/stat_splits.h"

#include <gtest/gtest.h>

#include <string>

#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/editors/stat_editor.h"

namespace bb {
namespace {

// Row numbers from 0 in the batting and pitching boxes, one less than the numbers in the window's
// box names.
constexpr int kAB = 0, kH = 1, kHR = 4, kK = 7;

// At-bats and games set the playing time e = at-bats / (games + 1), so 600 in 150 games is 600 /
// 151 = 3.97. Passing 0 and 0 gives a player without real playing time.
StatEditor EditorFor(char bats, char throws, int combinedAtBats, int realGames) {
  PlayerRecord r;
  r.FirstName = "Cy";
  r.LastName = "Dale";
  r.Bats = bats;
  r.Throws = throws;
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(combinedAtBats);
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(realGames);
  StatEditor ed;
  ed.Show(r, PlayerExtraRecord{}, kRealKind);
  return ed;
}

TEST(StatSplits, BattingTotalsDivideByHandAndPlayingTime) {
  // Each case uses a fresh editor, so no earlier at-bat split influences it. The left box is the
  // rounded share and the right box the rest: 0.378 of 100 gives 38 and 62, 0.182 gives 18 and 82.
  const struct {
    const char* what;
    char bats;
    int combinedAtBats, games, row;
    const char* total;
    const char* left;
    const char* right;
  } cases[] = {
      {"R, e 3.97", 'R', 600, 150, kAB, "500", "158", "342"},
      {"L, e 2.5", 'L', 250, 99, kAB, "400", "92", "308"},
      {"L, e 1.5", 'L', 150, 99, kAB, "400", "88", "312"},
      {"L, e 3.2 no change", 'L', 320, 99, kAB, "100", "24", "76"},
      {"switch", 'S', 600, 150, kAB, "100", "26", "74"},
      {"switch contact", 'S', 600, 150, kH, "100", "26", "74"},  // 0.264, no AB yet
      {"R power, no AB", 'R', 600, 150, kHR, "100", "38", "62"},  // 0.31 + 0.013 + 0.005 + 0.05
      {"L power, e 1.5", 'L', 150, 99, kHR, "100", "18", "82"},   // 0.24 - 0.013 - 0.025 - 0.02
  };
  for (const auto& c : cases) {
    StatEditor ed = EditorFor(c.bats, 'R', c.combinedAtBats, c.games);
    ed.SetTotal(StatEditor::kBatting, c.row, c.total);
    EXPECT_EQ(ed.boxes.bat[c.row][kVsLeftColumn], c.left) << c.what;
    EXPECT_EQ(ed.boxes.bat[c.row][kVsRightColumn], c.right) << c.what;
  }
}

TEST(StatSplits, LaterRowsFollowTheAtBatSplit) {
  StatEditor ed = EditorFor('R', 'R', 600, 150);
  ed.SetTotal(StatEditor::kBatting, kAB, "500");
  // The share is 0.316 + 0.068 = 0.384, and 0.384 * 30 = 11.52 rounds to 12, leaving 18.
  ed.SetTotal(StatEditor::kBatting, kHR, "30");  // x = 158 / 500 + 0.013 + 0.005 + 0.05
  EXPECT_EQ(ed.boxes.bat[kHR][kVsLeftColumn], "12");
  EXPECT_EQ(ed.boxes.bat[kHR][kVsRightColumn], "18");
  ed.SetTotal(StatEditor::kBatting, kK, "100");  // playing time: p = 0.316 + 0.005
  EXPECT_EQ(ed.boxes.bat[kK][kVsLeftColumn], "32");
}

TEST(StatSplits, PitchingTotalsDivideByTheThrowingHand) {
  StatEditor left = EditorFor('R', 'L', 0, 0);
  left.SetTotal(StatEditor::kPitching, kH, "100");
  EXPECT_EQ(left.boxes.pitch[kH][kVsLeftColumn], "26");
  EXPECT_EQ(left.boxes.pitch[kH][kVsRightColumn], "74");
  left.SetTotal(StatEditor::kPitching, kAB, "400");
  EXPECT_EQ(left.boxes.pitch[kAB][kVsLeftColumn], "112");
  // The total has to differ from the earlier 100, because an unchanged total is not divided again.
  // The share 0.255 of 101 is 25.755, so 26 and 75.
  left.SetTotal(StatEditor::kPitching, kH, "101");  // 0.28 - 0.025 again from 112 / 400
  EXPECT_EQ(left.boxes.pitch[kH][kVsLeftColumn], "26");
  EXPECT_EQ(left.boxes.pitch[kH][kVsRightColumn], "75");

  StatEditor right = EditorFor('R', 'R', 0, 0);
  right.SetTotal(StatEditor::kPitching, kAB, "200");
  EXPECT_EQ(right.boxes.pitch[kAB][kVsLeftColumn], "90");
  // 0.46 * 10 = 4.6 rounds to 5, and the right side takes the other 5.
  right.SetTotal(StatEditor::kPitching, kHR, "10");  // 0.45 + 0.01: contact row for pitchers
  EXPECT_EQ(right.boxes.pitch[kHR][kVsLeftColumn], "5");
  EXPECT_EQ(right.boxes.pitch[kHR][kVsRightColumn], "5");

  // A throwing hand that is neither L nor R: at-bats use a share of 0.30, but hits get no share,
  // so all 50 fall on the right.
  StatEditor other = EditorFor('R', 'B', 0, 0);
  other.SetTotal(StatEditor::kPitching, kAB, "100");
  other.SetTotal(StatEditor::kPitching, kH, "50");  // h = 0
  EXPECT_EQ(other.boxes.pitch[kAB][kVsLeftColumn], "30");
  EXPECT_EQ(other.boxes.pitch[kH][kVsLeftColumn], "0");
  EXPECT_EQ(other.boxes.pitch[kH][kVsRightColumn], "50");
}

TEST(StatSplits, VsLeftMovesTheRestAndVsRightTriggersNothing) {
  StatEditor ed = EditorFor('L', 'L', 0, 0);
  ed.SetTotal(StatEditor::kBatting, kAB, "10");
  ed.SetVsLeft(StatEditor::kBatting, kAB, "2.5");
  EXPECT_EQ(ed.boxes.bat[kAB][kVsRightColumn], "7");  // whole part for batting
  ed.SetTotal(StatEditor::kPitching, kAB, "10");
  ed.SetVsLeft(StatEditor::kPitching, kAB, "2.5");
  EXPECT_EQ(ed.boxes.pitch[kAB][kVsRightColumn], "7.5");  // the plain difference for pitching
  // Total and left stay at 10 and 2.5, so the row no longer adds up and the save below returns the
  // split message.
  ed.SetVsRight(StatEditor::kBatting, kAB, "1");
  EXPECT_EQ(ed.boxes.bat[kAB][kTotalColumn], "10");
  EXPECT_EQ(ed.boxes.bat[kAB][kVsLeftColumn], "2.5");
  PlayerRecord r;
  PlayerExtraRecord e;
  EXPECT_EQ(ed.Save(r, e), std::optional<std::string>(kStatSplitSumMessage));
}

TEST(StatSplits, AnUnchangedTotalKeepsItsDivision) {
  StatEditor ed = EditorFor('R', 'R', 0, 0);
  ed.SetTotal(StatEditor::kBatting, kAB, "100");
  ed.SetVsLeft(StatEditor::kBatting, kAB, "50");
  // The same text again must not bring back the computed share over the 50 entered by hand.
  ed.SetTotal(StatEditor::kBatting, kAB, "100");
  EXPECT_EQ(ed.boxes.bat[kAB][kVsLeftColumn], "50");
  EXPECT_EQ(ed.boxes.bat[kAB][kVsRightColumn], "50");
}

TEST(StatSplits, AverageLabels) {
  StatEditor ed = EditorFor('R', 'R', 0, 0);
  EXPECT_EQ(ed.battingAvgLabel(), "Avg .000  L .000  R .000");
  EXPECT_EQ(ed.pitchingEraLabel(), "ERA  0.00");
  // Written straight into the boxes, which skips the division and leaves the labels as they were
  // until the next Set call.
  ed.boxes.bat[kAB] = {"400", "100", "300"};
  // h = 100 / 400 + 0.013 + 0.025 (no real at-bats): 33 and 81.
  ed.SetTotal(StatEditor::kBatting, kH, "114");
  // 114 / 400 = .285, 33 / 100 = .330 and 81 / 300 = .270.
  EXPECT_EQ(ed.battingAvgLabel(), "Avg .285  L .330  R .270");
  ed.boxes.pitch[kAB] = {"3", "3", ""};
  ed.boxes.pitch[kH] = {"3", "3", ""};
  ed.boxes.pitchMisc[6] = "5";       // ER
  ed.boxes.pitchMisc[kPitchIpBox] = "10.0";
  EXPECT_EQ(ed.pitchingEraLabel(), "ERA  0.00");  // ER and IP refresh nothing
  // An edit in any split row serves to refresh the labels. Then 5 earned runs in 10 innings give 5
  // * 9 / 10 = 4.50, and the empty right at-bats count as .000 with no division by zero.
  ed.SetVsLeft(StatEditor::kPitching, kK, "1");
  EXPECT_EQ(ed.pitchingAvgLabel(), "Avg 1.000  L 1.000  R .000");
  EXPECT_EQ(ed.pitchingEraLabel(), "ERA  4.50");
  ed.boxes.pitchMisc[6] = "999";
  // One out: 999 * 27 would be 26973, so the label stops at 999.00.
  ed.boxes.pitchMisc[kPitchIpBox] = "0.1";
  ed.UpdateAverageLabels();
  EXPECT_EQ(ed.pitchingEraLabel(), "ERA  999.00");
}

}  // namespace
}  // namespace bb
