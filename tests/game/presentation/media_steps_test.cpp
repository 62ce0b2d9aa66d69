#include "game/presentation/media_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_fixture.h"
#include "engine/session/headless_game.h"
#include "engine/session/presentation_state.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "media/media_outputs.h"
#include "platform/media/speech_port.h"
#include "program/settings_state.h"
#include "records/settings/sound_settings_record.h"
#include "support/fixture_league.h"
#include "support/game_digest.h"
#include "support/recording_media_port.h"
#include "support/recording_speech_port.h"

namespace bb::test {
namespace {

// A game screen with its media outputs, as the engine sees it.
class SoundView : public RecordingView {
 public:
  GameScreenModel model;
  RecordingMediaPort media;
  GameScreenModel* Screen() override { return &model; }
  MediaPort* Media() override { return &media; }
};

// The steps of the script for the outputs and the voice, played as the screen's
// player hands them over.
void PlayMediaSteps(Program& p, MediaPort& media, RandomSource& rng, const PlayScript& script) {
  for (const ScriptStep& step : script.steps) PlayMediaStep(p, media, rng, step);
}

class MediaStepsTest : public ::testing::Test {
 protected:
  MediaStepsTest() {
    auto v = std::make_unique<SoundView>();
    view = v.get();
    view->shown = true;
    f.p.SetView(std::move(v));
    auto speech = std::make_unique<RecordingSpeechPort>();
    voice = speech.get();
    f.p.SetSpeech(std::move(speech));
    g.QuickPlayMode = 0;
    g.ZoomMode = 0;
    SettingsRecord& s = f.p.settings->record;
    s.Set(setting::PlayByPlaySpeed, 0);
    s.Set(setting::SoundEffectsOn, std::uint8_t{1});
    s.Set(setting::GameActionVolume, std::int16_t{100});
    s.Set(setting::UmpireVolume, std::int16_t{100});
    s.Set(setting::CrowdReactionVolume, std::int16_t{100});
    s.Set(setting::AmbientCrowdVolume, std::int16_t{100});
    s.Set(setting::NarratorOn, std::int16_t{0});
    s.Set(setting::VideoChalkboardOn, std::uint8_t{0});
    f.p.settings->SoundsFolder = f.tp.root() / "Sounds";
    DefaultSounds(f.p.settings->sounds);
    f.Bat(1, 2);
  }
  void Lines(std::initializer_list<std::pair<const char*, PlayLinePresentation>> lines) {
    g.PlayLineCount = 0;
    for (const auto& [text, cues] : lines) {
      ++g.PlayLineCount;
      g.PlayLines[g.PlayLineCount] = text;
      g.LinePresentation[g.PlayLineCount] = cues;
    }
  }
  std::string File(const std::string& name) const { return (f.p.settings->SoundsFolder / name).string(); }

  GameFixture f;
  GameState& g = f.g;
  SoundView* view = nullptr;
  RecordingSpeechPort* voice = nullptr;
};

PlayLinePresentation Cues(int crowd, double loudness, int action, int umpire) {
  PlayLinePresentation l;
  l.LineSoundCue = crowd;
  l.LineSoundVolume = loudness;
  l.LineFieldSound = action;
  l.LineUmpireSound = umpire;
  return l;
}

TEST_F(MediaStepsTest, APlaysLinesSoundInTheOrderTheyAreShownAfterTheLastPlaysSoundsStop) {
  g.PlayResult = "S";
  Lines({{"Barlow swings", Cues(0, 0, 0, 20)}, {"lines it to left", Cues(70, 0.3, 1, 0)}, {"for a single", {}}});
  PresentPlayResult(f.p);
  const PlayScript& script = g.presentation.Script;
  ASSERT_FALSE(script.steps.empty());
  EXPECT_EQ(script.steps.front().kind, ScriptStepKind::StopSounds);
  const auto sounds = script.Of(ScriptStepKind::Sound);
  ASSERT_EQ(sounds.size(), 2u) << "the line without cues has no sound step";
  EXPECT_EQ(sounds[0].cues.umpire, 20);
  EXPECT_EQ(sounds[1].cues, (LineSoundCues{70, 0.3, 1, 0, 0, 0, 0}));
  // A later change of the line does not change what it sounded.
  g.LinePresentation[2].LineSoundCue = 0;
  RandomSource rng;
  for (double u : {0.0, 0.0, 0.5, 0.5}) rng.Queue(u);  // the lines' variants, then the groan's loudness
  PlayMediaSteps(f.p, view->media, rng, script);
  std::vector<std::string> expected;
  for (int o = 3; o <= 10; ++o) expected.push_back(std::to_string(o) + ":");
  expected.push_back("9:" + File("Umpire Strike 1.mp3"));
  expected.push_back("8:" + File("VPC Baseball Hit 1.mp3"));
  expected.push_back("7:" + File("VPC Ohh 1.mp3"));
  EXPECT_EQ(view->media.Sources(), expected);
  EXPECT_EQ(view->media.Volume(media::kLongSound), 24);  // 100 x 0.8 x 0.3
  // The game's own generator was not asked.
  EXPECT_EQ(rng.QueuedCount(), 0u);
}

TEST_F(MediaStepsTest, TheRefreshsSoundsComeAfterTheHeldPlaysLinesOrAtOnce) {
  f.p.session.GameInProgress = "Y";
  f.p.session.GameUnderway = "Y";
  f.p.settings->record.Set(setting::NarratorOn, std::int16_t{1});
  f.p.settings->record.Set(setting::NarratePitchers, std::int16_t{1});
  f.p.directory->TeamTable[2].TeamCity = "Lakeside";
  f.p.directory->TeamTable[1].TeamSeasonYear = 1990;
  // While the screen holds a play the refresh's sounds wait for its lines.
  view->model.hold.on = true;
  RefreshPlayBoxStep(f.p);
  const auto held = g.presentation.Script.Of(ScriptStepKind::PlayBoxSounds);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_TRUE(view->media.calls.empty());
  EXPECT_TRUE(voice->said.empty());
  // Played, they pause the spare crowd while the visitors bat and announce the pitcher.
  PlayMediaSteps(f.p, view->media, SoundDraws(f.p), g.presentation.Script);
  EXPECT_EQ(view->media.calls, (std::vector<RecordingMediaPort::Call>{{"pause", media::kSpareCrowd, 0, {}}}));
  ASSERT_EQ(voice->said.size(), 1u);
  EXPECT_EQ(voice->said[0].text.rfind(" pitching for Lakeside", 0), 0u) << voice->said[0].text;
  EXPECT_EQ(voice->said[0].flags, kSpeakQueued);
  EXPECT_DOUBLE_EQ(g.sound.SoundVolumeFactor, 0.2) << "the pitchers' announcements lower the effects";
  // Outside a play the refresh sounds at once.
  view->model.hold.on = false;
  g.presentation.Script = PlayScript{};
  view->media.calls.clear();
  RefreshPlayBoxStep(f.p);
  EXPECT_TRUE(g.presentation.Script.Of(ScriptStepKind::PlayBoxSounds).empty());
  EXPECT_EQ(view->media.Of("pause").size(), 1u);
  EXPECT_EQ(voice->said.size(), 1u) << "the pitcher is announced once";
}

// What a game leaves, with the game's draws: the same seed gives the same game.
struct Played {
  std::uint64_t digest = 0;
  std::uint64_t draws = 0;
  int visitors = 0, home = 0;
};

std::ostream& operator<<(std::ostream& os, const Played& p) {
  return os << p.visitors << "-" << p.home << ", " << p.draws << " draws, digest " << p.digest;
}

enum class Watch { kWithSound, kSilent, kUnwatched };

// One seeded computer game: watched on a screen with its sounds, speech, crowd and
// plate music (every step of its scripts played), watched without sound or a
// screen, or not watched at all.
Played PlaySeededGame(std::uint64_t seed, Watch watch, long long* sounded = nullptr) {
  TestProgram t(seed);
  Program& p = t.p();
  LoadFixtureTeams(p);
  SoundView* view = nullptr;
  SettingsRecord& s = p.settings->record;
  s.Set(setting::ComputerGameSpeed, static_cast<std::uint8_t>(watch == Watch::kUnwatched ? 2 : 1));
  s.Set(setting::PlayByPlaySpeed, 0);
  if (watch == Watch::kWithSound) {
    auto v = std::make_unique<SoundView>();
    view = v.get();
    view->shown = true;
    p.SetView(std::move(v));
    p.SetSpeech(std::make_unique<RecordingSpeechPort>());
    s.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    s.Set(setting::SoundEffectsOn, std::uint8_t{1});
    for (I16Field volume : {setting::GameActionVolume, setting::UmpireVolume, setting::CrowdReactionVolume,
                            setting::AmbientCrowdVolume, setting::RallySoundVolume})
      s.Set(volume, std::int16_t{100});
    s.Set(setting::NarratorOn, std::int16_t{1});
    s.Set(setting::NarrateFullPlayByPlay, std::int16_t{1});
    s.Set(setting::NarratePitchers, std::int16_t{1});
    s.Set(setting::BatterAnnouncementMode, std::int16_t{2});
    s.Set(setting::PlateMusicSeconds, std::int16_t{3});
    p.settings->SoundsFolder = t.root() / "Sounds";
    DefaultSounds(p.settings->sounds);
  } else {
    s.Set(setting::SoundEffectsOn, std::uint8_t{0});
    s.Set(setting::NarratorOn, std::int16_t{0});
  }
  StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
  p.game->QuickPlayMode = 0;  // watched at a computer game's speed, as the game window plays it
  HeadlessGameResult r;
  while (r.plays < 5000 && PlayHeadlessPlay(p, r)) {
    if (view != nullptr) PlayMediaSteps(p, view->media, view->model.rng, p.game->presentation.Script);
    p.game->presentation.Script = PlayScript{};
  }
  EXPECT_TRUE(r.finished);
  if (sounded != nullptr && view != nullptr) {
    for (const RecordingMediaPort::Call& c : view->media.Of("source")) *sounded += c.file.empty() ? 0 : 1;
  }
  Digest d(false);
  AddGame(d, *p.game);
  return {d.value(), p.rng.DrawCount(), p.game->RunsBySide[1], p.game->RunsBySide[2]};
}

TEST(PresentedGame, AGameShownWithSoundAndNarratorIsTheSameGameWithoutThemAndWithoutDisplay) {
  for (std::uint64_t seed : {21u, 22u, 23u}) {
    SCOPED_TRACE(seed);
    long long sounded = 0;
    const Played heard = PlaySeededGame(seed, Watch::kWithSound, &sounded);
    const Played silent = PlaySeededGame(seed, Watch::kSilent);
    const Played unwatched = PlaySeededGame(seed, Watch::kUnwatched);
    EXPECT_GT(sounded, 50) << "the shown game was heard";
    // Every play, its log and its score sheet: the sound changed nothing of the game.
    EXPECT_EQ(heard.digest, silent.digest) << heard << " / " << silent;
    EXPECT_EQ(heard.draws, silent.draws);
    // Nor did the screen: the same draws and the same score.
    EXPECT_EQ(heard.draws, unwatched.draws) << heard << " / " << unwatched;
    EXPECT_EQ(heard.visitors, unwatched.visitors);
    EXPECT_EQ(heard.home, unwatched.home);
  }
}

}  // namespace
}  // namespace bb::test
