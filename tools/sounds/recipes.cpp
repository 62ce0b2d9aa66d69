/*
 * Builds each sound of the ballpark as a finished clip from an order's event and number. MakeSound
 * seeds one Random from the order's name and passes it by reference through a recipe, so a draw
 * added, dropped or moved changes what is drawn after it. A recipe renders its instruments, layers
 * them with MixInto, places the result in a space with InTheBowl or OverTheLoudspeakers, and ends
 * in Finished; Background alone does its own levelling. The spoken recipes get their voice from
 * Speak first and hand back an empty clip when that gives nothing. HasRecipe answers for the same
 * events without rendering.
 */
#include "recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "instruments.h"

namespace snd {

namespace {

constexpr double kClipPeak = 0.89;  // -1 dBFS

// --- spaces --------------------------------------------------------------------------------

Samples InTheBowl(const Samples& s, double wet = 0.22, double tail = 1.5) {
  // The room's size and damping are fixed here so that the sounds share one place; callers vary
  // only how much of it is heard and for how long, from a wet share of 0.05 for a catch to 0.3 for
  // the background.
  RoomShape bowl;
  bowl.size = 0.75, bowl.damping = 0.55, bowl.wet = wet, bowl.preDelay = 0.04, bowl.spread = 1.9;
  Samples out = Reverberate(s, bowl, tail);
  TrimTail(out, 0.03, 0.12);
  return out;
}

Samples OverTheLoudspeakers(const Samples& s) {
  Samples out = Echoes(s, {{0.23, 0.22}, {0.47, 0.1}});
  RoomShape bowl;
  bowl.size = 0.86, bowl.damping = 0.42, bowl.wet = 0.28, bowl.preDelay = 0.05, bowl.spread = 2.0;
  out = Reverberate(out, bowl, 2.5);
  TrimTail(out, 0.02, 0.2);
  return out;
}

// The last step of a recipe. The level is set after the filter and the fade because both can
// change where the peak lies. The fade takes 0.08 s or a quarter of the clip, whichever is
// shorter: a clip of 0.2 s fades over 0.05 s, so a short hit keeps its body. Cheer ends here too,
// so a recipe that mixes in a Cheer receives a clip already in the bowl and at full level.
Samples Finished(Samples s, double peak = kClipPeak) {
  HighPass(s, 32);  // nothing under the lowest thump, no offset
  FadeOut(s, std::min(0.08, SecondsOf(s) / 4));
  NormalisePeak(s, peak);
  return s;
}

// --- the crowd ---------------------------------------------------------------------------------

Samples Cheer(Random& r, double length, int voices, double whistles, double applause) {
  CrowdCall c;
  c.voices = voices;
  c.length = length;
  c.onsetSpread = r.Range(0.2, 0.4);
  c.riseSemis = r.Range(2, 4);
  c.fallSemis = r.Range(-5, -3);
  c.peakAt = r.Range(0.15, 0.3);
  c.vowels = {Vowel::A, Vowel::E, Vowel::Ae, Vowel::A, Vowel::O};
  c.roar = r.Range(0.45, 0.6);
  c.whistles = whistles;
  Samples out = RenderCrowdCall(c, r);
  // The hands are scaled by loudness and not by peak: with voices at an RMS of 0.1, hands at 0.05
  // and `applause` 0.4, the gain is 0.8 and the hands land at 0.04. The floor of 1e-6 keeps silent
  // hands from dividing by zero. Without applause nothing is drawn from `r` for them.
  if (applause > 0) {
    Samples hands = RenderApplause(length + 0.5, 90, {{0, 0.2}, {0.3, 1}, {length, 0.6}, {length + 0.5, 0}}, r);
    MixInto(out, hands, 0.1, applause * RmsOf(out) / std::max(1e-6, RmsOf(hands)));
  }
  return Finished(InTheBowl(out));
}

Samples LongCheer(Random& r, int k) {
  // Waves: the roar at the hit, a second swell as the play completes, then applause.
  Samples out;
  // The layers hang on the first cheer's length. If it is 3.5 s, the second cheer enters at 2.45
  // s, while the first still sounds, and the applause at 5.6 s.
  const double first = r.Range(3.0, 4.0);
  MixInto(out, Cheer(r, first, 70, 1.5, 0.3), 0, 1.0);
  MixInto(out, Cheer(r, r.Range(3.5, 4.5), 80, 2.5, 0.5), first * 0.7, 0.9);
  // Higher numbers clap longer, by 0.3 s each. The tail must stay well above 1.9 s, or the
  // envelope's point at `tail - 1.5` would fall before the one at 0.4.
  const double tail = r.Range(4.0, 5.0) + k * 0.3;
  Samples hands = RenderApplause(tail, 160, {{0, 0.4}, {0.4, 1}, {tail - 1.5, 0.7}, {tail, 0}}, r);
  // Only the hands go through the bowl here, since both cheers come back from Cheer with the room
  // already on them.
  MixInto(out, InTheBowl(hands), first * 1.6, 0.55 * RmsOf(out) / std::max(1e-6, RmsOf(hands)));
  FadeOut(out, 1.2);
  return Finished(out);
}

// A groan is made by the pitch and the vowel falling together: little rise, an early peak, then a
// drop of 6 to 8 semitones while each voice closes towards U. A man's 190 Hz dropped by 7
// semitones ends near 127 Hz.
Samples Groan(Random& r) {
  CrowdCall c;
  c.voices = 50;
  c.length = r.Range(1.3, 1.8);
  c.onsetSpread = 0.15;
  c.riseSemis = 1;
  c.fallSemis = r.Range(-8, -6);
  c.peakAt = 0.15;
  c.f0Men = 190, c.f0Women = 320;
  c.vowels = {Vowel::O, Vowel::O, Vowel::A};
  c.endVowel = Vowel::U;
  c.glideToEnd = true;
  c.roar = 0.3;
  c.roarHigh = 2000;
  return Finished(InTheBowl(RenderCrowdCall(c, r)));
}

// Splits the length into `waves` overlapping calls. With 4 s and 2 waves each call lasts 1.7 to 2
// s, and the next starts after nine tenths of it, so the booing doesn't stop between them. With no
// waves the loop is skipped, and with it the division by `waves`. The room is added once, over the
// joined waves.
Samples Boo(Random& r, double length, int waves) {
  Samples out;
  double at = 0;
  for (int w = 0; w < waves; ++w) {
    CrowdCall c;
    c.voices = 60;
    c.length = length / waves * r.Range(0.85, 1.0);
    c.onsetSpread = 0.4;
    c.riseSemis = 1, c.fallSemis = -2.5, c.peakAt = 0.3;
    c.f0Men = 135, c.f0Women = 240, c.f0Spread = 0.2;
    c.vowels = {Vowel::U, Vowel::U, Vowel::O};
    c.endVowel = Vowel::U;
    c.glideToEnd = true;
    c.roar = 0.35;
    c.roarLow = 150, c.roarHigh = 1500;
    MixInto(out, RenderCrowdCall(c, r), at, 1.0);
    at += c.length * 0.9;
  }
  return Finished(InTheBowl(out));
}

// Clapping leads, and a few voices sit under it at 0.35 of its RMS. Each number adds 0.4 s, so
// number 3 lasts between 5.2 and 6.7 s. The length also places the envelope's later points, which
// keeps the decline in proportion.
Samples Applause(Random& r, int k) {
  const double length = r.Range(4.0, 5.5) + 0.4 * k;
  Samples out = RenderApplause(length, 150, {{0, 0.1}, {0.35, 1}, {length * 0.6, 0.8}, {length, 0}}, r);
  CrowdCall yeah;
  yeah.voices = 14;
  yeah.length = 1.2;
  yeah.onsetSpread = 0.8;
  yeah.vowels = {Vowel::Ae, Vowel::A, Vowel::E};
  yeah.roar = 0.1;
  Samples voices = RenderCrowdCall(yeah, r);
  MixInto(out, voices, 0.1, 0.35 * RmsOf(out) / std::max(1e-6, RmsOf(voices)));
  return Finished(InTheBowl(out, 0.2));
}

Samples RallyClap(Random& r, int k) {
  std::vector<double> beats;
  Samples shouts;
  if (k == 1) {
    // Slow claps that quicken into a roar.
    double t = 0, gap = 0.75;
    // Each gap is nine tenths of the one before, down to the limit of 0.16 s. From 0.75 s that
    // gives 15 claps, the last gap being about 0.17 s, and leaves `t` near 5.96 s, which is where
    // the next clap would fall and where the flurry takes over. The factor must stay below 1 for
    // the loop to end.
    while (gap > 0.16) {
      beats.push_back(t);
      t += gap;
      gap *= 0.9;
    }
    Samples flurry = RenderApplause(2.5, 150, {{0, 0.6}, {0.4, 1}, {2.5, 0.5}}, r);
    Samples out = RenderCrowdClaps(beats, 120, 0.012, r);
    MixInto(out, flurry, t, 1.0);
    // A Cheer arrives with its peak at 0.89, so a gain of 0.6 times the peak of `out` puts it at
    // about 0.53 of that peak, however loud the claps came out.
    MixInto(out, Cheer(r, 2.0, 60, 1, 0), t + 0.2, 0.6 * PeakOf(out));
    return Finished(InTheBowl(out));
  }
  // Two, then three, and a shout: four times over.
  const double bar = 2.0;
  for (int b = 0; b < 4; ++b) {
    // The claps of a bar fall at 0 and 0.4, then 1.0, 1.2 and 1.4 s. The shout at 1.62 s fits
    // between the last of them and the next bar at 2 s, and the closing cheer starts at 8 s, when
    // the four bars are over.
    for (double at : {0.0, 0.4, 1.0, 1.2, 1.4}) beats.push_back(b * bar + at);
  }
  Samples out = RenderCrowdClaps(beats, 120, 0.01, r);
  for (int b = 0; b < 4; ++b) {
    CrowdCall hey;
    hey.voices = 35;
    hey.length = 0.3;
    hey.onsetSpread = 0.06;
    hey.riseSemis = 1, hey.fallSemis = -3;
    hey.vowels = {Vowel::E, Vowel::Ae};
    hey.roar = 0.2;
    // The peak is read again on each pass, so a shout is scaled against the mix as it stands,
    // earlier shouts included.
    MixInto(out, RenderCrowdCall(hey, r), b * bar + 1.62, 0.9 * PeakOf(out));
  }
  MixInto(out, Cheer(r, 1.8, 50, 1, 0), 4 * bar, 0.6 * PeakOf(out));
  return Finished(InTheBowl(out));
}

Samples Background(Random& r, int k) {
  const double length = 30;
  // The spare second gives room to a syllable that starts just before 30 s and runs past it; the
  // cut to length comes after the mixing.
  Samples out = Silence(length + 1);
  // Talk: people near and far, each a run of syllables with pauses between phrases.
  for (int talker = 0; talker < 18; ++talker) {
    const bool woman = r.Chance(0.4);
    const double base = woman ? r.Range(190, 250) : r.Range(100, 140);
    // One draw stands for distance and sets both level and dullness: at 0.1 a talker has a gain of
    // 0.025 and a low-pass at 1070 Hz, at 1.0 a gain of 0.25 and 2600 Hz. It is drawn once per
    // talker, so a talker stays in place for the whole clip.
    const double near = r.Range(0.1, 1.0);
    double t = r.Range(0.0, 2.0);
    while (t < length) {
      const int syllables = 3 + r.Below(9);
      for (int s = 0; s < syllables && t < length; ++s) {
        Yell y;
        y.start = t;
        y.length = r.Range(0.07, 0.2);
        // The pitch varies by a factor and not by a sum, so it stays above zero and the spread is
        // alike for low and high voices. One standard deviation up takes 120 Hz to about 130 Hz.
        y.f0 = base * std::exp(0.08 * r.Gauss());
        y.riseSemis = r.Range(-1, 2), y.fallSemis = r.Range(-3, 0);
        static constexpr Vowel kVowels[] = {Vowel::A, Vowel::E, Vowel::I, Vowel::O, Vowel::U, Vowel::Ae};
        y.from = kVowels[r.Below(6)];
        y.to = kVowels[r.Below(6)];
        y.formantScale = woman ? 1.17 : 1.0;
        y.gain = 0.25 * near;
        y.attack = 0.02, y.release = 0.05;
        y.breath = 0.25;
        y.brightness = 900 + 1700 * near;
        y.vibratoDepth = 0.002;
        Samples syl = RenderYell(y, r);
        MixInto(out, syl, t, 1.0);
        t += y.length + r.Range(0.02, 0.09);
      }
      // The pause between phrases; the shorter gaps inside a phrase were added after each syllable
      // above.
      t += r.Range(0.3, 2.5);
    }
  }
  // The stands' hum and its slow swells.
  Samples hum = PinkNoise(length + 1, r);
  HighPass(hum, 140, 2);
  LowPass(hum, 1700, 2);
  // Two slow sines of unrelated rates, with periods of roughly 11 to 20 s and 5 to 8 s, keep the
  // swell from sounding regular. Their depths add up to 0.28, so the factor stays between 0.72 and
  // 1.28 and never turns the hum over.
  const double swell1 = r.Range(0.05, 0.09), swell2 = r.Range(0.13, 0.21);
  for (std::size_t i = 0; i < hum.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    hum[i] = static_cast<float>(hum[i] * (1 + 0.18 * std::sin(2 * kPi * swell1 * t) + 0.1 * std::sin(2 * kPi * swell2 * t + 1)));
  }
  // The hum is matched to the talk already in `out`, so this has to come after the talkers and
  // before the louder moments, which would raise the RMS it is measured against.
  MixInto(out, hum, 0, 0.9 * RmsOf(out) / std::max(1e-6, RmsOf(hum)));
  // Now and then: a shout, a few claps, a whistle far off.
  const int moments = 7 + k;
  for (int m = 0; m < moments; ++m) {
    // The last start is at 27 s, which leaves three seconds for the moment to finish before the
    // cut.
    const double at = r.Range(1.0, length - 3);
    switch (r.Below(3)) {
      case 0: {
        Yell shout;
        shout.length = r.Range(0.3, 0.6);
        shout.f0 = r.Chance(0.5) ? r.Range(180, 260) : r.Range(300, 420);
        shout.from = Vowel::E, shout.to = Vowel::A;
        shout.gain = 0.3;
        shout.brightness = 2500;
        MixInto(out, RenderYell(shout, r), at, 1.0);
        break;
      }
      case 1: {
        std::vector<double> beats;
        const int claps = 3 + r.Below(5);
        for (int c = 0; c < claps; ++c) beats.push_back(c * r.Range(0.22, 0.3));
        Samples hands = RenderCrowdClaps(beats, 6, 0.02, r);
        LowPass(hands, 3000);
        MixInto(out, hands, at, 0.25 * PeakOf(out));
        break;
      }
      default: MixInto(out, RenderWhistle(r.Range(0.5, 0.9), r.Range(2000, 2800), r), at, 0.04); break;
    }
  }
  out.resize(SampleAt(length));
  Samples spaced = InTheBowl(out, 0.3, 0.1);
  // The room can change the clip's length, so it is cut or padded back to exactly 30 s before the
  // fades, which must lie on the final ends. Finished isn't used here: the one-second fades take
  // the place of its short one.
  spaced.resize(SampleAt(length));
  FadeIn(spaced, 1.0);
  FadeOut(spaced, 1.0);
  NormalisePeak(spaced, kClipPeak);
  return spaced;
}

// --- music -------------------------------------------------------------------------------------

// Holds the chord of each bar as left-hand oom-pah-pah: the bass on the first beat
// and the chord on the others.
std::vector<Note> WaltzAccompaniment(const std::vector<std::array<int, 4>>& bars, double beat, double start,
                                     double gain) {
  // Each entry of `bars` is a bass note followed by three chord notes, and a 0 among those three
  // leaves the note out. Bars follow each other by three beats: at 0.36 s a beat and a start of
  // 0.2 s, the third bar begins at 2.36 s. The chord notes are shorter and at 0.6 of the gain, so
  // the bass carries the beat.
  std::vector<Note> notes;
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const double at = start + static_cast<double>(b) * 3 * beat;
    const auto& chord = bars[b];
    notes.push_back({at, beat * 0.9, chord[0], gain});
    for (int beatNo = 1; beatNo < 3; ++beatNo) {
      for (int k = 1; k < 4; ++k) {
        if (chord[k] > 0) notes.push_back({at + beatNo * beat, beat * 0.6, chord[k], gain * 0.6});
      }
    }
  }
  return notes;
}

// The seventh-inning song: a waltz tune of our own in C, sixteen bars and a tag to close.
constexpr std::string_view kStretchTune =
    "E4:2 G4:1 | C5:2 B4:1 | A4 G4 F4 | E4:3 | F4:2 A4:1 | D5:2 C5:1 | B4 A4 G4 | G4:3 |"
    " E4:2 G4:1 | C5:2 D5:1 | E5 D5 C5 | A4:3 | F4:2 A4:1 | C5 B4 A4 | G4 F4 D4 | C4:3 |"
    " G4:2 E5:1 | D5:3 | C5:3";
// One row for each of the tune's 19 bars, as MIDI numbers with the bass first. Tune and chords are
// tied only by counting bars, so a bar added to or taken from one must be changed in the other, or
// everything after it drifts apart.
const std::vector<std::array<int, 4>> kStretchChords = {
    {48, 60, 64, 67}, {48, 60, 64, 67}, {41, 60, 65, 69}, {48, 60, 64, 67},
    {41, 60, 65, 69}, {43, 59, 62, 65}, {43, 59, 62, 65}, {43, 59, 62, 67},
    {48, 60, 64, 67}, {48, 60, 64, 67}, {48, 60, 64, 67}, {45, 60, 64, 69},
    {41, 60, 65, 69}, {41, 60, 65, 69}, {43, 59, 62, 65}, {48, 60, 64, 67},
    {48, 60, 64, 67}, {43, 59, 62, 67}, {48, 60, 64, 67}};

Samples StretchSong(Random& r, int k) {
  // Number 3 is the quick version and number 2 the one moved up two semitones and sung. The 57
  // beats of the tune take about 20.5 s at 0.36 and 17.1 s at 0.3.
  const double beat = k == 3 ? 0.3 : 0.36;
  const int transpose = k == 2 ? 2 : 0;
  std::vector<Note> melody = ParseTune(kStretchTune, beat, transpose, 0.2, 0.9, 1.0);
  std::vector<Note> left = WaltzAccompaniment(kStretchChords, beat, 0.2, 0.55);
  // The tune is transposed while it is parsed, but the chords are plain numbers and have to be
  // moved here to stay in the same key: a bass of 48 becomes 50 in number 2.
  for (auto& n : left) n.midi += transpose;
  Samples out;
  if (k == 3) {
    // Bright pipes over an organ's left hand, a little quicker.
    OrganStops bass;
    bass.drawbars[0] = 8, bass.drawbars[1] = 6, bass.drawbars[2] = 8, bass.drawbars[3] = 4, bass.percussion = 0.2;
    for (auto& n : melody) n.midi += 12;
    out = RenderPipes(melody, r);
    MixInto(out, RenderOrgan(left, bass, r), 0, 0.8);
  } else {
    OrganStops lead;
    const double bars[9] = {8, 8, 8, 6, 0, 4, 0, 0, 3};
    std::copy(std::begin(bars), std::end(bars), lead.drawbars);
    lead.percussion = 0.6;
    for (auto& n : melody) n.midi += 12;
    out = RenderOrgan(melody, lead, r);
    OrganStops soft;
    soft.percussion = 0, soft.rotorDepth = 0.1;
    MixInto(out, RenderOrgan(left, soft, r), 0, 0.7);
    if (k == 2) {
      // The crowd sings along, a beat behind the organ at times.
      std::vector<Note> sung = ParseTune(kStretchTune, beat, transpose, 0.2, 0.95, 1.0);
      Samples crowd = RenderSingalong(sung, 30, r);
      MixInto(out, crowd, 0, 0.9 * RmsOf(out) / std::max(1e-6, RmsOf(crowd)));
      MixInto(out, Cheer(r, 2.5, 60, 2, 0.5), EndOf(melody) - 0.3, 0.7 * PeakOf(out));
    }
  }
  return Finished(OverTheLoudspeakers(out));
}

// Short organ figures of the ballpark's own: a climb, a call, a march, a vamp, a sting.
struct Ditty {
  // Both texts count in the same `beat` and start together, so their bars have to agree. In the
  // first ditty melody and chords each add up to 7 beats, which is 1.68 s at 0.24.
  std::string_view melody;
  std::string_view chords;  // held under the melody
  double beat;
};
constexpr Ditty kDitties[] = {
    {"C4:0.5 D4:0.5 E4:0.5 G4:0.5 | A4:0.5 C5:0.5 D5:0.5 E5:0.5 | G5:0.5 E5:0.5 G5:2",
     "C3+E3+G3:2 | F3+A3+C4:2 | C3+E3+G3+C4:3", 0.24},
    {"G4:0.5 G4:0.5 R:0.5 G4:0.5 | A4:0.5 B4:0.5 C5:1 | R:0.5 E5:0.5 D5:0.5 C5:0.5 | D5:3",
     "C3+G3:2 | F3+A3:2 | C3+G3:2 | G2+D3+G3:3", 0.25},
    {"E5:0.5 E5:0.5 E5:1 | D5:0.5 C5:0.5 D5:1 | E5:0.5 G5:0.5 E5:0.5 C5:0.5 | D5:0.5 B4:0.5 C5:2",
     "C3+E3+G3:2 | G2+B2+D3:2 | C3+E3+G3:2 | G2+B2+F3:1 C3+E3+G3:2", 0.22},
    {"C4:0.5 Eb4:0.5 F4:0.5 F#4:0.5 | G4:1 Bb4:0.5 G4:0.5 | C5:0.5 Bb4:0.5 G4:0.5 F4:0.5 | G4:2 C5:1",
     "C3+G3+Bb3:2 | C3+G3+Bb3:2 | F3+A3+Eb4:2 | C3+G3+Bb3:3", 0.22},
    {"G4:0.33 A4:0.33 B4:0.34 C5:1 | R:0.5 C5:0.5 E5:0.5 G5:0.5 | F5:0.5 D5:0.5 B4:0.5 G5:0.5 | C6:2",
     "C3+E3+G3:2 | A2+C3+E3:2 | G2+B2+D3+F3:2 | C3+E3+G3+C4:3", 0.26},
};

Samples OrganDitty(Random& r, int k) {
  // Numbers count from 1 and are held within the table: 0 plays the first ditty and 9 the fifth.
  // The upper limit is written out, so a sixth row would be out of reach until it is raised too.
  const Ditty& d = kDitties[static_cast<std::size_t>(std::clamp(k, 1, 5) - 1)];
  OrganStops lead;
  const double bars[9] = {8, 8, 8, 8, 0, 6, 0, 0, 4};
  std::copy(std::begin(bars), std::end(bars), lead.drawbars);
  lead.percussion = 0.7;
  lead.click = 0.5;
  Samples out = RenderOrgan(ParseTune(d.melody, d.beat, 0, 0.05, 0.85), lead, r);
  OrganStops under;
  under.percussion = 0, under.rotorDepth = 0.12;
  MixInto(out, RenderOrgan(ParseTune(d.chords, d.beat, 0, 0.05, 0.95, 0.6), under, r), 0, 0.7);
  return Finished(OverTheLoudspeakers(out));
}

Samples Trumpet(Random& r) {
  // A rising call of our own over a held chord, the crowd answering.
  const double beat = 0.2;
  std::vector<Note> lead = ParseTune("G4:0.5 G4:0.5 G4:0.5 C5:1.5 D5:0.5 E5:1 D5:0.5 E5:0.5 G5:4", beat, 0, 0.05, 0.9);
  // The second part has the lead's rhythm note for note, 9.5 beats in all, so that both attack
  // together; it differs in pitch and is softer.
  std::vector<Note> second = ParseTune("E4:0.5 E4:0.5 E4:0.5 G4:1.5 B4:0.5 C5:1 B4:0.5 C5:0.5 E5:4", beat, 0, 0.05, 0.9, 0.6);
  Samples out = RenderBrass(lead, 3500, r);
  MixInto(out, RenderBrass(second, 3000, r), 0, 0.7);
  CrowdCall charge;
  charge.voices = 70;
  charge.length = 1.6;
  charge.onsetSpread = 0.15;
  charge.vowels = {Vowel::A, Vowel::Ae};
  charge.roar = 0.6;
  charge.whistles = 1;
  Samples crowd = RenderCrowdCall(charge, r);
  // Dividing by the crowd's own peak puts it at 0.8 of the brass whatever level it was rendered
  // at. It comes in 0.4 s before the lead ends, so the answer overlaps the last note.
  MixInto(out, crowd, EndOf(lead) - 0.4, 0.8 * PeakOf(out) / std::max(1e-6, PeakOf(crowd)));
  return Finished(OverTheLoudspeakers(out));
}

// The pre-game anthems: two short hymn-like tunes of our own, harmonised, each with a
// closing cadence; the second is the other country's.
Samples Anthem(Random& r, bool second, int k) {
  // The two tunes differ in metre, three beats to the bar in the first and four in the second, and
  // the drums below rely on that. The first opens with a one-beat pick-up, which its chords match
  // with `R:1`; both parts then run to 31 beats, and to 40 in the second.
  std::string_view tune, chords;
  double beat;
  int transpose;
  if (!second) {
    tune = "G4:0.75 A4:0.25 | G4 E4 C4 | E4:2 G4:0.75 A4:0.25 | C5 B4 A4 | G4:2 C5:0.75 D5:0.25 |"
           " E5:1.5 D5:0.5 C5 | A4:2 B4:0.75 C5:0.25 | D5 C5 B4 | C5 G4 R | C5:3 | C5:3";
    chords = "R:1 | C3+G3+C4+E4:3 | C3+G3+C4+E4:2 E3+G3+C4:1 | F2+C3+F3+A3:2 D3+A3+C4+F#4:1 | G2+D3+G3+B3:3 |"
             " C3+G3+C4+E4:3 | F2+C3+F3+A3:3 | G2+D3+G3+B3:2 G2+D3+F3+B3:1 | C3+G3+C4+E4:2 G2+D3+F3+B3:1 |"
             " F2+C3+F3+A3:3 | C2+C3+G3+C4+E4:3";
    beat = 0.55;
    transpose = -2;  // in B flat
  } else {
    tune = "C4:2 E4:1.5 G4:0.5 | A4:3 G4 | F4 E4 D4 F4 | E4:3 R | G4:2 C5:1.5 B4:0.5 | A4:3 G4 |"
           " F4 A4 G4 B4 | C5:4 | E5:2 D5:2 | C5:4";
    chords = "C3+G3+C4:4 | F3+A3+C4:3 C3+E3+G3:1 | F3+A3+C4:2 G2+D3+B3:2 | C3+E3+G3:4 |"
             " C3+G3+C4:4 | F3+A3+C4:3 C3+E3+G3:1 | F3+A3+C4:2 G2+D3+F3+B3:2 | C3+E3+G3+C4:4 |"
             " A2+E3+A3+C4:2 G2+D3+G3+B3:2 | C2+C3+G3+C4+E4:4";
    beat = 0.5;
    transpose = 0;
  }
  std::vector<Note> melody = ParseTune(tune, beat, transpose, 0.3, 0.93);
  std::vector<Note> harmony = ParseTune(chords, beat, transpose, 0.3, 0.97, 0.5);
  const double end = EndOf(melody);
  Samples out;
  // Number 2 is played by the organ and the others by brass. In both cases only the melody is
  // raised an octave, which lifts it clear of the harmony.
  if (k == 2) {
    OrganStops full;
    const double bars[9] = {8, 8, 8, 8, 6, 6, 4, 4, 6};
    std::copy(std::begin(bars), std::end(bars), full.drawbars);
    full.percussion = 0, full.rotorDepth = 0.08, full.rotorHz = 0.8;
    for (auto& n : melody) n.midi += 12;
    out = RenderOrgan(melody, full, r);
    MixInto(out, RenderOrgan(harmony, full, r), 0, 0.6);
  } else {
    for (auto& n : melody) n.midi += 12;
    out = RenderBrass(melody, 3200, r);
    Samples section = RenderBrass(harmony, 2200, r);
    MixInto(out, section, 0, 0.55);
  }
  // Drums on the last bars.
  const double bar = (second ? 4 : 3) * beat;
  MixInto(out, RenderTimpani(MidiHz(43 + transpose), 2.5, 0.5, r), end - 2 * bar, 1.0);
  // Sixteen strokes an eighth of a beat apart fill the first two beats of the last bar, growing in
  // gain from 0.15 to 0.45.
  for (int roll = 0; roll < 16; ++roll) {
    MixInto(out, RenderTimpani(MidiHz(36 + transpose), 0.4, 0.15 + 0.02 * roll, r), end - bar + roll * beat / 8, 1.0);
  }
  MixInto(out, RenderCymbal(3.0, 0, r), end - bar * 0.2, 0.35);
  Samples spaced = OverTheLoudspeakers(out);
  // The cheer is added after the loudspeakers' echoes because it comes from the stands and already
  // carries its own room. Number 1 ends without it.
  if (k != 1) {
    // The ballpark cheers the last note.
    Samples crowd = Cheer(r, 3.5, 80, 3, 0.6);
    MixInto(spaced, crowd, end - bar * 0.4, 0.7 * PeakOf(spaced));
  }
  FadeOut(spaced, 1.0);
  return Finished(spaced);
}

Samples Fireworks(Random& r) {
  Samples out = Silence(7.0);
  double at = 0.1;
  for (int shell = 0; shell < 4; ++shell) {
    // The launch's whistle, then the burst and its crackle.
    const double climb = r.Range(0.6, 1.0);
    Samples rise(SampleAt(climb));
    double phase = 0;
    const double from = r.Range(900, 1300), to = r.Range(2200, 2900);
    for (std::size_t i = 0; i < rise.size(); ++i) {
      const double t = static_cast<double>(i) / kRate, along = t / climb;
      // The phase is summed sample by sample from the current pitch. Taking the sine of pitch
      // times time would make a gliding tone climb well past `to`. The amplitude grows along the
      // way from 0 to 0.105.
      phase += (from + (to - from) * along) / kRate;
      rise[i] = static_cast<float>(std::sin(2 * kPi * phase) * 0.15 * along * (1 - along * 0.3));
    }
    MixInto(out, rise, at, 1.0);
    Samples hiss = RenderBurst(climb, 3000, 8000, climb, r);
    // A burst decays; turned round, it swells instead and is loudest at the moment of the bang.
    // Its length equals the climb so that the two meet.
    std::reverse(hiss.begin(), hiss.end());
    MixInto(out, hiss, at, 0.05);
    const double bang = at + climb;
    MixInto(out, RenderBurst(0.25, 30, 500, 1.5, r), bang, 1.0);
    MixInto(out, RenderThump(90, 40, 0.35, 1.2), bang, 0.9);
    for (int c = 0; c < 160; ++c) {
      // The power of 1.5 crowds the crackles towards the start: they lie between 0.15 and 1.35 s
      // after the bang, and a draw of 0.5 gives about 0.57 s. Decay makes the late ones fainter as
      // well.
      const double t = bang + 0.15 + 1.2 * std::pow(r.Uniform(), 1.5);
      MixInto(out, RenderBurst(0.0015, 1500, 7000, 0.01, r), t, r.Range(0.05, 0.25) * Decay(t - bang, 0.8));
    }
    // The next launch is timed from this launch and not from the bang, so shells can overlap. The
    // last bang comes at 5.6 s at the latest.
    at += r.Range(0.9, 1.5);
  }
  Samples spaced = InTheBowl(Echoes(out, {{0.35, 0.3}, {0.8, 0.15}}), 0.25, 2.0);
  Samples crowd = Cheer(r, 4.0, 60, 2, 0.4);
  MixInto(spaced, crowd, 1.0, 0.35 * PeakOf(spaced));
  FadeOut(spaced, 1.0);
  return Finished(spaced);
}

// --- ball, bat and bodies -------------------------------------------------------------------------

Samples BatCrack(Random& r, double hardness, int k) {
  // The bat's body rings in a few bending modes; the ball's impact is a sharp click.
  const double scale = r.Range(0.92, 1.08) * (1 + 0.03 * k);
  std::vector<Mode> modes = {{r.Range(180, 230) * scale, 0.012, 0.6}, {r.Range(520, 620) * scale, 0.03, 0.9},
                             {r.Range(1150, 1350) * scale, 0.022, 1.0}, {r.Range(1900, 2300) * scale, 0.015, 0.7},
                             {r.Range(2900, 3400) * scale, 0.01, 0.5 * hardness}, {r.Range(4200, 4800), 0.006, 0.4 * hardness}};
  // Finished brings soft and hard hits to the same peak, so hardness has to show in the character:
  // a longer ring, more high partials, a stronger click, more saturation and clearer echoes. The
  // decay times are scaled by 0.95 at a hardness of 0.3 and by 1.3 at 1.0.
  for (auto& m : modes) m.tau *= 0.8 + 0.5 * hardness;
  Samples out = RenderModes(modes, 0.25, r);
  MixInto(out, RenderBurst(0.0015 + 0.001 * hardness, 1500, 9000, 0.02, r), 0, 1.2 + hardness);
  // The crack is saturated before the echoes are made, so they repeat the shaped sound and aren't
  // themselves pressed together with it.
  Saturate(out, 1.0 + hardness);
  Samples spaced = Echoes(out, {{r.Range(0.22, 0.3), 0.12 + 0.08 * hardness}, {r.Range(0.5, 0.6), 0.05 * hardness}});
  return Finished(InTheBowl(spaced, 0.1 + 0.05 * hardness, 0.8));
}

// Lower and faster-dying partials than a full swing, a click that stops at 2500 Hz, and no echoes
// from the stands, which keeps the contact small and close.
Samples Bunt(Random& r) {
  std::vector<Mode> modes = {{r.Range(400, 460), 0.012, 1.0}, {r.Range(850, 950), 0.008, 0.6}, {r.Range(1300, 1450), 0.005, 0.3}};
  Samples out = RenderModes(modes, 0.12, r);
  MixInto(out, RenderBurst(0.002, 300, 2500, 0.02, r), 0, 0.5);
  return Finished(InTheBowl(out, 0.06, 0.4));
}

Samples Catch(Random& r, int k) {
  // Leather on leather: a pocket's low pop and the slap of the hide.
  Samples out = RenderThump(r.Range(150, 200), r.Range(90, 110), 0.025, 0.15);
  MixInto(out, RenderBurst(r.Range(0.012, 0.022), r.Range(350, 500), r.Range(1500, 2200), 0.12, r), 0, 0.9);
  // The slap grows with the number, from 0.3 for number 1 to 0.35 for number 2, and makes the
  // catch sharper.
  MixInto(out, RenderBurst(0.003, 2500, 7000, 0.02, r), 0, 0.25 + 0.05 * k);
  return Finished(InTheBowl(out, 0.05, 0.4));
}

// The noise stays below 700 Hz and there is no bright click, which sets this dull blow apart from
// Catch.
Samples HitByPitch(Random& r) {
  Samples out = RenderThump(110, 70, 0.05, 0.25);
  MixInto(out, RenderBurst(0.02, 60, 700, 0.15, r), 0, 0.9);
  return Finished(InTheBowl(out, 0.08, 0.5));
}

Samples OffTheWall(Random& r) {
  // A padded wall's boom and the fence above it rattling.
  Samples out = RenderThump(95, 55, 0.08, 0.5);
  MixInto(out, RenderBurst(0.03, 80, 900, 0.3, r), 0, 0.8);
  Samples rattle = Silence(0.8);
  for (int hit = 0; hit < 14; ++hit) {
    // The rattles gather just after the impact: a draw of 0.5 lands at about 0.2 s. The latest
    // starts at 0.51 s and lasts 0.1 s, so all fit in the 0.8 s prepared. Each hit draws new
    // partials, as if another link were struck.
    const double t = 0.01 + 0.5 * std::pow(r.Uniform(), 1.4);
    std::vector<Mode> links = {{r.Range(1400, 1800), 0.02, 1.0}, {r.Range(2600, 3300), 0.015, 0.7}, {r.Range(4100, 4700), 0.01, 0.5}};
    MixInto(rattle, RenderModes(links, 0.1, r), t, r.Range(0.2, 0.5) * Decay(t, 0.25));
  }
  MixInto(out, rattle, 0, 0.35);
  return Finished(InTheBowl(Echoes(out, {{0.3, 0.15}}), 0.12, 0.8));
}

Samples Collision(Random& r, int k) {
  // Two bodies, the gear between them, and a slide in the dirt.
  Samples out = RenderThump(r.Range(80, 110), 50, 0.07, 0.4);
  MixInto(out, RenderThump(r.Range(70, 95), 45, 0.06, 0.4), r.Range(0.03, 0.07), 0.8);
  MixInto(out, RenderBurst(0.04, 100, 1200, 0.3, r), 0, 0.7);
  Samples rustle = RenderBurst(0.06, 1200, 4000, 0.25, r);
  MixInto(out, rustle, 0.01, 0.3);
  // The length and the envelope both grow by 0.1 s per number and must be changed together: number
  // 2 gives 0.7 s of noise, with envelope points at 0.05, 0.5 and 0.7 s.
  Samples slide = BrownNoise(0.5 + 0.1 * k, r);
  LowPass(slide, 1800);
  ApplyEnvelope(slide, {{0, 0}, {0.05, 1}, {0.3 + 0.1 * k, 0.6}, {0.5 + 0.1 * k, 0}});
  MixInto(out, slide, 0.12, 0.6 * PeakOf(out) / std::max(1e-6, PeakOf(slide)));
  return Finished(InTheBowl(out, 0.06, 0.4));
}

// --- voices ----------------------------------------------------------------------------------------

struct Call {
  int event;
  // Places left over stay empty, and Umpire counts lines up to the first empty one. A row
  // therefore needs at least one line and no gap between its lines.
  std::array<std::string_view, 8> lines;  // by default number, cycling
};
constexpr Call kUmpireCalls[] = {
    {50, {"Play ball!", "Play ball!", "Let's play ball!", "Play ball!"}},
    {51, {"Strike!", "Stee-rike!", "Strike!", "Stee-rike!"}},
    {52, {"Ball!", "Ball.", "Ball!", "Ball, outside.", "Ball, low.", "Ball!"}},
    {53, {"Foul ball!", "Foul!", "Foul ball!"}},
    {54, {"Foul tip!", "Foul tip!", "That's a foul tip!"}},
    {55, {"Strike three!", "Stee-rike three!", "Strike three!", "Strike three!", "Stee-rike three!"}},
    {56, {"Strike three, you're out!", "Strike three! You're out!", "Stee-rike three, you're out!", "Strike three! You're out of there!"}},
    {57, {"Ball four!", "Ball four.", "That's ball four!"}},
    {58, {"Safe!", "He's safe!", "Safe!", "Safe! Safe!", "Safe!", "He's safe!", "Safe!"}},
    {59, {"Out!", "He's out!", "Yer out!", "Out!", "He's out!", "Out!", "You're out!", "Out!"}},
    {60, {"Infield fly! The batter is out!"}},
    {61, {"Take your base!", "Take your base."}},
    {62, {"That's a balk! Runners move up!"}},
    {63, {"Dead ball!", "Time! Dead ball!", "Dead ball!"}},
    {64, {"Time!", "Time out!", "Time!"}},
    {65, {"You're outta here!", "That's it, you're gone!", "Get outta here!"}},
};

// Returns a pointer into the constant table, which stays valid, or null for an event that isn't an
// umpire's. HasRecipe and MakeSound use it as their test.
const Call* UmpireCall(int event) {
  for (const auto& c : kUmpireCalls) {
    if (c.event == event) return &c;
  }
  return nullptr;
}

// Each default number of a call has its own umpire: voice, pitch and drawl.
Delivery UmpireDelivery(int k, Random& r) {
  // Numbers count from 1 and `k` must not be lower; 9 comes round to the first voice again. The
  // pitch range follows the voice chosen, with 185 to 210 Hz for "slt" and 88 to 125 Hz for the
  // others.
  static constexpr std::string_view kVoices[] = {"rms", "awb", "kal16", "rms", "awb", "kal16", "slt", "rms"};
  Delivery d;
  d.voice = std::string(kVoices[static_cast<std::size_t>((k - 1) % 8)]);
  d.pitch = d.voice == "slt" ? r.Range(185, 210) : r.Range(88, 125);
  d.swing = r.Range(18, 35);
  d.stretch = r.Range(1.05, 1.35);
  return d;
}

// Writes the seed of the order's name as digits, the same seed MakeSound starts its Random from,
// so the tag depends on nothing but the name.
std::string Tag(const SoundOrder& order) { return std::to_string(SeedOf(order.name)); }

// Expects an event that UmpireCall knows, since the pointer is used unchecked; MakeSound makes
// sure of it. The wording cycles through the lines the call has: with three lines, number 4 says
// the first again. An empty voice is returned at once, before any effect or levelling.
Samples Umpire(const SoundOrder& order, const SpeechTools& speech, Random& r) {
  const Call* call = UmpireCall(order.event);
  std::size_t lines = 0;
  while (lines < call->lines.size() && !call->lines[lines].empty()) ++lines;
  const std::string text(call->lines[static_cast<std::size_t>(order.number - 1) % lines]);
  const Delivery d = UmpireDelivery(order.number, r);
  Samples voice = Speak(speech, text, d, Tag(order));
  if (voice.empty()) return voice;
  return Finished(UmpireVoice(std::move(voice), r.Range(-2.0, 0.5), r));
}

Samples Vendor(const SoundOrder& order, const SpeechTools& speech, Random& r) {
  static constexpr std::string_view kHotDogs[] = {"Hot dogs! Get your hot dogs here!", "Hot dogs! Red hots! Hot dogs here!"};
  // Event 17 sells beer and the other one hot dogs. Beer has a single line, so its numbers differ
  // by voice and by what is drawn, while hot dogs also alternate between two wordings.
  const bool beer = order.event == 17;
  const std::string text(beer ? "Cold beer! Ice cold beer here!" : kHotDogs[static_cast<std::size_t>(order.number - 1) % 2]);
  Delivery d;
  d.voice = order.number == 2 ? "awb" : (beer ? "kal16" : "rms");
  d.pitch = r.Range(120, 140);
  d.swing = 35;
  d.stretch = 1.15;
  Samples voice = Speak(speech, text, d, Tag(order));
  if (voice.empty()) return voice;
  return Finished(VendorVoice(std::move(voice), r));
}

Samples CrowdPrompt(const SoundOrder& order, const SpeechTools& speech, Random& r) {
  static constexpr std::string_view kPrompts[] = {"Let's hear some noise!", "Everybody on your feet!",
                                                  "Come on! Make some noise!"};
  Delivery d;
  d.voice = order.number == 2 ? "awb" : "rms";
  d.pitch = r.Range(100, 115);
  d.swing = 30;
  d.stretch = 1.2;
  Samples voice = Speak(speech, std::string(kPrompts[static_cast<std::size_t>(order.number - 1) % 3]), d, Tag(order));
  if (voice.empty()) return voice;
  Samples out = PublicAddressVoice(std::move(voice));
  Samples crowd = Cheer(r, 3.0, 70, 2, 0.4);
  // The crowd answers over the last 1.6 s of the voice but never before 0.5 s: a voice of 3 s
  // brings it in at 1.4 s, one of 1.8 s at 0.5 s. It is mixed in after the public address effect,
  // which is meant for the voice alone.
  MixInto(out, crowd, std::max(0.5, SecondsOf(out) - 1.6), 0.9);
  return Finished(out);
}

}  // namespace

// Has to agree with the switch in MakeSound: a recipe added there needs its event added here. True
// means that a recipe exists, not that it will yield sound, as a spoken one can still come back
// empty.
bool HasRecipe(int event) {
  if (event == kRoadBooEvent) return true;
  if (event >= 0 && event <= 20) return true;
  if (event >= 31 && event <= 37) return true;
  return UmpireCall(event) != nullptr;
}

// Events in the switch go to their recipes, the rest are tried as umpire calls, and an unknown
// event gives an empty clip. The number is handed on as `k` and means what the recipe makes of it:
// a count of waves for event 6, a choice of arrangement for 10 to 12, extra length for 5.
Samples MakeSound(const SoundOrder& order, const SpeechTools& speech) {
  Random r(SeedOf(order.name));
  const int k = order.number;
  switch (order.event) {
    case kRoadBooEvent: return Boo(r, 4.0, 2);
    case 0: return Background(r, k);
    case 1: return Cheer(r, r.Range(1.6, 2.4), 45, 0.5, 0.2);
    case 2: return Cheer(r, r.Range(3.5, 4.5), 80, 2.5, 0.4);
    case 3: return LongCheer(r, k);
    case 4: return Groan(r);
    case 5: return Applause(r, k);
    case 6: return Boo(r, r.Range(2.5, 3.5), k);
    case 7: return RallyClap(r, k);
    case 8: return Trumpet(r);
    case 9: return CrowdPrompt(order, speech, r);
    case 10: case 11: case 12: return StretchSong(r, k);
    case 13: case 14: case 15: return OrganDitty(r, k);
    case 16: case 17: return Vendor(order, speech, r);
    case 18: return Anthem(r, false, k);
    case 19: return Anthem(r, true, k);
    case 20: return Fireworks(r);
    case 31: return BatCrack(r, 0.3, k);
    case 32: return BatCrack(r, 1.0, k);
    case 33: return Bunt(r);
    case 34: return Catch(r, k);
    case 35: return HitByPitch(r);
    case 36: return OffTheWall(r);
    case 37: return Collision(r, k);
    default: break;
  }
  if (UmpireCall(order.event)) return Umpire(order, speech, r);
  return {};
}

}  // namespace snd
