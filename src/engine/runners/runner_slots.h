// The runner slots of the current play: slot 0 is the batter before he reaches,
// 1..3 the bases, 4 home plate. Six values move with a runner.
//
// Runners who have crossed the plate and must be remembered for the earned-run
// reviews are kept in one list, RunnersPastPlate, one entry per run: a new arrival
// enters at the front (the league's slot 5) and earlier ones move one slot back,
// up to slot 30 (the oldest then drops out). Only the posting of a run adds an
// entry, and a run is posted once, so a crossing is never listed twice. An entry
// carries the mark of a review that has taken the run back as unearned, so no
// review can take a run back twice. The list lives until the half-inning ends.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace bb {

constexpr int kFirstPastPlateSlot = 5;
constexpr int kLastRunnerSlot = 30;
constexpr int kMaxPastPlate = kLastRunnerSlot - kFirstPastPlateSlot + 1;

// The values that move with one runner.
struct RunnerValues {
  int RunnerOnBase = 0;                    // roster index in the batting side's slot; 0 = empty
  std::uint8_t RunnerPitcherOfRecord = 0;  // pitcher charged with his run
  int RunnerEarnedPitcher = 0;             // pitcher charged with an earned run; 0 = unearned
  int RunnerMisplayBases = 0;              // bases gained through misplays
  int RunnerScoredFlag = 0;                // 1 once his run is posted
  int RunnerPassedBallMark = 0;            // 1 when he reached on a dropped third strike passed ball
  friend bool operator==(const RunnerValues&, const RunnerValues&) = default;
};

// A runner past the plate, kept for the earned-run reviews.
struct PastPlateRunner {
  RunnerValues values;
  int TakenBackUnearned = 0;  // 1 once a review has made his run unearned
  // Bases the plays after his run would have carried him on past the plate: a run
  // that came through misplays is earned after all once they make up for them.
  int BasesPastPlate = 0;
  friend bool operator==(const PastPlateRunner&, const PastPlateRunner&) = default;
};

struct RunnerSlots {
  std::array<RunnerValues, 5> slot{};             // 0..4
  std::vector<PastPlateRunner> RunnersPastPlate;  // front = slot 5

  // Slot 0..30 as the league counts them (slots past 4 read the list; an unused
  // slot reads as empty).
  RunnerValues At(int s) const;
  int& RunnerOnBase(int s) { return slot[static_cast<std::size_t>(s)].RunnerOnBase; }
  int RunnerOnBase(int s) const { return slot[static_cast<std::size_t>(s)].RunnerOnBase; }
  // Puts a runner whose run was just posted at the front of the list.
  void EnterPastPlate(const RunnerValues& v);
  // Empties slots 0..4 and the list.
  void Clear();
  friend bool operator==(const RunnerSlots&, const RunnerSlots&) = default;
};

}  // namespace bb
