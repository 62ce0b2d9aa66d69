// What the game reports read of a player: his current-game and season counts
// (both splits added), the players of a side in batting-order listing order, and
// the pitchers a side used, each once. In a playoff game the season is the
// player's playoff record.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/posting/posting_common.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

// Kind 3 (the game) or the season (kind 2, or the playoff record in a playoff game).
enum class LineKind { Game, Season };

StatLine BattingOf(Program& p, int side, int k, LineKind kind);
StatLine PitchingOf(Program& p, int side, int k, LineKind kind);
BattingExtraLine BattingExtrasOf(Program& p, int side, int k, LineKind kind);
PitchingTotalsLine PitchingTotalsOf(Program& p, int side, int k, LineKind kind);
// Fielding at positions 1..9 added together.
FieldingLine FieldingOf(Program& p, int side, int k, LineKind kind);
bool IsPlayoffGame(const Program& p);

// Players of a side with a lineup entry 11..250, by entry value and then roster
// order: (entry, roster index).
std::vector<std::pair<int, int>> LineupListing(const Program& p, int side);
// The side's pitchers in order of appearance, each listed once.
std::vector<int> PitchersInOrder(const Program& p, int side);
// Whether an entry value is the first player of a batting spot (21, 41, ..., 181).
bool IsSpotStarterEntry(int entry);

}  // namespace bb
