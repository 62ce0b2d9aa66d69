/*
 * Checks the CSV text made from a grid, then the saving of that text to a file. The text cases
 * compare CsvText with exact strings, line ends included. The save cases run SaveCsvFile on a
 * small grid in the test league's folder and check the outcome, the bytes on disk and the messages
 * shown. A message must be announced to the prompts before the call that raises it, and Failures
 * is read at the end.
 */
#include "reports/csv_export.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/grid/text_grid.h"
#include "platform/files/record_file.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "support/full_disk.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The width count sets the number of columns, so each row needs one cell per width. A width of 0
// marks a hidden column.
TextGrid Grid(const std::vector<std::vector<std::string>>& rows, const std::vector<int>& widths) {
  TextGrid g;
  g.Reset(static_cast<int>(rows.size()), static_cast<int>(widths.size()));
  g.cells = rows;
  g.columnWidths = widths;
  return g;
}

// Binary mode keeps "\r\n" as written, so line ends are compared too. A file that can't be opened
// gives an empty string.
std::string FileText(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(CsvText, ShownColumnsUnquotedWithAmountsAsWholeNumbers) {
  struct Case {
    const char* name;
    TextGrid grid;
    bool removeMarks;
    const char* text;
  };
  // Fields are unquoted, so "Smith, John" reads as two; the extra comma after NAME keeps Pos above
  // its values. In a Value column 12.5 becomes 13, while "n/a" passes unchanged.
  const Case cases[] = {
      {"a hidden last column still ends the line with a comma",
       Grid({{"Name", "HR", "key"}, {"Ruth*", "60", "7"}}, {1500, 500, 0}), false, "Name,HR,\r\nRuth*,60,\r\n"},
      {"a hidden middle column leaves no field",
       Grid({{"Name", "key", "HR"}, {"Ruth", "7", " 60 "}}, {1500, 0, 500}), false, "Name,HR\r\nRuth,60\r\n"},
      {"salary and value columns lose their separators",
       Grid({{"Name", "SALARY", "Value"}, {"Ruth", "1,250,000", "12.5"}, {"Gehrig", "n/a", ""}}, {1, 1, 1}), false,
       "Name,SALARY,Value\r\nRuth,1250000,13\r\nGehrig,n/a,\r\n"},
      {"marks removed; a name with a comma gets a second heading comma",
       Grid({{"NAME", "Pos"}, {"Smith, John*", "C#"}, {"Doe, Jane", "1B"}}, {1, 1}), true,
       "NAME,,Pos\r\nSmith, John,C\r\nDoe, Jane,1B\r\n"},
      {"marks kept", Grid({{"NAME"}, {"Smith*"}}, {1}), false, "NAME\r\nSmith*\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // CsvText changes the grid it is given, and the cases are const, so each works on a copy.
    TextGrid g = c.grid;
    EXPECT_EQ(CsvText(g, c.removeMarks), c.text);
  }
  // The grid itself takes the whole amounts and the names without marks.
  TextGrid g = Grid({{"NAME", "Salary"}, {"Smith*", "1,250,000"}}, {1, 1});
  CsvText(g, true);
  EXPECT_EQ(g.Cell(1, 0), "Smith");
  EXPECT_EQ(g.Cell(1, 1), "1250000");
}

class CsvSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { t.SaveSettingsForThisLeague(); }
  Program& p() { return t.p(); }
  std::filesystem::path Folder() { return t.league(); }
  test::TestProgram t;
  TextGrid grid = Grid({{"Name", "HR"}, {"Ruth#", "60"}}, {1, 1});
};

TEST_F(CsvSaveTest, ABareNameIsSavedInTheChosenFolderAndTheMarksChoiceKept) {
  EXPECT_EQ(SaveCsvFile(p(), grid, Folder(), " report ", true), CsvSaveOutcome::Written);
  EXPECT_EQ(FileText(Folder() / "report.csv"), "Name,HR\r\nRuth,60\r\n");
  EXPECT_EQ(p().settings->record.Get(setting::CsvRemoveMarks), 1);
  // Loading again shows that the choice reached the settings file and not just the record in
  // memory.
  LoadSetupFile(p());
  EXPECT_EQ(p().settings->record.Get(setting::CsvRemoveMarks), 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(CsvSaveTest, NoNameOrABadNameIsRefused) {
  for (const char* name : {"", "   ", "../report", "sub/report", "/tmp/report"}) {
    SCOPED_TRACE(name);
    // Announced inside the loop because every name raises its own message.
    t.prompts().ExpectMessage("Please select a valid file name!");
    EXPECT_EQ(SaveCsvFile(p(), grid, Folder(), name, false), CsvSaveOutcome::NoName);
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
  // This is where "../report" would have landed.
  EXPECT_FALSE(std::filesystem::exists(Folder().parent_path() / "report.csv"));
}

TEST_F(CsvSaveTest, AnExistingFileIsReplacedOnlyWhenThePersonSaysSo) {
  const auto file = Folder() / "old.csv";
  std::ofstream(file, std::ios::binary) << "kept";
  t.prompts().ExpectMessage("old.csv Already Exists. Overwrite?", PromptAnswer::No);
  EXPECT_EQ(SaveCsvFile(p(), grid, Folder(), "old", false), CsvSaveOutcome::Declined);
  EXPECT_EQ(FileText(file), "kept");
  t.prompts().ExpectMessage("Already Exists. Overwrite?", PromptAnswer::Yes);
  EXPECT_EQ(SaveCsvFile(p(), grid, Folder(), "old", false), CsvSaveOutcome::Written);
  EXPECT_EQ(FileText(file), "Name,HR\r\nRuth#,60\r\n");
  // An empty file is taken without a question.
  std::ofstream(Folder() / "empty.csv", std::ios::binary).flush();
  EXPECT_EQ(SaveCsvFile(p(), grid, Folder(), "empty", false), CsvSaveOutcome::Written);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(CsvSaveTest, AWriteThatFailsIsToldOnceAndLeavesTheOldFile) {
  const auto file = Folder() / "big.csv";
  std::ofstream(file, std::ios::binary) << "old";
  TextGrid large;
  large.Reset(1, 1);
  large.columnWidths = {1};
  // Each row gives 17 characters plus "\r\n", so 100000 rows come to about 1.9 million bytes,
  // above the limit of 1048576.
  for (int r = 0; r < 100000; ++r) large.cells.push_back({"a row of the grid"});
  t.prompts().ExpectMessage("Already Exists. Overwrite?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("could not be written");
  {
    test::FullDisk disk(1 << 20);  // the settings still fit; the large file does not
    EXPECT_EQ(SaveCsvFile(p(), large, Folder(), "big", false), CsvSaveOutcome::WriteFailed);
  }
  EXPECT_EQ(FileText(file), "old");
  EXPECT_TRUE(t.prompts().Failures().empty());
  // The overwrite question and one failure message; a repeated failure message would make three.
  EXPECT_EQ(t.prompts().Shown().size(), 2u);
}

}  // namespace
}  // namespace bb
