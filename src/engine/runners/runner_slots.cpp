/*
 * Reads the live slots and the past-plate list as one numbering; At returns a copy, so changing it
 * leaves the stored runner alone.
 */
#include "engine/runners/runner_slots.h"

namespace bb {

RunnerValues RunnerSlots::At(int s) const {
  if (s >= 0 && s <= 4) return slot[static_cast<std::size_t>(s)];
  int k = s - kFirstPastPlateSlot;
  // With two runners listed, slot 6 is the older; 7 reads empty.
  if (k >= 0 && k < static_cast<int>(RunnersPastPlate.size())) {
    return RunnersPastPlate[static_cast<std::size_t>(k)].values;
  }
  return {};
}

void RunnerSlots::EnterPastPlate(const RunnerValues& v) {
  RunnersPastPlate.insert(RunnersPastPlate.begin(), PastPlateRunner{v, 0, 0});
  if (RunnersPastPlate.size() > static_cast<std::size_t>(kMaxPastPlate)) RunnersPastPlate.pop_back();
}

void RunnerSlots::Clear() {
  slot = {};
  RunnersPastPlate.clear();
}

}  // namespace bb
