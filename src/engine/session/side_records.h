// A game side's entry of one of the working set's per-slot tables, inline: the
// engine asks for its fielders' and batters' records many times a pitch.
#pragma once

#include <cstddef>

#include "program/working_set.h"

namespace bb {

// The entry of side 1 (visitors) or 2 (home) at roster place 1..100; nullptr
// outside them.
template <class T>
T* GameSideEntry(SlotTable<T>& table, int side, int rosterIndex) {
  if (side < 1 || side > 2 || rosterIndex < 1 || rosterIndex > kRosterPlaces) return nullptr;
  return &table[static_cast<std::size_t>(side)][static_cast<std::size_t>(rosterIndex)];
}

}  // namespace bb
