// A prompter that says OK to every notice and yes to every question, as a person new
// to the program would, and keeps each message it was shown as "title: text".
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/prompt.h"

namespace bb::test {

class YesPrompter : public ScriptedPrompter {
 public:
  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons, PromptIcon) override {
    shown.push_back(title + ": " + text);
    const bool question = buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel;
    return question ? PromptAnswer::Yes : PromptAnswer::Ok;
  }
  std::vector<std::string> shown;
};

}  // namespace bb::test
