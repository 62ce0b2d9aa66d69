// What a printed card shows of one player of a working slot: his record's names,
// ratings and counts of the chosen statistic set, the rate texts of the statistics
// routines, his range at each position as the roster screen rated it, his nickname,
// his team's season and city, and his photo when the file is there.
#pragma once

#include "platform/print_surface.h"
#include "reports/player_cards/card_layout.h"

namespace bb {

struct Program;

// The player at (slot, rosterIndex) of team `team` with statistic set `statSet`
// (1 real, 2 replay). The photo is looked up by name in PlayerPhotoFolder and only
// measured: nothing is created or deleted there. `brand` is the mark's natural size.
CardPlayer CardPlayerOf(Program& p, int slot, int rosterIndex, int team, int statSet,
                        const PictureMeasurer& pictures, PixelSize brand);

}  // namespace bb
