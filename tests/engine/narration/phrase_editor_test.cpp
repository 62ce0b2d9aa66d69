// The play-by-play description editor's work on a temporary program folder.
#include "engine/narration/phrase_editor.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"
#include "store/catalog/phrases.h"
#include "records/settings/settings_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Fixture for the description editor. Each test gets its own program folder, with the standard
// file current and the editor activated, then checks three places that can differ: the table in
// memory, the files on disk and the file name in the settings.
class PhraseEditor : public testing::Test {
 public:
  PhraseEditor() : p(t.p()) {
    // The file name is set before activation, because activation loads the phrase table.
    p.settings->record.Set(setting::PhraseFileName, kDefaultPhraseFileName);
    ActivatePhraseEditor(p);
  }
  bool Listed(const std::string& name) {
    auto names = PhraseFileNames(p);
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // The variant as the file `name` holds it.
  std::string InFile(const std::string& name, int entry, int variant) {
    Bytes b = ReadWholeFile(p.ProgramFile(name));
    // Variants are fixed-length records, ten to an entry, with both numbers counted from 1. Entry
    // 12, variant 5 is (12 - 1) * 10 + 5 - 1 = 114 records into the file.
    std::size_t at = static_cast<std::size_t>((entry - 1) * 10 + variant - 1) * kPhraseRecordLength;
    // A file too short for the record gives a marker text, so a comparison fails readably and
    // nothing is read past the end.
    if (b.size() < at + kPhraseRecordLength) return "<missing>";
    return TrimRight(std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                                 b.begin() + static_cast<std::ptrdiff_t>(at + kPhraseRecordLength)));
  }
  // Must stay declared before p: members are initialised in declaration order, and p refers to the
  // program held by t.
  test::TestProgram t;
  Program& p;
};

TEST_F(PhraseEditor, ActivationLoadsTheTableAndSetsTheSecondDeliveryWording) {
  EXPECT_EQ(PhraseVariant(p, 83, 2), "with the pitch");
  EXPECT_EQ(PhraseEntryCaption(p, 1), "'back to the mound'");
  std::vector<std::string> items = PhraseEntryItems(p);
  ASSERT_EQ(items.size(), 402u);
  EXPECT_EQ(items[0], "1 back to the mound");
  // The list counts from 0 and the entries from 1, so index 82 shows entry 83.
  EXPECT_EQ(items[82], "83 kicks and throws");
  EXPECT_TRUE(Listed("BasePbp.ZTp"));
}

TEST_F(PhraseEditor, SearchLinesAreNumberedAndIgnoreCase) {
  SetPhraseVariant(p, 7, 4, "Deep To LEFT Field   ");
  SetPhraseVariant(p, 250, 9, "way out to left");
  // The blanks around the search text have to be dropped for "way out to left" to match, since
  // that phrase ends right after the words.
  std::vector<std::string> hits = SearchPhrases(p, "  to left ");
  EXPECT_NE(std::find(hits.begin(), hits.end(), "  7 Deep To LEFT Field"), hits.end());
  EXPECT_NE(std::find(hits.begin(), hits.end(), "250 way out to left"), hits.end());
  for (const std::string& hit : hits) {
    ASSERT_GE(hit.size(), 5u);
    // The entry number is right-aligned in three columns, so the blank after it falls at index 3
    // for entry 7 and entry 250 alike.
    EXPECT_EQ(hit[3], ' ');
  }
  EXPECT_TRUE(SearchPhrases(p, "no phrase says this").empty());
}

TEST_F(PhraseEditor, AnEmptySearchListsEveryVariant) {
  // 402 entries of ten variants make 4020 lines; a search text of blanks counts as empty.
  EXPECT_EQ(SearchPhrases(p, "").size(), 4020u);
  EXPECT_EQ(SearchPhrases(p, "   ").size(), 4020u);
}

TEST_F(PhraseEditor, SaveAsListsTheNewFileAndKeepsTheSelectedOne) {
  SetPhraseVariant(p, 12, 5, "right up the gut");
  // Both spellings must reach the same file: outer blanks are dropped, and the extension is added
  // only when it is not already typed.
  for (const char* typed : {"Mine", "  Mine.ZTp  "}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(SavePhrasesAs(p, typed, "BasePbp.ZTp"), PhraseSaveAsResult::Saved);
    EXPECT_TRUE(Listed("Mine.ZTp"));
    EXPECT_FALSE(Listed("Mine.ZTp.ZTp"));
    EXPECT_EQ(CurrentPhraseFileName(p), "BasePbp.ZTp");
    EXPECT_EQ(InFile("Mine.ZTp", 12, 5), "right up the gut");
    EXPECT_EQ(InFile("BasePbp.ZTp", 12, 5), "right up the gut");  // the edits went to the current file too
  }
  // With no file selected in the list, the current one stays current.
  p.settings->record.Set(setting::PhraseFileName, "Mine.ZTp");
  EXPECT_EQ(SavePhrasesAs(p, "Other", ""), PhraseSaveAsResult::Saved);
  EXPECT_EQ(CurrentPhraseFileName(p), "Mine.ZTp");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PhraseEditor, BadNamesAreRefusedAndMakeNoFile) {
  // With the four characters of ".ZTp" this makes 51, one more than the 46-character name accepted
  // at the end of the test.
  const std::string tooLong(47, 'a');
  for (const std::string& name : {std::string("../up"), std::string("a/b"), std::string("a\\b"), std::string("c:x"),
                                  std::string(".."), std::string("tab\there"), tooLong}) {
    SCOPED_TRACE(name);
    t.prompts().ExpectMessage("plain file name");
    EXPECT_EQ(SavePhrasesAs(p, name, "BasePbp.ZTp"), PhraseSaveAsResult::BadName);
  }
  // Blanks alone, or an extension with nothing before it, count as no name. These are answered
  // with a beep each and no message, hence the two beeps below.
  EXPECT_EQ(SavePhrasesAs(p, "   ", "BasePbp.ZTp"), PhraseSaveAsResult::EmptyName);
  EXPECT_EQ(SavePhrasesAs(p, ".ZTp", "BasePbp.ZTp"), PhraseSaveAsResult::EmptyName);
  EXPECT_EQ(t.prompts().Beeps(), 2);
  EXPECT_EQ(PhraseFileNames(p), (std::vector<std::string>{"BasePbp.ZTp"}));
  EXPECT_FALSE(std::filesystem::exists(t.root() / "up.ZTp"));
  // A name of 46 characters fits the setting with its extension.
  EXPECT_EQ(SavePhrasesAs(p, std::string(46, 'b'), "BasePbp.ZTp"), PhraseSaveAsResult::Saved);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PhraseEditor, CancelRestoresTheTableFromTheFile) {
  const std::string before = PhraseVariant(p, 40, 3);
  SetPhraseVariant(p, 40, 3, "something else entirely");
  SetPhraseVariant(p, 83, 2, "and he throws");
  CancelPhraseEdits(p);
  EXPECT_EQ(PhraseVariant(p, 40, 3), before);
  // Cancelling reads the table back from the file; the second delivery wording is checked after
  // activation, which sets it again.
  ActivatePhraseEditor(p);
  EXPECT_EQ(PhraseVariant(p, 83, 2), "with the pitch");
}

TEST_F(PhraseEditor, SwitchingSavesTheEditsIntoTheOldFileEvenOnNo) {
  // Other.ZTp is written before the edit, so the two files differ in entry 30 and show which one
  // was loaded.
  ASSERT_EQ(SavePhrasesAs(p, "Other", "BasePbp.ZTp"), PhraseSaveAsResult::Saved);
  SetPhraseVariant(p, 30, 6, "hugging the line");
  t.prompts().ExpectMessage("Change play-by-play file to Other.ZTp?", PromptAnswer::No);
  EXPECT_FALSE(SwitchPhraseFile(p, "Other.ZTp"));
  // The edits are saved before the question is asked, so answering No stops the switch but not the
  // save.
  EXPECT_EQ(InFile("BasePbp.ZTp", 30, 6), "hugging the line");
  EXPECT_EQ(CurrentPhraseFileName(p), "BasePbp.ZTp");
  t.prompts().ExpectMessage("Change play-by-play file to Other.ZTp?", PromptAnswer::Yes);
  EXPECT_TRUE(SwitchPhraseFile(p, "Other.ZTp"));
  EXPECT_EQ(CurrentPhraseFileName(p), "Other.ZTp");
  EXPECT_NE(PhraseVariant(p, 30, 6), "hugging the line");  // Other.ZTp was saved before the edit
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PhraseEditor, DeleteRefusesTheStandardFileAndFallsBackToIt) {
  // The standard name is recognised in any case, and the refusal comes before any question about
  // deleting.
  for (const char* standard : {"BasePbp.ZTp", "basepbp.ztp", "BASEPBP.ZTP"}) {
    p.settings->record.Set(setting::PhraseFileName, standard);
    t.prompts().ExpectMessage("You may not delete the standard play-by-play file!");
    EXPECT_FALSE(DeletePhraseFile(p));
  }
  ASSERT_EQ(SavePhrasesAs(p, "Spare", "BasePbp.ZTp"), PhraseSaveAsResult::Saved);
  // Saving under a new name left the standard file current, and deletion works on the current one,
  // so Spare.ZTp is selected by hand.
  p.settings->record.Set(setting::PhraseFileName, "Spare.ZTp");
  t.prompts().ExpectMessage("Delete Spare.ZTp?", PromptAnswer::No);
  EXPECT_FALSE(DeletePhraseFile(p));
  EXPECT_TRUE(Listed("Spare.ZTp"));
  t.prompts().ExpectMessage("Delete Spare.ZTp?", PromptAnswer::Yes);
  EXPECT_TRUE(DeletePhraseFile(p));
  EXPECT_FALSE(Listed("Spare.ZTp"));
  EXPECT_EQ(CurrentPhraseFileName(p), "BasePbp.ZTp");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PhraseEditor, AFailedWriteIsToldAndTheTableStays) {
  // A folder already holding the file's name makes the write fail. The edit and the selected name
  // must both survive, so the user can still save elsewhere.
  std::filesystem::create_directory(p.folders.ProgramFolder / "Blocked.ZTp");
  p.settings->record.Set(setting::PhraseFileName, "Blocked.ZTp");
  SetPhraseVariant(p, 9, 2, "kept in memory");
  t.prompts().ExpectMessage("could not be written");
  EXPECT_FALSE(SavePhraseEdits(p));
  EXPECT_EQ(PhraseVariant(p, 9, 2), "kept in memory");
  EXPECT_EQ(CurrentPhraseFileName(p), "Blocked.ZTp");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PhraseEditor, BoxesHoldOnlyWhatTheFileCanHoldUpToFortyCharacters) {
  // Characters with no 8-bit form, control characters and broken UTF-8 are dropped, and what
  // remains is cut to forty characters. Dropping the snowman leaves both blanks around it. The
  // euro literal is split in two because "\xAC5" would be read as one longer hex escape.
  struct Case {
    std::string typed, kept;
  } cases[] = {
      {"caf\xC3\xA9 con leche", "caf\xC3\xA9 con leche"},      // é has an 8-bit form
      {"\xE2\x82\xAC" "5 hot dogs", "\xE2\x82\xAC" "5 hot dogs"},  // so has the euro sign
      {"snow \xE2\x98\x83 man", "snow  man"},                    // a snowman has none
      {"tab\there", "tabhere"},
      {std::string(45, 'x'), std::string(40, 'x')},
      {std::string(30, 'x') + std::string(12, '\xC3') , std::string(30, 'x')},  // broken bytes are left out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(PhraseBoxText(c.typed), c.kept);
  }
  // Forty characters, not forty bytes.
  std::string accents;
  for (int i = 0; i < 45; ++i) accents += "\xC3\xA9";
  // Each accented letter takes two bytes, so the forty kept of 45 make 80 bytes.
  EXPECT_EQ(PhraseBoxText(accents).size(), 80u);
}

}  // namespace
}  // namespace bb
