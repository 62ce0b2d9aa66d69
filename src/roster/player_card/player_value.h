// A loaded player's worth as the card shows it: his value in units of 10,000 and his
// overall value rating 0..100, over the working set's value tables.
#pragma once

#include <cstdint>

namespace bb {

struct Program;

// PlayerValue of the player at (slot, rosterIndex); 0 outside the slots.
std::int32_t PlayerValue(const Program& p, int slot, int rosterIndex);
// PlayerValueRating: the rating table's entry, held at 100 at most (a higher entry is
// cut down in the table, as the card shows it); 0 outside the slots.
std::int32_t PlayerValueRating(Program& p, int slot, int rosterIndex);

}  // namespace bb
