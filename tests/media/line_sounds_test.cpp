/*
 * Checks how one line of play-by-play turns into sound. A set of cues names the crowd, game action
 * and umpire sounds; PlayLineSounds draws a variant, picks files from the sound table, chooses
 * outputs and volumes, and stores what it played under a replay frame. PlayReplaySounds later
 * starts the stored sounds on other outputs. The tests queue the variant draw first and any
 * further draws after it, and many also check that the queue ends empty, since the order of draws
 * is part of the behaviour.
 */
#include "media/line_sounds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/game_fixture.h"
#include "engine/session/presentation_state.h"
#include "media/media_outputs.h"
#include "platform/numbers/random_source.h"
#include "platform/media/yield_port.h"
#include "program/settings_state.h"
#include "records/settings/sound_preferences.h"
#include "records/settings/sound_settings_record.h"
#include "support/recording_media_port.h"

namespace bb::test {
namespace {

constexpr int kAction = media::kGameAction, kUmpireOut = media::kUmpire;

class LineSoundsTest : public ::testing::Test {
 protected:
  // The volumes 80, 70 and 50 differ so that an expected volume shows whether the action, umpire
  // or crowd setting was used.
  LineSoundsTest() {
    g.QuickPlayMode = 0;
    g.ZoomMode = 0;
    SettingsRecord& r = p.settings->record;
    r.Set(setting::SoundEffectsOn, std::uint8_t{1});
    r.Set(setting::GameActionVolume, std::int16_t{80});
    r.Set(setting::UmpireVolume, std::int16_t{70});
    r.Set(setting::CrowdReactionVolume, std::int16_t{50});
    r.Set(setting::VideoChalkboardOn, std::uint8_t{1});
    p.settings->SoundsFolder = f.tp.root() / "Sounds";
    std::filesystem::create_directories(p.settings->SoundsFolder);
    DefaultSounds(p.settings->sounds);
  }
  // The variant draw of the line (RandomInt(10) - 1 = v), then the line's further draws.
  void Draws(int variant, std::initializer_list<double> more = {}) {
    // The half aims at the middle of the variant's tenth, away from rounding at its edges: variant
    // 2 queues 0.25, RandomInt(10) gives 3, and 3 - 1 is 2 again.
    rng.Queue((variant + 0.5) / 10.0);
    for (double u : more) rng.Queue(u);
  }
  void Play(const LineSoundCues& cues) { PlayLineSounds(p, media, rng, cues); }
  std::string File(const std::string& name) const { return (p.settings->SoundsFolder / name).string(); }

  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
  RecordingMediaPort media;
  RandomSource rng{3};
};

TEST(SoundTable, TheDefaultsNumberEachEventsVariantsFromOneToItsCountOverAndOver) {
  SoundSettingsRecord r;
  DefaultSounds(r);
  struct Case {
    int event, variant;
    const char* name;
  };
  // A numbered file is variant mod count + 1. Event 1 has eight cheers, so variant 7 is cheer 8
  // and variant 8 starts over at cheer 1. An event with a single file, such as 0, repeats it.
  const Case cases[] = {
      {0, 0, "VPC Large Stadium Crowd.mp3"}, {0, 9, "VPC Large Stadium Crowd.mp3"}, {1, 7, "VPC Cheer 8.mp3"},
      {1, 8, "VPC Cheer 1.mp3"},             {2, 5, "VPC Cheer Loud 3.mp3"},        {3, 9, "VPC Cheer Long 1.mp3"},
      {4, 3, "VPC Ohh 2.mp3"},               {5, 4, "VPC Applause 2.mp3"},         {6, 0, "VPC Boo 1.mp3"},
      {7, 1, "VPC Crowd Rally Clap 2.mp3"},  {8, 6, "VPC Trumpet.mp3"},            {9, 2, "VPC Crowd PA 3.mp3"},
      {10, 3, "Take Me Out To The Ballgame 1.mp3"}, {11, 1, "Take Me Out To The Ballgame 2.mp3"},
      {12, 2, "Take Me Out To The Ballgame 3.mp3"}, {14, 7, "VPC Crowd Organ 3.mp3"},
      {13, 9, "VPC Crowd Organ 5.mp3"},      {15, 5, "VPC Crowd Organ 1.mp3"},     {16, 1, "VPC Vendor Hot Dog 2.mp3"},
      {17, 4, "VPC Vendor Cold Beer.mp3"},   {18, 2, "USA_anthem_short 3.mp3"},    {19, 3, "CAN_anthem_short 1.mp3"},
      {20, 8, "VPC Fireworks.mp3"},          {31, 6, "VPC Baseball Hit 2.mp3"},    {32, 2, "VPC Baseball Hard Hit 3.mp3"},
      {33, 0, "VPC Baseball Bunt.mp3"},      {34, 4, "VPC Baseball Catch 5.mp3"},  {35, 7, "VPC Baseball HBP.mp3"},
      {36, 1, "VPC Baseball Wall.mp3"},      {37, 4, "VPC Collision 2.wav"},        {50, 4, "Umpire Play Ball 1.mp3"},
      {51, 3, "Umpire Strike 4.mp3"},        {52, 5, "Umpire Ball 6.mp3"},          {53, 9, "Umpire Foul 1.mp3"},
      {54, 1, "Umpire Foul Tip 2.mp3"},      {55, 4, "Umpire Strike Three 5.mp3"}, {56, 7, "Umpire Strike 3 You're Out 4.mp3"},
      {57, 2, "Umpire Ball Four 3.mp3"},     {58, 6, "Umpire Safe 7.mp3"},          {59, 8, "Umpire Out 1.mp3"},
      {60, 9, "Umpire Infield Fly 1.mp3"},   {61, 3, "Umpire Take Base 2.mp3"},    {62, 0, "Umpire Balk 1.mp3"},
      {63, 5, "Umpire Dead Ball 3.mp3"},     {64, 2, "Umpire Time 3.mp3"},          {65, 6, "Umpire Outta Here 1.mp3"},
  };
  std::set<int> named;
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(r.Name(c.event, c.variant)), c.name) << c.event << "/" << c.variant;
    EXPECT_EQ(r.Name(c.event, c.variant).size(), 40u);
    named.insert(c.event);
  }
  EXPECT_EQ(named.size(), 44u);
  // Every other event, the ordinary cheer 21 among them, holds the dashes and plays nothing.
  for (int e = 0; e < kSoundEvents; ++e) {
    if (named.count(e) != 0) continue;
    for (int v = 0; v < kSoundVariants; ++v) EXPECT_EQ(r.Name(e, v), std::string(40, '-')) << e;
    EXPECT_FALSE(PlayableSoundName(r.Name(e, 0)));
  }
}

TEST(SoundNames, OnlyABareWaveOrMp3NameOfTheSoundsFolderPlays) {
  struct Case {
    std::string name;
    bool plays;
  };
  // The extension counts in either case and outer spaces are ignored. A slash, backslash or colon
  // rules a name out, so C:x.wav fails although it has no separator. The 40 dashes fail too, which
  // is how a dashed table entry stays silent.
  for (const Case& c : {Case{"VPC Ohh 1.mp3", true}, Case{"  Umpire Out 3.MP3   ", true}, Case{"clap.Wav", true},
                        Case{std::string(40, '-'), false}, Case{"", false}, Case{"VPC Ohh 1.mp", false},
                        Case{"../VPC Ohh 1.mp3", false}, Case{"sub/VPC Ohh 1.mp3", false}, Case{"sub\\x.wav", false},
                        Case{"C:x.wav", false}, Case{"/etc/x.mp3", false}}) {
    EXPECT_EQ(PlayableSoundName(c.name), c.plays) << c.name;
  }
}

TEST_F(LineSoundsTest, TheGameActionPlaysOnEightAtTheNarratorsShareAndIsLoggedForTheReplay) {
  struct Case {
    int cue;
    bool chalkboard, compatibility;
    const char* file;  // nullptr: silent
  };
  // Variant 2 gives the third file where an event has that many. The silent rows differ in cause:
  // the catch needs the video chalkboard, the wall is dropped in compatibility mode, and cue 5 has
  // no action sound.
  const Case cases[] = {
      {1, true, false, "VPC Baseball Hit 3.mp3"},      {2, true, false, "VPC Baseball Hard Hit 3.mp3"},
      {3, true, false, "VPC Baseball Catch 3.mp3"},    {3, false, false, nullptr},
      {4, true, false, "VPC Baseball Bunt.mp3"},       {37, true, false, "VPC Collision 3.wav"},
      {129, true, false, "VPC Baseball Wall.mp3"},     {129, true, true, nullptr},
      {199, true, false, "VPC Baseball HBP.mp3"},      {5, true, false, nullptr},
  };
  g.sound.SoundVolumeFactor = 0.2;
  for (const Case& c : cases) {
    media.calls.clear();
    // Without this, frame 4 of the case before would still be listed and a silent cue would seem
    // to have been recorded.
    ClearReplaySounds(p);
    p.settings->record.Set(setting::VideoChalkboardOn, static_cast<std::uint8_t>(c.chalkboard ? 1 : 0));
    p.settings->record.Set(setting::SoundVideoCompatibilityMode, static_cast<std::uint8_t>(c.compatibility ? 1 : 0));
    Draws(2);
    LineSoundCues cues;
    cues.action = c.cue;
    cues.replayFrame = 4;
    Play(cues);
    if (c.file == nullptr) {
      EXPECT_TRUE(media.calls.empty()) << c.cue;
      EXPECT_TRUE(ReplaySoundFrames(p).empty()) << c.cue;
      continue;
    }
    // The order of the two calls is part of the check. The game action sets its source before its
    // volume, while the umpire's volume goes first.
    const std::vector<RecordingMediaPort::Call> expected = {{"source", kAction, 0, File(c.file)},
                                                            {"volume", kAction, 16, {}}};  // 80 x 0.2
    EXPECT_EQ(media.calls, expected) << c.cue;
    ASSERT_EQ(ReplaySoundFrames(p), std::vector<std::size_t>{4}) << c.cue;
    EXPECT_EQ(g.sound.ReplaySounds[4].ReplayFieldSoundFile, c.file);
    EXPECT_EQ(g.sound.ReplaySounds[4].ReplayFieldSoundVolume, 16);
  }
  // The next line animating a ball off the wall makes the line's action the wall's.
  media.calls.clear();
  // The last row of the table left the chalkboard on and compatibility mode off, and the wall
  // sound needs the latter.
  Draws(0);
  LineSoundCues cues;
  cues.action = 1;
  cues.nextAnimation = 129;
  Play(cues);
  ASSERT_FALSE(media.calls.empty());
  EXPECT_EQ(media.calls[0].file, File("VPC Baseball Wall.mp3"));
}

TEST_F(LineSoundsTest, TheUmpireCallsOnNineAtHisOwnVolumeWithTheTakeYourBaseAndYoureOutVariations) {
  struct Case {
    int cue;
    int swinging;
    std::vector<double> draws;  // after the variant
    const char* file;
  };
  // All rows use variant 3, and the file number again runs round its count: of two take-your-base
  // files it picks 3 mod 2 + 1 = 2, of three ball-four files 3 mod 3 + 1 = 1. The extra draw picks
  // the wording: 0.05 x 5 = 0.25 makes RandomInt(5) 1, while 0.5 x 5 = 2.5 makes it 3 and leaves
  // the plain call.
  const Case cases[] = {
      {1, 0, {}, "Umpire Ball 4.mp3"},
      {10, 0, {0.05}, "Umpire Take Base 2.mp3"},    // RandomInt(5) = 1
      {10, 0, {0.5}, "Umpire Ball Four 1.mp3"},
      {30, 0, {0.1}, "Umpire Strike 3 You're Out 4.mp3"},  // called, RandomInt(3) = 1
      {30, 0, {0.9}, "Umpire Strike Three 4.mp3"},
      {30, 1, {}, "Umpire Strike Three 4.mp3"},     // swung at: no draw, no "you're out"
      {200, 0, {}, "Umpire Play Ball 4.mp3"},
  };
  g.sound.SoundVolumeFactor = 0.2;  // the umpire is not lowered for the narrator
  for (const Case& c : cases) {
    media.calls.clear();
    rng.ClearQueue();
    Draws(3);
    for (double u : c.draws) rng.Queue(u);
    LineSoundCues cues;
    cues.umpire = c.cue;
    cues.swinging = c.swinging;
    Play(cues);
    // With the narrator's factor applied the volume would be 70 x 0.2 = 14, not 70.
    const std::vector<RecordingMediaPort::Call> expected = {{"volume", kUmpireOut, 70, {}},
                                                            {"source", kUmpireOut, 0, File(c.file)}};
    EXPECT_EQ(media.calls, expected) << c.cue << " " << c.swinging;
    EXPECT_EQ(rng.QueuedCount(), 0u) << "every queued draw was made: " << c.cue;
  }
}

TEST_F(LineSoundsTest, TheCrowdsOutputIsChosenByWhatTheOutputsAreDoing) {
  // The ordinary cheer has no default: give it a file.
  for (int v = 0; v < kSoundVariants; ++v) p.settings->sounds.Name(21, v) = "Cheer Plain.mp3";
  struct Case {
    int cue;
    std::vector<int> playing;  // outputs already playing
    int output;                // -1: silent
    bool compatibility = false;
  };
  // Cues 60, 61 and 63 prefer output 3 and move to 6 when 3 is playing; with both playing, 60 and
  // 61 go back to 3. Cue 67 prefers 6 and moves to 3. The longer sounds use 7, where cue 70 gives
  // way to one already playing unless compatibility mode is on. Cues 0 and 1 make no crowd sound.
  const Case cases[] = {
      {60, {}, 3},        {63, {3}, 6},           {60, {3, 6}, 3},  {61, {}, 3},        {61, {3}, 6},
      {61, {3, 6}, 3},    {67, {}, 6},            {67, {6}, 3},     {70, {}, 7},        {70, {7}, -1},
      {70, {7}, 7, true}, {80, {}, 7},            {90, {3}, 7},     {199, {}, 7},       {120, {}, 7},
      {130, {}, 7},       {1, {}, -1},            {0, {}, -1},
  };
  for (const Case& c : cases) {
    RecordingMediaPort m;
    for (int o : c.playing) m.SetStatus(o, "Playing");
    p.settings->record.Set(setting::SoundVideoCompatibilityMode, static_cast<std::uint8_t>(c.compatibility ? 1 : 0));
    // A silent case may leave draws behind, and they would be taken as the next case's variant.
    rng.ClearQueue();
    Draws(0, {0.5, 0.5, 0.5});
    LineSoundCues cues;
    cues.crowd = c.cue;
    cues.loudness = 0.5;
    PlayLineSounds(p, m, rng, cues);
    const auto sources = m.Of("source");
    if (c.output < 0) {
      EXPECT_TRUE(sources.empty()) << c.cue;
      continue;
    }
    ASSERT_EQ(sources.size(), 1u) << c.cue;
    EXPECT_EQ(sources[0].player, c.output) << c.cue;
    EXPECT_EQ(g.sound.CrowdOutputNumber, c.output) << c.cue;
  }
}

TEST_F(LineSoundsTest, TheCrowdsLoudnessIsMovedALittleOrDrawnCloseBelowFull) {
  struct Case {
    double given;
    std::vector<double> draws;
    int volume;  // CrowdReactionVolume 50 x 0.8 x loudness x factor 1
  };
  // The first two rows follow from adding 0.12 x (first draw - second draw) to the given loudness.
  // For 0.0 and 0.5 that is 0.5 - 0.06 = 0.44, and 50 x 0.8 x 0.44 = 17.6 is rounded to 18. A
  // loudness of 0, or of 1 and more, takes one draw instead and lands between 0.9 and 1.
  const Case cases[] = {
      {0.5, {1.0 - 1e-12, 0.0}, 25},  // 0.5 + 0.12: 0.62 -> 24.8
      {0.5, {0.0, 0.5}, 18},          // 0.5 - 0.06: 0.44 -> 17.6
      {0, {0.0}, 40},                 // not given: 1 - 0.1 x 0 -> 40
      {0, {0.999}, 36},               // 0.9001 -> 36.004
      {1.0, {0.5}, 38},               // 1 or more: 0.95 -> 38
  };
  for (const Case& c : cases) {
    RecordingMediaPort m;
    rng.ClearQueue();
    Draws(0);
    for (double u : c.draws) rng.Queue(u);
    LineSoundCues cues;
    cues.crowd = 80;
    cues.loudness = c.given;
    PlayLineSounds(p, m, rng, cues);
    EXPECT_EQ(m.Volume(7), c.volume) << c.given;
    EXPECT_EQ(rng.QueuedCount(), 0u) << c.given;
  }
  // A loudness of at most 0.15 is taken as given.
  RecordingMediaPort m;
  rng.ClearQueue();
  // Only the variant is queued, since a loudness this low is not varied.
  Draws(0);
  LineSoundCues cues;
  cues.crowd = 80;
  cues.loudness = 0.1;
  PlayLineSounds(p, m, rng, cues);
  EXPECT_EQ(m.Volume(7), 4);  // 50 x 0.8 x 0.1
  EXPECT_DOUBLE_EQ(g.sound.CrowdVolumeShape, 0.1);
}

TEST_F(LineSoundsTest, TheAnthemPlaysOnSevenAtSixtyAndTakesTheRunningCheersDownToSixty) {
  p.settings->record.Set(setting::CrowdReactionVolume, std::int16_t{0});  // anthems play all the same
  media.SetStatus(media::kCrowdReaction, "Playing");
  // Setting the volumes is logged as well, so the log is cleared afterwards to keep the count of
  // nine below exact.
  for (int o : {3, 4, 5, 6}) media.SetVolume(o, 90);
  media.calls.clear();
  Draws(1, {0.5, 0.5});
  LineSoundCues cues;
  cues.crowd = 120;
  cues.replayFrame = 0;
  Play(cues);
  for (int o : {3, 4, 5, 6}) EXPECT_EQ(media.Volume(o), 60) << o;
  EXPECT_EQ(media.Volume(7), 60);
  ASSERT_EQ(media.Of("source").size(), 1u);
  EXPECT_EQ(media.Of("source")[0].file, File("USA_anthem_short 2.mp3"));
  // The outputs are lowered from 6 down to 3, each to 0.3 of its volume first.
  const auto volumes = media.Of("volume");
  // Four outputs with two changes each make eight, and the anthem's own volume is the ninth. The
  // first step on output 6 is 90 x 0.3 = 27. Index 6 is the start of the last pair, which belongs
  // to output 3.
  ASSERT_EQ(volumes.size(), 9u);
  EXPECT_EQ(volumes[0], (RecordingMediaPort::Call{"volume", 6, 27, {}}));
  EXPECT_EQ(volumes[1], (RecordingMediaPort::Call{"volume", 6, 60, {}}));
  EXPECT_EQ(volumes[6].player, 3);
  EXPECT_EQ(g.sound.ReplaySounds[0].ReplayCrowdSoundFile, "USA_anthem_short 2.mp3");
  EXPECT_EQ(g.sound.ReplaySounds[0].ReplayCrowdSoundVolume, 60);
  // A long sound over nothing running lowers nothing.
  RecordingMediaPort quiet;
  for (int o : {3, 6}) quiet.SetVolume(o, 90);
  Draws(1, {0.5, 0.5});
  cues.crowd = 130;
  PlayLineSounds(p, quiet, rng, cues);
  EXPECT_EQ(quiet.Volume(3), 90);
  EXPECT_EQ(quiet.Of("source")[0].file, File("CAN_anthem_short 2.mp3"));
}

TEST_F(LineSoundsTest, NothingIsHeardOrRecordedInAZoomWithoutDisplayOrWithTheEffectsOff) {
  // The values are given by position: crowd, loudness, action and umpire come first, and the sixth
  // is the replay frame. All three kinds of sound are asked for, so silence cannot come from a
  // missing cue.
  LineSoundCues cues{61, 0.5, 1, 20, 0, 2, 0};
  g.ZoomMode = 3;
  Draws(0);
  Play(cues);
  EXPECT_TRUE(media.calls.empty());
  EXPECT_TRUE(ReplaySoundFrames(p).empty());
  EXPECT_EQ(rng.QueuedCount(), 0u);  // the variant is drawn all the same
  g.ZoomMode = 0;
  g.QuickPlayMode = 1;
  // Nothing is queued for these two calls, so the total number of draws is compared instead of the
  // queue. Unlike the zoom, these modes must not even draw the variant.
  const std::uint64_t before = rng.DrawCount();
  Play(cues);
  g.QuickPlayMode = 0;
  p.settings->record.Set(setting::SoundEffectsOn, std::uint8_t{0});
  Play(cues);
  EXPECT_TRUE(media.calls.empty());
  EXPECT_EQ(rng.DrawCount(), before) << "a game without display or without sound draws nothing";
  // The ordinary cheer's slots hold dashes: with the table's defaults it is silent.
  p.settings->record.Set(setting::SoundEffectsOn, std::uint8_t{1});
  Draws(0, {0.5, 0.5, 0.5});
  Play(LineSoundCues{60, 0.5, 0, 0, 0, 0, 0});
  EXPECT_TRUE(media.calls.empty());
}

TEST_F(LineSoundsTest, AnOutputStillOpeningIsWaitedOnAQuarterSecondAtMost) {
  auto yield = std::make_unique<NoWaitYield>();
  NoWaitYield* clock = yield.get();
  p.SetYield(std::move(yield));
  media.opening[kAction] = true;  // it never finishes opening
  Draws(0);
  LineSoundCues cues;
  cues.action = 1;
  Play(cues);
  // The wait must end by itself on an output that stays in the opening state, so the number of
  // yields equals the time limit divided by the step of the test clock.
  EXPECT_EQ(clock->Yields(), media::kOpenWaitMs / NoWaitYield::kStepMs);
  // An output that has its file at once is not waited on.
  media.opening[kAction] = false;
  const long long before = clock->Yields();
  Draws(0);
  Play(cues);
  EXPECT_EQ(clock->Yields(), before);
}

TEST_F(LineSoundsTest, TheStopsLeaveTheCrowdBackgroundAndPassOverAFailingOutput) {
  StopAllSounds(media);
  std::vector<std::string> expected;
  for (int o = 3; o <= 10; ++o) expected.push_back(std::to_string(o) + ":");
  EXPECT_EQ(media.Sources(), expected);
  // Output 5 throws before the base class can log the call, so it is missing from the recorded
  // sources while the outputs after it still appear.
  struct Failing : RecordingMediaPort {
    void SetSource(int player, const std::string& file) override {
      if (player == 5) throw std::runtime_error("output 5 is gone");
      RecordingMediaPort::SetSource(player, file);
    }
  } failing;
  StopAllSoundsQuietly(failing);
  expected.erase(expected.begin() + 2);  // 5 failed; 6..10 still stopped
  EXPECT_EQ(failing.Sources(), expected);
}

TEST_F(LineSoundsTest, TheReplayStartsTheRecordedSoundsOnItsOwnOutputsAndAFileIsFoundInAnyCase) {
  std::ofstream(p.settings->SoundsFolder / "vpc baseball hit 1.MP3") << "x";
  Draws(0, {0.5, 0.5, 0.5});
  // Crowd 80, action 1 and umpire 50 are all stored under frame 7, the sixth value, so one frame
  // brings back three sounds.
  Play(LineSoundCues{80, 0.5, 1, 50, 0, 7, 0});
  ASSERT_EQ(ReplaySoundFrames(p), std::vector<std::size_t>{7});
  // The table's "VPC Baseball Hit 1.mp3" is the file of the folder spelled otherwise.
  EXPECT_EQ(media.Of("source")[0].file, (p.settings->SoundsFolder / "vpc baseball hit 1.MP3").string());
  RecordingMediaPort replay;
  PlayReplaySounds(p, replay, 7);
  // The replay goes in the order action, umpire, crowd on outputs 4, 5 and 6, where the live
  // sounds used 8, 9 and 7. The volumes are the ones recorded when the line was played.
  const std::vector<std::string> outputs = replay.Sources();
  ASSERT_EQ(outputs.size(), 3u);
  EXPECT_EQ(outputs[0].substr(0, 2), "4:");
  EXPECT_EQ(outputs[1], "5:" + File("Umpire Out 1.mp3"));
  EXPECT_EQ(outputs[2], "6:" + File("VPC Applause 1.mp3"));
  EXPECT_EQ(replay.Volume(4), 80);
  EXPECT_EQ(replay.Volume(5), 70);
  PlayReplaySounds(p, replay, 3);  // a frame without sounds
  EXPECT_EQ(replay.Sources().size(), 3u);
  ClearReplaySounds(p);
  EXPECT_TRUE(ReplaySoundFrames(p).empty());
}

}  // namespace
}  // namespace bb::test
