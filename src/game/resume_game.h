// Resuming a saved game in progress.
#pragma once

#include <array>
#include <cstdint>

namespace bb {

struct Program;

// Reads the saved game named by BoxFileName, restores the game state, rebuilds
// the players' game lines (season figures included) and continues the game: the
// game preferences are confirmed and the game screen opened, unless
// `undoReload` (the "Delete Last Play" fall-back to the undo copy) skips both and
// the schedule. A game already posted is refused with its message; false then.
bool ResumeSavedGame(Program& p, bool undoReload = false);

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

// The plate-appearance turn of a side that agrees with its plate appearances:
// the cycle stands when (cycle - 1) * 9 + (place - 1) equals them, else it is
// the integer part of appearances / 9 + 0.9.
int CheckedOrderCycle(int cycle, int place, int plateAppearances);

}  // namespace bb
