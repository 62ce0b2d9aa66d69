// The league-wide statistics reset and a model of a played league, each beside one
// plain read and write of the league's player files, in functions of their own so
// that a profiler counts them apart (bench/league_tools_count.sh runs it under
// callgrind):
//   bb_league_tools_count DIR
// DIR is a league folder a season left (season_bench keep DIR); it is copied, never
// changed.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "kept_league.h"
#include "league/setup/league_model.h"
#include "league/setup/stat_zeroing.h"
#include "platform/files/record_file.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/league/data_folders.h"

namespace bench {

// The three player files read whole and written whole beside themselves once.
__attribute__((noinline)) std::uintmax_t PlainPlayerFiles(const fs::path& league, const fs::path& scratch) {
  std::uintmax_t bytes = 0;
  for (const char* name : {bb::kPlayerFileName, bb::kPlayerExtraFileName, bb::kPlayerVsTeamFileName}) {
    const bb::Bytes b = bb::ReadWholeFile(bb::InFolder(league, name));
    bb::WriteWholeFile(scratch / name, b);
    bytes += b.size();
  }
  return bytes;
}

__attribute__((noinline)) void ZeroLeague(bb::Program& p) { bb::ZeroStats(p); }

__attribute__((noinline)) bool ModelLeagueRun(bb::Program& p, const fs::path& old, const fs::path& target) {
  const bb::ModelResult r = bb::ModelLeague(p, {old.string(), old.string(), target.string()});
  if (!r.modelled) std::fprintf(stderr, "not modelled: %s\n", r.problem.c_str());
  return r.modelled;
}

}  // namespace bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage: bb_league_tools_count DIR (a league folder of season_bench keep DIR)\n");
    return 2;
  }
  const fs::path kept = argv[1];
  bench::BenchProgram b("league-tools");
  bb::Program& p = b.p;
  const fs::path league = bench::OpenKeptLeague(b, kept);
  if (league.empty()) return 2;
  const fs::path scratch = b.root / "scratch";
  fs::create_directories(scratch);
  const std::uintmax_t bytes = bench::PlainPlayerFiles(league, scratch);
  const std::int64_t players = bb::PlayerRecordCount(league / bb::kPlayerFileName);
  // The model first, of the played league, then the reset of the played league.
  p.folders.ActiveLeagueFolder = league;
  const bool modelled = bench::ModelLeagueRun(p, league, bb::SeasonsFolder(p) / "Modelled");
  p.folders.ActiveLeagueFolder = league;
  bb::ReloadLeague(p);
  bench::ZeroLeague(p);
  std::printf("players %lld, player files %ju bytes, modelled %d\n", static_cast<long long>(players), bytes,
              modelled ? 1 : 0);
  return modelled ? 0 : 1;
}
