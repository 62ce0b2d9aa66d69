/*
 * Turns the cues of one play-by-play line into calls on the media outputs: a game action, an
 * umpire's call and a crowd reaction, tried in that order. Each of the three maps its cue to an
 * event number, takes that event's file name in the variant drawn for the line, and gives its
 * output a source and a volume. What was started is noted in the game's sound state under the
 * animation frame. PlayReplaySounds reads those notes back onto the replay outputs until
 * ClearReplaySounds empties them.
 */
#include "media/line_sounds.h"

#include <algorithm>
#include <cctype>

#include "engine/session/game_state.h"
#include "media/media_outputs.h"
#include "platform/media/media_port.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/numbers/random_source.h"
#include "platform/media/yield_port.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/settings_state.h"
#include "records/settings/sound_preferences.h"

namespace bb {

namespace {

int Volume(double v) { return static_cast<int>(RoundHalfEven(v)); }

bool EndsWithNoCase(const std::string& s, const char* tail) {
  const std::size_t n = std::char_traits<char>::length(tail);
  // Without this test the subtraction below would wrap round for a name shorter than the ending.
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    // toupper is undefined for negative values other than EOF, so accented letters have to pass
    // through unsigned char first.
    if (std::toupper(static_cast<unsigned char>(s[s.size() - n + i])) != std::toupper(static_cast<unsigned char>(tail[i])))
      return false;
  }
  return true;
}

// The trimmed name of event `event` in variant `variant` of the sound event table.
std::string EventFile(const Program& p, int event, int variant) {
  // An empty name fails PlayableSoundName, so an event or variant outside the table ends in
  // silence rather than in a bad index.
  if (event < 0 || event >= kSoundEvents || variant < 0 || variant >= kSoundVariants) return {};
  return Trim(p.settings->sounds.Name(event, variant));
}

// The log grows to reach the frame asked for: frame 7 of an empty log makes eight entries, the
// first seven empty. A negative frame counts as 0. The reference holds only until the log next
// grows or is cleared.
ReplayFrameSounds& ReplayFrame(GameSoundState& s, int frame) {
  const std::size_t at = static_cast<std::size_t>(std::max(frame, 0));
  if (s.ReplaySounds.size() <= at) s.ReplaySounds.resize(at + 1);
  return s.ReplaySounds[at];
}

int Pref(const Program& p, I16Field f) { return p.settings->record.Get(f); }
int Pref(const Program& p, U8Field f) { return p.settings->record.Get(f); }

bool Idle(const MediaPort& m, int output) { return !MediaBusy(m.Status(output)); }
bool Playing(const MediaPort& m, int output) { return MediaPlaying(m.Status(output)); }

// Event -1 makes PlayCrowd return before it changes anything. The output starts as 3, so a case
// names one only to move the sound elsewhere.
struct CrowdChoice {
  int event = -1;
  int output = media::kCrowdReaction;
};

// The crowd reaction's event and output; event -1 for none.
CrowdChoice ChooseCrowdOutput(const MediaPort& m, int cue, bool compatibilityMode) {
  CrowdChoice c;
  switch (cue) {
    case 120:
    case 130:
      c.event = cue == 120 ? 18 : 19;
      c.output = media::kLongSound;
      break;
    case 60:
    case 63:
      // Output 6 is looked at first, then 3: the last idle one wins.
      c.event = 21;
      // With neither output idle the default 3 stands, and the sound goes there all the same.
      if (Idle(m, media::kCrowdReaction2)) c.output = media::kCrowdReaction2;
      if (Idle(m, media::kCrowdReaction)) c.output = media::kCrowdReaction;
      break;
    case 61:
      c.event = 2;
      // Output 6 is taken only while 3 plays and 6 does not; when both are playing the sound goes
      // to 3.
      if (Playing(m, media::kCrowdReaction) && !Playing(m, media::kCrowdReaction2)) c.output = media::kCrowdReaction2;
      break;
    case 67:
      c.event = 20;
      // The preference is the reverse of cue 61: output 6 first, and 3 when 6 is playing, whether
      // or not 3 is playing too.
      c.output = Playing(m, media::kCrowdReaction2) ? media::kCrowdReaction : media::kCrowdReaction2;
      break;
    case 70:
      // The groan never cuts a long sound short, unless in the compatibility mode.
      if (!compatibilityMode && Playing(m, media::kLongSound)) break;
      c.event = 4;
      c.output = media::kLongSound;
      break;
    case 80: c.event = 5; c.output = media::kLongSound; break;
    case 90: c.event = 6; c.output = media::kLongSound; break;
    case 199: c.event = 3; c.output = media::kLongSound; break;
    default: break;
  }
  return c;
}

bool Anthem(int cue) { return cue >= 120 && cue <= 149; }

// The loudness share of a crowd reaction: a given one moved a little either way, one
// outside (0, 1) (also one not given) close below full.
double CrowdLoudness(RandomSource& rng, double given) {
  // A given 0.6 with draws of 0.5 and 0.25 becomes 0.6 + 0.06 - 0.03 = 0.63. The 0.15 floor keeps
  // the largest step down, 0.12, from reaching zero; smaller positive shares pass unchanged. A
  // share pushed to 1 or more, as 0.95 can be, falls through to the second test and is drawn again
  // between 0.9 and 1.
  double s = given;
  if (s > 0.15 && s < 1) {
    // Two statements fix the order of the draws; within one expression the compiler could make
    // either call first.
    const double up = rng.Uniform();
    const double down = rng.Uniform();
    s = s + 0.12 * up - 0.12 * down;
  }
  if (s <= 0 || s >= 1) s = 1 - 0.1 * rng.Uniform();
  return s;
}

void PlayAction(Program& p, MediaPort& media, GameSoundState& s, int action, int frame) {
  const int event = ActionSoundEvent(action, Pref(p, setting::VideoChalkboardOn) == 1,
                                     Pref(p, setting::SoundVideoCompatibilityMode) == 1);
  // Left before the current event, the file or the replay log is touched, so a silent cue leaves
  // no trace.
  if (event < 0) return;
  const std::string file = EventFile(p, event, s.SoundVariant);
  if (!PlayableSoundName(file)) return;
  s.CurrentSoundEvent = event;
  s.CurrentSoundFile = file;
  ReplayFrameSounds& log = ReplayFrame(s, frame);
  log.ReplayFieldSoundFile = file;
  StartSound(p, media, media::kGameAction, file);
  media.SetVolume(media::kGameAction, Volume(Pref(p, setting::GameActionVolume) * s.SoundVolumeFactor));
  // The level is read back from the output, so the replay gets what the output reports rather than
  // the figure asked for.
  log.ReplayFieldSoundVolume = media.Volume(media::kGameAction);
  // The wait comes last because it lets other events run, and the log entry is not used after it.
  WaitWhileOpening(p, media, media::kGameAction);
}

void PlayUmpire(Program& p, MediaPort& media, RandomSource& rng, GameSoundState& s, const LineSoundCues& cues,
                int frame) {
  // The variations below replace 57 by 61 and 55 by 56. Since && stops early, a random number is
  // used up only when the cue qualifies, so reordering the conditions would shift the later draws.
  int event = UmpireSoundEvent(cues.umpire);
  if (event < 0) return;
  // "Take your base" one time in five; "you're out" after a called third strike one
  // time in three.
  if (cues.umpire == 10 && RandomInt(rng, 5) == 1) event = 61;
  if (cues.umpire == 30 && cues.swinging != 1 && RandomInt(rng, 3) == 1) event = 56;
  const std::string file = EventFile(p, event, s.SoundVariant);
  if (!PlayableSoundName(file)) return;
  s.CurrentSoundEvent = event;
  s.CurrentSoundFile = file;
  ReplayFrameSounds& log = ReplayFrame(s, frame);
  log.ReplayUmpireSoundFile = file;
  // The narrator's factor leaves the umpire alone.
  media.SetVolume(media::kUmpire, Volume(Pref(p, setting::UmpireVolume)));
  log.ReplayUmpireSoundVolume = media.Volume(media::kUmpire);
  StartSound(p, media, media::kUmpire, file);
  WaitWhileOpening(p, media, media::kUmpire);
}

void PlayCrowd(Program& p, MediaPort& media, RandomSource& rng, GameSoundState& s, const LineSoundCues& cues,
               int frame) {
  const int cue = cues.crowd;
  const int crowdVolume = Pref(p, setting::CrowdReactionVolume);
  // The anthems play even with the crowd reactions turned down to nothing.
  if (!Anthem(cue) && crowdVolume <= 0) return;
  const CrowdChoice choice = ChooseCrowdOutput(media, cue, Pref(p, setting::SoundVideoCompatibilityMode) == 1);
  if (choice.event < 0) return;
  s.CrowdOutputNumber = choice.output;
  // The two anthem cues ignore the loudness of the line. Their 0.6 still goes through
  // CrowdLoudness and into CrowdVolumeShape, although their volume is fixed further down.
  double loudness = cue == 120 || cue == 130 ? 0.6 : cues.loudness;
  const std::string file = EventFile(p, choice.event, s.SoundVariant);
  if (!PlayableSoundName(file)) return;
  s.CurrentSoundEvent = choice.event;
  s.CurrentSoundFile = file;
  ReplayFrameSounds& log = ReplayFrame(s, frame);
  // A long sound over running cheers: the cheers go down (to 60 under an anthem).
  if (choice.output == media::kLongSound &&
      (Playing(media, media::kCrowdReaction) || Playing(media, media::kReplayAction) || Playing(media, media::kReplayUmpire))) {
    // All four outputs are lowered once one of the three tested is playing. At a factor of 1 a
    // cheer at 80 goes to 24; under an anthem the 60 then replaces that result.
    for (int output : {media::kCrowdReaction2, media::kReplayUmpire, media::kReplayAction, media::kCrowdReaction}) {
      media.SetVolume(output, Volume(media.Volume(output) * 0.3 * s.SoundVolumeFactor));
      if (Anthem(cue)) media.SetVolume(output, 60);
      log.ReplayCrowdSoundVolume = media.Volume(output);
    }
  }
  loudness = CrowdLoudness(rng, loudness);
  s.CrowdVolumeShape = loudness;
  // A preference of 100, a loudness of 0.9 and a factor of 1 give 72.
  int volume = Volume(crowdVolume * 0.8 * loudness * s.SoundVolumeFactor);
  // The fixed 60 is what makes an anthem audible with the crowd preference at 0, where the product
  // above would be 0.
  if (cue >= 120 && cue <= 130) volume = 60;
  media.SetVolume(choice.output, volume);
  StartSound(p, media, choice.output, file);
  log.ReplayCrowdSoundVolume = media.Volume(choice.output);
  log.ReplayCrowdSoundFile = file;
}

}  // namespace

int ActionSoundEvent(int cue, bool chalkboardOn, bool compatibilityMode) {
  switch (cue) {
    case 1: return 31;
    case 2: return 32;
    case 3: return chalkboardOn ? 34 : -1;
    case 4: return 33;
    case 37: return 37;
    case 129: return compatibilityMode ? -1 : 36;
    case 199: return 35;
    default: return -1;
  }
}

int UmpireSoundEvent(int cue) {
  switch (cue) {
    case 1: return 52;
    case 10: return 57;
    case 20: return 51;
    case 30: return 55;
    case 40: return 58;
    case 50: return 59;
    case 60: return 53;
    case 61: return 54;
    case 70: return 64;
    case 80: return 60;
    case 90: return 65;
    case 100: return 63;
    case 110: return 62;
    case 200: return 50;
    default: return -1;
  }
}

bool PlayableSoundName(const std::string& name) {
  const std::string trimmed = Trim(name);
  return (EndsWithNoCase(trimmed, ".wav") || EndsWithNoCase(trimmed, ".mp3")) && IsBareName(trimmed);
}

std::filesystem::path SoundFilePath(const Program& p, const std::string& name) {
  if (!PlayableSoundName(name) || p.settings->SoundsFolder.empty()) return {};
  return InFolder(p.settings->SoundsFolder, Trim(name));
}

// Without a usable path the output keeps the source it had. True means the path was handed over,
// not that the file opened.
bool StartSound(const Program& p, MediaPort& media, int output, const std::string& name) {
  const std::filesystem::path file = SoundFilePath(p, name);
  if (file.empty()) return false;
  media.SetSource(output, file.string());
  return true;
}

void WaitWhileOpening(Program& p, MediaPort& media, int output) {
  WaitWhile(p.Yield(), [&] { return MediaOpening(media.Status(output)); }, media::kOpenWaitMs);
}

void PlayLineSounds(Program& p, MediaPort& media, RandomSource& rng, const LineSoundCues& cues) {
  if (Pref(p, setting::SoundEffectsOn) != 1) return;
  GameState& g = *p.game;
  if (g.QuickPlayMode == 1) return;
  GameSoundState& s = g.sound;
  // One draw serves the whole line, so its action, umpire and crowd sounds share a variant. The
  // minus 1 shifts the draw to the table's variants, which count from 0.
  s.SoundVariant = RandomInt(rng, 10) - 1;
  // The wall takes the place of the line's own action: with action 2 the sound is event 36, not
  // 32, and in the compatibility mode neither is heard.
  const int action = cues.nextAnimation == 129 ? 129 : cues.action;
  // Tested after the draw, so a line shown in a zoom still uses up a random number and sets the
  // variant.
  if (g.ZoomMode != 0) return;
  const int frame = cues.replayFrame;
  if (Pref(p, setting::GameActionVolume) > 0 && action > 0) PlayAction(p, media, s, action, frame);
  if (Pref(p, setting::UmpireVolume) > 0 && cues.umpire > 0) PlayUmpire(p, media, rng, s, cues, frame);
  // The crowd's volume is tested inside PlayCrowd, not here, because anthems must get through at
  // 0.
  if (cues.crowd > 0) PlayCrowd(p, media, rng, s, cues, frame);
}

void StopAllSounds(MediaPort& media) {
  // The loop relies on these outputs being numbered without a gap; a new output placed between
  // them would be stopped too.
  for (int output = media::kCrowdReaction; output <= media::kPlateMusic; ++output) media.SetSource(output, "");
}

void StopAllSoundsQuietly(MediaPort& media) {
  for (int output = media::kCrowdReaction; output <= media::kPlateMusic; ++output) {
    // The try stands inside the loop so that a failure costs one output; around the loop it would
    // end the stopping there.
    try {
      media.SetSource(output, "");
    } catch (...) {
      // An output that cannot be stopped is left as it is; the others still stop.
    }
  }
}

void ClearReplaySounds(Program& p) {
  p.game->sound.ReplaySounds.clear();
  p.game->sound.ReplayFrameNumber = 0;
}

std::vector<std::size_t> ReplaySoundFrames(const Program& p) {
  std::vector<std::size_t> frames;
  const auto& log = p.game->sound.ReplaySounds;
  for (std::size_t n = 0; n < log.size(); ++n) {
    // Entries made only to reach a later frame are left out: sounds at frames 2 and 7 give {2, 7}.
    if (!log[n].Empty()) frames.push_back(n);
  }
  return frames;
}

void PlayReplaySounds(Program& p, MediaPort& media, std::size_t frame) {
  const auto& log = p.game->sound.ReplaySounds;
  if (frame >= log.size()) return;
  const ReplayFrameSounds& f = log[frame];
  // The table refers to the strings in the log without copying them, so the log must not grow or
  // be cleared during the loop.
  const struct {
    const std::string& file;
    int volume;
    int output;
  } sounds[] = {{f.ReplayFieldSoundFile, f.ReplayFieldSoundVolume, media::kReplayAction},
                {f.ReplayUmpireSoundFile, f.ReplayUmpireSoundVolume, media::kReplayUmpire},
                {f.ReplayCrowdSoundFile, f.ReplayCrowdSoundVolume, media::kCrowdReaction2}};
  for (const auto& sound : sounds) {
    if (sound.file.empty()) continue;
    // The recorded level already has the preferences and factors in it, so none is applied again.
    media.SetVolume(sound.output, sound.volume);
    StartSound(p, media, sound.output, sound.file);
  }
}

}  // namespace bb
