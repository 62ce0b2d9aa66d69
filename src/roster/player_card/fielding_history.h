// The History tab's Fielding inner tab (DisplayHistoryFielding): one row for every
// season row of the batting history at the position of the chosen tab, a
// catcher's passed balls and stolen bases, and a totals line.
#pragma once

#include "platform/grid/text_grid.h"

namespace bb {

struct PlayerHistory;

// The position tabs "P", "C", "1B" .. "RF"; tab t shows position t + 1.
inline constexpr const char* kFieldingHistoryTabs[9] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The tab a showing opens on: the position with the most games over every season
// row, the lower position on equal games, "P" (0) without any.
int HistoryFieldingTab(const PlayerHistory& h);

// EncGridFielding for the position tab `tab` (0..8).
TextGrid DisplayHistoryFielding(const PlayerHistory& h, int tab);

}  // namespace bb
