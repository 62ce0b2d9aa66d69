// The classic decade pool of the 1880s (every catalog season of the decade recoded,
// grouped into persons, each given his franchise and best season) beside one plain
// read and decode of the whole catalog, each in a function of its own so that a
// profiler can set the two side by side:
//   classic_decade_bench
// The catalog is built first from the season packages the build put in its program
// folder; bench/count_instructions.sh <build> classicpool runs it under callgrind.
#include <cstdio>
#include <set>
#include <string>

#include "bench_program.h"
#include "history/tools/classic_decade/classic_decade_pool.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/tool_folders.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/catalog/era_table.h"
#include "store/league/team_directory.h"

namespace bench {

constexpr int kLastYear = 1889;

// Every record of the catalog read and decoded once, nothing kept.
[[gnu::noinline]] std::size_t ReadTheCatalog(const fs::path& catalog) {
  const bb::Bytes all = bb::ReadWholeFile(catalog);
  std::size_t inDecade = 0;
  for (std::size_t at = 0; at + bb::kPlayerRecordLength <= all.size(); at += bb::kPlayerRecordLength) {
    const bb::Bytes bytes(all.begin() + static_cast<std::ptrdiff_t>(at),
                          all.begin() + static_cast<std::ptrdiff_t>(at + bb::kPlayerRecordLength));
    const bb::PlayerRecord r = bb::DecodePlayerRecord(bytes);
    if (r.StatYear >= kLastYear - 9 && r.StatYear <= kLastYear) ++inDecade;
  }
  return inDecade;
}

[[gnu::noinline]] bool ClassicDecadePool(bb::Program& p, const fs::path& catalog, bb::ClassicPool& pool,
                                         std::string* problem) {
  if (!bb::ReadClassicPool(p, catalog, kLastYear, pool, problem)) return false;
  bb::GroupClassicPersons(p, pool);
  return true;
}

}  // namespace bench

int main() {
  namespace fs = std::filesystem;
  const fs::path built = fs::path(bench::BuiltEraTable()).parent_path();
  bench::BenchProgram b("classic");
  bb::Program& p = b.p;
  std::error_code ec;
  fs::copy_file(built / bb::kEraFileName, p.ProgramFile(bb::kEraFileName), fs::copy_options::overwrite_existing, ec);
  bb::LoadEraTable(p);
  bb::ToolFolders f = bb::LoadToolFolders(p);
  f[bb::ToolFolder::SeasonPackages] = built;
  f.EditionYear = 2024;
  if (!bb::SaveToolFolders(p, f)) return 2;
  bb::CatalogRun made;
  std::string problem;
  if (!bb::BuildPlayerCatalog(p, f, made, &problem) || made.packages.empty()) {
    std::fprintf(stderr, "classic_decade_bench: no catalog from %s (build the season_packages target): %s\n",
                 built.c_str(), problem.c_str());
    return 2;
  }
  const fs::path catalog = f[bb::ToolFolder::HistoryRoot] / bb::kCatalogFolder / bb::kCatalogFile;
  // The league: one team for each franchise the decade's seasons name.
  std::set<std::string> codes;
  for (std::int64_t n = 1; n <= bb::PlayerRecordCount(catalog); ++n) {
    const bb::PlayerRecord r = bb::ReadPlayerRecordFrom(catalog, n);
    if (r.StatYear >= bench::kLastYear - 9 && r.StatYear <= bench::kLastYear)
      codes.insert(bb::ClassicFranchiseCode(r.OriginalTeam, r.StatYear, r.StatLeague));
  }
  codes.erase("");
  int team = 0;
  for (const std::string& code : codes) {
    if (team == 80) break;
    bb::TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(++team)];
    t.TeamInUse = 1;
    t.TeamSeasonYear = bench::kLastYear;
    t.TeamAbbreviation = code;
    t.TeamCity = "City " + code;
  }
  bb::SaveTeamDirectory(p);

  const std::size_t read = bench::ReadTheCatalog(catalog);
  bb::ClassicPool pool;
  if (!bench::ClassicDecadePool(p, catalog, pool, &problem)) {
    std::fprintf(stderr, "classic_decade_bench: %s\n", problem.c_str());
    return 1;
  }
  std::printf("catalog records %lld (%zu of the 1880s); franchises %d; pool seasons %zu, persons %zu\n",
              static_cast<long long>(made.records), read, team, pool.seasons.size(), pool.persons.size());
  return !pool.seasons.empty() && pool.seasons.size() <= read ? 0 : 1;
}
