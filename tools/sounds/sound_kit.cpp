/*
 * Sources fill mono sample buffers; filters, envelopes and saturation then change them in place,
 * while the stretch, echo and reverb steps return new ones. Times in seconds become sample counts
 * through SampleAt, which turns negative times into zero. The noise sources draw from the
 * generator passed in, so the order of the draws decides the output. Levels may pass 1 between
 * steps and are clipped only in WriteWav, so normalise before writing. WAV data read at another
 * rate is stretched to kRate before it is returned.
 */
#include "sound_kit.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace snd {

namespace {

// k must stay within 1..63: a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Advances x as well as returning a mixed word, so repeated calls on one seed give a sequence.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Low byte first whatever the host's byte order: 22050 (0x5622) in four bytes is 22 56 00 00.
void PutLe(std::vector<char>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The caller must make sure that at + bytes lies inside the buffer. Going through unsigned char
// keeps a byte such as 0xFF from sign-extending over the higher ones.
std::uint32_t GetLe(const std::vector<char>& in, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

// A comb with a one-pole low-pass in its loop, and an all-pass diffuser.
struct DampedComb {
  std::vector<float> line;
  std::size_t at = 0;
  double store = 0;
  float Run(float x, double feedback, double damp) {
    float out = line[at];
    store = out * (1 - damp) + store * damp;
    line[at] = static_cast<float>(x + store * feedback);
    if (++at == line.size()) at = 0;
    return out;
  }
};
// With an empty line, an impulse of 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one
// line length apart. That spreads a click over time.
struct Diffuser {
  std::vector<float> line;
  std::size_t at = 0;
  float Run(float x) {
    float held = line[at];
    float out = held - x;
    line[at] = static_cast<float>(x + held * 0.5);
    if (++at == line.size()) at = 0;
    return out;
  }
};

}  // namespace

Random::Random(std::uint64_t seed) {
  // xoshiro must not start with four zero words. SplitMix maps distinct counters to distinct
  // words, so at most one of these can be zero, even for seed 0.
  for (auto& v : s_) v = SplitMix(seed);
}

std::uint64_t Random::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// The top 53 bits fill a double's mantissa exactly; divided by 2^53 the largest result is still
// below 1.
double Random::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
double Random::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
// For n of 1 or less nothing is drawn, so the stream does not advance.
int Random::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Uniform() * n); }
double Random::Gauss() {
  // Box-Muller: two draws for one value. The floor on u keeps the logarithm finite and limits the
  // result to about 7.4 deviations.
  double u = std::max(Uniform(), 1e-12), v = Uniform();
  return std::sqrt(-2 * std::log(u)) * std::cos(2 * kPi * v);
}

std::uint64_t SeedOf(std::string_view text) {
  // The multiplication wraps modulo 2^64, as the hash intends. Changing a constant here changes
  // the seeds, and with them the sounds drawn from them.
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

Samples Silence(double seconds) { return Samples(SampleAt(seconds), 0.0f); }

// dst is never shortened and the sum is not clipped. The two buffers must be different objects,
// because dst may be resized while src is read.
void MixInto(Samples& dst, const Samples& src, double atSeconds, double gain) {
  const std::size_t at = SampleAt(atSeconds);
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(src[i] * gain);
}

void Scale(Samples& s, double gain) {
  for (auto& x : s) x = static_cast<float>(x * gain);
}

double PeakOf(const Samples& s) {
  double p = 0;
  for (float x : s) p = std::max(p, static_cast<double>(std::fabs(x)));
  return p;
}

double RmsOf(const Samples& s) {
  if (s.empty()) return 0;
  double sum = 0;
  for (float x : s) sum += static_cast<double>(x) * x;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

void NormalisePeak(Samples& s, double peak) {
  const double p = PeakOf(s);
  // A silent buffer is left alone, which avoids dividing by zero.
  if (p > 0) Scale(s, peak / p);
}

void FadeIn(Samples& s, double seconds) {
  const std::size_t n = std::min(s.size(), SampleAt(seconds));
  // The first sample becomes exactly zero and the ramp ends just short of full level. When n is 0
  // the loop, and so the division, never runs.
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<float>(s[i] * (static_cast<double>(i) / n));
}

void FadeOut(Samples& s, double seconds) {
  const std::size_t n = std::min(s.size(), SampleAt(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    // Counts back from the end, so the last sample is the one that becomes zero.
    s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * (static_cast<double>(i) / n));
  }
}

void TrimTail(Samples& s, double floor, double keepSeconds) {
  std::size_t last = 0;
  // The limit follows the peak, so the cut falls at the same place however loud the buffer is. In
  // pure silence no sample exceeds it and last stays 0.
  const double limit = floor * PeakOf(s);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (std::fabs(s[i]) > limit) last = i;
  }
  const std::size_t keep = std::min(s.size(), last + SampleAt(keepSeconds));
  s.resize(keep);
  // The cut may fall in sound that is still audible; a fade of at most 50 ms prevents a click
  // there.
  FadeOut(s, std::min(keepSeconds, 0.05));
}

Samples Stretch(const Samples& s, double ratio) {
  if (s.empty() || ratio <= 0) return s;
  const auto n = static_cast<std::size_t>(static_cast<double>(s.size()) * ratio);
  Samples out(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Each output sample looks back to its place in the input. With ratio 2, the samples {0, 1}
    // become {0, 0.5, 1, 1}: past the end the last sample is held.
    const double at = static_cast<double>(i) / ratio;
    const auto k = static_cast<std::size_t>(at);
    const double f = at - static_cast<double>(k);
    const float a = s[std::min(k, s.size() - 1)], b = s[std::min(k + 1, s.size() - 1)];
    out[i] = static_cast<float>(a + (b - a) * f);
  }
  return out;
}

// The curve is applied relative to the peak, so the result does not depend on the input level. The
// peak itself keeps its height while quieter parts rise: at drive 2.2, half the peak comes out at
// about 0.82 of it. drive must not be 0, or norm would be 0.
void Saturate(Samples& s, double drive) {
  const double peak = PeakOf(s);
  if (peak <= 0) return;
  const double norm = std::tanh(drive);
  for (auto& x : s) x = static_cast<float>(peak * std::tanh(drive * x / peak) / norm);
}

Biquad Biquad::LowPass(double hz, double q) {
  // The cap at 0.49 of the rate keeps w below pi, where the design would break down. q must be
  // above 0. The coefficients are divided by a0 because Run assumes it is 1.
  const double w = 2 * kPi * std::min(hz, kRate * 0.49) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  const double a0 = 1 + a;
  Biquad f;
  f.b0 = (1 - c) / 2 / a0, f.b1 = (1 - c) / a0, f.b2 = (1 - c) / 2 / a0;
  f.a1 = -2 * c / a0, f.a2 = (1 - a) / a0;
  return f;
}

Biquad Biquad::HighPass(double hz, double q) {
  const double w = 2 * kPi * std::min(hz, kRate * 0.49) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  const double a0 = 1 + a;
  Biquad f;
  f.b0 = (1 + c) / 2 / a0, f.b1 = -(1 + c) / a0, f.b2 = (1 + c) / 2 / a0;
  f.a1 = -2 * c / a0, f.a2 = (1 - a) / a0;
  return f;
}

Biquad Biquad::BandPass(double hz, double q) {
  const double w = 2 * kPi * std::min(hz, kRate * 0.49) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  const double a0 = 1 + a;
  Biquad f;
  // b0 and b2 cancel at 0 Hz and at half the rate, so both ends of the spectrum are fully blocked.
  f.b0 = a / a0, f.b1 = 0, f.b2 = -a / a0;
  f.a1 = -2 * c / a0, f.a2 = (1 - a) / a0;
  return f;
}

Biquad Biquad::Peaking(double hz, double q, double db) {
  // A holds half of the decibels because it acts twice, in the numerator and in the denominator.
  // For +5 dB, A is about 1.33 and the gain at the centre is A squared, about 1.78.
  const double A = std::pow(10, db / 40), w = 2 * kPi * std::min(hz, kRate * 0.49) / kRate;
  const double c = std::cos(w), a = std::sin(w) / (2 * q), a0 = 1 + a / A;
  Biquad f;
  f.b0 = (1 + a * A) / a0, f.b1 = -2 * c / a0, f.b2 = (1 - a * A) / a0;
  f.a1 = -2 * c / a0, f.a2 = (1 - a / A) / a0;
  return f;
}

// The gain is 1 at 0 Hz and rises or falls to A squared, the full db, at half the rate.
Biquad Biquad::HighShelf(double hz, double db) {
  const double A = std::pow(10, db / 40), w = 2 * kPi * std::min(hz, kRate * 0.49) / kRate;
  const double c = std::cos(w), a = std::sin(w) / 2 * std::sqrt(2.0), sq = 2 * std::sqrt(A) * a;
  const double a0 = (A + 1) - (A - 1) * c + sq;
  Biquad f;
  f.b0 = A * ((A + 1) + (A - 1) * c + sq) / a0;
  f.b1 = -2 * A * ((A - 1) + (A + 1) * c) / a0;
  f.b2 = A * ((A + 1) + (A - 1) * c - sq) / a0;
  f.a1 = 2 * ((A - 1) - (A + 1) * c) / a0;
  f.a2 = ((A + 1) - (A - 1) * c - sq) / a0;
  return f;
}

// f is a copy, so the caller's filter keeps its own state and can be used again for another
// buffer.
void Filter(Samples& s, Biquad f) {
  for (auto& x : s) x = f.Run(x);
}
void LowPass(Samples& s, double hz, int stages) {
  // Each stage starts a fresh filter and is 3 dB down at hz, so two stages are 6 dB down there and
  // twice as steep beyond.
  for (int i = 0; i < stages; ++i) Filter(s, Biquad::LowPass(hz));
}
void HighPass(Samples& s, double hz, int stages) {
  for (int i = 0; i < stages; ++i) Filter(s, Biquad::HighPass(hz));
}
void BandPass(Samples& s, double hz, double q) { Filter(s, Biquad::BandPass(hz, q)); }
void Peaking(Samples& s, double hz, double q, double db) { Filter(s, Biquad::Peaking(hz, q, db)); }

Samples WhiteNoise(double seconds, Random& r) {
  Samples s(SampleAt(seconds));
  for (auto& x : s) x = static_cast<float>(r.Uniform() * 2 - 1);
  return s;
}

Samples PinkNoise(double seconds, Random& r) {
  // Three leaky integrators of white noise at spread corner frequencies sum to a slope
  // close to -3 dB an octave over the audible band.
  Samples s(SampleAt(seconds));
  double p0 = 0, p1 = 0, p2 = 0;
  for (auto& x : s) {
    const double w = r.Uniform() * 2 - 1;
    // The three share one white sample. The slowest turns over near 8 Hz and the next near 130 Hz;
    // the plain w term below fills in the top.
    p0 = 0.99765 * p0 + w * 0.0990460;
    p1 = 0.96300 * p1 + w * 0.2965164;
    p2 = 0.57000 * p2 + w * 1.0526913;
    x = static_cast<float>((p0 + p1 + p2 + w * 0.1848) * 0.2);
  }
  return s;
}

Samples BrownNoise(double seconds, Random& r) {
  Samples s(SampleAt(seconds));
  double v = 0;
  for (auto& x : s) {
    // The slight leak keeps the walk from drifting away. The RMS settles near 0.58, so single
    // samples can pass 1.
    v = 0.995 * v + (r.Uniform() * 2 - 1) * 0.1;
    x = static_cast<float>(v);
  }
  return s;
}

// Meant to be subtracted from a saw 2t - 1. At t = 0 it is -1 and just before the wrap it nears 1,
// so both sides of the jump are pulled to 0. dt should be below 0.5, or the two windows overlap.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

void ApplyEnvelope(Samples& s, const std::vector<std::pair<double, double>>& points) {
  if (points.empty()) return;
  // k only moves forward, so the points must be in order of time. Before the first and after the
  // last point their levels hold; from (0, 1) to (1, 0), t = 0.25 gives 0.75.
  std::size_t k = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    while (k + 1 < points.size() && points[k + 1].first <= t) ++k;
    double level;
    if (t <= points.front().first) {
      level = points.front().second;
    } else if (k + 1 >= points.size()) {
      level = points.back().second;
    } else {
      const auto& [t0, l0] = points[k];
      const auto& [t1, l1] = points[k + 1];
      level = t1 > t0 ? l0 + (l1 - l0) * (t - t0) / (t1 - t0) : l1;
    }
    s[i] = static_cast<float>(s[i] * level);
  }
}

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

Samples Reverberate(const Samples& s, const RoomShape& room, double tail) {
  // Comb lengths chosen mutually prime-ish for this rate; the spread scales the space.
  static constexpr int kCombs[] = {557, 593, 641, 677, 709, 743, 778, 809};
  static constexpr int kDiffusers[] = {278, 220, 170, 112};
  std::vector<DampedComb> combs;
  for (int len : kCombs) {
    DampedComb c;
    // The floor of 8 keeps the line from being empty at a tiny spread. A spread of 2 turns 557
    // samples into 1114, about 50 ms.
    c.line.assign(static_cast<std::size_t>(std::max(8.0, len * room.spread)), 0.0f);
    combs.push_back(std::move(c));
  }
  std::vector<Diffuser> diffusers;
  for (int len : kDiffusers) {
    Diffuser d;
    d.line.assign(static_cast<std::size_t>(len), 0.0f);
    diffusers.push_back(std::move(d));
  }
  const std::size_t pre = SampleAt(room.preDelay);
  // Past the end of the input the network is fed zeros, which lets it ring out. The pre-delay is
  // taken out of the tail, not added to it.
  const std::size_t n = s.size() + SampleAt(tail);
  Samples out(n, 0.0f);
  // A size of 1 gives 0.98, so the loops still decay; 0.85 gives 0.938.
  const double feedback = 0.7 + 0.28 * room.size;
  // Open stands give back little of the lows and the highest highs; what the combs are
  // fed is smeared by two diffusers first, so a click does not ring as a tone.
  Samples fed = s;
  HighPass(fed, 220, 2);
  LowPass(fed, 5500);
  Diffuser smear[2];
  smear[0].line.assign(131, 0.0f);
  smear[1].line.assign(89, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    // i >= pre is tested first because the unsigned difference would wrap. The small factor makes
    // room for the eight combs that are summed.
    float in = (i >= pre && i - pre < fed.size()) ? fed[i - pre] * 0.05f : 0.0f;
    in = smear[1].Run(smear[0].Run(in));
    double acc = 0;
    for (auto& c : combs) acc += c.Run(in, feedback, room.damping);
    auto y = static_cast<float>(acc);
    for (auto& d : diffusers) y = d.Run(y);
    const float dry = i < s.size() ? s[i] : 0.0f;
    out[i] = static_cast<float>(dry * room.dry + y * room.wet * 3.0);
  }
  return out;
}

Samples Echoes(const Samples& s, const std::vector<std::pair<double, double>>& taps) {
  Samples out = s;
  int n = 0;
  for (const auto& [delay, gain] : taps) {
    // Each tap starts from the original, so echoes are not echoed again and delays count from the
    // start. The cutoff depends on the place in the list: 4000, 3000, 2400, then 2000 Hz.
    Samples copy = s;
    LowPass(copy, 6000.0 / (1 + 0.5 * ++n));
    MixInto(out, copy, delay, gain);
  }
  return out;
}

bool EndsWith(const std::string& name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char may hold.
    const auto a = static_cast<unsigned char>(name[name.size() - suffix.size() + i]);
    const auto b = static_cast<unsigned char>(suffix[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

bool RunProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // These pointers borrow the strings in argv, which outlive the call. argv must hold at least the
  // program, which is looked up on PATH.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  // A child ended by a signal has not exited, so it counts as a failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool WriteWav(const std::filesystem::path& file, const Samples& s) {
  std::vector<char> out;
  const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own eight bytes of the 44-byte header: one second is 44100 bytes
  // of data and 44136 here.
  PutLe(out, 36 + bytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, kRate, 4);
  PutLe(out, kRate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, bytes, 4);
  for (float x : s) {
    const double v = std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0;
    // Going through int32 and masking keeps the two's complement bits: -1 becomes 0xFFFF.
    PutLe(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v))) & 0xFFFF, 2);
  }
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

Samples ReadWav(const std::filesystem::path& file) {
  std::ifstream f(file, std::ios::binary);
  std::vector<char> in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0) return {};
  int channels = 0, rate = 0, bits = 0;
  std::size_t at = 12;
  while (at + 8 <= in.size()) {
    const std::uint32_t size = GetLe(in, at + 4, 4);
    const std::size_t body = at + 8;
    // A chunk that runs past the end makes the file unreadable, except for the sample data, which
    // is then read as far as it goes.
    if (body + size > in.size() && std::memcmp(in.data() + at, "data", 4) != 0) return {};
    if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
      if (GetLe(in, body, 2) != 1) return {};
      channels = static_cast<int>(GetLe(in, body + 2, 2));
      rate = static_cast<int>(GetLe(in, body + 4, 4));
      bits = static_cast<int>(GetLe(in, body + 14, 2));
    } else if (std::memcmp(in.data() + at, "data", 4) == 0) {
      // The format chunk must come before the data; otherwise these are still 0 and the result is
      // empty.
      if (channels <= 0 || rate <= 0 || bits != 16) return {};
      const std::size_t end = std::min(in.size(), body + size);
      const std::size_t frame = static_cast<std::size_t>(channels) * 2;
      Samples s;
      // Steps by whole frames and reads just the first channel; an incomplete last frame is
      // dropped.
      for (std::size_t i = body; i + frame <= end; i += frame) {
        const auto v = static_cast<std::int16_t>(GetLe(in, i, 2));
        s.push_back(static_cast<float>(v / 32768.0));
      }
      if (rate == kRate) return s;
      // Keeps the duration, not the sample count: at 16000 Hz the ratio is about 1.38.
      return Stretch(s, static_cast<double>(kRate) / rate);
    }
    // RIFF chunks are padded to an even length, and the pad byte is not part of size.
    at = body + size + (size & 1);
  }
  return {};
}

}  // namespace snd
