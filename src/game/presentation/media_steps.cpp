/*
 * Decides when the game's sounds and speech are heard and which of them the settings allow.
 * Callers hand a step to QueueMediaStep, which adds it to the play's script while the screen holds
 * a play and otherwise passes it to PlayMediaStep at once. PlayMediaStep sends each kind of step
 * to its player, PlayBoxSounds among them. Random choices draw from SoundDraws.
 */
#include "game/presentation/media_steps.h"

#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/presentation_state.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "media/announcer.h"
#include "media/crowd_between_plays.h"
#include "media/line_sounds.h"
#include "platform/media/media_port.h"
#include "platform/media/speech_port.h"
#include "program/program.h"
#include "program/settings_state.h"

namespace bb {

namespace {

int Pref(const Program& p, I16Field f) { return p.settings->record.Get(f); }
int Pref(const Program& p, U8Field f) { return p.settings->record.Get(f); }

bool PinchHitterUp(const GameState& g) {
  const int side = g.BattingSide == 2 ? 2 : 1;
  // The place is checked before it serves as an index, so one outside 1 to 10 counts as no pinch
  // hitter.
  const int place = g.CurrentBattingPlace[static_cast<std::size_t>(side)];
  return place >= 1 && place <= 10 &&
         g.BattingOrderPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)] == 11;
}

}  // namespace

// Without a screen the generator belongs to the game's state, so a game has to exist.
RandomSource& SoundDraws(Program& p) {
  if (GameScreenModel* screen = p.View().Screen()) return screen->rng;
  return p.game->presentation.rng;
}

double NarratorSoundFactor(const Program& p) {
  if (Pref(p, setting::NarratorOn) != 1) return 1;
  // The batter mode counts only at 1, while the other settings count at any value but 0: mode 2
  // alone leaves the factor at 1.
  const bool much = Pref(p, setting::BatterAnnouncementMode) == 1 || Pref(p, setting::NarratePitchers) != 0 ||
                    Pref(p, setting::NarrateFullPlayByPlay) != 0 || Pref(p, setting::NarrateInningRecap) != 0 ||
                    Pref(p, setting::NarratePlaySynopsis) != 0;
  return much ? 0.2 : 1;
}

void PlayMediaStep(Program& p, MediaPort& media, RandomSource& rng, const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStepKind::Sound: PlayLineSounds(p, media, rng, step.cues); break;
    case ScriptStepKind::StopSounds: StopAllSoundsQuietly(media); break;
    case ScriptStepKind::PlayBoxSounds: PlayBoxSounds(p, media, rng); break;
    case ScriptStepKind::ReplaySound:
      // The test comes before the conversion to an unsigned number, where a negative one would
      // turn huge.
      if (step.number > 0) PlayReplaySounds(p, media, static_cast<std::size_t>(step.number));
      break;
    case ScriptStepKind::Speak: SpeakText(p, step.text, step.code); break;
    case ScriptStepKind::StretchSong: PlayStretchSong(p, media, step.number); break;
    case ScriptStepKind::Marker:
    default: break;
  }
}

void QueueMediaStep(Program& p, const ScriptStep& step) {
  GameScreenModel* screen = p.View().Screen();
  // The hold is tested first, so a step that belongs to a play still being shown waits behind its
  // lines.
  if (screen != nullptr && screen->hold.on) {
    p.game->presentation.Script.steps.push_back(step);
    return;
  }
  // A game without a screen is heard by nobody: it pays for none of it.
  if (MediaPort* media = p.View().Media()) PlayMediaStep(p, *media, SoundDraws(p), step);
}

void SpeakWhenShown(Program& p, const std::string& text, int flags) {
  ScriptStep speak;
  speak.kind = ScriptStepKind::Speak;
  speak.text = text;
  speak.code = flags;
  QueueMediaStep(p, speak);
}

void PlayBoxSounds(Program& p, MediaPort& media, RandomSource& rng) {
  GameState& g = *p.game;
  if (g.QuickPlayMode == 1) return;
  // Set anew at each refresh, ahead of the sounds below, so a changed narrator setting counts from
  // the next one.
  g.sound.SoundVolumeFactor = NarratorSoundFactor(p);
  if (p.session.GameInProgress == "Y" && p.session.GameOver != "Y") PlayCrowdAmbience(p, media, rng);
  const bool narrator = Pref(p, setting::NarratorOn) == 1;
  if (narrator && Pref(p, setting::NarratePitchers) != 0) AnnounceNewPitcher(p, media);
  // Any positive batter mode announces whoever is up. At mode 0 only a pinch hitter is announced,
  // and not one just sent in.
  if (narrator && (Pref(p, setting::BatterAnnouncementMode) > 0 ||
                   (Pref(p, setting::NarratePinchHitters) != 0 && PinchHitterUp(g) && g.sound.PinchHitterJustSent != 1)))
    AnnouncePinchHitter(p);
  if (Pref(p, setting::PlateMusicSeconds) > 0) PlayPlateMusic(p, media);
}

void SpeakFinalScoreWhenShown(Program& p) {
  GameState& g = *p.game;
  GameSoundState& s = g.sound;
  // Composed before the settings are looked at, so the call is made even when nothing will be
  // spoken.
  const std::string text = AnnounceFinalScore(p, SoundDraws(p));
  if (Pref(p, setting::NarratorOn) != 1 || Pref(p, setting::NarratePostgame) == 0 || s.FinalScoreSpoken != 0) return;
  // Closing a game can come here twice, before the final score is shown and again for the box
  // report; this mark keeps the second call silent.
  s.FinalScoreSpoken = 1;
  SpeakWhenShown(p, text, kSpeakQueued);
}

}  // namespace bb
