// The history player file built from the whole public people, batting, pitching and
// fielding tables, beside one plain read of the same four files item by item, so a
// profiler can set the two side by side:
//   history_file_bench
// bench/count_instructions.sh <build> historyfile runs it under callgrind.
#include <cstdio>
#include <string>

#include "bench_program.h"
#include "history/lahman/lahman_tables.h"
#include "history/tools/history_files/history_player_file.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "program/build_paths.h"

namespace bench {

// Every item of the four tables read once, nothing kept.
[[gnu::noinline]] std::size_t ReadTheFourTables(const fs::path& lahman) {
  std::size_t items = 0;
  for (const char* name : {bb::kLahmanPeopleFile, bb::kLahmanBattingFile, bb::kLahmanPitchingFile,
                           bb::kLahmanFieldingFile}) {
    auto in = bb::CsvItemReader::OpenFile(bb::ResolveCase(bb::InFolder(lahman, name)));
    if (!in) return 0;
    std::string item;
    while (in->Next(item)) ++items;
  }
  return items;
}

[[gnu::noinline]] bool BuildHistoryFile(const fs::path& lahman, const fs::path& folder,
                                        bb::HistoryFileCounts& counts, std::string& problem) {
  return bb::BuildHistoryPlayerFile(lahman, folder, nullptr, counts, &problem);
}

}  // namespace bench

int main() {
  bench::BenchProgram b("history-file");
  const bench::fs::path lahman = bb::DefaultSharedDataFolder() / "lahman";
  const std::size_t items = bench::ReadTheFourTables(lahman);
  bb::HistoryFileCounts counts;
  std::string problem;
  if (!bench::BuildHistoryFile(lahman, b.root / "ZTHistory", counts, problem)) {
    std::fprintf(stderr, "history_file_bench: %s\n", problem.c_str());
    return 1;
  }
  std::printf("items read %zu; people %zu, batting %zu, pitching %zu, fielding %zu rows\n", items, counts.people,
              counts.batting, counts.pitching, counts.fielding);
  return 0;
}
