// The instruments of the ballpark: crowd voices and hands, an organ, brass, drums and
// the struck and caught ball, each a model over the signal kit.
#pragma once

#include <string_view>
#include <vector>

#include "sound_kit.h"

namespace snd {

// --- notes -----------------------------------------------------------------------------

struct Note {
  double start = 0;   // seconds
  double length = 0;  // seconds the key is held
  int midi = 60;
  double gain = 1;
};
double MidiHz(double midi);
// A tune written as text: notes "C4", "F#3", "Bb4" with an optional ":beats" (1 when
// left out), chords joined by "+" ("C3+E3+G3:3"), rests "R:beats"; "|" marks bars and
// is skipped. Beats last `beatSeconds`; every note is moved by `transpose` semitones
// and held for `legato` of its length.
std::vector<Note> ParseTune(std::string_view text, double beatSeconds, int transpose = 0, double startSeconds = 0,
                            double legato = 0.92, double gain = 1);
double EndOf(const std::vector<Note>& notes);

// --- crowd -----------------------------------------------------------------------------

enum class Vowel { A, E, I, O, U, Ae };

// One person's yell, boo or groan: a voiced source through three moving formants.
struct Yell {
  double start = 0;
  double length = 1;           // seconds from the attack to the start of the release
  double f0 = 220;             // pitch at its height
  double riseSemis = 3;        // the pitch starts this far below its height ...
  double fallSemis = -4;       // ... and ends this far from it
  double peakAt = 0.25;        // where in the length the pitch peaks (0..1)
  Vowel from = Vowel::A, to = Vowel::A;
  double formantScale = 1;     // 1 for men, about 1.17 for women
  double gain = 1;
  double attack = 0.08, release = 0.3;
  double breath = 0.15;        // share of noise in the source
  double brightness = 4500;    // low-pass: the farther away, the duller
  double vibratoHz = 5.5, vibratoDepth = 0.012;
  const std::vector<double>* melody = nullptr;  // pitch to follow (Hz per 10 ms), or none
};
Samples RenderYell(const Yell& y, Random& r);

// A crowd of `voices` yells of one kind spread over time, and its roar behind them.
struct CrowdCall {
  int voices = 40;
  double length = 2.5;          // seconds the call lasts
  double onsetSpread = 0.35;    // seconds over which the voices join in
  double lengthJitter = 0.4;    // share by which each voice's length varies
  double f0Men = 170, f0Women = 330, f0Spread = 0.25;
  double womenShare = 0.35;
  double riseSemis = 3, fallSemis = -4, peakAt = 0.25;
  std::vector<Vowel> vowels{Vowel::A, Vowel::E, Vowel::Ae};
  Vowel endVowel = Vowel::A;
  bool glideToEnd = false;      // every voice moves to endVowel over its length
  double roar = 0.5;            // loudness of the shaped noise bed, as a share of the voices'
  double roarLow = 300, roarHigh = 2800;
  double whistles = 0;          // expected count of whistles
};
Samples RenderCrowdCall(const CrowdCall& c, Random& r);

// Hands: a bank of clap grains and scattering them.
struct ClapBank {
  std::vector<Samples> grains;
};
ClapBank MakeClaps(Random& r, int count = 24);
void AddClap(Samples& dst, const ClapBank& bank, double at, double gain, Random& r);
// Applause: `clappers` people each clapping 3 to 6 times a second, their number
// following the (seconds, share) envelope.
Samples RenderApplause(double length, int clappers, const std::vector<std::pair<double, double>>& share,
                       Random& r);
// A whole crowd clapping on `beats` (seconds), each beat spread by human timing.
Samples RenderCrowdClaps(const std::vector<double>& beats, int clappers, double spread, Random& r);
// A sports whistle of two fingers: a bright glide with a warble.
Samples RenderWhistle(double length, double hz, Random& r);

// --- music -----------------------------------------------------------------------------

// Tone-wheel organ: drawbar levels 0..8 for the footages 16', 5 1/3', 8', 4', 2 2/3',
// 2', 1 3/5', 1 1/3', 1'; a decaying third-harmonic percussion; key click; and the
// rotating speaker's throb.
struct OrganStops {
  double drawbars[9] = {8, 8, 8, 0, 0, 0, 0, 0, 0};
  double percussion = 0.5;
  double click = 0.3;
  double rotorHz = 6.2, rotorDepth = 0.18;
};
Samples RenderOrgan(const std::vector<Note>& notes, const OrganStops& stops, Random& r);
// A brass section voice: band-limited saw through a swelling low-pass, with breath.
Samples RenderBrass(const std::vector<Note>& notes, double brightness, Random& r);
// A steam calliope's whistle pipes: near-sine with air and a wide tremolo.
Samples RenderPipes(const std::vector<Note>& notes, Random& r);
// Kettle drum, snare roll and cymbal.
Samples RenderTimpani(double hz, double length, double gain, Random& r);
Samples RenderCymbal(double length, double swell, Random& r);
// Crowd singing along: `singers` voices following the notes' pitch on open vowels.
Samples RenderSingalong(const std::vector<Note>& notes, int singers, Random& r);

// --- ball and bodies -----------------------------------------------------------------------

// A struck body: decaying partials (Hz, decay seconds, gain).
struct Mode {
  double hz, tau, gain;
};
Samples RenderModes(const std::vector<Mode>& modes, double length, Random& r);
// A short noise burst through a band, decaying with `tau`.
Samples RenderBurst(double tau, double low, double high, double length, Random& r);
// A low thump whose pitch drops from `hz` to `endHz`.
Samples RenderThump(double hz, double endHz, double tau, double length);

}  // namespace snd
