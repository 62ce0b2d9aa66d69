#include "platform/numbers/random_source.h"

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

// The linear map of `steps` steps by tables: for each of the state's 64 four-bit
// digits, the map's image of each of its 16 values; a state's image is the sum
// (exclusive or) of its digits' images. Digits rather than bytes keep a table at
// 32 KB instead of 256 KB: a long skip comes a couple of times a plate appearance,
// by when the rest of a season's work has pushed most of a larger table out of the
// processor's caches, and twice the look-ups in a table that stays cached cost less
// time than half as many read back from memory.
struct JumpTable {
  struct alignas(32) Image {
    std::uint64_t w[4];
  };
  static_assert(sizeof(Image) == 32);
  static constexpr std::size_t kDigits = 64, kValues = 16;
  Image at[kDigits][kValues];
};

using State = std::array<std::uint64_t, 4>;

constexpr void StepState(State& s) {
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = (s[3] << 45) | (s[3] >> 19);
}

// A state's image: the sum of its digits' images, each word's digits lowest first.
constexpr State Apply(const JumpTable& t, const State& s) {
  State sum{};
  for (std::size_t word = 0; word < 4; ++word) {
    std::uint64_t x = s[word];
    for (std::size_t k = 0; k < 16; ++k, x >>= 4) {
      const JumpTable::Image& image = t.at[word * 16 + k][x & 0x0F];
      for (std::size_t w = 0; w < 4; ++w) sum[w] ^= image.w[w];
    }
  }
  return sum;
}

// The tables from the images of the state's 256 single bits (bit i of word i / 64).
constexpr void FillTable(JumpTable& t, const std::array<State, 256>& bitImage) {
  for (std::size_t pos = 0; pos < JumpTable::kDigits; ++pos) {
    t.at[pos][0] = {{0, 0, 0, 0}};
    for (std::size_t v = 1; v < JumpTable::kValues; ++v) {
      const std::size_t low = static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(v)));
      const State& b = bitImage[pos * 4 + low];
      const JumpTable::Image rest = t.at[pos][v & (v - 1)];
      t.at[pos][v] = {{rest.w[0] ^ b[0], rest.w[1] ^ b[1], rest.w[2] ^ b[2], rest.w[3] ^ b[3]}};
    }
  }
}

// The table of two strides: each single bit stepped a stride's steps, then taken
// through that stride's table twice. Made when the program is compiled, so that no
// game pays for it and no call asks whether it is made yet.
constexpr JumpTable MakeDoubleStride() {
  std::array<State, 256> bitImage{};
  for (std::size_t i = 0; i < 256; ++i) {
    State s{};
    s[i / 64] = std::uint64_t{1} << (i % 64);
    for (std::uint64_t k = 0; k < RandomSource::kJumpStride; ++k) StepState(s);
    bitImage[i] = s;
  }
  JumpTable one{};
  FillTable(one, bitImage);
  for (State& image : bitImage) image = Apply(one, image);
  JumpTable two{};
  FillTable(two, bitImage);
  return two;
}

constexpr JumpTable kDoubleStride = MakeDoubleStride();

}  // namespace

// Only whole double strides are taken by table; fewer than two strides are handed
// back to be stepped. A table walk reads 64 images scattered over its 32 KB, and in
// a season the tables have mostly left the processor's nearer caches by the next
// long skip (a few a plate appearance): a walk then waits on memory for about as
// long as 150 steps take, while one stride's 64 steps cost about as many
// instructions as the walk. The single stride's table only builds the double's.
std::uint64_t RandomSource::JumpStrides(std::uint64_t& a, std::uint64_t& b, std::uint64_t& c, std::uint64_t& d,
                                        std::uint64_t n) {
  if (n < 2 * kJumpStride) return n;
  State s{a, b, c, d};
  for (; n >= 2 * kJumpStride; n -= 2 * kJumpStride) s = Apply(kDoubleStride, s);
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
