/*
 * Checks how a player's plate music is named, assigned, deleted and previewed, and how the road
 * boo mark is started and stored. The fixture makes a sounds folder, which the settings point to,
 * and a separate music folder with two source files. Assigning copies a source into the sounds
 * folder under a name built from the player's last and first name, and the other functions find it
 * by that name. Playback goes to a recording port, so the tests inspect the recorded calls instead
 * of hearing sound.
 */
#include "media/plate_music.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "media/media_outputs.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "support/recording_media_port.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Reads the file as bytes, so the comparison covers its exact content without any line end
// translation.
std::string Content(const fs::path& f) {
  const Bytes b = ReadWholeFile(f);
  return std::string(b.begin(), b.end());
}

struct PlateMusicFixture : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();
  fs::path sounds = t.root() / "sounds";
  fs::path music = t.root() / "music";
  test::RecordingMediaPort port;
  PlayerRecord player;
  void SetUp() override {
    fs::create_directories(sounds);
    fs::create_directories(music);
    p.settings->SoundsFolder = sounds;
    // Both names carry trailing blanks like stored fixed-width fields; file names and captions
    // have to come out without them.
    player.FirstName = "Babe   ";
    player.LastName = "Ruth  ";
    std::ofstream(music / "song.wav") << "first song";
    std::ofstream(music / "other.mp3") << "second";
  }
};

TEST_F(PlateMusicFixture, NamesAndCaptions) {
  EXPECT_EQ(PlateMusicFileName(player), "Plate_Ruth_Babe.mp3");
  const PlateMusicCaptions c = PlateMusicCaptionsFor(player);
  EXPECT_EQ(c.window, "Babe Ruth Plate Music");
  EXPECT_EQ(c.assignTo, "Assign To Ruth");
  EXPECT_EQ(c.playPlayer, "Play Babe Ruth Plate Music");
}

TEST_F(PlateMusicFixture, AssignCopiesAndReplacesTheFileTheGameFindsWhateverItsCase) {
  ASSERT_TRUE(AssignPlateMusic(p, player, music / "song.wav"));
  // The wav source lands unchanged under a name ending in mp3: the target name depends on the
  // player, not on the type of the source.
  EXPECT_EQ(Content(sounds / "Plate_Ruth_Babe.mp3"), "first song");
  EXPECT_EQ(Content(music / "song.wav"), "first song");  // the source stays
  // An earlier file spelt as the game spells it is replaced, not doubled.
  fs::remove(sounds / "Plate_Ruth_Babe.mp3");
  // Where the file system tells letter case apart, this spelling and the usual one could exist
  // side by side, so the assignment has to search without regard to case and reuse the name it
  // finds.
  std::ofstream(sounds / "PLATE_RUTH_BABE.MP3") << "old";
  ASSERT_TRUE(AssignPlateMusic(p, player, music / "other.mp3"));
  EXPECT_EQ(Content(sounds / "PLATE_RUTH_BABE.MP3"), "second");
  // Counts the files in the folder to catch both a second spelling and a leftover of the copying.
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(sounds)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u);  // no temporary file left
  t.prompts().ExpectMessage("You must specify a file to assign!");
  EXPECT_FALSE(AssignPlateMusic(p, player, {}));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlateMusicFixture, DeleteLeavesAnEmptyFileAndStopsThePlateOutput) {
  ASSERT_TRUE(AssignPlateMusic(p, player, music / "song.wav"));
  ASSERT_TRUE(DeletePlateMusic(p, port, player));
  EXPECT_TRUE(fs::exists(sounds / "Plate_Ruth_Babe.mp3"));
  EXPECT_EQ(fs::file_size(sounds / "Plate_Ruth_Babe.mp3"), 0u);
  // Assigning is not given the port, so the first recorded call comes from the deletion: it stops
  // the plate output.
  EXPECT_EQ(port.calls.front(), (test::RecordingMediaPort::Call{"stop", media::kPlateMusic, 0, ""}));
  // A player without music gets the empty file too.
  PlayerRecord other;
  other.FirstName = "Lou";
  other.LastName = "Gehrig";
  ASSERT_TRUE(DeletePlateMusic(p, port, other));
  EXPECT_EQ(fs::file_size(sounds / "Plate_Gehrig_Lou.mp3"), 0u);
}

TEST_F(PlateMusicFixture, ANameWithFolderPartsIsRefusedAndNothingIsWrittenOutside) {
  PlayerRecord bad;
  bad.FirstName = "x";
  bad.LastName = "../../escape";
  t.prompts().ExpectMessage(kPlateMusicNameRefused);
  EXPECT_FALSE(AssignPlateMusic(p, bad, music / "song.wav"));
  t.prompts().ExpectMessage(kPlateMusicNameRefused);
  EXPECT_FALSE(DeletePlateMusic(p, port, bad));
  // Playing refuses the name too, but no message is queued for it, unlike the two calls above.
  EXPECT_FALSE(PlayPlayerPlateMusic(p, port, bad));
  EXPECT_TRUE(fs::is_empty(sounds));
  // Walks the whole test root, not just the sounds folder, so a file written to a neighbouring
  // folder would be noticed as well.
  for (const auto& e : fs::recursive_directory_iterator(t.root()))
    EXPECT_EQ(e.path().filename().string().find("escape"), std::string::npos) << e.path();
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlateMusicFixture, PreviewsPlayOnThePlateOutput) {
  // Without an assigned file the function returns false and leaves the port untouched.
  EXPECT_FALSE(PlayPlayerPlateMusic(p, port, player));  // no music yet
  EXPECT_TRUE(port.calls.empty());
  ASSERT_TRUE(AssignPlateMusic(p, player, music / "song.wav"));
  EXPECT_TRUE(PlayPlayerPlateMusic(p, port, player));
  ASSERT_EQ(port.calls.size(), 1u);
  EXPECT_EQ(port.calls[0].player, media::kPlateMusic);
  EXPECT_EQ(fs::path(port.calls[0].file).filename(), "Plate_Ruth_Babe.mp3");
  // Takes a path directly and needs no player, so a source can be heard before it is assigned.
  PreviewPlateMusic(port, music / "other.mp3");
  EXPECT_EQ(port.calls.back(), (test::RecordingMediaPort::Call{"source", media::kPlateMusic, 0,
                                                                (music / "other.mp3").string()}));
}

TEST_F(PlateMusicFixture, TheRoadBooMarkStartsAtZeroAndOnlyExitStoresIt) {
  PlayerExtraRecord x;
  x.PlateMusicStamp = 0;
  // With the byte at 1 a plain read would give true. The false below therefore shows that a record
  // not yet marked has its old byte ignored.
  x.PlateMusicChoice = 1;
  p.session.BusyFlag = 1;
  EXPECT_FALSE(ActivatePlateMusic(p, x));  // first use: the mark is started at 0
  // Activating leaves the marker at 99, and from then on the stored choice counts: the second
  // activation returns the true that the exit stored.
  EXPECT_EQ(BooFlagMarker(x), 99);
  EXPECT_EQ(p.session.BusyFlag, 0);
  ExitPlateMusic(port, x, true);
  EXPECT_EQ(x.PlateMusicChoice, 1);  // the byte the game's road boo reads
  EXPECT_TRUE(ActivatePlateMusic(p, x));
  // Activation has no access to the port, so this stop was recorded by the exit.
  EXPECT_EQ(port.calls.back(), (test::RecordingMediaPort::Call{"stop", media::kPlateMusic, 0, ""}));
}

}  // namespace
}  // namespace bb
