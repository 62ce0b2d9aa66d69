// A copy of the whole working set kept while a window reuses its slots (the box
// score shown from the player card loads the game's two teams into slots 1 and 2):
// the slot tables, the slots' team numbers, the selectors, the game's runs by side
// and the schedule cursor go back as they were when the guard ends, whoever opened
// the card.
#pragma once

#include <memory>

#include "engine/session/game_state.h"
#include "program/working_set.h"

namespace bb {

struct Program;

class WorkingSetGuard {
 public:
  explicit WorkingSetGuard(Program& p);
  ~WorkingSetGuard();
  WorkingSetGuard(const WorkingSetGuard&) = delete;
  WorkingSetGuard& operator=(const WorkingSetGuard&) = delete;

 private:
  Program& p_;
  std::unique_ptr<WorkingSet> working_;
  BySide<int> runsBySide_{};
  int currentScheduleGame_ = 0, scheduleMonth_ = 0, scheduleDay_ = 0;
};

}  // namespace bb
