// Lineups of a computer-managed side during a game: the bench available at each
// position, filling holes, the batting order, defensive replacements, and keeping
// the fielding side's lineup consistent before each pitch.
#pragma once

#include <array>

namespace bb {

struct Program;

// The healthy players of a side not yet in the game.
struct SubstituteCounts {
  std::array<int, 11> AvailableSubsByPosition{};  // positions 1..10 (10 = pinch hitters)
  int AvailableRelievers = 0;
  int NoBenchAvailable = 0;     // 1 when nobody is left on the bench
  int NoRelieverAvailable = 0;  // 1 when no rested reliever is left
};
SubstituteCounts RateAvailableSubstitutes(Program& p, int side);

void FillOpenFieldingPositions(Program& p, int side);
void ChooseComputerLineupPlayers(Program& p, int side);
void SetComputerBattingOrder(Program& p, int side);
void MakeDefensiveReplacement(Program& p, int side);
// Brings the fielding side's lineup into order before the pitch and notes the moves.
void AnnounceDefensiveMoves(Program& p);

}  // namespace bb
