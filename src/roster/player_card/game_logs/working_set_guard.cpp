/*
 * Copies the working set and four game fields when made and moves them back when destroyed, so it
 * must be created before a slot is reused and must not outlive the Program.
 */
#include "roster/player_card/game_logs/working_set_guard.h"

#include "program/program.h"

namespace bb {

WorkingSetGuard::WorkingSetGuard(Program& p) : p_(p), working_(std::make_unique<WorkingSet>(*p.working)) {
  const GameState& g = *p.game;
  runsBySide_ = g.RunsBySide;
  currentScheduleGame_ = g.CurrentScheduleGame;
  scheduleMonth_ = g.ScheduleMonth;
  scheduleDay_ = g.ScheduleDay;
}

WorkingSetGuard::~WorkingSetGuard() {
  *p_.working = std::move(*working_);
  GameState& g = *p_.game;
  g.RunsBySide = runsBySide_;
  g.CurrentScheduleGame = currentScheduleGame_;
  g.ScheduleMonth = scheduleMonth_;
  g.ScheduleDay = scheduleDay_;
}

}  // namespace bb
