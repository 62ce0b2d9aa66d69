// Costs that must grow with the work and no faster: unpacking a package of many files
// into one folder, and numbering the games of a pair that shares one day many times.
// Twice the entries should take about twice the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/files/record_file.h"
#include "platform/files/zip_archive.h"
#include "store/league/schedule.h"

namespace {

namespace fs = std::filesystem;

// The process number keeps runs at the same time apart; whatever an earlier process of that number
// left is removed first. A failure here throws.
fs::path ScratchFolder(const std::string& name) {
  fs::path folder = fs::temp_directory_path() / ("bb-bench-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void BM_UnpackFilesIntoOneFolder(benchmark::State& state) {
  const auto entries = static_cast<int>(state.range(0));
  fs::path scratch = ScratchFolder("unpack");
  std::vector<bb::ZipSource> sources;
  bb::WriteWholeFile(scratch / "photo.jpg", bb::Bytes(100, 7));
  // One 100-byte photo serves every entry under a different name, so the work grows with the
  // number of files and not with their size.
  for (int k = 0; k < entries; ++k) sources.push_back({scratch / "photo.jpg", "Parks/park" + std::to_string(k) + ".jpg"});
  fs::path archive = scratch / "package.zip";
  if (!bb::CreateArchive(archive, sources).ok) state.SkipWithError("the archive could not be made");
  // The largest run unpacks 8,000 x 100 = 800,000 bytes, below each of these three figures.
  bb::ZipLimits limits{1 << 20, 1 << 30, 1000000};
  int round = 0;
  for (auto _ : state) {
    // A new folder each round means no extraction meets the files of the one before; its removal
    // is kept out of the timing.
    fs::path target = scratch / ("out" + std::to_string(round++));
    bb::ZipResult r = bb::ExtractArchive(archive, target, limits);
    if (!r.ok) state.SkipWithError(r.error.c_str());
    state.PauseTiming();
    fs::remove_all(target);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * entries);
  fs::remove_all(scratch);
}
BENCHMARK(BM_UnpackFilesIntoOneFolder)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_NumberGamesOfOnePair(benchmark::State& state) {
  const auto games = static_cast<std::size_t>(state.range(0));
  std::vector<std::uint8_t> start(games);
  // One game in seven starts as 1 and the rest as 2, so nearly all the numbers are repeats.
  for (std::size_t k = 0; k < games; ++k) start[k] = static_cast<std::uint8_t>(k % 7 == 0 ? 1 : 2);
  for (auto _ : state) {
    // Each pass starts from the same repeated numbers. The copy is timed too, but it grows only in
    // step with the games.
    std::vector<std::uint8_t> numbers = start;
    bb::SeparateGameNumbersOfPair(numbers);
    benchmark::DoNotOptimize(numbers.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(games));
}
BENCHMARK(BM_NumberGamesOfOnePair)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace
