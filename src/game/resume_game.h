// Resuming a saved game in progress.
#pragma once

#include <array>
#include <cstdint>

namespace bb {

struct Program;

// Reloads both teams and the saved game named by BoxFileName and continues it.
void ResumeSavedGame(Program& p);

// What a saved game keeps for resuming beside the game itself (in its box-score
// text record): the runners' charged pitchers, the starters at each position and
// the number of film pages already written.
struct SavedGameResumeExtras {
  std::uint8_t RunnerChargeMarker = 0;  // 99 when the runner block is present
  std::array<std::uint8_t, 3> RunnerPitcherOfRecord{};  // runner slots 1..3
  std::array<std::uint8_t, 3> RunnerEarnedPitcher{};
  std::uint8_t StartersMarker = 0;      // 123 when the starters block is present
  std::array<std::uint8_t, 20> Starters{};  // side 1 then side 2, positions 1..10
  std::int16_t FilmPageCount = 0;
};

// The resume extras of the saved game ResumeSavedGame last read.
SavedGameResumeExtras SavedGameExtras(Program& p);

}  // namespace bb
