/*
 * Holds the prompt steps that need no window system, and the scripted prompter. The default save
 * chooser and existing-file question are built on the virtual ChooseFile and Message, so a
 * subclass that supplies those gets both. In the scripted prompter the Expect calls queue entries,
 * which must be in place before their prompts arrive. Message, Input and ChooseFile log the
 * prompt, then ask Next, which takes the front entry and either yields it or records a failure.
 */
#include "platform/desktop/prompt.h"

namespace bb {

std::string PromptTitle(const std::string& title) {
  std::string shown, line;
  // Trims spaces and skips blank lines, so "A\r\n  B" becomes "A - B": the \r closes A, the \n
  // closes an empty line that adds nothing, and the call after the loop closes B.
  auto endLine = [&] {
    const auto first = line.find_first_not_of(' ');
    if (first != std::string::npos) {
      if (!shown.empty()) shown += " - ";
      shown += line.substr(first, line.find_last_not_of(' ') - first + 1);
    }
    line.clear();
  };
  for (const char c : title) {
    if (c == '\r' || c == '\n') endLine();
    else line += c;
  }
  endLine();
  return shown.empty() ? std::string("Varnix! PC Baseball") : shown;
}

std::optional<SaveTarget> Prompter::ChooseSaveFile(const std::string& folder, const std::string& extension) {
  FileChoice choice;
  choice.title = "Choose file name and location.";
  choice.folder = folder;
  choice.filter = "*" + extension;
  choice.forSaving = true;
  std::optional<std::string> path = ChooseFile(choice);
  if (!path || path->empty()) return std::nullopt;
  // "/a/b/r.txt" splits into "/a/b" and "r.txt". A bare name keeps the folder the chooser was
  // opened on, and a path ending in a slash has no name and counts as cancelled.
  const std::size_t slash = path->find_last_of('/');
  SaveTarget target;
  if (slash == std::string::npos) {
    target.folder = folder;
    target.fileName = *path;
  } else {
    target.folder = path->substr(0, slash);
    target.fileName = path->substr(slash + 1);
  }
  if (target.fileName.empty()) return std::nullopt;
  return target;
}

ExistingFileAnswer Prompter::AskExistingFile(const std::string& path) {
  switch (Message("Warning , this file already exists!\n" + path, "", PromptButtons::YesNoCancel,
                  PromptIcon::Warning)) {
    case PromptAnswer::Yes: return ExistingFileAnswer::Overwrite;
    case PromptAnswer::No: return ExistingFileAnswer::Append;
    // Anything but a plain Yes or No leaves the file alone.
    default: return ExistingFileAnswer::Cancel;
  }
}

void ScriptedPrompter::ExpectMessage(std::string textContains, PromptAnswer answer) {
  script_.push_back({Entry::Kind::Message, std::move(textContains), answer, std::nullopt});
}

void ScriptedPrompter::ExpectInput(std::string textContains, std::optional<std::string> reply) {
  script_.push_back({Entry::Kind::Input, std::move(textContains), PromptAnswer::Ok, std::move(reply)});
}

void ScriptedPrompter::ExpectFile(std::string titleContains, std::optional<std::string> reply) {
  script_.push_back({Entry::Kind::File, std::move(titleContains), PromptAnswer::Ok, std::move(reply)});
}

const ScriptedPrompter::Entry* ScriptedPrompter::Next(Entry::Kind kind, const std::string& text) {
  if (script_.empty()) {
    failures_.push_back("unexpected prompt: " + text);
    return nullptr;
  }
  // Copied before the pop destroys it, so the returned pointer holds until the next call. A
  // mismatched entry is used up too: one wrong prompt costs one entry.
  current_ = script_.front();
  script_.pop_front();
  if (current_.kind != kind || text.find(current_.textContains) == std::string::npos) {
    failures_.push_back("prompt \"" + text + "\" came where \"" + current_.textContains + "\" was expected");
    return nullptr;
  }
  return &current_;
}

PromptAnswer ScriptedPrompter::Message(const std::string& text, const std::string& title, PromptButtons,
                                       PromptIcon) {
  shown_.push_back(title + ": " + text);
  // Title and text are joined so that the expected piece may come from either.
  const Entry* e = Next(Entry::Kind::Message, title + "\n" + text);
  return e ? e->answer : PromptAnswer::Cancel;
}

std::optional<std::string> ScriptedPrompter::Input(const std::string& text, const std::string& title,
                                                   const std::string&) {
  shown_.push_back(title + ": " + text);
  const Entry* e = Next(Entry::Kind::Input, title + "\n" + text);
  return e ? e->reply : std::nullopt;
}

std::optional<std::string> ScriptedPrompter::ChooseFile(const FileChoice& choice) {
  shown_.push_back("file: " + choice.title);
  const Entry* e = Next(Entry::Kind::File, choice.title);
  return e ? e->reply : std::nullopt;
}

std::vector<std::string> ScriptedPrompter::Failures() const {
  std::vector<std::string> out = failures_;
  // Entries still queued count as failures, so ask once the run is over; nothing is consumed, and
  // asking again gives the same list.
  for (const auto& e : script_) out.push_back("expected prompt never came: " + e.textContains);
  return out;
}

}  // namespace bb
