#include "platform/prompt.h"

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

}  // namespace
}  // namespace bb
