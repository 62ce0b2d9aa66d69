/*
 * Looks up a player's value and overall rating in the working set's two tables, answering 0 for a
 * place outside the slots or roster places, which both count from 1.
 */
#include "roster/player_card/player_value.h"

#include "program/program.h"
#include "program/working_set.h"

namespace bb {
namespace {

bool InSlots(int slot, int rosterIndex) {
  return slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces;
}

}  // namespace

std::int32_t PlayerValue(const Program& p, int slot, int rosterIndex) {
  if (!InSlots(slot, rosterIndex)) return 0;
  return p.working->PlayerValueTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
}

std::int32_t PlayerValueRating(Program& p, int slot, int rosterIndex) {
  if (!InSlots(slot, rosterIndex)) return 0;
  // Taken by reference because the cap below must reach the table: a copy would leave 104 stored.
  std::int32_t& rating = p.working->PlayerRatingTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  if (rating > 100) rating = 100;
  return rating;
}

}  // namespace bb
