// A fresh Program over a temporary folder, with scripted prompts and a fixed seed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "program/program.h"
#include "platform/desktop/prompt.h"

namespace bb::test {

// A temporary folder removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The drive letters map to <temp>/drive, the program folder is <temp>/program and the
// active league folder <temp>/drive/quorvant-data/baseball/Seasons/TestLeague (all created).
class TestProgram {
 public:
  explicit TestProgram(std::uint64_t seed = 12345);
  ~TestProgram();

  Program& p() { return program_; }
  ScriptedPrompter& prompts() { return *prompter_; }
  // Puts another scripted prompter (one that answers by a rule of its own) in place.
  void SetPrompter(std::unique_ptr<ScriptedPrompter> prompter) {
    prompter_ = prompter.get();
    program_.SetPrompter(std::move(prompter));
  }
  const std::filesystem::path& root() const { return dir_.path(); }
  std::filesystem::path league() const { return program_.folders.ActiveLeagueFolder; }
  // Writes the settings and the recent-league list as a program that has run before
  // would have them, so that code reading the settings again keeps this league active.
  void SaveSettingsForThisLeague();
  // Moves the drive, program, data and league folders four long folders further down
  // (as a home folder far down the tree, or a long temporary folder, has them), before
  // anything is written there; returns the folder they now lie under.
  std::filesystem::path PlaceFoldersDeep();
  // The same under `under`, whatever its names.
  void PlaceFolders(const std::filesystem::path& under);

 private:

  TempDir dir_;
  Program program_;
  ScriptedPrompter* prompter_;
};

// Folder of the public data sets (../shared/data beside the checkout).
std::filesystem::path SharedData();

}  // namespace bb::test
