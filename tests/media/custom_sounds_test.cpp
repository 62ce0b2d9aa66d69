/*
 * Follows custom sound choices from the folder listing to the saved file. Names found in a
 * temporary folder are put into a table of 71 events with 10 variants each, saved, read back by
 * the settings loader, previewed on a media port and reset to the defaults. A name field holds 40
 * characters, and several of the expected results follow from that limit.
 */
#include "media/custom_sounds.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/settings_state.h"
#include "store/settings/settings.h"
#include "support/recording_media_port.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

struct CustomSoundsFixture : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();
  fs::path sounds = t.root() / "sounds";
  test::RecordingMediaPort port;
  void SetUp() override {
    LoadSetupFile(p);
    fs::create_directories(sounds);
    p.settings->SoundsFolder = sounds;
    // The third name is 41 + 4 = 45 characters long, too long for a 40-character field, which is
    // what the listing and preview tests need.
    for (const std::string& name : {std::string("b cheer.mp3"), std::string("A clap.wav"), std::string(41, 'x') + ".mp3"})
      std::ofstream(sounds / name) << "sound";
  }
};

TEST(CustomSoundEventsTest, FortyFourEventsInListOrderWithTheirNumbers) {
  const auto& e = CustomSoundEvents();
  EXPECT_EQ(std::string(e[0].name), "Crowd - Background");
  EXPECT_EQ(e[20].number, 20);
  EXPECT_EQ(std::string(e[21].name), "Hit");
  EXPECT_EQ(e[21].number, 31);
  EXPECT_EQ(e[28].number, 50);
  EXPECT_EQ(std::string(e[43].name), "Umpire - Outta Here(Ejection)");
  EXPECT_EQ(e[43].number, 65);
  // Together with the fixed points above, a strict increase pins the numbers between them: from
  // e[28] = 50 to e[43] = 65 there are 15 steps for 15 numbers, so no gap is possible.
  for (std::size_t i = 1; i < e.size(); ++i) EXPECT_LT(e[i - 1].number, e[i].number);
}

TEST_F(CustomSoundsFixture, ListsPutTheDashLineFirstAndKeepLongNamesOutOfThePreview) {
  const CustomSoundLists l = ListCustomSoundFiles(sounds);
  const std::string longName = std::string(41, 'x') + ".mp3";
  EXPECT_EQ(l.boxes, (std::vector<std::string>{SoundDashLine(), "A clap.wav", "b cheer.mp3", longName}));
  EXPECT_EQ(l.preview, (std::vector<std::string>{SoundDashLine(), "A clap.wav", "b cheer.mp3"}));
  EXPECT_EQ(SoundDashLine().size(), 99u);
}

TEST_F(CustomSoundsFixture, ChoicesAreStoredPerVariantAndTheDashLineSilencesOne) {
  SoundSettingsRecord& r = p.settings->sounds;
  const int hit = 31;
  ChooseSoundVariant(r, hit, 0, " b cheer.mp3 ");
  ChooseSoundVariant(r, hit, 9, "A clap.wav");
  ChooseSoundVariant(r, hit, 4, SoundDashLine());
  // Text longer than the field is cut, not refused: 45 letters become 40, just as the 99-character
  // dash line is kept as 40 dashes.
  ChooseSoundVariant(r, hit, 5, std::string(45, 'y'));
  const auto shown = DisplaySound(r, hit);
  EXPECT_EQ(shown[0], "b cheer.mp3");
  EXPECT_EQ(shown[9], "A clap.wav");
  EXPECT_EQ(shown[4], std::string(40, '-'));
  EXPECT_EQ(shown[5], std::string(40, 'y'));
  // Variant v of event e is entry e + 71 v.
  EXPECT_EQ(Trim(r.SoundFileNames[static_cast<std::size_t>(hit + 71 * 9)]), "A clap.wav");
  EXPECT_EQ(DisplaySound(r, 32)[0], Trim(r.Name(32, 0)));  // another event is untouched
}

TEST_F(CustomSoundsFixture, SavedTableIsReadBackByTheSettingsLoader) {
  ChooseSoundVariant(p.settings->sounds, 65, 3, "b cheer.mp3");
  ChooseSoundVariant(p.settings->sounds, 0, 0, SoundDashLine());
  ASSERT_TRUE(SaveCustomSounds(p, port));
  EXPECT_EQ(port.calls.front(), (test::RecordingMediaPort::Call{"source", 0, 0, ""}));  // the preview stops
  const Bytes file = ReadWholeFile(SoundSettingsFilePath(p));
  ASSERT_EQ(file.size(), kSoundSettingsRecordLength);
  EXPECT_EQ(file[0], 'W');
  // The names start after one leading byte, 40 bytes apiece. Entry 65 + 71 x 3 = 278 therefore
  // begins at 1 + 40 x 278 = 11121, and 11 is the length of the name.
  EXPECT_EQ(GetText(file, 1 + 40 * (65 + 71 * 3), 11), "b cheer.mp3");

  DefaultSounds(p.settings->sounds);  // forget the choices in memory
  LoadSetupFile(p);
  EXPECT_EQ(Trim(p.settings->sounds.Name(65, 3)), "b cheer.mp3");
  EXPECT_EQ(p.settings->sounds.Name(0, 0), std::string(40, '-'));
}

TEST_F(CustomSoundsFixture, PreviewPlaysOnTheWindowsOwnOutputAndRefusesLongNames) {
  EXPECT_TRUE(PreviewCustomSound(p, port, "A clap.wav"));
  ASSERT_EQ(port.calls.size(), 2u);
  EXPECT_EQ(port.calls[0], (test::RecordingMediaPort::Call{"volume", 0, 100, ""}));
  EXPECT_EQ(port.calls[1].what, "source");
  EXPECT_EQ(fs::path(port.calls[1].file).filename(), "A clap.wav");
  EXPECT_FALSE(PreviewCustomSound(p, port, SoundDashLine()));
  t.prompts().ExpectMessage(kSoundNameTooLong);
  EXPECT_FALSE(PreviewCustomSound(p, port, std::string(41, 'x') + ".mp3"));
  // Still the two calls of the first preview: neither the dash line nor the long name got as far
  // as the port.
  EXPECT_EQ(port.calls.size(), 2u);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(CustomSoundsFixture, RestoreDefaultsAnsweredNoChangesNothing) {
  ChooseSoundVariant(p.settings->sounds, 1, 0, "A clap.wav");
  // The answer has to be queued before the call, because the restore asks its question while it
  // runs and acts on the reply.
  t.prompts().ExpectMessage("Restore Default Sounds?", PromptAnswer::No);
  EXPECT_FALSE(RestoreDefaultSounds(p));
  EXPECT_EQ(Trim(p.settings->sounds.Name(1, 0)), "A clap.wav");
  t.prompts().ExpectMessage("Restore Default Sounds?", PromptAnswer::Yes);
  EXPECT_TRUE(RestoreDefaultSounds(p));
  SoundSettingsRecord defaults;
  DefaultSounds(defaults);
  EXPECT_EQ(p.settings->sounds.Name(1, 0), defaults.Name(1, 0));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
