// The career-slice run over the whole public people, batting, pitching and fielding
// tables (with the appearances that spread the outfield), beside one plain read of the
// same four tables item by item, so a profiler can set the two side by side:
//   career_slices_bench
// bench/count_instructions.sh <build> careerslices runs it under callgrind.
#include <cstdio>
#include <string>

#include "bench_program.h"
#include "history/lahman/lahman_tables.h"
#include "history/tools/career_slices/career_slice_builder.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/tool_folders.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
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

[[gnu::noinline]] bool BuildCareerSlices(bb::Program& p, const bb::ToolFolders& folders, bb::CareerSliceRun& run,
                                         std::string& problem) {
  return bb::BuildCareerSlices(p, folders, nullptr, run, &problem);
}

}  // namespace bench

int main() {
  bench::BenchProgram b("career-slices");
  // The era table and the park catalogue the build put beside the benchmarks.
  const bench::fs::path built = bench::fs::path(bench::BuiltEraTable()).parent_path();
  for (const char* file : {"Baseball-Era.dat", "PARKS", "Parks-User"})
    bench::fs::copy_file(built / file, b.p.ProgramFile(file), bench::fs::copy_options::overwrite_existing);
  bb::ToolFolders folders = bb::DefaultToolFolders(b.p);
  folders[bb::ToolFolder::Lahman] = bb::DefaultSharedDataFolder() / "lahman";
  folders[bb::ToolFolder::HistoryRoot] = b.root / "history";
  folders.EditionYear = 2024;
  bench::fs::create_directories(folders[bb::ToolFolder::HistoryRoot]);
  bb::MakeHistoryFolders(folders[bb::ToolFolder::HistoryRoot], 2024);
  bb::WriteWholeFile(folders[bb::ToolFolder::HistoryRoot] / bb::kCatalogFolder / bb::kCatalogFile, bb::Bytes{});

  const std::size_t items = bench::ReadTheFourTables(folders[bb::ToolFolder::Lahman]);
  bb::CareerSliceRun run;
  std::string problem;
  if (!bench::BuildCareerSlices(b.p, folders, run, problem)) {
    std::fprintf(stderr, "career_slices_bench: %s\n", problem.c_str());
    return 1;
  }
  std::printf("items read %zu; people %lld, slices %lld (pitchers %lld), long %lld, middle %lld, active %lld\n", items,
              run.people, run.all, run.pitchers, run.longCareers, run.middle, run.active);
  return 0;
}
