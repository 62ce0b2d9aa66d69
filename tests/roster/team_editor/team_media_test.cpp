/*
 * Checks the functions behind the team editor's pictures and sounds without opening its window.
 * The fixture writes a three-team league, points four media folders into the test's own root and
 * loads team 2 through slot 1. Tests drop dummy files with Put, call a function, then look at the
 * returned path or list, at the tables in memory, or at the tables after Reload has read the team
 * back. Expected messages are queued before the call that raises them, and TearDown fails the test
 * on any prompt failure.
 */
#include "roster/team_editor/team_media.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/media/media_port.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/team_sounds.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Records what the editor asks of its player.
class RecordingMedia : public SilentMediaPort {
 public:
  // Keeps the player number with the file, so win.mp3 on player 0 is stored as "0:" plus its full
  // path. An empty list means the player was given no file.
  void SetSource(int player, const std::string& file) override { sources.push_back(std::to_string(player) + ":" + file); }
  std::vector<std::string> sources;
};

class TeamMediaTest : public ::testing::Test {
 protected:
  static constexpr int kTeam = 2;
  void SetUp() override {
    test::WriteFixtureLeague(p(), 3);
    auto folder = [&](const char* name) {
      fs::path f = t.root() / "media" / name;
      fs::create_directories(f);
      return f;
    };
    p().settings->TeamLogoFolder = folder("logos");
    p().settings->PlayerPhotoFolder = folder("photos");
    p().settings->UniformPictureFolder = folder("uniforms");
    p().settings->SoundsFolder = folder("sounds");
    // The assign functions take no team argument and work on CurrentTeam, while LoadTeam goes by
    // the slot, so both are set before the load.
    p().working->CurrentTeam = kTeam;
    p().working->TeamSlot = 1;
    p().working->SlotTeamNumber[1] = kTeam;
    LoadTeam(p());
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  // The content is just the letter x, so name, folder and size are what the tests can turn on,
  // never a decoded picture or sound.
  static void Put(const fs::path& file, std::size_t bytes) { std::ofstream(file, std::ios::binary) << std::string(bytes, 'x'); }
  ManagerRecord& manager() { return p().directory->ManagerTable[kTeam]; }
  // The team as its files hold it, read into slot 3.
  void Reload() {
    p().working->TeamSlot = 1;
    p().working->SlotTeamNumber[1] = kTeam;
    LoadTeam(p());
  }
  test::TestProgram t;
};

// The captions run in groups: three stretches from 0, three rallies ending at 5, organs from 6 and
// two vendors, which puts the second vendor at index 10.
TEST_F(TeamMediaTest, EventListHasElevenEntriesEndingWithTheSecondVendor) {
  const auto captions = StadiumSoundEventCaptions();
  ASSERT_EQ(captions.size(), 11u);
  EXPECT_EQ(captions[0], "7th Inning Stretch 1 of 3");
  EXPECT_EQ(captions[5], "Rally 3 of 3");
  EXPECT_EQ(captions[6], "Organ 1 of 3");
  EXPECT_EQ(captions[10], "Stadium Vendor 2 of 3");
  EXPECT_EQ(SoundListDashes(), std::string(99, '-'));
}

TEST_F(TeamMediaTest, PictureEndingsAndFallbacks) {
  struct Case { const char* name; bool picture; };
  for (const Case& c : {Case{"face.jpg", true}, Case{"FACE.BMP", true}, Case{"a.gif", true}, Case{"a.wmf", true},
                        Case{"photo.jpeg", true}, Case{"a.png", false}, Case{"", false}, Case{"jpg", false}})
    EXPECT_EQ(HasPictureEnding(c.name), c.picture) << c.name;

  // Without its fallback pictures the boxes stay empty.
  manager().ManagerPhotoFile = FitName("", kPictureNameWidth);
  manager().UniformPictureFiles[0] = FitName("road.png", kPictureNameWidth);
  EXPECT_TRUE(ManagerPhotoToShow(p(), kTeam).empty());
  EXPECT_TRUE(UniformToShow(p(), kTeam, 1).empty());

  Put(p().settings->PlayerPhotoFolder / "Coach.jpg", 100);
  Put(p().settings->UniformPictureFolder / "Logo.jpg", 100);
  // The file does exist, so the fallback to Logo.jpg below comes from the ending and not from a
  // missing picture.
  Put(p().settings->UniformPictureFolder / "road.png", 100);
  Put(p().settings->UniformPictureFolder / "home.gif", 100);
  manager().UniformPictureFiles[1] = FitName("HOME.GIF", kPictureNameWidth);  // letter case as typed elsewhere
  EXPECT_EQ(ManagerPhotoToShow(p(), kTeam).filename(), "Coach.jpg");
  // A PNG is not among the endings: the uniform falls back to "Logo.jpg".
  EXPECT_EQ(UniformToShow(p(), kTeam, 1).filename(), "Logo.jpg");
  // Uniform numbers count from 1, so uniform 2 reads UniformPictureFiles[1]. The stored HOME.GIF
  // finds home.gif, and the returned path has the spelling of the file on disk.
  EXPECT_EQ(UniformToShow(p(), kTeam, 2).filename(), "home.gif");
  // A name that leaves its folder is never looked for.
  manager().UniformPictureFiles[1] = FitName("../uniforms/home.gif", kPictureNameWidth);
  // Logo.jpg still exists here, so a name with a path in it gets no fallback either, unlike the
  // PNG above.
  EXPECT_TRUE(UniformToShow(p(), kTeam, 2).empty());
}

TEST_F(TeamMediaTest, LogoPreviewNeedsEndingSizeAndFile) {
  // The size limit lies between the first two files: 10 bytes are refused, 20 accepted. The .jpeg
  // and .png files have 200 bytes, so size is not what refuses them.
  Put(p().settings->TeamLogoFolder / "small.jpg", 10);
  Put(p().settings->TeamLogoFolder / "big.jpg", 20);
  Put(p().settings->TeamLogoFolder / "big.jpeg", 200);
  Put(p().settings->TeamLogoFolder / "big.png", 200);
  EXPECT_TRUE(LogoPreview(p(), "small.jpg").empty());
  EXPECT_EQ(LogoPreview(p(), "big.jpg").filename(), "big.jpg");
  EXPECT_TRUE(LogoPreview(p(), "big.jpeg").empty());  // the preview takes four-letter endings only
  EXPECT_TRUE(LogoPreview(p(), "big.png").empty());
  EXPECT_TRUE(LogoPreview(p(), "missing.jpg").empty());
}

TEST_F(TeamMediaTest, AssignCommandsCutNamesAndSaveAtOnce) {
  const std::string longLogo = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
  ASSERT_TRUE(AssignLogo(p(), longLogo));
  EXPECT_EQ(p().directory->TeamTable[kTeam].TeamLogoFile, longLogo.substr(0, 20));
  ASSERT_TRUE(AssignLogo(p(), "otters.jpg"));
  AssignManagerPhoto(p(), "skipper.jpg");
  // The outer spaces are dropped before the name is fitted to 30 characters.
  AssignUniform(p(), 2, "  home.gif  ");
  // What the files hold now, not only the tables.
  p().directory->TeamTable[kTeam].TeamLogoFile = "changed";
  Reload();
  EXPECT_EQ(Trim(p().directory->TeamTable[kTeam].TeamLogoFile), "otters.jpg");
  EXPECT_EQ(Trim(manager().ManagerPhotoFile), "skipper.jpg");
  EXPECT_EQ(manager().UniformPictureFiles[1], FitName("home.gif", 30));

  DeleteLogo(p());
  EXPECT_EQ(Trim(p().directory->TeamTable[kTeam].TeamLogoFile), "");
  DeleteUniform(p(), 2);
  Reload();
  EXPECT_EQ(Trim(manager().UniformPictureFiles[1]), "");
}

TEST_F(TeamMediaTest, AssignLogoRefusals) {
  t.prompts().ExpectMessage("You must highlight a logo!");
  EXPECT_FALSE(AssignLogo(p(), ""));
  // An empty name gives a message, a team outside the league a beep. The single beep counted at
  // the end shows that the first refusal does not beep as well.
  p().working->CurrentTeam = 100;  // not a team of the league
  EXPECT_FALSE(AssignLogo(p(), "a.jpg"));
  EXPECT_EQ(t.prompts().Beeps(), 1);
}

TEST_F(TeamMediaTest, VictorySongLengthAndEndings) {
  RecordingMedia media;
  Put(p().settings->SoundsFolder / "win.mp3", 100);
  // The dashes are longer than the song field: refused with the message.
  t.prompts().ExpectMessage(kSongTooLong);
  EXPECT_FALSE(AssignVictorySong(p(), SoundListDashes()));
  t.prompts().ExpectMessage(kSongTooLong);
  // 41 letters plus ".mp3" make 45 characters, over the 40 of the song field, and the refusal
  // comes before the player gets a source.
  TestSound(p(), media, std::string(41, 'a') + ".mp3");
  EXPECT_TRUE(media.sources.empty());

  ASSERT_TRUE(AssignVictorySong(p(), "win.mp3"));
  EXPECT_EQ(manager().VictorySongFile, FitName("win.mp3", 40));
  EXPECT_TRUE(PlayVictorySong(p(), media));
  ASSERT_EQ(media.sources.size(), 1u);
  EXPECT_EQ(media.sources[0], "0:" + (p().settings->SoundsFolder / "win.mp3").string());
  // A song name without a sound ending plays nothing.
  manager().VictorySongFile = FitName("win.txt", 40);
  EXPECT_FALSE(PlayVictorySong(p(), media));
}

TEST_F(TeamMediaTest, SoundListsAndVariantChoices) {
  Put(p().settings->SoundsFolder / "b.WAV", 10);
  Put(p().settings->SoundsFolder / "a.mp3", 10);
  Put(p().settings->SoundsFolder / "notes.txt", 10);
  // Endings match in either letter case, so b.WAV is listed, while notes.txt is left out.
  const auto entries = SoundListEntries(SoundFolderFiles(p()));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], SoundListDashes());
  EXPECT_EQ(entries[1], "a.mp3");
  EXPECT_EQ(entries[2], "b.WAV");

  // The call takes event, then variant; File takes variant, then event. Event 4, variant 7 is
  // therefore read back as File(7, 4).
  ChooseStadiumSound(p(), 4, 7, "a.mp3");
  ChooseStadiumSound(p(), 4, 8, SoundListDashes());
  const auto& sounds = p().working->TeamSoundTable[kTeam];
  EXPECT_EQ(sounds.File(7, 4), FitName("a.mp3", 50));
  EXPECT_EQ(sounds.File(8, 4), std::string(50, '-'));
  const auto shown = StadiumSoundVariants(p(), 4);
  EXPECT_EQ(shown[7], "a.mp3");
  EXPECT_EQ(shown[8], std::string(50, '-'));
  // Events beyond the list's eleven are not the editor's.
  ChooseStadiumSound(p(), 11, 0, "a.mp3");
  // The reference points into the live table, so it sees this later call too. Events count from 0,
  // which makes 10 the last valid one.
  EXPECT_NE(Trim(sounds.File(0, 11)), "a.mp3");
}

TEST_F(TeamMediaTest, DefaultStadiumSoundsAnsweredNoChangesNothingYesResets) {
  // Event 3 of the list (the first rally) takes the program's sound event 7.
  p().settings->sounds.Name(7, 0) = "crowd.wav";
  ChooseStadiumSound(p(), 3, 0, "mine.wav");
  // A copy, not a reference: the comparison needs the state from before the question was answered.
  const TeamSoundsRecord before = p().working->TeamSoundTable[kTeam];
  t.prompts().ExpectMessage("Set stadium sounds to default sounds?", PromptAnswer::No);
  EXPECT_FALSE(ResetStadiumSounds(p()));
  EXPECT_EQ(p().working->TeamSoundTable[kTeam].TeamSoundFile, before.TeamSoundFile);

  t.prompts().ExpectMessage("Set stadium sounds to default sounds?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Stadium Sounds Reset!");
  EXPECT_TRUE(ResetStadiumSounds(p()));
  // Name takes event, then variant, so variant 0 of program event 7 arrives at variant 0 of list
  // event 3.
  EXPECT_EQ(Trim(p().working->TeamSoundTable[kTeam].File(0, 3)), "crowd.wav");
}

TEST_F(TeamMediaTest, ViewAvailablePhotosListsAfreshAndClearsStale) {
  p().settings->PhotoListStale = 1;
  Put(p().settings->PlayerPhotoFolder / "b.jpg", 30);
  EXPECT_EQ(ViewAvailablePhotos(p()), std::vector<std::string>{"b.jpg"});
  EXPECT_EQ(p().settings->PhotoListStale, 0);
  Put(p().settings->PlayerPhotoFolder / "A.jpg", 30);
  // The stale flag is already 0 here, yet the new A.jpg appears, so the folder is read again
  // whatever the flag says.
  EXPECT_EQ(ViewAvailablePhotos(p()), (std::vector<std::string>{"A.jpg", "b.jpg"}));
}

}  // namespace
}  // namespace bb
