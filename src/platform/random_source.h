// The program's one uniform generator. Values are made from 53 bits of a
// xoshiro256** stream, so a seed gives the same sequence with every standard
// library. Tests may queue exact uniform values, which are handed out first.
#pragma once

#include <cstdint>
#include <deque>

namespace bb {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(std::uint64_t seed);
  void SeedFromClock();
  // A real u with 0 <= u < 1.
  double Uniform();
  // Queued values are returned by the next Uniform() calls, in order.
  void Queue(double u) { queued_.push_back(u); }
  void ClearQueue() { queued_.clear(); }
  std::size_t QueuedCount() const { return queued_.size(); }
  std::uint64_t DrawCount() const { return draws_; }

 private:
  std::uint64_t Next();
  std::uint64_t s_[4]{};
  std::deque<double> queued_;
  std::uint64_t draws_ = 0;
};

}  // namespace bb
