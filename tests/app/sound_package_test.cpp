// The shipped sound package: a new machine's first start unpacks it into the sounds
// folder, after which every file the sound table names by default is there to play,
// found whatever the letter case it is asked for in; the Install menu puts back what
// the person lost.
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/media_packages.h"
#include "app/startup.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/sound_settings_record.h"
#include "store/settings/settings.h"
#include "support/empty_data_root.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// A slot plays only a name ending in ".wav" or ".mp3", whatever its letter case.
bool Plays(const std::string& name) {
  const std::string folded = FoldCase(name);
  return folded.size() > 4 &&
         (folded.compare(folded.size() - 4, 4, ".mp3") == 0 || folded.compare(folded.size() - 4, 4, ".wav") == 0);
}

std::set<std::string> PlayedNames(const SoundSettingsRecord& table) {
  std::set<std::string> names;
  for (const std::string& slot : table.SoundFileNames) {
    const std::string name = Trim(slot);
    if (Plays(name)) names.insert(name);
  }
  names.insert(kRoadBooSoundFile);
  return names;
}

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

class ShippedSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FileExists(test::ProgramFolder() / kSoundPackage))
        << "the build makes " << kSoundPackage << " in " << test::ProgramFolder();
    prompts = &test::StartOnEmptyDataRoot(p, dir.path());
    PrepareMainWindowData(p);
    RunStartupLoaders(p);
    BeginActivation(p);
    CompleteActivation(p);
  }
  void TearDown() override {
    for (const auto& f : prompts->Failures()) ADD_FAILURE() << f;
  }
  std::map<std::string, std::uintmax_t> SoundsFolderFiles() {
    std::map<std::string, std::uintmax_t> files;
    for (const auto& e : fs::directory_iterator(p.settings->SoundsFolder)) {
      if (e.is_regular_file()) files[e.path().filename().string()] = e.file_size();
    }
    return files;
  }
  test::TempDir dir;
  Program p;
  ScriptedPrompter* prompts = nullptr;
};

TEST_F(ShippedSounds, TheFirstStartUnpacksAFileForEveryDefaultName) {
  // The first start wrote the default table and recorded the edition's media as installed.
  SoundSettingsRecord defaults;
  DefaultSounds(defaults);
  EXPECT_EQ(p.settings->sounds.SoundFileNames, defaults.SoundFileNames);
  EXPECT_EQ(p.settings->record.Get(setting::InstalledMediaEdition), static_cast<std::uint8_t>(p.session.EditionYear - 2015));

  const fs::path sounds = p.settings->SoundsFolder;
  const std::set<std::string> names = PlayedNames(p.settings->sounds);
  EXPECT_GT(names.size(), 100u);
  for (const std::string& name : names) {
    const fs::path found = InFolder(sounds, name);
    ASSERT_TRUE(FileExists(found)) << name;
    EXPECT_EQ(found.filename().string(), name);
    // A clip of sound, not an empty name-holder.
    EXPECT_GT(fs::file_size(found), 1500u) << name;
    // The game may ask in another case than the table spells it.
    EXPECT_EQ(InFolder(sounds, Upper(name)), found) << name;
    EXPECT_EQ(InFolder(sounds, FoldCase(name)), found) << name;
  }
  // The package holds the defaults and no other sound (the folder keeps the program's
  // own edition notes beside them).
  std::set<std::string> unpacked;
  for (const auto& [file, size] : SoundsFolderFiles()) {
    if (Plays(file)) unpacked.insert(file);
  }
  EXPECT_EQ(unpacked, names);
}

TEST_F(ShippedSounds, TheInstallMenuPutsBackLostAndDamagedSounds) {
  const auto before = SoundsFolderFiles();
  const fs::path sounds = p.settings->SoundsFolder;
  const std::string lost = "Umpire Strike Three 2.mp3", damaged = "VPC Collision 1.wav";
  ASSERT_TRUE(before.count(lost) && before.count(damaged));
  fs::remove(sounds / lost);
  WriteWholeFile(sounds / damaged, Bytes(10, 'x'));

  prompts->ExpectMessage("Reinstall Default Game Sounds?", PromptAnswer::Yes);
  prompts->ExpectMessage("Complete!");
  ReinstallSoundFiles(p);
  EXPECT_EQ(SoundsFolderFiles(), before);
}

}  // namespace
}  // namespace bb
