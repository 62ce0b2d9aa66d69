// Build step: the day-game list of the program folder from the public schedules.
//   build_day_game_list <schedules folder> <program folder>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "history/tools/schedules/day_game_list.h"
#include "platform/files/record_file.h"
#include "store/league/schedule.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <schedules folder> <program folder>\n", argv[0]);
    return 2;
  }
  const bb::DayGameList list = bb::BuildDayGameList(argv[1]);
  if (!list.problem.empty()) {
    std::fprintf(stderr, "build_day_game_list: %s\n", list.problem.c_str());
    return 1;
  }
  try {
    std::filesystem::create_directories(argv[2]);
    bb::WriteWholeFile(std::filesystem::path(argv[2]) / bb::kScheduleConvertFile, list.image);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "build_day_game_list: %s\n", e.what());
    return 1;
  }
  return 0;
}
