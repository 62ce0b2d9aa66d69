#include "platform/desktop/prompt.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

TEST(ScriptedPrompter, AnswersInOrderAndReportsSurprises) {
  ScriptedPrompter s;
  s.ExpectMessage("Delete", PromptAnswer::Yes);
  s.ExpectInput("Name", std::string("Bears"));
  EXPECT_EQ(s.Message("Delete This Team?", "Please Confirm!", PromptButtons::YesNo, PromptIcon::Question),
            PromptAnswer::Yes);
  EXPECT_EQ(s.Input("Team Name?", "Name", ""), std::optional<std::string>("Bears"));
  EXPECT_TRUE(s.Failures().empty());
  EXPECT_EQ(s.Message("Surprise", "Surprise", PromptButtons::YesNo, PromptIcon::None), PromptAnswer::Cancel);
  ASSERT_EQ(s.Failures().size(), 1u);
  s.ExpectMessage("Never shown");
  EXPECT_EQ(s.Failures().size(), 2u);
}

// A title bar shows one line: a title that repeats a text of several lines reads with
// its lines apart, never glued ("Season Installed!ZT1884..."), and no title at all is
// the program's name.
TEST(PromptTitle, LinesStandApartAndAnEmptyTitleIsTheProgramsName) {
  const struct {
    const char* title;
    const char* shown;
  } cases[] = {
      {"Season Installed!\r\rZT1884UnionAssociation", "Season Installed! - ZT1884UnionAssociation"},
      {"One\nTwo\r\nThree", "One - Two - Three"},
      {"  Padded  \r  lines  ", "Padded - lines"},
      {"Plain title", "Plain title"},
      {"\r\r", "Varnix! PC Baseball"},
      {"", "Varnix! PC Baseball"},
  };
  for (const auto& c : cases) EXPECT_EQ(PromptTitle(c.title), c.shown) << c.title;
}

// Without dialogs of its own, a prompter answers the report-save questions through its
// file chooser and a three-button message.
TEST(Prompter, ReportSaveQuestionsFallBackToTheGeneralPrompts) {
  ScriptedPrompter s;
  s.ExpectFile("Choose file name", std::string("/league/Standings.txt"));
  s.ExpectFile("Choose file name", std::string("Leaders.htm"));
  s.ExpectFile("Choose file name", std::nullopt);
  const auto a = s.ChooseSaveFile("/league", ".txt");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->folder, "/league");
  EXPECT_EQ(a->fileName, "Standings.txt");
  const auto b = s.ChooseSaveFile("/other", ".htm");
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->folder, "/other");
  EXPECT_EQ(b->fileName, "Leaders.htm");
  EXPECT_FALSE(s.ChooseSaveFile("/league", ".txt").has_value());

  const std::pair<PromptAnswer, ExistingFileAnswer> answers[] = {
      {PromptAnswer::Yes, ExistingFileAnswer::Overwrite},
      {PromptAnswer::No, ExistingFileAnswer::Append},
      {PromptAnswer::Cancel, ExistingFileAnswer::Cancel}};
  for (const auto& [given, expected] : answers) {
    s.ExpectMessage("already exists", given);
    EXPECT_EQ(s.AskExistingFile("/league/STANDINGS.txt"), expected);
  }
  EXPECT_TRUE(s.Failures().empty());
}

}  // namespace
}  // namespace bb
