// One interface for every question or message put to the person at the keyboard:
// message boxes, input boxes and file choosers. The application answers them with
// Qt dialogs (prompt_qt.cpp); tests answer them from a script, and a prompt the
// script did not expect fails the test.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace bb {

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptIcon { None, Information, Warning, Critical, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

struct FileChoice {
  std::string title;
  std::string folder;       // starting folder (native path)
  std::string filter;       // e.g. "Schedules (*.SKD)"
  bool forSaving = false;
  bool folderOnly = false;
  std::vector<std::string> places;  // folders offered beside the chooser's own (native paths)
};

// Where a report is to be saved: the chosen folder and the file name with its extension.
struct SaveTarget {
  std::string folder;
  std::string fileName;
};

// The three answers when a report is saved over a file that is already there.
enum class ExistingFileAnswer { Overwrite, Append, Cancel };

// A message's title as a title bar shows it: its line breaks (a title that repeats a
// text of several lines) become one " - " between the lines, and an empty title is
// the program's name.
std::string PromptTitle(const std::string& title);

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Texts are UTF-8 here; engine code converts record text before asking.
  virtual PromptAnswer Message(const std::string& text, const std::string& title,
                               PromptButtons buttons = PromptButtons::Ok,
                               PromptIcon icon = PromptIcon::None) = 0;
  // An input box: the entered text, or nothing when cancelled.
  virtual std::optional<std::string> Input(const std::string& text, const std::string& title,
                                           const std::string& initial = {}) = 0;
  // A file or folder chooser: the chosen native path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseFile(const FileChoice& choice) = 0;
  // The report save chooser: opens on `folder`, lists the files whose names hold
  // `extension` (".txt" or ".htm") and returns the folder and the typed name with the
  // extension on it; nothing when cancelled. The default goes through ChooseFile.
  virtual std::optional<SaveTarget> ChooseSaveFile(const std::string& folder, const std::string& extension);
  // Whether to overwrite, add to or leave alone a report file that already exists.
  // The default asks through Message: Yes overwrites, No adds to it.
  virtual ExistingFileAnswer AskExistingFile(const std::string& path);
  // The bare refusal beep.
  virtual void Beep() {}
  // The busy pointer (the hourglass) over the main window while a long job runs,
  // and the normal pointer again.
  virtual void SetBusy(bool busy) { (void)busy; }
};

// Answers from a script, in order. Each expected prompt names a piece of its text;
// a prompt that does not match the next entry, or arrives when the script is empty,
// is recorded as a failure and answered with Cancel (or nothing), and the test's
// check of Failures() reports it.
class ScriptedPrompter : public Prompter {
 public:
  struct Entry {
    enum class Kind { Message, Input, File } kind = Kind::Message;
    std::string textContains;
    PromptAnswer answer = PromptAnswer::Ok;
    std::optional<std::string> reply;  // for input boxes and file choosers
  };

  void ExpectMessage(std::string textContains, PromptAnswer answer = PromptAnswer::Ok);
  void ExpectInput(std::string textContains, std::optional<std::string> reply);
  void ExpectFile(std::string titleContains, std::optional<std::string> reply);

  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons,
                       PromptIcon icon) override;
  std::optional<std::string> Input(const std::string& text, const std::string& title,
                                   const std::string& initial) override;
  std::optional<std::string> ChooseFile(const FileChoice& choice) override;
  void Beep() override { ++beeps_; }
  void SetBusy(bool busy) override {
    busy_ = busy;
    if (busy) ++busyTimes_;
  }

  // Unexpected prompts and scripted prompts that never came.
  std::vector<std::string> Failures() const;
  // Everything shown, in order ("title: text").
  const std::vector<std::string>& Shown() const { return shown_; }
  int Beeps() const { return beeps_; }
  // Whether the busy pointer is up now, and how often it was put up.
  bool Busy() const { return busy_; }
  int BusyTimes() const { return busyTimes_; }

 private:
  const Entry* Next(Entry::Kind kind, const std::string& text);
  std::deque<Entry> script_;
  Entry current_;
  std::vector<std::string> shown_;
  std::vector<std::string> failures_;
  int beeps_ = 0;
  bool busy_ = false;
  int busyTimes_ = 0;
};

}  // namespace bb
