/*
 * Checks how names are turned into the spelling a narrator speaks: the name of the translation
 * file, how its bytes split into fields, how a word is looked up and how the editor changes a
 * pair. The table is two parallel vectors in p.settings, so a name and its spoken form share an
 * index. Tests either write bytes to disk and load them, or fill the vectors directly and then
 * save or look up. Saved files are compared byte for byte, because line ends and trailing blanks
 * count.
 */
#include "media/narrator_translations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/files/record_file.h"
#include "program/settings_state.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

class TranslationsTest : public ::testing::Test {
 protected:
  // An ofstream creates no folders, so the Sounds folder must exist before Write is called.
  TranslationsTest() {
    p.settings->SoundsFolder = t.root() / "Sounds";
    std::filesystem::create_directories(p.settings->SoundsFolder);
  }
  // Binary mode keeps "\r\n" and a lone "\n" as given. The name is fixed to 2024, whatever
  // EditionYear says, and writing "" leaves an empty file.
  void Write(const std::string& bytes) {
    std::ofstream out(p.settings->SoundsFolder / "VPC-Baseball-Translate-2024.csv", std::ios::binary);
    out << bytes;
  }
  std::string FileBytes() {
    const Bytes b = ReadWholeFile(NarratorTranslationFile(p));
    return std::string(b.begin(), b.end());
  }
  // Fills the lists without touching the disk. The caller must pass two vectors of equal length.
  void Table(std::vector<std::string> names, std::vector<std::string> spoken) {
    p.settings->TranslationNames = std::move(names);
    p.settings->TranslationSpokenForms = std::move(spoken);
  }

  // t comes before p because members are initialised in declaration order and p is bound to what
  // t.p() returns.
  TestProgram t;
  Program& p = t.p();
};

TEST_F(TranslationsTest, TheFileIsNamedForTheEditionInTheSoundsFolder) {
  EXPECT_EQ(NarratorTranslationFile(p).filename().string(), "VPC-Baseball-Translate-2024.csv");
  p.session.EditionYear = 2025;
  EXPECT_EQ(NarratorTranslationFile(p).filename().string(), "VPC-Baseball-Translate-2025.csv");
}

TEST_F(TranslationsTest, AFileOfPlainPairsIsReadAndWrittenBackByteForByte) {
  const std::string file = "Mazeroski,maz er oskee\r\nYastrzemski,yuh strem skee\r\nSt. Louis,saint lewis\r\n\xC9rik,eh rick\r\n";
  Write(file);
  LoadNarratorTranslations(p);
  EXPECT_EQ(p.settings->TranslationNames,
            (std::vector<std::string>{"Mazeroski", "Yastrzemski", "St. Louis", "\xC9rik"}));
  EXPECT_EQ(p.settings->TranslationSpokenForms[3], "eh rick");
  // Emptying the file first proves that the bytes compared below come from the save and not from
  // the first Write.
  Write("");
  ASSERT_TRUE(SaveNarratorTranslations(p));
  EXPECT_EQ(FileBytes(), file);
}

TEST_F(TranslationsTest, TheReaderTakesFieldsAcrossLinesWithQuotesAndLeadingBlanks) {
  struct Case {
    const char* bytes;
    std::vector<std::string> fields;
  };
  // Fields come back as one flat list, so three on a line are fine here; pairing them is left to
  // the load.
  const Case cases[] = {
      {"a,b\r\nc,d\r\n", {"a", "b", "c", "d"}},
      {"  a ,  b\nc,d", {"a", "b", "c", "d"}},  // LF alone and no last line end
      {"\"Smith, Jr.\",smith junior\r\n", {"Smith, Jr.", "smith junior"}},
      {"a\r\n\r\nb\r\n", {"a", "b"}},  // an empty line makes no field
      {"a,b,c\r\n", {"a", "b", "c"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const std::string s = c.bytes;
    EXPECT_EQ(TranslationFileFields(Bytes(s.begin(), s.end())), c.fields) << c.bytes;
  }
}

TEST_F(TranslationsTest, ACommaInAPairShiftsThePairsAfterItAndALastNameWithoutAFormIsSpokenAsNothing) {
  // Written unquoted, a spoken form with a comma is read back as two fields.
  Table({"Ruth", "Gehrig"}, {"babe, the bambino", "lou"});
  ASSERT_TRUE(SaveNarratorTranslations(p));
  EXPECT_EQ(FileBytes(), "Ruth,babe, the bambino\r\nGehrig,lou\r\n");
  // The five fields pair off two at a time: Ruth with babe, "the bambino" with Gehrig, and lou
  // with nothing, which becomes an empty form.
  LoadNarratorTranslations(p);
  EXPECT_EQ(p.settings->TranslationNames, (std::vector<std::string>{"Ruth", "the bambino", "lou"}));
  EXPECT_EQ(p.settings->TranslationSpokenForms, (std::vector<std::string>{"babe", "Gehrig", ""}));
  EXPECT_EQ(TranslateSpokenWord(p, "Lou"), "");
}

TEST_F(TranslationsTest, AFileOfTooManyPairsKeepsTheFirstOnesAndAMissingFileNone) {
  std::string file;
  for (int i = 1; i <= 10050; ++i) file += "Name" + std::to_string(i) + ",spoken" + std::to_string(i) + "\r\n";
  Write(file);
  LoadNarratorTranslations(p);
  ASSERT_EQ(p.settings->TranslationNames.size(), kMaxTranslationPairs);
  EXPECT_EQ(p.settings->TranslationNames.back(), "Name9999");
  EXPECT_EQ(p.settings->TranslationSpokenForms.back(), "spoken9999");
  std::filesystem::remove(NarratorTranslationFile(p));
  // Loading with no file clears the lists filled by the load before it, and a word without a pair
  // is then returned unchanged.
  LoadNarratorTranslations(p);
  EXPECT_TRUE(p.settings->TranslationNames.empty());
  EXPECT_EQ(TranslateSpokenWord(p, "Smith"), "Smith");
}

TEST_F(TranslationsTest, TheLookupIgnoresCaseAndFollowsTheChainInOrder) {
  // A gives B and the next entry turns B into C. Of the two entries for Jones that differ in case,
  // the later form comes out. Smithers stays, since a name must match the whole word.
  Table({"smith", "A", "B", "Jones", "jones"}, {"smyth", "B", "C", "jonz", "joans"});
  struct Case {
    const char* word;
    const char* spoken;
  };
  for (const Case& c : {Case{"Smith", "smyth"}, Case{" SMITH ", "smyth"}, Case{"A", "C"}, Case{"b", "C"},
                        Case{"Jones", "joans"}, Case{"Smithers", "Smithers"}}) {
    EXPECT_EQ(TranslateSpokenWord(p, c.word), c.spoken) << c.word;
  }
}

TEST_F(TranslationsTest, TheEditorEnablesItsButtonsAsTheBoxesFillAndSavesUnderTheStoredSpelling) {
  Table({"Mazeroski"}, {"maz"});
  TranslationEditorController e(p);
  e.Activate();
  EXPECT_FALSE(e.TestCurrentEnabled() || e.TestTranslationEnabled() || e.SaveEnabled());
  EXPECT_FALSE(e.CurrentPronunciation().has_value());
  // A name in another case finds its pair: the translation box shows it.
  ASSERT_TRUE(e.NameTyped("MAZEROSKI"));
  EXPECT_EQ(e.TranslationText(), "maz");
  EXPECT_TRUE(e.TestCurrentEnabled());
  EXPECT_TRUE(e.TestTranslationEnabled());
  EXPECT_TRUE(e.SaveEnabled());
  EXPECT_EQ(e.CurrentPronunciation(), "maz");
  // A comma is refused: the box keeps what it had.
  EXPECT_FALSE(e.TranslationTyped("maz, bill"));
  EXPECT_EQ(e.TranslationText(), "maz");
  EXPECT_FALSE(e.NameTyped("Maz,"));
  EXPECT_EQ(e.NameText(), "MAZEROSKI");
  ASSERT_TRUE(e.TranslationTyped("mazz er oskee "));
  ASSERT_TRUE(e.Save());
  // The pair keeps the spelling already in the list, while the label below shows the name as it
  // was typed.
  EXPECT_EQ(p.settings->TranslationNames, std::vector<std::string>{"Mazeroski"});
  EXPECT_EQ(p.settings->TranslationSpokenForms, std::vector<std::string>{"mazz er oskee "});  // as typed
  EXPECT_EQ(e.SaveLabel(), "'MAZEROSKI' - 'mazz er oskee' Saved!");
  EXPECT_EQ(e.NameText(), "");
  EXPECT_FALSE(e.TestCurrentEnabled() || e.TestTranslationEnabled() || e.SaveEnabled());
  EXPECT_EQ(FileBytes(), "Mazeroski,mazz er oskee \r\n");
  // A new name is added at the end, trimmed; a blank box only beeps.
  e.NameTyped("  Yaz ");
  EXPECT_EQ(e.TranslationText(), "");
  EXPECT_FALSE(e.SaveEnabled());
  EXPECT_FALSE(e.Save());
  e.TranslationTyped(" yaz ");
  ASSERT_TRUE(e.Save());
  EXPECT_EQ(p.settings->TranslationNames.back(), "Yaz");
  // A new pair loses the blanks around its spoken form, whereas the changed pair above kept its
  // trailing one.
  EXPECT_EQ(p.settings->TranslationSpokenForms.back(), "yaz");
  // Typing a new name empties the label again.
  e.NameTyped("R");
  EXPECT_EQ(e.SaveLabel(), "");
  // With no stored pair, the current pronunciation is the typed name itself.
  EXPECT_EQ(e.CurrentPronunciation(), "R");
  EXPECT_FALSE(e.TranslationToTest().has_value());
}

}  // namespace
}  // namespace bb::test
