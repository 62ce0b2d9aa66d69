// Preferences the game screen's layout reads that the game preferences do not bind
// to a control of their own.
#pragma once

#include <string>

#include "records/settings/settings_record.h"

namespace bb {

struct Program;

namespace setting {
// The stat boxes' statistics headings, 16 texts of 4 characters each (entries 1..13
// are chosen in the "Batter/Pitcher Display" window), and the boxes' size list.
inline constexpr TextArray BatterStatColumns{17216, 4, 16};
inline constexpr TextArray PitcherStatColumns{17280, 4, 16};
inline constexpr U8Field StatBoxSize{17348};
}  // namespace setting

// The fielders' and runners' small labels show a number (no window changes this).
inline constexpr int kChalkboardNumbers = 1;

}  // namespace bb
