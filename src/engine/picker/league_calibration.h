// League calibration at game start: in a league replaying a real season with its real
// rosters, compares the replayed season so far with the real one over a sample of the
// league's players and sets correction factors that lean the game toward real rates.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>

namespace bb {

struct Program;

// Recomputes the game's calibration factors for league 1 or 2 (the league both
// teams belong to).
void CalibrateLeagueFactors(Program& p, int calibrationLeague);

// The seven replay factors of the game state (ReplayFactors[measure][index]).
enum ReplayMeasure {
  kReplayHitMeasure = 0,
  kReplayWalkMeasure,
  kReplayHitByPitchMeasure,
  kReplayDoubleMeasure,
  kReplayTripleMeasure,
  kReplayHomeRunMeasure,
  kReplayStrikeoutMeasure,
  kReplayMeasureCount
};
// The entry of a factor table for a matchup's (BatterSplit, PitcherSplit): the
// pitcher's hand and the batter's, 1 left and 2 right each; entries 1..4.
constexpr std::size_t ReplayFactorIndex(int batterSplit, int pitcherSplit) {
  return static_cast<std::size_t>((batterSplit - 1) * 2 + pitcherSplit);
}
using ReplayFactorTables = std::array<std::array<double, 5>, 7>;

// Every factor of one calibration pass (1 = no correction).
struct CalibrationFactors {
  ReplayFactorTables Replay;
  std::array<double, 10> PositionErrorFactor, PositionDoublePlayFactor, OutfieldPutoutFactors;
  double DoublePlayFactor = 1, StealAttemptFactor = 1, StealSuccessFactor = 1;
  double SacrificeHitFactor = 1, FlyBallFactor = 1;
  double OutfieldAssistFactor = 1;
  CalibrationFactors();
};

// The pass itself over a player file, reading the team table's in-use marks. It
// starts from `f` (the game's factors): the factors the pass resets go back to 1
// first, and a factor whose test fails keeps what it held. Switch hitters count in
// every sum but the by-hand ones, alike in the real and the replay sums.
void CalibrateFromPlayerFile(Program& p, const std::filesystem::path& playerFile, int calibrationLeague,
                             CalibrationFactors& f);

}  // namespace bb
