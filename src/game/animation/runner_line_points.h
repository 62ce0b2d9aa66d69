// The points of one runners' line completed by the kind of play: where each runner,
// the batter-runner and the gliding fielders go, and where the ball is thrown.
#pragma once

#include <array>

namespace bb {

struct FieldStage;

struct RunnerLinePoints {
  std::array<double, 4> runnerLeft{}, runnerTop{};  // by the base the runner began on
  double batterLeft = 0, batterTop = 0;
  std::array<double, 10> fielderLeft{}, fielderTop{};
  bool ballTarget = false;
  double ballLeft = 0, ballTop = 0;
};

// The line's points from the stage's line tables, completed and adjusted for the
// line code and the play (and written back to the line tables).
RunnerLinePoints CompleteRunnerLinePoints(FieldStage& s, int code);

}  // namespace bb
