/*
 * Exercises the era editor without a window, against the program's own era table and file. The
 * fixture stores one year of league 3, saves and reloads it, then points an editor state at that
 * year. An edit lands in the shared table at once, so tests read the table straight after it and
 * use the file to tell kept edits from dropped ones. Expected messages are queued before the call
 * that raises them, and the teardown fails a test whose prompts did not go as scripted.
 */
#include "league/era_editor.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"
#include "support/test_program.h"

namespace bb {
namespace {

class EraEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EraRecord& r = p().era->EraTable(3, 1950);
    r.EraHits = 250.0;
    r.EraDoubles = 45.0;
    r.EraTriples = 5.0;
    r.EraHomeRuns = 10.0;
    r.EraSeasonGames = 154;
    r.EraEarnedRunAverage = 3.456;
    // The file must hold these values before a test starts, because a cancelled edit reads the
    // file again and would otherwise lose them.
    SaveEraTable(p());
    LoadEraTable(p());
    s = OpenEraEditor(p());
    s.League = 3;
    s.Year = 1950;
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  EraRecord& shown() { return p().era->EraTable(3, 1950); }
  test::TestProgram t;
  EraEditorState s;
};

TEST_F(EraEditorTest, OpensAtTheYearBeforeTheEditionAndLeagueOne) {
  p().session.EditionYear = 2024;
  EraEditorState opened = OpenEraEditor(p());
  EXPECT_EQ(opened.Year, 2023);
  EXPECT_EQ(opened.League, 1);
  const auto years = EraYearList();
  EXPECT_EQ(years.front(), "1876");
  EXPECT_EQ(years.back(), "2100");
  EXPECT_EQ(EraBoxLabels()[12], std::string("Games"));
}

// The rows run in order on one record. Home runs of 200 pass because 45 + 5 + 200 is exactly the
// 250 hits; lowering hits to 100 any earlier would make that row fail.
TEST_F(EraEditorTest, ValuesAreCheckedAndRoundedByField) {
  struct Case { int box; const char* text; EraEdit result; double stored; };
  const Case cases[] = {
      {4, "401", EraEdit::Cleared, 0},         // out of range: emptied, 0
      {4, "-1", EraEdit::Cleared, 0},
      {4, "87.46", EraEdit::Stored, 87.5},     // one decimal
      {5, "abc", EraEdit::Stored, 0},          // not a number counts as 0
      {13, "4.449", EraEdit::Stored, 4.4},
      {14, "3.456", EraEdit::Stored, 3.46},    // two decimals
      {3, "201", EraEdit::Refused, 10.0},      // 45 + 5 + 201 > 250: the field keeps its value
      {3, "200", EraEdit::Stored, 200.0},
      {0, "100", EraEdit::Stored, 100.0},      // hits below the sum is accepted
  };
  // Any box without its own case falls through to the earned run average, so a row for a new box
  // needs a case here.
  auto value = [&](int box) {
    switch (box) {
      case 0: return shown().EraHits;
      case 3: return shown().EraHomeRuns;
      case 4: return shown().EraWalks;
      case 5: return shown().EraStrikeouts;
      case 13: return shown().EraRunsPerGame;
      default: return shown().EraEarnedRunAverage;
    }
  };
  for (const Case& c : cases) {
    if (c.result == EraEdit::Cleared || c.result == EraEdit::Refused) t.prompts().ExpectMessage("Invalid Data!");
    EXPECT_EQ(EditEraValue(p(), s, c.box, c.text), c.result) << c.box << " " << c.text;
    EXPECT_DOUBLE_EQ(value(c.box), c.stored) << c.box << " " << c.text;
  }
  EXPECT_EQ(EditEraValue(p(), s, 12, "154.6"), EraEdit::Stored);
  EXPECT_EQ(shown().EraSeasonGames, 155);
  // While the boxes are filled nothing is stored.
  s.Displaying = true;
  EXPECT_EQ(EditEraValue(p(), s, 12, "10"), EraEdit::Ignored);
  EXPECT_EQ(shown().EraSeasonGames, 155);
}

TEST_F(EraEditorTest, DisplayFormatsAndANameForAHigherLeague) {
  EraView v = ShowEra(p(), s);
  EXPECT_EQ(v.Values[0], "250.0");
  EXPECT_EQ(v.Values[12], "154");
  EXPECT_EQ(v.Values[14], "3.46");
  EXPECT_EQ(v.Summary.substr(0, 6), " Avg: ");
  EditEraName(p(), s, "Federal");
  // League 3 sits at index 2, and its name is padded to 30 characters: 7 for "Federal" and 23
  // blanks. The caption below shows it trimmed.
  EXPECT_EQ(EraLeagueNames(p(), 1950)[2], "Federal" + std::string(23, ' '));
  EXPECT_EQ(ShowEra(p(), s).Caption, "1950 - Federal (3)");
}

TEST_F(EraEditorTest, SaveWritesAndCancelNoDropsEveryEdit) {
  EXPECT_EQ(EditEraValue(p(), s, 4, "90"), EraEdit::Stored);
  // A second state on another year edits the same table, which shows that one cancel drops the
  // edits of both years.
  EraEditorState other = s;
  other.Year = 1960;
  EditEraName(p(), other, "Continental");
  // Cancel and Yes: the window stays with its edits.
  t.prompts().ExpectMessage("Save changes?", PromptAnswer::Yes);
  // The result tells whether the window may close: false keeps it open.
  EXPECT_FALSE(CancelEraEdits(p()));
  EXPECT_DOUBLE_EQ(shown().EraWalks, 90);
  // Nothing typed: Cancel closes without a question.
  EXPECT_TRUE(CancelEraEdits(p(), false));
  // Cancel and No: the file is read again.
  t.prompts().ExpectMessage("Save changes?", PromptAnswer::No);
  EXPECT_TRUE(CancelEraEdits(p()));
  EXPECT_DOUBLE_EQ(shown().EraWalks, 0);
  EXPECT_EQ(Trim(p().era->EraTable(3, 1960).EraLeagueName), "");

  EXPECT_EQ(EditEraValue(p(), s, 4, "90"), EraEdit::Stored);
  t.prompts().ExpectMessage("All changes will be saved", PromptAnswer::No);
  EXPECT_FALSE(SaveEraEdits(p()));
  t.prompts().ExpectMessage("All changes will be saved", PromptAnswer::Yes);
  EXPECT_TRUE(SaveEraEdits(p()));
  // Spoiling the value in memory first proves that the 90 read below comes from the file.
  shown().EraWalks = 1;
  LoadEraTable(p());
  EXPECT_DOUBLE_EQ(shown().EraWalks, 90);
}

TEST_F(EraEditorTest, AFailedSaveIsToldOnceAndKeepsTheEdits) {
  EXPECT_EQ(EditEraValue(p(), s, 4, "90"), EraEdit::Stored);
  // The program folder is replaced by a file: nothing can be written there.
  std::filesystem::remove_all(p().folders.ProgramFolder);
  { std::ofstream(p().folders.ProgramFolder) << "x"; }
  t.prompts().ExpectMessage("All changes will be saved", PromptAnswer::Yes);
  t.prompts().ExpectMessage("cannot be written");
  EXPECT_FALSE(SaveEraEdits(p()));
  EXPECT_DOUBLE_EQ(shown().EraWalks, 90);
}

}  // namespace
}  // namespace bb
