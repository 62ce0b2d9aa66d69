// The program's one uniform generator. Values are made from 53 bits of a
// xoshiro256** stream, so a seed gives the same sequence with every standard
// library. Tests may queue exact uniform values, which are handed out first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bb {

class RandomSource {
 public:
  // A skip this long is offered to the tables (which take whole double strides).
  static constexpr std::uint64_t kJumpStride = 64;
  explicit RandomSource(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(std::uint64_t seed);
  void SeedFromClock();
  // A real u with 0 <= u < 1. Inline: a game makes tens of thousands of draws.
  double Uniform() {
    ++draws_;
    if (maybeQueued_) {
      if (head_ != queued_.size()) {
        const double u = TakeQueued();
        maybeQueued_ = head_ != queued_.size();
        return u;
      }
      maybeQueued_ = false;
    }
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
  }
  // Advances the stream past n draws whose values nobody reads: the draw count, the
  // queued values used up and the state after it are exactly those of n Uniform()
  // calls, without making the values.
  void Skip(std::uint64_t n) {
    draws_ += n;
    const std::size_t waiting = queued_.size() - head_;
    if (waiting > 0) {
      const std::size_t used = n < waiting ? static_cast<std::size_t>(n) : waiting;
      head_ += used;
      n -= used;
      if (head_ == queued_.size()) ForgetQueue();
    }
    maybeQueued_ = head_ != queued_.size();
    std::uint64_t a = s_[0], b = s_[1], c = s_[2], d = s_[3];
    // Skips run to hundreds of steps: the long strides are taken a table walk each.
    if (n >= kJumpStride) n = JumpStrides(a, b, c, d, n);
    // The value is not wanted: the compiler drops its multiplications. Four to a turn
    // of the loop spare most of its count and test.
    for (; n >= 4; n -= 4) {
      Step(a, b, c, d);
      Step(a, b, c, d);
      Step(a, b, c, d);
      Step(a, b, c, d);
    }
    for (; n > 0; --n) Step(a, b, c, d);
    s_[0] = a;
    s_[1] = b;
    s_[2] = c;
    s_[3] = d;
  }
  // Queued values are returned by the next Uniform() calls, in order.
  void Queue(double u) {
    if (head_ == queued_.size()) ForgetQueue();
    queued_.push_back(u);
    maybeQueued_ = true;
  }
  void ClearQueue() {
    ForgetQueue();
    maybeQueued_ = false;
  }
  std::size_t QueuedCount() const { return queued_.size() - head_; }
  std::uint64_t DrawCount() const { return draws_; }

  // A stretch of draws made in one tight loop. The run holds a copy of the stream's
  // state, which the loop keeps in registers instead of loading and storing it at
  // every draw, and hands it back when it ends. Its values, their order, the draw
  // count and the state after it are exactly those of the same Uniform() and Skip()
  // calls on the source. A run knows nothing of queued values: it is opened through
  // InRun, which hands the source itself over while any wait. Nothing else may draw
  // from the source while a run is open.
  class Run {
   public:
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
      source_.s_[0] = a_;
      source_.s_[1] = b_;
      source_.s_[2] = c_;
      source_.s_[3] = d_;
      source_.draws_ += made_;
    }
    double Uniform() {
      ++made_;
      return static_cast<double>(Step(a_, b_, c_, d_) >> 11) * 0x1.0p-53;
    }
    // Whether the next draw, Uniform(), is at least k * 2^-53: told from its 53 bits,
    // which are the real's exact numerator, without making the real. A loop of draws
    // each compared with one bound spares the conversion at every turn.
    bool UniformAtLeast(std::uint64_t k) {
      ++made_;
      return (Step(a_, b_, c_, d_) >> 11) >= k;
    }
    void Skip(std::uint64_t n) {
      made_ += n;
      // Long strides a table walk each, the rest four to a turn of the loop, as the
      // source's own Skip.
      if (n >= kJumpStride) n = JumpStrides(a_, b_, c_, d_, n);
      for (; n >= 4; n -= 4) {
        (void)Step(a_, b_, c_, d_);
        (void)Step(a_, b_, c_, d_);
        (void)Step(a_, b_, c_, d_);
        (void)Step(a_, b_, c_, d_);
      }
      for (; n > 0; --n) (void)Step(a_, b_, c_, d_);
    }

   private:
    friend class RandomSource;
    explicit Run(RandomSource& source)
        : source_(source), a_(source.s_[0]), b_(source.s_[1]), c_(source.s_[2]), d_(source.s_[3]) {}
    RandomSource& source_;
    std::uint64_t a_, b_, c_, d_;
    std::uint64_t made_ = 0;
  };
  // Calls `draws(d)` with d a run over the stream, or this source itself while queued
  // values wait; `draws` is written for either (Uniform(), Skip()).
  template <typename Draws>
  decltype(auto) InRun(Draws&& draws) {
    if (maybeQueued_ && head_ != queued_.size()) return draws(*this);
    Run run(*this);
    return draws(run);
  }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t Next() { return Step(s_[0], s_[1], s_[2], s_[3]); }
  // The same step on a state held elsewhere (a run's copy).
  static std::uint64_t Step(std::uint64_t& s0, std::uint64_t& s1, std::uint64_t& s2, std::uint64_t& s3) {
    const std::uint64_t result = Rotl(s1 * 5, 7) * 9;
    const std::uint64_t t = s1 << 17;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= t;
    s3 = Rotl(s3, 45);
    return result;
  }
  // The state's step is linear in its 256 bits, so a fixed number of steps is a fixed
  // linear map: JumpStrides applies such maps by tables (one for each four-bit digit of
  // the state, giving the map's image of that digit's value) to the state in a..d for
  // as many whole double strides (2 * kJumpStride steps) as n holds, and returns the steps
  // left over (fewer than 2 * kJumpStride). The state comes out exactly as stepping would.
  static std::uint64_t JumpStrides(std::uint64_t& a, std::uint64_t& b, std::uint64_t& c, std::uint64_t& d,
                                   std::uint64_t n);
  double TakeQueued();
  void ForgetQueue() {
    queued_.clear();
    head_ = 0;
  }
  std::uint64_t s_[4]{};
  // The queued values are queued_[head_..]; the used ones are dropped once the last is
  // taken. A vector, not a deque: an empty one holds no storage, so the source is
  // copied, kept and swapped back around trial draws without an allocation.
  std::vector<double> queued_;
  std::size_t head_ = 0;
  // True whenever queued_ holds a value (and possibly for a while after it was
  // emptied elsewhere): asked at every draw, one flag is cheaper to read than the
  // queue's two ends.
  bool maybeQueued_ = false;
  std::uint64_t draws_ = 0;
};

}  // namespace bb
