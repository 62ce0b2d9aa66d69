// The day-game list built from the public schedules of its years, beside one plain
// item-by-item read of the same files, so a profiler can set the two side by side:
//   day_game_list_bench
// bench/count_instructions.sh <build> daygames runs it under callgrind.
#include <cstdio>
#include <string>

#include "history/tools/schedules/day_game_list.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/files/paths.h"
#include "program/build_paths.h"

namespace bench {

namespace fs = std::filesystem;

// Every item of the years' schedule files read once, nothing kept.
[[gnu::noinline]] std::size_t ReadTheScheduleFiles(const fs::path& schedules) {
  std::size_t items = 0;
  for (int year = bb::kDayGameListFirstYear; year <= bb::kDayGameListLastYear; ++year) {
    auto in = bb::CsvItemReader::OpenFile(bb::ResolveCase(bb::InFolder(schedules, bb::BareText(year) + "SKED.txt")));
    if (!in) return 0;
    std::string item;
    while (in->Next(item)) ++items;
  }
  return items;
}

[[gnu::noinline]] bb::DayGameList BuildTheList(const fs::path& schedules) { return bb::BuildDayGameList(schedules); }

}  // namespace bench

int main() {
  const bench::fs::path schedules = bb::DefaultSharedDataFolder() / "retrosheet" / "schedules";
  const std::size_t items = bench::ReadTheScheduleFiles(schedules);
  const bb::DayGameList list = bench::BuildTheList(schedules);
  if (!list.problem.empty()) {
    std::fprintf(stderr, "day_game_list_bench: %s\n", list.problem.c_str());
    return 1;
  }
  std::printf("items read %zu; day games listed %d\n", items, list.records);
  return 0;
}
