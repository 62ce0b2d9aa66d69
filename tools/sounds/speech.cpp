/*
 * Speak has flite write a WAV file, reads it back and trims it; the three voice functions then
 * place such a clip in the park. Each shapes the tone, saturates it and adds space, and ends by
 * normalising to 0.89, about 1 dB below full scale. An empty clip marks a failed voice and passes
 * through them unchanged.
 */
#include "speech.h"

#include <cmath>
#include <cstdio>

#include "instruments.h"

namespace snd {

Samples Speak(const SpeechTools& tools, const std::string& text, const Delivery& d, const std::string& tag) {
  // The tag alone tells the scratch files apart, so calls that run at the same time need different
  // tags.
  const std::filesystem::path out = tools.scratch / ("speech-" + tag + ".wav");
  char pitch[32], swing[32], stretch[32];
  std::snprintf(pitch, sizeof pitch, "int_f0_target_mean=%.1f", d.pitch);
  std::snprintf(swing, sizeof swing, "int_f0_target_stddev=%.1f", d.swing);
  std::snprintf(stretch, sizeof stretch, "duration_stretch=%.3f", d.stretch);
  // The text travels as one argument without a shell, so quotes in it need no escaping.
  if (!RunProgram({tools.flite, "-voice", d.voice, "--setf", pitch, "--setf", swing, "--setf", stretch, "-t", text,
                   "-o", out.string()})) {
    return {};
  }
  Samples s = ReadWav(out);
  std::error_code ignored;
  std::filesystem::remove(out, ignored);
  // The voices are made at 8 or 16 kHz: nothing above that is theirs.
  LowPass(s, 7200, 2);
  TrimTail(s, 0.01, 0.05);
  // Leading silence off too, so a call starts when its clip does.
  std::size_t first = 0;
  while (first < s.size() && std::fabs(s[first]) < 0.004) ++first;
  // Backs up 20 ms (441 samples) to keep a soft onset: a first loud sample at 1000 cuts 559. The
  // test stops the unsigned value from wrapping.
  first = first > SampleAt(0.02) ? first - SampleAt(0.02) : 0;
  s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(first));
  return s;
}

Samples UmpireVoice(Samples voice, double semitones, Random& r) {
  if (voice.empty()) return voice;
  // Pitch and length change together: 12 semitones up gives a ratio of 0.5, an octave higher and
  // half as long.
  voice = Stretch(voice, std::pow(2.0, -semitones / 12));
  HighPass(voice, 140, 2);
  Peaking(voice, 2600, 1.2, 5);   // the edge of a shout
  Peaking(voice, 300, 1.0, -3);
  NormalisePeak(voice, 0.9);
  Saturate(voice, 2.2);
  RoomShape open;
  open.size = 0.55, open.damping = 0.5, open.wet = 0.16, open.preDelay = 0.025, open.spread = 1.4;
  Samples out = Reverberate(voice, open, 1.2);
  // The echoes repeat the reverberated call, tail included. The braces fix the order of the two
  // draws, so a seed gives the same delays again.
  out = Echoes(out, {{r.Range(0.18, 0.26), 0.16}, {r.Range(0.38, 0.5), 0.07}});
  TrimTail(out, 0.02, 0.1);
  NormalisePeak(out, 0.89);
  return out;
}

Samples PublicAddressVoice(Samples voice) {
  if (voice.empty()) return voice;
  HighPass(voice, 280, 2);
  LowPass(voice, 4200, 2);
  Peaking(voice, 1800, 1.0, 4);
  NormalisePeak(voice, 0.9);
  Saturate(voice, 1.6);
  // The far stands' loudspeakers answer the near ones a beat later.
  Samples out = Echoes(voice, {{0.21, 0.34}, {0.43, 0.2}, {0.66, 0.11}, {0.9, 0.05}});
  RoomShape bowl;
  bowl.size = 0.85, bowl.damping = 0.45, bowl.wet = 0.3, bowl.preDelay = 0.05, bowl.spread = 2.0;
  out = Reverberate(out, bowl, 2.0);
  // A lower floor than the umpire's keeps more of the long tail.
  TrimTail(out, 0.006, 0.2);
  NormalisePeak(out, 0.89);
  return out;
}

Samples VendorVoice(Samples voice, Random& r) {
  if (voice.empty()) return voice;
  HighPass(voice, 160, 2);
  Peaking(voice, 2400, 1.2, 4);
  NormalisePeak(voice, 0.9);
  Saturate(voice, 2.0);
  RoomShape stands;
  stands.size = 0.6, stands.damping = 0.55, stands.wet = 0.22, stands.preDelay = 0.03, stands.spread = 1.6;
  Samples out = Reverberate(voice, stands, 1.0);
  // The murmur of the section around him.
  CrowdCall murmur;
  murmur.voices = 10;
  murmur.length = SecondsOf(out);
  murmur.onsetSpread = 0.2;
  murmur.riseSemis = 0.5, murmur.fallSemis = -0.5;
  murmur.roar = 0.6;
  murmur.roarHigh = 1800;
  Samples bed = RenderCrowdCall(murmur, r);
  // Trims or pads the bed to the voice's length; a longer one would make MixInto extend the clip.
  bed.resize(out.size());
  LowPass(bed, 2200);
  // Sets the bed to 4% of the voice's RMS, about 28 dB below it. The floor stops a nearly silent
  // bed from being boosted without limit.
  MixInto(out, bed, 0, 0.08 / std::max(1e-3, RmsOf(bed)) * RmsOf(out) * 0.5);
  FadeIn(out, 0.05);
  FadeOut(out, 0.15);
  NormalisePeak(out, 0.89);
  return out;
}

}  // namespace snd
