#include "platform/random_source.h"

#include <chrono>

namespace bb {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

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
