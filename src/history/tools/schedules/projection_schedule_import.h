// "Import 2022 Projection": the league's schedule replaced by the published schedule
// of the projected season ("ZT<year>Schedule-Projection.csv", one line per date of
// two clubs named by nickname), every club checked before the one commit.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

// The city a club nickname stands for in the league's team records; any other
// nickname as it is.
std::string ProjectionNicknameCity(const std::string& nickname);

struct ProjectionScheduleResult {
  bool done = false;
  int games = 0;
};
ProjectionScheduleResult ImportProjectionSchedule(Program& p, const std::filesystem::path& schedules);
// The button, on the schedules folder of the tool setting: " 2430 Games!".
void RunImportProjectionSchedule(Program& p);

}  // namespace bb
