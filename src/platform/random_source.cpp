#include "platform/random_source.h"

#include <array>
#include <chrono>
#include <cstddef>

namespace bb {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The linear map of `steps` steps by tables: for each of the state's 32 bytes, the
// map's image of each of its 256 values; a state's image is the sum (exclusive or)
// of its bytes' images.
struct JumpTable {
  struct alignas(32) Image {
    std::uint64_t w[4];
  };
  static_assert(sizeof(Image) == 32);
  Image at[32][256];
};

using State = std::array<std::uint64_t, 4>;

void StepState(State& s) {
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = (s[3] << 45) | (s[3] >> 19);
}

// Two words at a time: an image is summed in two halves of two words each.
using WordPair = std::uint64_t __attribute__((vector_size(16)));

// The images of the eight bytes of one word of the state (word w of 4) added to the sum.
template <std::size_t W>
inline void AddWordImages(const JumpTable& t, std::uint64_t x, WordPair& lo, WordPair& hi) {
  // The word's eight tables lie end to end: a byte's image is at its table's place
  // plus 32 bytes for each unit of its value.
  const char* tables = reinterpret_cast<const char*>(&t.at[W * 8][0]);
  auto add = [&](std::size_t byte) {
    const std::size_t offset = byte * sizeof t.at[0] + (((x >> (8 * byte)) & 0xFF) << 5);
    const auto* e = reinterpret_cast<const WordPair*>(tables + offset);
    lo ^= e[0];
    hi ^= e[1];
  };
  add(0), add(1), add(2), add(3), add(4), add(5), add(6), add(7);
}

State Apply(const JumpTable& t, const State& s) {
  WordPair lo{0, 0}, hi{0, 0};
  AddWordImages<0>(t, s[0], lo, hi);
  AddWordImages<1>(t, s[1], lo, hi);
  AddWordImages<2>(t, s[2], lo, hi);
  AddWordImages<3>(t, s[3], lo, hi);
  return {lo[0], lo[1], hi[0], hi[1]};
}

// The tables from the images of the state's 256 single bits (bit i of word i / 64).
void FillTable(JumpTable& t, const std::array<State, 256>& bitImage) {
  for (std::size_t pos = 0; pos < 32; ++pos) {
    t.at[pos][0] = {{0, 0, 0, 0}};
    for (std::size_t v = 1; v < 256; ++v) {
      const std::size_t low = static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(v)));
      const State& b = bitImage[pos * 8 + low];
      const JumpTable::Image& rest = t.at[pos][v & (v - 1)];
      t.at[pos][v] = {{rest.w[0] ^ b[0], rest.w[1] ^ b[1], rest.w[2] ^ b[2], rest.w[3] ^ b[3]}};
    }
  }
}

// The tables of a stride and of two strides, made once: each single bit stepped a
// stride's steps, then taken through the stride's tables twice.
struct StrideTables {
  JumpTable one, two;
};

const StrideTables& Strides() {
  static const StrideTables* tables = [] {
    auto* t = new StrideTables;
    std::array<State, 256> bitImage{};
    for (std::size_t i = 0; i < 256; ++i) {
      State s{};
      s[i / 64] = std::uint64_t{1} << (i % 64);
      for (std::uint64_t k = 0; k < RandomSource::kJumpStride; ++k) StepState(s);
      bitImage[i] = s;
    }
    FillTable(t->one, bitImage);
    for (State& image : bitImage) image = Apply(t->one, image);
    FillTable(t->two, bitImage);
    return t;
  }();
  return *tables;
}

}  // namespace

std::uint64_t RandomSource::JumpStrides(std::uint64_t& a, std::uint64_t& b, std::uint64_t& c, std::uint64_t& d,
                                        std::uint64_t n) {
  const StrideTables& t = Strides();
  State s{a, b, c, d};
  for (; n >= 2 * kJumpStride; n -= 2 * kJumpStride) s = Apply(t.two, s);
  if (n >= kJumpStride) {
    s = Apply(t.one, s);
    n -= kJumpStride;
  }
  a = s[0];
  b = s[1];
  c = s[2];
  d = s[3];
  return n;
}

void RandomSource::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& word : s_) word = SplitMix(x);
  ForgetQueue();
  draws_ = 0;
}

void RandomSource::SeedFromClock() {
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Seed(static_cast<std::uint64_t>(now));
}

double RandomSource::TakeQueued() {
  const double u = queued_[head_++];
  if (head_ == queued_.size()) ForgetQueue();
  return u;
}

}  // namespace bb
