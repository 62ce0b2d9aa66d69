// The signal kit the sound package's synthesis is made of: mono sample buffers at one
// rate, a seeded random source, filters, noise, envelopes, reverb and WAV files.
// Every sound of the package is built from these and from flite's speech, so the
// package comes out the same, byte for byte in its PCM, on every build.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace snd {

// One rate for every sound: mono at 22.05 kHz keeps the package small and still
// carries a bat's crack and a whistle.
inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

inline std::size_t SampleAt(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kRate + 0.5);
}
inline double SecondsOf(const Samples& s) { return static_cast<double>(s.size()) / kRate; }

// A small, fast, seeded generator (xoshiro256**), seeded from a file's name so that
// each file has its own stream and the build is repeatable.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  std::uint64_t Next();
  double Uniform();                       // [0, 1)
  double Range(double lo, double hi);     // [lo, hi)
  int Below(int n);                       // 0 .. n-1
  double Gauss();                         // mean 0, deviation 1
  bool Chance(double p) { return Uniform() < p; }

 private:
  std::uint64_t s_[4];
};
std::uint64_t SeedOf(std::string_view text);

// --- buffers --------------------------------------------------------------------------

Samples Silence(double seconds);
// Adds `src` times `gain` into `dst` from `atSeconds` on, growing `dst` as needed.
void MixInto(Samples& dst, const Samples& src, double atSeconds = 0, double gain = 1);
void Scale(Samples& s, double gain);
double PeakOf(const Samples& s);
double RmsOf(const Samples& s);
// Scales so that the largest magnitude is `peak`.
void NormalisePeak(Samples& s, double peak);
void FadeIn(Samples& s, double seconds);
void FadeOut(Samples& s, double seconds);
// Drops the tail quieter than `floor` times the peak, keeping `keepSeconds` after the
// last louder sample.
void TrimTail(Samples& s, double floor, double keepSeconds);
// Resamples by linear interpolation: `ratio` > 1 makes the sound longer and lower.
Samples Stretch(const Samples& s, double ratio);
// A soft limiter: tanh saturation with `drive`, then back to the input's scale.
void Saturate(Samples& s, double drive);

// --- filters --------------------------------------------------------------------------

// A second-order section (the usual audio cookbook forms), transposed direct form II.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;
  float Run(float x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return static_cast<float>(y);
  }
  void Retune(const Biquad& other) {  // new coefficients, state kept
    b0 = other.b0, b1 = other.b1, b2 = other.b2, a1 = other.a1, a2 = other.a2;
  }
  static Biquad LowPass(double hz, double q = 0.7071);
  static Biquad HighPass(double hz, double q = 0.7071);
  static Biquad BandPass(double hz, double q);  // 0 dB at the centre
  static Biquad Peaking(double hz, double q, double db);
  static Biquad HighShelf(double hz, double db);
};
void Filter(Samples& s, Biquad f);
void LowPass(Samples& s, double hz, int stages = 1);
void HighPass(Samples& s, double hz, int stages = 1);
void BandPass(Samples& s, double hz, double q);
void Peaking(Samples& s, double hz, double q, double db);

// --- sources and envelopes ------------------------------------------------------------------

Samples WhiteNoise(double seconds, Random& r);
Samples PinkNoise(double seconds, Random& r);
Samples BrownNoise(double seconds, Random& r);
// A band-limited sawtooth step correction (polyBLEP) for phase `t` in [0, 1) at step `dt`.
double PolyBlep(double t, double dt);
// Multiplies by a piecewise-linear envelope through the (seconds, level) points.
void ApplyEnvelope(Samples& s, const std::vector<std::pair<double, double>>& points);
inline double Decay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }
double DbToGain(double db);

// --- space ------------------------------------------------------------------------------

// A ballpark's air: a network of damped combs and all-pass diffusers after a pre-delay.
struct RoomShape {
  double size = 0.8;      // comb feedback 0..1: how long the tail rings
  double damping = 0.4;   // how fast the highs die in the tail
  double wet = 0.25;
  double dry = 1.0;
  double preDelay = 0.03; // seconds
  double spread = 1.0;    // scales the comb lengths (bigger = larger space)
};
// Returns the sound with its reverberation, `tail` seconds longer.
Samples Reverberate(const Samples& s, const RoomShape& room, double tail);
// Discrete echoes off the stands: each (delay seconds, gain), each a little duller.
Samples Echoes(const Samples& s, const std::vector<std::pair<double, double>>& taps);

// --- files and programs -------------------------------------------------------------------

// True when `name` ends in `suffix`, compared without regard to case.
bool EndsWith(const std::string& name, std::string_view suffix);
// Runs a program with its arguments (no shell) and waits; true when it exited with 0.
bool RunProgram(const std::vector<std::string>& argv);

// --- ---------------------------------------------------------------------------

// 16-bit PCM mono at kRate, clipped at full scale.
bool WriteWav(const std::filesystem::path& file, const Samples& s);
// A 16-bit PCM WAV (mono or the first channel), resampled to kRate; empty when unreadable.
Samples ReadWav(const std::filesystem::path& file);

}  // namespace snd
