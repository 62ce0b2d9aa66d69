/*
 * Synthesises voices, crowds, claps, instruments and struck objects as sample buffers, using
 * oscillators, filtered noise and envelopes. Tunes start as text: ParseTune turns it into timed
 * notes, and the organ, brass, pipe and singalong renderers size their buffers with EndOf and mix
 * the notes in. Crowd calls and singalongs are both layers of RenderYell, while applause and
 * rhythmic clapping draw on one bank of clap grains. Random choices come from the caller's
 * generator, so adding, removing or reordering a draw changes the numbers that later draws get.
 */
#include "instruments.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace snd {

namespace {

// Three resonances per vowel: centre and bandwidth in Hz, and the gain at which RenderYell sums
// each band. Index k means the same resonance in all three arrays, which lets two vowels be
// blended entry by entry.
struct Formants {
  double f[3];
  double bw[3];
  double gain[3];
};

// Men's formant centres of the open vowels a yell is made of.
Formants FormantsOf(Vowel v) {
  switch (v) {
    case Vowel::A: return {{750, 1150, 2500}, {90, 110, 160}, {1.0, 0.55, 0.28}};
    case Vowel::E: return {{540, 1800, 2500}, {80, 110, 160}, {1.0, 0.45, 0.3}};
    case Vowel::I: return {{300, 2250, 3000}, {70, 120, 170}, {1.0, 0.35, 0.3}};
    case Vowel::O: return {{560, 850, 2400}, {80, 90, 150}, {1.0, 0.6, 0.15}};
    case Vowel::U: return {{320, 780, 2250}, {70, 80, 140}, {1.0, 0.35, 0.1}};
    case Vowel::Ae: return {{680, 1700, 2450}, {90, 110, 160}, {1.0, 0.5, 0.3}};
  }
  // Reached only by a value outside the listed vowels, which then sounds as A.
  return FormantsOf(Vowel::A);
}

// Semitones above C within one octave, in either letter case; -1 marks a character that is no note
// letter.
int NoteIndex(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
  }
  return -1;
}

// One token "Bb4", "F#3" or "C5" as a MIDI number; -1 when it is not one.
int ParsePitch(std::string_view t) {
  if (t.empty()) return -1;
  int base = NoteIndex(t[0]);
  if (base < 0) return -1;
  std::size_t i = 1;
  // Only a lower-case b right after the letter is a flat, so "bb4" reads as B flat. The index
  // moves on only when an accidental was found.
  if (i < t.size() && (t[i] == '#' || t[i] == 'b')) base += t[i++] == '#' ? 1 : -1;
  if (i >= t.size()) return -1;
  int octave = 0;
  bool negative = false;
  if (t[i] == '-') negative = true, ++i;
  for (; i < t.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
    octave = octave * 10 + (t[i] - '0');
  }
  if (negative) octave = -octave;
  // Octave -1 starts at 0, so C4 is 60. "Bb4" gives 12 * 5 + 10 = 70, and "Cb4" gives 59, the same
  // as B3.
  return 12 * (octave + 1) + base;
}

// Rises in a straight line to 1 during the attack, holds until length, then hands over to Decay,
// counted from the end of the hold.
double RoarGate(double t, double length, double attack, double release) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  if (t < length) return 1;
  return Decay(t - length, release);
}

}  // namespace

// Equal temperament around A4: 69 gives 440 Hz and 81, twelve semitones up, gives 880 Hz.
double MidiHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Tokens are separated by spaces or bar strokes, which carry no time of their own. A token is a
// pitch, a chord joined with plus signs, or R for a rest, with an optional colon and beat count.
// With beatSeconds 0.5, "C4+E4:2" adds two notes at the same start and moves the clock on by 1 s.
std::vector<Note> ParseTune(std::string_view text, double beatSeconds, int transpose, double startSeconds,
                            double legato, double gain) {
  std::vector<Note> notes;
  double at = startSeconds;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == '|')) ++i;
    std::size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])) && text[j] != '|') ++j;
    // Separators were skipped just above, so an empty token can only mean the end of the text.
    if (j == i) break;
    std::string_view token = text.substr(i, j - i);
    i = j;
    double beats = 1;
    // The beat count is cut off before the rest test, so "R:2" is a two-beat rest. std::stod
    // throws if no number follows the colon.
    if (auto colon = token.find(':'); colon != std::string_view::npos) {
      beats = std::stod(std::string(token.substr(colon + 1)));
      token = token.substr(0, colon);
    }
    if (token != "R") {
      std::size_t from = 0;
      while (from <= token.size()) {
        std::size_t plus = token.find('+', from);
        if (plus == std::string_view::npos) plus = token.size();
        const int midi = ParsePitch(token.substr(from, plus - from));
        // Legato scales only the sounding length, not the step to the next token, so 0.9 leaves a
        // gap of a tenth. A pitch that cannot be parsed adds no note but still takes up its beats.
        if (midi >= 0) notes.push_back({at, beats * beatSeconds * legato, midi + transpose, gain});
        from = plus + 1;
      }
    }
    at += beats * beatSeconds;
  }
  return notes;
}

// Takes the maximum over all notes because chords and overlaps mean the last note need not end
// last. An empty tune ends at 0.
double EndOf(const std::vector<Note>& notes) {
  double end = 0;
  for (const auto& n : notes) end = std::max(end, n.start + n.length);
  return end;
}

// Source and filter voice: a sawtooth mixed with breath noise feeds three parallel vowel bands,
// then an envelope and a final low-pass for distance. Vowel and pitch move with the position along
// the yell, from 0 at the start to 1 at y.length. The attack should be shorter than the length, or
// the envelope jumps where its branches meet.
Samples RenderYell(const Yell& y, Random& r) {
  // Leaves three release times of room for the tail after the held part.
  const double total = y.length + y.release * 3;
  Samples out(SampleAt(total), 0.0f);
  const Formants a = FormantsOf(y.from), b = FormantsOf(y.to);
  Biquad bands[3];
  Biquad tilt = Biquad::LowPass(1400, 0.6);
  Biquad distance = Biquad::LowPass(y.brightness, 0.7);
  double phase = r.Uniform(), drift = 0, breathHold = 0, f0 = y.f0;
  const double vibPhase = r.Uniform() * 2 * kPi;
  // Both are signed offsets from y.f0 in semitones. The pitch starts riseSemis below it, and a
  // negative fallSemis is what lowers the pitch after the peak.
  const double low = -y.riseSemis, high = y.fallSemis;
  constexpr std::size_t kBlock = 32;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double along = std::clamp(t / std::max(y.length, 1e-3), 0.0, 1.0);
    // Pitch and filter tuning are renewed once per 32 samples to save work; the first pass runs at
    // sample 0, so the bands are tuned before use.
    if (i % kBlock == 0) {
      for (int k = 0; k < 3; ++k) {
        const double f = (a.f[k] + (b.f[k] - a.f[k]) * along) * y.formantScale;
        // The bandwidth is not scaled with the formant, and centre over bandwidth gives the filter
        // its Q: 750 / 90 is about 8.3 for the first band of A.
        const double bw = a.bw[k] + (b.bw[k] - a.bw[k]) * along;
        bands[k].Retune(Biquad::BandPass(f, f / bw));
      }
      drift = drift * 0.97 + r.Gauss() * 0.004;  // the voice's own unsteadiness
      double semis;
      if (y.melody && !y.melody->empty()) {
        // The melody holds 100 pitches per second, counted from the song's start, hence y.start.
        // Times beyond its end hold the last entry.
        const auto k = std::min(y.melody->size() - 1, static_cast<std::size_t>((y.start + t) * 100));
        // The floor of 20 Hz keeps the logarithm finite. y.f0 cancels out when the pitch is
        // rebuilt below, so it only has to be positive here.
        semis = 12 * std::log2(std::max(20.0, (*y.melody)[k]) / y.f0);
      } else if (along < y.peakAt) {
        // With riseSemis 4 and peakAt 0.25, the offset is -4 at the start, -2 at 0.125 and 0 at
        // the peak, where the second leg also starts from 0.
        semis = low * (1 - along / std::max(y.peakAt, 1e-3));
      } else {
        semis = high * (along - y.peakAt) / std::max(1 - y.peakAt, 1e-3);
      }
      // Vibrato grows in over the first third of a second.
      const double vib = 1 + y.vibratoDepth * std::sin(2 * kPi * y.vibratoHz * t + vibPhase) * std::min(1.0, t * 3);
      f0 = y.f0 * std::pow(2.0, semis / 12) * vib * (1 + drift);
    }
    const double dt = f0 / kRate;
    phase += dt;
    if (phase >= 1) phase -= 1;
    // PolyBlep rounds off the sawtooth's jump at the wrap, which would otherwise alias into
    // audible false tones.
    double saw = 2 * phase - 1 - PolyBlep(phase, dt);
    breathHold = 0.7 * breathHold + 0.3 * (r.Uniform() * 2 - 1);
    // The breath grows from 0.6 to 1 within each pitch cycle, so the noise pulses with the voice
    // instead of lying over it as a separate hiss.
    const double source = tilt.Run(static_cast<float>(saw)) * (1 - y.breath) + breathHold * y.breath * (0.6 + 0.4 * phase);
    double v = 0;
    const double ga0 = a.gain[0] + (b.gain[0] - a.gain[0]) * along;
    const double ga1 = a.gain[1] + (b.gain[1] - a.gain[1]) * along;
    const double ga2 = a.gain[2] + (b.gain[2] - a.gain[2]) * along;
    const auto s = static_cast<float>(source);
    v += bands[0].Run(s) * ga0 + bands[1].Run(s) * ga1 + bands[2].Run(s) * ga2;
    double env;
    // A quarter sine rises to 1, the hold sinks to 0.85, and the release starts from that same
    // 0.85, so the level has no step at y.length.
    if (t < y.attack) env = std::sin(0.5 * kPi * t / y.attack);
    else if (t < y.length) env = 1 - 0.15 * (t - y.attack) / std::max(y.length - y.attack, 1e-3);
    else env = 0.85 * Decay(t - y.length, y.release);
    out[i] = distance.Run(static_cast<float>(v * env * y.gain * 3.0));
  }
  return out;
}

// Layers many randomised yells, a filtered noise roar and a few whistles. c.vowels must hold at
// least one entry, since each voice picks its vowel from it.
Samples RenderCrowdCall(const CrowdCall& c, Random& r) {
  Samples out = Silence(c.length + c.onsetSpread + 1.5);
  for (int n = 0; n < c.voices; ++n) {
    Yell y;
    const bool woman = r.Chance(c.womenShare);
    // Most people react at once; a few join late.
    y.start = c.onsetSpread * std::pow(r.Uniform(), 1.6);
    // Taking off the start makes latecomers stop with the rest: a 2 s call joined at 0.5 s lasts
    // 1.5 s before jitter. The floor of 0.2 s stays above the longest attack drawn below, 0.15 s.
    y.length = std::max(0.2, c.length * (1 + c.lengthJitter * (r.Uniform() * 2 - 1)) - y.start);
    // The exponential spreads pitch by ratio, so no draw can make it zero or negative.
    y.f0 = (woman ? c.f0Women : c.f0Men) * std::exp(c.f0Spread * r.Gauss() * 0.6);
    y.riseSemis = c.riseSemis * r.Range(0.5, 1.5);
    y.fallSemis = c.fallSemis * r.Range(0.5, 1.5);
    y.peakAt = std::clamp(c.peakAt + r.Range(-0.1, 0.1), 0.05, 0.9);
    y.from = c.vowels[static_cast<std::size_t>(r.Below(static_cast<int>(c.vowels.size())))];
    y.to = c.glideToEnd ? c.endVowel : y.from;
    y.formantScale = (woman ? 1.17 : 1.0) * r.Range(0.94, 1.06);
    // One distance drives both loudness and brightness: the nearest voice gets a gain factor of 1
    // and a 5300 Hz cutoff, the farthest 0.25 and 1800 Hz.
    const double distance = r.Range(0.0, 1.0);
    y.gain = (0.25 + 0.75 * (1 - distance)) * r.Range(0.6, 1.0);
    y.brightness = 1800 + 3500 * (1 - distance);
    y.attack = r.Range(0.04, 0.15);
    y.release = r.Range(0.15, 0.45);
    y.breath = r.Range(0.1, 0.3);
    y.vibratoHz = r.Range(4.5, 6.5);
    y.vibratoDepth = r.Range(0.005, 0.02);
    // Independent voices add in power, so dividing by the square root of their number keeps the
    // level roughly steady as the crowd grows.
    MixInto(out, RenderYell(y, r), y.start, 1.0 / std::sqrt(static_cast<double>(c.voices)));
  }
  // The mass of voices too many and too far to tell apart.
  Samples roar = PinkNoise(SecondsOf(out), r);
  // Filtering and gating come before the mix because the roar's RMS is measured there; changing
  // them later would upset its level relative to the voices.
  HighPass(roar, c.roarLow, 2);
  LowPass(roar, c.roarHigh, 2);
  Peaking(roar, 900, 1.0, 4);
  double wobble = 0;
  for (std::size_t i = 0; i < roar.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % 64 == 0) wobble = 0.9 * wobble + 0.1 * r.Gauss();
    roar[i] = static_cast<float>(roar[i] * RoarGate(t, c.length, c.onsetSpread * 0.6 + 0.05, 0.3) * (1 + 0.25 * wobble));
  }
  // Its level is a share of the voices' own.
  MixInto(out, roar, 0, c.roar * RmsOf(out) / std::max(1e-9, RmsOf(roar)));
  // Runs before the whistles are added, so it dulls voices and roar but leaves the whistles alone.
  LowPass(out, 6500);
  // Adding a uniform draw before truncation makes the fraction a chance: 2.3 gives two whistles,
  // and three in about 30% of calls.
  const int whistles = static_cast<int>(c.whistles + r.Uniform());
  for (int w = 0; w < whistles; ++w) {
    MixInto(out, RenderWhistle(r.Range(0.4, 1.1), r.Range(2100, 3200), r), r.Range(0.05, c.length * 0.7),
            r.Range(0.08, 0.18));
  }
  TrimTail(out, 0.02, 0.1);
  return out;
}

// Makes short noise grains for AddClap to pick from; count must be at least 1 for that pick to
// work.
ClapBank MakeClaps(Random& r, int count) {
  ClapBank bank;
  for (int n = 0; n < count; ++n) {
    Samples g = WhiteNoise(0.05, r);
    const double tau = r.Range(0.004, 0.011);
    for (std::size_t i = 0; i < g.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      g[i] = static_cast<float>(g[i] * std::min(1.0, t / 0.0006) * Decay(t, tau));
    }
    // Copied before the band-pass below, so the hollow part is filtered from the same unfiltered
    // noise as the bright part.
    Samples body = g;
    BandPass(g, r.Range(900, 2400), r.Range(1.2, 2.6));
    BandPass(body, r.Range(350, 600), 3.0);  // the cupped palms' pocket of air
    MixInto(g, body, 0, 0.5);
    // Equal peaks leave a clap's loudness to the gain passed to AddClap.
    NormalisePeak(g, 1.0);
    bank.grains.push_back(std::move(g));
  }
  return bank;
}

void AddClap(Samples& dst, const ClapBank& bank, double at, double gain, Random& r) {
  const auto& g = bank.grains[static_cast<std::size_t>(r.Below(static_cast<int>(bank.grains.size())))];
  MixInto(dst, g, at, gain);
}

// The share envelope is sampled as a gate that says what part of the crowd is clapping at each
// moment. Each person claps at a rate of their own while the gate is above their personal
// threshold.
Samples RenderApplause(double length, int clappers, const std::vector<std::pair<double, double>>& share,
                       Random& r) {
  Samples out = Silence(length + 0.3);
  Samples gate = Samples(SampleAt(length + 0.3), 1.0f);
  ApplyEnvelope(gate, share);
  const ClapBank bank = MakeClaps(r, 32);
  for (int p = 0; p < clappers; ++p) {
    const double rate = r.Range(3.0, 6.0);
    const double loud = r.Range(0.3, 1.0) * (r.Chance(0.2) ? 1.0 : 0.5);
    // With the gate at 0.4, about 40% of the people clap. Time runs on for the others, so they
    // join again if the share rises.
    const double threshold = r.Uniform();  // people stop as the share falls below theirs
    double t = r.Range(0.0, 0.25);
    while (t < length) {
      const std::size_t k = std::min(gate.size() - 1, SampleAt(t));
      if (gate[k] > threshold) AddClap(out, bank, t, loud * r.Range(0.7, 1.0), r);
      // Ten percent jitter keeps people from locking into a beat: at 4 claps a second the step is
      // 0.225 to 0.275 s.
      t += (1.0 / rate) * r.Range(0.9, 1.1);
    }
  }
  // The lower bound of 1 avoids dividing by zero when there are no clappers.
  Scale(out, 1.0 / std::sqrt(std::max(1, clappers)));
  return out;
}

// Clapping on given beats, which may come in any order because the buffer is sized from the latest
// one.
Samples RenderCrowdClaps(const std::vector<double>& beats, int clappers, double spread, Random& r) {
  double end = 0;
  for (double b : beats) end = std::max(end, b);
  Samples out = Silence(end + 0.5);
  const ClapBank bank = MakeClaps(r, 32);
  for (int p = 0; p < clappers; ++p) {
    const double lag = r.Gauss() * spread;  // each person a little early or late, steadily
    const double loud = r.Range(0.4, 1.0);
    for (double b : beats) {
      // Each person misses about 8% of the beats.
      if (r.Chance(0.08)) continue;
      // The second, smaller scatter changes per beat. Clamping at 0 stops an early clapper on the
      // first beat from getting a negative time.
      AddClap(out, bank, std::max(0.0, b + lag + r.Gauss() * spread * 0.3), loud, r);
    }
  }
  Scale(out, 1.0 / std::sqrt(std::max(1, clappers)));
  return out;
}

// The pitch climbs from 82% to full over the first fifth, then sags by up to 8%: a 3000 Hz whistle
// starts near 2460 Hz and ends near 2760 Hz. The length must be above zero for the position to be
// defined.
Samples RenderWhistle(double length, double hz, Random& r) {
  Samples out(SampleAt(length));
  double phase = 0, air = 0;
  const double warble = r.Range(18, 30);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate, along = t / length;
    const double f = hz * (0.82 + 0.18 * std::min(1.0, along * 5)) * (1 - 0.08 * along * along) *
                     (1 + 0.01 * std::sin(2 * kPi * warble * t));
    phase += f / kRate;
    air = 0.8 * air + 0.2 * (r.Uniform() * 2 - 1);
    const double env = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.08);
    out[i] = static_cast<float>((std::sin(2 * kPi * phase) + air * 0.15) * env);
  }
  return out;
}

// Adds up to nine sine partials per note, then a percussive third harmonic and a key click, and
// passes the whole mix through a rotor effect.
Samples RenderOrgan(const std::vector<Note>& notes, const OrganStops& stops, Random& r) {
  // Multiples of the note's pitch in drawbar order, from an octave below to three octaves above;
  // the order must match stops.drawbars.
  static constexpr double kFootage[9] = {0.5, 1.5, 1, 2, 3, 4, 5, 6, 8};
  Samples out = Silence(EndOf(notes) + 0.3);
  for (const auto& n : notes) {
    const double hz = MidiHz(n.midi);
    const double release = 0.04;
    Samples v(SampleAt(n.length + release), 0.0f);
    double phases[9];
    for (auto& p : phases) p = r.Uniform();
    // A drawbar at 8 gives level 1, at 6 about 0.5, and at 0 the partial is off rather than merely
    // quiet.
    double perc = 0, level[9];
    // Each step of a drawbar is about 3 dB.
    for (int k = 0; k < 9; ++k) level[k] = stops.drawbars[k] > 0 ? std::pow(10, (stops.drawbars[k] - 8) * 3 / 20.0) : 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      double s = 0;
      for (int k = 0; k < 9; ++k) {
        const double f = hz * kFootage[k];
        // Partials near half the sample rate are dropped, since above it they would fold back as
        // wrong pitches.
        if (level[k] <= 0 || f >= kRate * 0.45) continue;
        phases[k] += f / kRate;
        if (phases[k] >= 1) phases[k] -= 1;
        s += std::sin(2 * kPi * phases[k]) * level[k];
      }
      if (stops.percussion > 0 && hz * 3 < kRate * 0.45) {
        perc += hz * 3 / kRate;
        if (perc >= 1) perc -= 1;
        s += std::sin(2 * kPi * perc) * stops.percussion * Decay(t, 0.25);
      }
      double env = std::min(1.0, t / 0.006);
      // The fade reaches zero after 40 ms, exactly the room added to the note's buffer.
      if (t > n.length) env *= std::max(0.0, 1 - (t - n.length) / release);
      v[i] = static_cast<float>(s * env * 0.18);
    }
    if (stops.click > 0) {
      Samples click = WhiteNoise(0.012, r);
      HighPass(click, 1500);
      for (std::size_t i = 0; i < click.size(); ++i) click[i] = static_cast<float>(click[i] * Decay(i / double(kRate), 0.002));
      MixInto(v, click, 0, stops.click * 0.3);
    }
    MixInto(out, v, n.start, n.gain);
  }
  // The rotating horn: a throb in loudness and a small sway of pitch through a short delay.
  Samples swayed(out.size(), 0.0f);
  // Delays in samples: 2.5 ms, swaying by 0.9 ms either way. The delay stays above zero, so only
  // earlier samples are read.
  const double baseDelay = 0.0025 * kRate, sway = 0.0009 * kRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double lfo = std::sin(2 * kPi * stops.rotorHz * t);
    const double at = static_cast<double>(i) - baseDelay - sway * lfo;
    double d = 0;
    if (at >= 0) {
      // Interpolates between neighbours: position 100.25 takes three quarters of sample 100 and
      // one quarter of 101. Rounding instead would make the sway audible as roughness.
      const auto k = static_cast<std::size_t>(at);
      const double f = at - static_cast<double>(k);
      d = out[k] + (out[std::min(k + 1, out.size() - 1)] - out[k]) * f;
    }
    // The loudness swings between 1 and 1 - rotorDepth. Writing to a second buffer keeps the
    // delayed reads on the unprocessed sound.
    swayed[i] = static_cast<float>((0.55 * out[i] + 0.45 * d) * (1 - stops.rotorDepth * 0.5 * (1 + lfo)));
  }
  return swayed;
}

// Two slightly detuned sawtooths go through a low-pass that moves with the note, which gives the
// brassy onset.
Samples RenderBrass(const std::vector<Note>& notes, double brightness, Random& r) {
  Samples out = Silence(EndOf(notes) + 0.3);
  for (const auto& n : notes) {
    const double hz = MidiHz(n.midi);
    const double release = 0.08;
    Samples v(SampleAt(n.length + release), 0.0f);
    double phase = r.Uniform(), phase2 = r.Uniform();
    Biquad lp;
    const double detune = r.Range(-0.003, 0.003);
    for (std::size_t i = 0; i < v.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      if (i % 16 == 0) {
        // The lip's buzz opens up over the first tens of milliseconds, then settles.
        const double open = std::min(1.0, t / 0.05);
        // Louder notes are brighter, up to a gain of 0.8. For A4 with brightness 2000, the cutoff
        // settles near 660 + 1100 = 1760 Hz.
        const double cutoff = hz * 1.5 + brightness * (0.55 * open + 0.45 * Decay(t, 0.15)) * std::min(1.0, n.gain + 0.2);
        lp.Retune(Biquad::LowPass(std::min(cutoff, kRate * 0.45), 0.9));
      }
      // Vibrato waits 0.25 s and is full at 0.75 s, so short notes stay straight.
      const double vib = 1 + 0.004 * std::sin(2 * kPi * 5.2 * t) * std::min(1.0, std::max(0.0, t - 0.25) * 2);
      // Each note starts about 2% flat and slides up quickly.
      const double f = hz * vib * (1 + detune) * (1 - 0.02 * Decay(t, 0.03));
      phase += f / kRate;
      if (phase >= 1) phase -= 1;
      // The second sawtooth runs 0.3% sharp, so the pair beats slowly, about 1.3 times a second at
      // 440 Hz.
      phase2 += f * 1.003 / kRate;
      if (phase2 >= 1) phase2 -= 1;
      const double saw = (2 * phase - 1 - PolyBlep(phase, f / kRate)) + 0.6 * (2 * phase2 - 1 - PolyBlep(phase2, f / kRate));
      double env = std::min(1.0, t / 0.035);
      if (t > n.length) env *= std::max(0.0, 1 - (t - n.length) / release);
      const double breath = (r.Uniform() * 2 - 1) * 0.04 * Decay(t, 0.06);
      v[i] = static_cast<float>(lp.Run(static_cast<float>(saw * 0.35 + breath)) * env);
    }
    MixInto(out, v, n.start, n.gain);
  }
  Peaking(out, 1100, 0.9, 3);
  return out;
}

// A breathy sine with two weak overtones and a steady 7.5 Hz vibrato.
Samples RenderPipes(const std::vector<Note>& notes, Random& r) {
  Samples out = Silence(EndOf(notes) + 0.3);
  for (const auto& n : notes) {
    const double hz = MidiHz(n.midi);
    Samples v(SampleAt(n.length + 0.05), 0.0f);
    double phase = r.Uniform(), air = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double f = hz * (1 + 0.012 * std::sin(2 * kPi * 7.5 * t));
      phase += f / kRate;
      if (phase >= 1) phase -= 1;
      air = 0.6 * air + 0.4 * (r.Uniform() * 2 - 1);
      // The overtones are whole multiples of one phase, so they stay continuous when it wraps at
      // 1.
      const double tone = std::sin(2 * kPi * phase) + 0.25 * std::sin(4 * kPi * phase) + 0.1 * std::sin(6 * kPi * phase);
      double env = std::min(1.0, t / 0.02);
      if (t > n.length) env *= std::max(0.0, 1 - (t - n.length) / 0.05);
      v[i] = static_cast<float>((tone + air * 0.12) * env * 0.3);
    }
    MixInto(out, v, n.start, n.gain);
  }
  return out;
}

// Three drum partials, the higher ones dying sooner, start 4% sharp and settle; a short noise
// burst adds the stroke on the skin.
Samples RenderTimpani(double hz, double length, double gain, Random& r) {
  Samples out(SampleAt(length), 0.0f);
  double p1 = 0, p2 = 0, p3 = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = hz * (1 + 0.04 * Decay(t, 0.05));
    p1 += f / kRate, p2 += f * 1.5 / kRate, p3 += f * 1.98 / kRate;
    const double s = std::sin(2 * kPi * p1) * Decay(t, 0.9) + 0.5 * std::sin(2 * kPi * p2) * Decay(t, 0.5) +
                     0.3 * std::sin(2 * kPi * p3) * Decay(t, 0.35);
    out[i] = static_cast<float>(s * std::min(1.0, t / 0.002) * gain);
  }
  Samples skin = RenderBurst(0.02, 100, 900, 0.1, r);
  MixInto(out, skin, 0, gain * 0.6);
  return out;
}

// A positive swell gives a crescendo with a 0.4 s fade at the end: length 3 and swell 2 is full
// from 2 s to 2.6 s. Otherwise it is a crash that starts at once and decays.
Samples RenderCymbal(double length, double swell, Random& r) {
  Samples out = WhiteNoise(length, r);
  HighPass(out, 4000, 2);
  Peaking(out, 7000, 1.5, 5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = swell > 0 ? std::min(1.0, t / swell) * std::min(1.0, (length - t) / 0.4)
                                 : Decay(t, length / 3) * std::min(1.0, t / 0.001);
    out[i] = static_cast<float>(out[i] * env * 0.5);
  }
  return out;
}

// Turns the notes into a pitch track that RenderYell follows as its melody, once per singer. Notes
// must be sorted by start; where several share a start, the last one is sung.
Samples RenderSingalong(const std::vector<Note>& notes, int singers, Random& r) {
  // The melody's pitch each 10 ms, held through the gaps between notes.
  const double end = EndOf(notes) + 0.5;
  // The 100 entries per second must match the index rate in RenderYell.
  std::vector<double> track(static_cast<std::size_t>(end * 100) + 2, 0.0);
  double held = notes.empty() ? 220 : MidiHz(notes.front().midi);
  std::size_t k = 0;
  for (std::size_t i = 0; i < track.size(); ++i) {
    const double t = static_cast<double>(i) / 100;
    while (k < notes.size() && notes[k].start <= t) held = MidiHz(notes[k++].midi);
    track[i] = held;
  }
  Samples out = Silence(end + 1);
  for (int s = 0; s < singers; ++s) {
    const bool woman = r.Chance(0.4);
    // Each singer a little late and a little off, men an octave under.
    const double lateness = r.Range(0.02, 0.12), detune = std::pow(2.0, r.Gauss() * 0.25 / 12);
    std::vector<double> own(track.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
      // Shifts the track by the singer's lateness, 5 entries for 0.05 s, and holds the first pitch
      // until then.
      const std::size_t from = i >= static_cast<std::size_t>(lateness * 100) ? i - static_cast<std::size_t>(lateness * 100) : 0;
      own[i] = track[from] * detune * (woman ? 1.0 : 0.5);
    }
    // Each step closes 35% of the remaining gap, about 73% after 30 ms. It works front to back
    // because it builds on the smoothed previous entry.
    for (std::size_t i = 1; i < own.size(); ++i) own[i] = own[i - 1] + (own[i] - own[i - 1]) * 0.35;  // glide
    Yell y;
    y.start = 0;
    y.length = end - 0.3;
    y.f0 = own.empty() ? 220 : own.front();
    // Borrowed pointer: own must outlive the RenderYell call below, which it does within this pass
    // of the loop.
    y.melody = &own;
    y.from = r.Chance(0.5) ? Vowel::A : Vowel::O;
    y.to = y.from;
    y.formantScale = woman ? 1.17 : 1.0;
    y.gain = r.Range(0.4, 1.0);
    y.brightness = r.Range(2000, 4500);
    y.attack = 0.2;
    y.release = 0.3;
    y.breath = 0.2;
    y.vibratoDepth = r.Range(0.004, 0.012);
    MixInto(out, RenderYell(y, r), 0, 1.0 / std::sqrt(static_cast<double>(singers)));
  }
  // The singing follows the song's notes in loudness too.
  Samples gate(out.size(), 0.15f);
  for (const auto& n : notes) {
    // Opens 50 ms after the note starts and closes 100 ms after it ends, in step with the singers'
    // lateness; the upper limit is kept inside the buffer.
    const std::size_t a = SampleAt(n.start + 0.05), b = std::min(gate.size(), SampleAt(n.start + n.length + 0.1));
    for (std::size_t i = a; i < b; ++i) gate[i] = 1.0f;
  }
  float g = 0.15f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Moves 0.2% of the way per sample, so the gate's steps between 0.15 and 1 become smooth
    // swells instead of clicks.
    g += (gate[i] - g) * 0.002f;
    out[i] *= g;
  }
  return out;
}

// Rings a struck object as a sum of decaying sines. Modes too close to half the sample rate are
// skipped before their phase is drawn.
Samples RenderModes(const std::vector<Mode>& modes, double length, Random& r) {
  Samples out(SampleAt(length), 0.0f);
  for (const auto& m : modes) {
    if (m.hz >= kRate * 0.45) continue;
    const double phase = r.Uniform() * 2 * kPi;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // A random phase can start away from zero, so the 0.4 ms ramp removes the jump at the first
      // sample.
      out[i] += static_cast<float>(m.gain * Decay(t, m.tau) * std::sin(2 * kPi * m.hz * t + phase) * std::min(1.0, t / 0.0004));
    }
  }
  return out;
}

// Decaying band of noise. A low limit of 20 Hz or less, or a high limit near half the sample rate,
// leaves that side unfiltered.
Samples RenderBurst(double tau, double low, double high, double length, Random& r) {
  Samples out = WhiteNoise(length, r);
  if (low > 20) HighPass(out, low, 2);
  if (high < kRate * 0.45) LowPass(out, high, 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(out[i] * Decay(t, tau) * std::min(1.0, t / 0.0005));
  }
  return out;
}

// Slides from hz to endHz with half the time constant of the loudness, so the pitch drop falls in
// the loud part.
Samples RenderThump(double hz, double endHz, double tau, double length) {
  Samples out(SampleAt(length), 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = endHz + (hz - endHz) * Decay(t, tau * 0.5);
    // Adding up the phase keeps the wave continuous while the frequency changes; computing it from
    // the current frequency times t would bend the pitch wrongly.
    phase += f / kRate;
    out[i] = static_cast<float>(std::sin(2 * kPi * phase) * Decay(t, tau) * std::min(1.0, t / 0.001));
  }
  return out;
}

}  // namespace snd
