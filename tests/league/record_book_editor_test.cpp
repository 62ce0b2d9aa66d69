/*
 * Checks the record book editor on an in-memory table whose categories each have a single-game
 * half and a season half. The fixture names four categories, loads the book and opens the editor
 * state. Tests then type values and text by row number and compare the stored entries with the
 * rows shown. Edits reach the table at once but last only when saved, since a confirmed cancel
 * brings back the saved figures.
 */
#include "league/record_book_editor.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/record_book.h"
#include "support/test_program.h"

namespace bb {
namespace {

class RecordBookEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& names = p().settings->tables.RecordCategoryNames;
    // The index is the category number, so 601 entries reach 600; categories left with an empty
    // name stay off the list.
    names.assign(601, "");
    names[1] = "Hits";
    names[45] = "Batting Average";
    names[100] = "ERA";
    names[305] = "Home Wins";
    LoadRecordBook(p());
    s = OpenRecordBookEditor(p());
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  RecordBookRecord& half(int h, int category) { return p().rules->RecordBookTable.At(h, category); }
  test::TestProgram t;
  RecordBookEditorState s;
};

TEST_F(RecordBookEditorTest, CategoriesAreListedByNameAndTeamOnesMarked) {
  EXPECT_EQ(s.Categories, (std::vector<int>{1, 45, 100, 305}));
  EXPECT_EQ(s.Texts, (std::vector<std::string>{"Hits", "Batting Average", "ERA", "Team: Home Wins"}));
  EXPECT_EQ(RecordBookCaption(p()), "League Records");
  p().rules->RecordsFolder = AllTimeRecordsFolder(p());
  EXPECT_EQ(RecordBookCaption(p()), "All-Time Records");
}

TEST_F(RecordBookEditorTest, EncodingsBothWays) {
  struct Case { int category; double typed; std::int16_t stored; const char* shown; };
  // Averages are held in thousandths (.412 as 412). An ERA is held as 9999 less its hundredths,
  // 9999 - 112 = 9887, so a lower ERA gives a larger number.
  for (const Case& c : {Case{45, 0.412, 412, ".412"}, Case{350, 1.0, 1000, "1.000"}, Case{100, 1.12, 9887, "1.12"},
                        Case{500, 0.0, 9999, "0"}, Case{1, 7, 7, "7"}, Case{61, 12.6, 13, "13"}}) {
    auto stored = RecordValueOf(c.category, c.typed);
    ASSERT_TRUE(stored) << c.category;
    EXPECT_EQ(*stored, c.stored) << c.category;
    EXPECT_EQ(RecordValueText(c.category, c.stored), c.shown) << c.category;
  }
  // Beyond the signed 16-bit field.
  EXPECT_FALSE(RecordValueOf(45, 33.0));
  // 9999 + 30000 = 39999 is too large, while 427.67 gives 9999 - 42767 = -32768, the lowest value
  // that fits.
  EXPECT_FALSE(RecordValueOf(100, -300.0));
  EXPECT_TRUE(RecordValueOf(100, 427.67));
}

TEST_F(RecordBookEditorTest, EditingRowsOfBothHalves) {
  s.Category = 45;
  EXPECT_EQ(EditRecordValue(p(), s, 1, ".412"), RecordEdit::Stored);
  EditRecordText(p(), s, 1, RecordText::Holder, "A Very Long Name Of A Batter");
  EditRecordText(p(), s, 1, RecordText::Team, "RIVX");
  // Rows run through both halves: 1 to 5 are single-game entries and 6 starts the season ones, so
  // row 7 is season index 1.
  EXPECT_EQ(EditRecordValue(p(), s, 7, ".398"), RecordEdit::Stored);
  EXPECT_EQ(half(kSingleGameHalf, 45).RecordValues[0], 412);
  // The holder is cut to 20 characters, here ending in a blank that the shown row drops.
  EXPECT_EQ(half(kSingleGameHalf, 45).RecordHolders[0], "A Very Long Name Of ");
  EXPECT_EQ(half(kSingleGameHalf, 45).RecordTeams[0], "RIV");
  EXPECT_EQ(half(kSeasonHalf, 45).RecordValues[1], 398);
  const auto rows = ShowRecordCategory(p(), 45);
  EXPECT_EQ(rows[0].Value, ".412");
  EXPECT_EQ(rows[0].Holder, "A Very Long Name Of");
  EXPECT_EQ(rows[6].Value, ".398");
  EXPECT_EQ(rows[1].Value, "");  // an empty entry shows empty boxes

  // Above 32000 typed: ignored silently; a stored form beyond the field: refused.
  EXPECT_EQ(EditRecordValue(p(), s, 1, "40000"), RecordEdit::Ignored);
  t.prompts().ExpectMessage("cannot be kept in the record book");
  // 33 passes the typed limit, but 33000 thousandths do not fit, so the earlier 412 stays.
  EXPECT_EQ(EditRecordValue(p(), s, 1, "33"), RecordEdit::Refused);
  EXPECT_EQ(half(kSingleGameHalf, 45).RecordValues[0], 412);
}

TEST_F(RecordBookEditorTest, AnEmptiedEraEntryAndAnEmptyCategory) {
  s.Category = 100;
  EXPECT_EQ(EditRecordValue(p(), s, 6, "1.12"), RecordEdit::Stored);
  EXPECT_EQ(half(kSeasonHalf, 100).RecordValues[0], 9887);
  EXPECT_EQ(EditRecordValue(p(), s, 6, ""), RecordEdit::Stored);
  // Empty is 0, not 9999, which would be a real ERA of zero.
  EXPECT_EQ(half(kSeasonHalf, 100).RecordValues[0], 0);
  for (const RecordRow& row : ShowRecordCategory(p(), 100)) EXPECT_EQ(row.Value + row.Holder + row.Date, "");
  for (const RecordRow& row : ShowRecordCategory(p(), 305)) EXPECT_EQ(row.Value, "");
}

TEST_F(RecordBookEditorTest, SaveWritesAndCancelYesDropsTheEdits) {
  s.Category = 1;
  EditRecordValue(p(), s, 1, "6");
  SaveRecordEdits(p());
  EditRecordValue(p(), s, 1, "9");
  t.prompts().ExpectMessage("Exit without saving?", PromptAnswer::No);
  EXPECT_FALSE(CancelRecordEdits(p()));
  // Answering No keeps the unsaved 9; Yes returns to the saved 6.
  EXPECT_EQ(half(kSingleGameHalf, 1).RecordValues[0], 9);
  t.prompts().ExpectMessage("Exit without saving?", PromptAnswer::Yes);
  EXPECT_TRUE(CancelRecordEdits(p()));
  EXPECT_EQ(half(kSingleGameHalf, 1).RecordValues[0], 6);
}

}  // namespace
}  // namespace bb
