/*
 * Gives each test program its own temporary folder, lays out the drive, program and league folders
 * inside it and points the Program at them. The constructor installs the scripted prompter, seeds
 * the random numbers and then places the folders; the destructor turns the prompter's failures
 * into test failures.
 */
#include "support/test_paths.h"
#include "support/test_program.h"

#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace bb::test {
namespace fs = std::filesystem;

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  fs::path base = fs::temp_directory_path();
  for (;;) {
    // The process id separates test processes running at once, and the counter separates folders
    // within one process: process 4711 tries "bbtest-4711-0", then "bbtest-4711-1".
    fs::path candidate = base / ("bbtest-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    // The call returns false for a folder that already exists, so a leftover one is passed over
    // for the next number and never shared.
    if (fs::create_directory(candidate, ec)) {
      path_ = candidate;
      break;
    }
  }
}

TempDir::~TempDir() {
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

TestProgram::TestProgram(std::uint64_t seed) {
  auto prompter = std::make_unique<ScriptedPrompter>();
  // Taken before the move, which leaves the unique_ptr empty.
  prompter_ = prompter.get();
  program_.SetPrompter(std::move(prompter));
  program_.rng.Seed(seed);
  PlaceFolders(dir_.path());
}

void TestProgram::PlaceFolders(const fs::path& under) {
  fs::path drive = under / "drive";
  fs::create_directories(drive);
  program_.paths.SetDefaultDriveFolder(drive);
  program_.paths.MapDrive("C:", drive);
  program_.folders.ProgramFolder = under / "program";
  fs::create_directories(program_.folders.ProgramFolder);
  program_.folders.DataRootFolder = drive / "quorvant-data" / "baseball";
  program_.folders.ActiveLeagueFolder = program_.folders.DataRootFolder / "Seasons" / "TestLeague";
  fs::create_directories(program_.folders.ActiveLeagueFolder);
}

fs::path TestProgram::PlaceFoldersDeep() {
  // Names with spaces, a long name with no place to break, one with hyphens.
  const fs::path deep = dir_.path() / "Members Of The Long Season League And Their Files" /
                        "ExchangeFolderKeptForEveryMemberOfTheLeague" / "season-two-thousand-and-twenty-six" /
                        "Kept Here For The Whole Of The Season";
  PlaceFolders(deep);
  return deep;
}

TestProgram::~TestProgram() {
  // The members are still alive while this body runs, so the prompter can be read here.
  for (const auto& f : prompter_->Failures()) ADD_FAILURE() << f;
}

fs::path SharedData() { return bb::test::SharedDataDir(); }

void TestProgram::SaveSettingsForThisLeague() {
  // Copied first, so that nothing the load does to the active folder can change which league is
  // put at the head of the list.
  const std::filesystem::path league = program_.folders.ActiveLeagueFolder;
  LoadSetupFile(program_);
  program_.settings->RecentLeagueFolders.insert(program_.settings->RecentLeagueFolders.begin(), league.string());
  SaveRecentFolders(program_);
  SaveSetupFile(program_);
}

}  // namespace bb::test
