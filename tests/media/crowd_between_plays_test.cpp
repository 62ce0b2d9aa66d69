/*
 * Drives the sounds heard between plays: stadium background, rallies, public address pages, plate
 * music and the stretch song. The fixture sets up a game with known teams and volumes, and
 * recording ports log what would be played or said. Tests queue random draws in the order the code
 * asks for them, so a result depends on the number and order of draws as well as on their values.
 * Plate music also needs a real file in the sounds folder.
 */
#include "media/crowd_between_plays.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/game_fixture.h"
#include "media/media_outputs.h"
#include "media/public_address_names.h"
#include "platform/numbers/random_source.h"
#include "program/settings_state.h"
#include "records/settings/sound_preferences.h"
#include "records/settings/sound_settings_record.h"
#include "records/team_sounds.h"
#include "store/league/league_data.h"
#include "support/recording_media_port.h"
#include "support/recording_speech_port.h"

namespace bb::test {
namespace {

class CrowdTest : public ::testing::Test {
 protected:
  // The speech port passes into the program's ownership, so voice is only an observer, good while
  // the program keeps that port. The volumes 50, 40 and 90 differ so that an expected volume also
  // shows which setting it came from.
  CrowdTest() {
    auto speech = std::make_unique<RecordingSpeechPort>();
    voice = speech.get();
    p.SetSpeech(std::move(speech));
    g.QuickPlayMode = 0;
    SettingsRecord& r = p.settings->record;
    r.Set(setting::SoundEffectsOn, std::uint8_t{1});
    r.Set(setting::AmbientCrowdVolume, std::int16_t{50});
    r.Set(setting::RallySoundVolume, std::int16_t{40});
    r.Set(setting::PlateMusicSeconds, std::int16_t{5});
    r.Set(setting::PlateMusicVolume, std::uint8_t{90});
    p.settings->SoundsFolder = f.tp.root() / "Sounds";
    std::filesystem::create_directories(p.settings->SoundsFolder);
    DefaultSounds(p.settings->sounds);
    // Both teams need a season year of 1940 or later, since an earlier home team gets no crowd
    // ambience at all.
    for (int team : {1, 2}) {
      p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear = 1990;
      SetDefaultTeamSounds(p, team);
    }
    p.session.GameUnderway = "Y";
    p.session.GameOver = "N";
  }
  // The default content matters: plate music skips a file of no length, so a test passes an empty
  // string to get one.
  void Touch(const std::string& name, const std::string& content = "music") {
    std::ofstream(p.settings->SoundsFolder / name, std::ios::binary) << content;
  }
  std::string File(const std::string& name) const { return (p.settings->SoundsFolder / name).string(); }

  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
  RecordingMediaPort media;
  RecordingSpeechPort* voice = nullptr;
  RandomSource rng{11};
};

TEST_F(CrowdTest, TheCrowdBackgroundStartsOnceBothStartersAreSetFromFourDrawsOfItsEvent) {
  g.Inning = 1;
  g.PlayerAtPosition[2][1] = 0;
  EXPECT_FALSE(PlayStadiumClip(p, media, rng));
  EXPECT_TRUE(media.calls.empty());
  g.PlayerAtPosition[2][1] = 1;
  // A factor left at 0.2 would give 50 x 0.2 = 10 on output 0, so the 50 expected below shows that
  // the reset comes before the volume is worked out.
  g.sound.SoundVolumeFactor = 0.2;
  EXPECT_TRUE(PlayStadiumClip(p, media, rng));
  for (const std::string& file : g.sound.CrowdBackgroundFiles) EXPECT_EQ(file, "VPC Large Stadium Crowd.mp3");
  EXPECT_EQ(media.Sources(), (std::vector<std::string>{"0:" + File("VPC Large Stadium Crowd.mp3")}));
  EXPECT_EQ(media.Volume(0), 50);  // the factor is back at 1
  EXPECT_DOUBLE_EQ(g.sound.SoundVolumeFactor, 1);
  g.QuickPlayMode = 1;
  EXPECT_FALSE(PlayStadiumClip(p, media, rng)) << "no ambience timer without display";
}

TEST_F(CrowdTest, ARallyPlaysOnThreeFromTheHomeTeamsSoundsWhenTheMomentCallsForOne) {
  f.Bat(2, 3, 5);
  f.PutRunner(2, 7);
  g.sound.SoundVolumeFactor = 1;
  // One runner on: the first reason's RandomInt(2) = 1 gives the rally; the other
  // reasons and the early-innings mark draw all the same.
  for (double u : {0.1, 0.9, 0.9, 0.9, 0.9, 0.9, 0.05, 0.2}) rng.Queue(u);
  PlayCrowdAmbience(p, media, rng);
  EXPECT_EQ(g.sound.RallyTickCount, 0);
  // Variant 0 (0.05) and slot RandomInt(6) + 2 = 4 (0.2): rally sound 2, the trumpet.
  EXPECT_EQ(media.Sources(), std::vector<std::string>{"3:" + File("VPC Trumpet.mp3")});
  EXPECT_EQ(media.Volume(3), 40);
  EXPECT_EQ(rng.QueuedCount(), 0u);
  // Another sound playing, or the home seventh's start, leaves no room for one.
  RecordingMediaPort busy;
  busy.SetStatus(media::kUmpire, "Playing");
  // Only the six draws that decide on a rally are queued. The busy umpire output blocks the sound,
  // yet those draws are still used up, so a blocked rally moves the random sequence on.
  for (double u : {0.1, 0.9, 0.9, 0.9, 0.9, 0.9}) rng.Queue(u);
  PlayCrowdAmbience(p, busy, rng);
  EXPECT_TRUE(busy.Of("source").empty());
  EXPECT_EQ(rng.QueuedCount(), 0u);
}

TEST_F(CrowdTest, EarlyErasHearNoRallyAndAQuietCrowdStopsWhileTheVisitorsBatPauseTheSpare) {
  p.directory->TeamTable[2].TeamSeasonYear = 1935;
  f.Bat(2, 3, 9);
  f.PutRunner(1, 7);
  g.sound.RallyTickCount = 20;
  PlayCrowdAmbience(p, media, rng);
  EXPECT_TRUE(media.calls.empty());
  EXPECT_EQ(g.sound.RallyTickCount, 20) << "nothing at all for a team before 1940";
  p.directory->TeamTable[2].TeamSeasonYear = 1990;
  p.settings->record.Set(setting::AmbientCrowdVolume, std::int16_t{0});
  media.SetStatus(0, "Playing");
  media.SetStatus(3, "Playing");
  PlayCrowdAmbience(p, media, rng);
  EXPECT_EQ(media.Of("stop").size(), 2u);
  EXPECT_EQ(media.Status(0), "Stopped");
  EXPECT_EQ(media.Status(3), "Stopped");
  p.settings->record.Set(setting::AmbientCrowdVolume, std::int16_t{50});
  // This empties the log but not the recorded statuses. Comparing the whole log below then rules
  // out any call beside the pause.
  media.calls.clear();
  f.Bat(1, 3, 4);
  PlayCrowdAmbience(p, media, rng);
  EXPECT_EQ(media.calls, (std::vector<RecordingMediaPort::Call>{{"pause", media::kSpareCrowd, 0, {}}}));
}

TEST_F(CrowdTest, APageIsComposedFromTheListAndRarelySpokenAtTheAmbientCrowdsLoudness) {
  const std::vector<std::string> names = PublicAddressNames();
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kPublicAddressDrawEntries) + 1);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end() - 1).size(), 42u);
  g.Inning = 3;
  g.Outs = 1;
  g.RegulationInnings = 9;
  p.session.GameInProgress = "Y";
  // Entry 1, the service center, a thank-you, and the one time in ten.
  for (double u : {0.0, 0.1, 0.0, 0.0, 0.5}) rng.Queue(u);
  // The fifth draw, 0.5, goes into the loudness and is taken only when the page is spoken. The
  // silent pages further down use up four.
  const std::string page = AnnouncePublicAddressPage(p, rng);
  EXPECT_EQ(page, "your attention please, will " + names[0] + " please report to the service center , thank you");
  ASSERT_EQ(voice->said.size(), 1u);
  EXPECT_EQ(voice->said[0].text, page);
  EXPECT_EQ(voice->said[0].flags, -1) << "said as it is";
  EXPECT_EQ(voice->said[0].volume, 20);  // 0.4 x 50 + 0.3 x 0.5 -> 20.15
  // Past the draw's entries the default person is paged; with two out nothing is said.
  g.Outs = 2;
  // The closing 0.0 would win the one-in-ten chance, so the two outs alone keep this page silent.
  // Its text is still composed and returned.
  for (double u : {0.99, 0.5, 0.5, 0.0}) rng.Queue(u);
  EXPECT_EQ(AnnouncePublicAddressPage(p, rng), "your attention please, will " + names.back() +
                                                   " please report to the fan assistance center");
  struct Case {
    int outs, inning, ambient;
  };
  // Each case has a single reason for silence: two out, the ninth of nine innings, or an ambient
  // volume of 0.
  for (const Case& c : {Case{2, 3, 50}, Case{0, 9, 50}, Case{0, 3, 0}}) {
    g.Outs = c.outs;
    g.Inning = c.inning;
    p.settings->record.Set(setting::AmbientCrowdVolume, static_cast<std::int16_t>(c.ambient));
    for (double u : {0.0, 0.5, 0.5, 0.0}) rng.Queue(u);
    AnnouncePublicAddressPage(p, rng);
  }
  EXPECT_EQ(voice->said.size(), 1u);
  EXPECT_EQ(rng.QueuedCount(), 0u);
}

TEST_F(CrowdTest, AHomeBattersMusicIsFoundInAnyCaseOncePerTurnAndABadOrEmptyFilePlaysNothing) {
  // One human manager is enough for plate music, and it need not be the batting side's: side 2
  // bats here while side 1 is human.
  g.SideManagerKind[1] = "H";
  f.Bat(2, 3, 2);
  g.CurrentBattingPlace[2] = 3;
  Touch("Plate_Osgood_Pat.mp3");
  EXPECT_EQ(PlateMusicName(" Osgood ", "Pat"), "PLATE_Osgood_Pat.mp3");
  EXPECT_TRUE(PlayPlateMusic(p, media));
  EXPECT_EQ(media.Sources(), std::vector<std::string>{"10:" + File("Plate_Osgood_Pat.mp3")});
  EXPECT_EQ(media.Volume(10), 90);
  EXPECT_FALSE(PlayPlateMusic(p, media)) << "once in a turn through the order";
  // A pinch hitter later in the turn gets his own; an empty file is silent.
  g.BattingOrder[2][3] = 11;
  Touch("PLATE_Whitcomb_Pat.mp3", "");
  media.calls.clear();
  // True means the batter's turn was dealt with, not that a sound started: the empty file gives
  // true with no source set.
  EXPECT_TRUE(PlayPlateMusic(p, media));
  EXPECT_TRUE(media.Of("source").empty());
  // A name with a path in it is never a file of the sounds folder.
  g.BattingOrder[2][3] = 12;
  f.Player(2, 12).LastName = "../x";
  EXPECT_TRUE(PlayPlateMusic(p, media));
  EXPECT_TRUE(media.Of("source").empty());
  // Only at a 0-0 count, and never between two computer managers.
  g.BattingOrder[2][3] = 10;
  // Player 10 has had no music yet, so the once-a-turn rule cannot be what refuses him. First the
  // ball does, then the second computer manager.
  g.Balls = 1;
  EXPECT_FALSE(PlayPlateMusic(p, media));
  g.Balls = 0;
  g.SideManagerKind[1] = "C";
  EXPECT_FALSE(PlayPlateMusic(p, media));
}

TEST_F(CrowdTest, AMarkedVisitorIsBoedOnceAPlateAppearance) {
  g.SideManagerKind[2] = "H";
  f.Bat(1, 4, 2);
  Touch("VPB Boo 1.mp3");
  EXPECT_FALSE(PlayPlateMusic(p, media)) << "an unmarked visitor gets nothing";
  f.Extra(1, 4).PlateMusicChoice = 1;
  EXPECT_TRUE(PlayPlateMusic(p, media));
  EXPECT_EQ(media.Sources(), std::vector<std::string>{"10:" + File("VPB Boo 1.mp3")});
  g.Strikes = 2;
  EXPECT_FALSE(PlayPlateMusic(p, media)) << "not again after a pitch";
  // The strikes stay at 2, so it is the new cycle of the batting order, not the count, that allows
  // the boo again.
  g.BattingOrderCycle[1] = 2;  // his next turn
  EXPECT_TRUE(PlayPlateMusic(p, media));
}

TEST_F(CrowdTest, TheStretchSongAndTheClipsTimeLeft) {
  // The argument packs two numbers as 31 x variant + slot: 32 is variant 1 of slot 1, hence song
  // 2, and plain 2 is variant 0 of slot 2, hence song 1.
  PlayStretchSong(p, media, 1 * 31 + 1);  // variant 1 of slot 1
  p.settings->record.Set(setting::CrowdReactionVolume, std::int16_t{50});
  PlayStretchSong(p, media, 2);
  const auto sources = media.Sources();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0], "7:" + File("Take Me Out To The Ballgame 2.mp3"));
  EXPECT_EQ(sources[1], "7:" + File("Take Me Out To The Ballgame 1.mp3"));
  EXPECT_EQ(media.Volume(7), 35);
  media.duration[1] = 30.4;
  media.position[1] = 10;
  EXPECT_EQ(CrowdClipSecondsLeft(media, 1), 20);
}

TEST_F(CrowdTest, TheDefaultTeamSoundsFillSlotsZeroToTenOnly) {
  TeamSoundsRecord& sounds = p.working->TeamSoundTable[5];
  for (std::string& name : sounds.TeamSoundFile) name = std::string(50, 'x');
  SetDefaultTeamSounds(p, 5);
  struct Case {
    int slot, variant;
    const char* name;
  };
  // File numbers run round their count: variant 9 of slot 8 is organ 9 mod 5 + 1 = 5, and variant
  // 3 of slot 9 is hot dog 3 mod 2 + 1 = 2.
  for (const Case& c : {Case{0, 0, "Take Me Out To The Ballgame 1.mp3"}, Case{3, 1, "VPC Crowd Rally Clap 2.mp3"},
                        Case{4, 5, "VPC Trumpet.mp3"}, Case{5, 2, "VPC Crowd PA 3.mp3"}, Case{8, 9, "VPC Crowd Organ 5.mp3"},
                        Case{9, 3, "VPC Vendor Hot Dog 2.mp3"}, Case{10, 0, "VPC Vendor Cold Beer.mp3"}}) {
    EXPECT_EQ(Trim(sounds.File(c.variant, c.slot)), c.name) << c.slot;
    EXPECT_EQ(sounds.File(c.variant, c.slot).size(), kTeamSoundNameWidth);
  }
  for (int slot = 11; slot < kTeamSoundSlots; ++slot)
    for (int v = 0; v < kTeamSoundVariants; ++v) EXPECT_EQ(sounds.File(v, slot), std::string(50, 'x')) << slot;
}

}  // namespace
}  // namespace bb::test
