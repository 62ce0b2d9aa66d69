// The player import's listing over a 35,000-record source folder: the first listing
// (the folder read whole, every candidate's line and filter fields worked out) beside
// a listing again after a filter change, which only selects lines. Each in a function
// of its own so that a profiler counts them apart (bench/import_listing_bench.sh runs
// it under callgrind):
//   import_listing_bench
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_program.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/moves/player_import.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"

namespace bench {

constexpr int kSourceRecords = 35000;

// A source league of 35,000 players: the fixture's players of each role over and
// over, with their own names, teams (league teams, the pool, former players, some
// deleted) and seasons.
void WriteSource(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  bb::Bytes file;
  file.reserve(static_cast<std::size_t>(kSourceRecords) * bb::kPlayerRecordLength);
  const int teams[] = {1, 2, 3, 4, 99, 101, 203, 0};
  for (int n = 1; n <= kSourceRecords; ++n) {
    const int role = n % 25;
    const int position = role < 9 ? role + 1 : role < 13 ? 0 : 1;
    bb::PlayerRecord r = bb::test::MakeFixturePlayer(n, teams[n % 8], "Name" + std::to_string(n % 9973), position,
                                                     role >= 13 && role < 18, 1950 + n % 70);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n % 32000);
    const bb::Bytes rec = bb::EncodePlayerRecord(r);
    file.insert(file.end(), rec.begin(), rec.end());
  }
  bb::WriteWholeFile(folder / bb::kPlayerFileName, file);
  for (int team : {1, 2, 3, 4, 203}) {
    bb::TeamRecord t;
    t.TeamInUse = 1;
    t.TeamCity = "City" + std::to_string(team);
    t.TeamAbbreviation = "C" + std::to_string(team);
    t.TeamSeasonYear = 1985;
    t.TeamLeagueNumber = 1;
    bb::WriteTeamRecordTo(folder / bb::kTeamFileName, team, t);
  }
}

__attribute__((noinline)) std::size_t FirstListing(const bb::Program& p, const std::filesystem::path& folder,
                                                   bb::ImportSource& s) {
  s = bb::ReadImportSource(p, folder);
  const bb::ImportListing l = bb::ListImportCandidates(s, {bb::ImportWhose::All, 0, "", "", "", 0});
  return l.batters.size() + l.pitchers.size();
}

__attribute__((noinline)) std::size_t ListingAgain(const bb::ImportSource& s) {
  const bb::ImportListing l = bb::ListImportCandidates(s, {bb::ImportWhose::All, 0, "c3", "1960", "1990", 6});
  return l.batters.size() + l.pitchers.size();
}

}  // namespace bench

int main() {
  bench::BenchProgram b("import-listing");
  bb::BuildStatLabels(b.p);
  const std::filesystem::path source = b.root / "source";
  bench::WriteSource(source);
  bb::ImportSource s;
  const std::size_t first = bench::FirstListing(b.p, source, s);
  const std::size_t again = bench::ListingAgain(s);
  std::printf("source records %lld, batters %zu, pitchers %zu, refused %d\n", static_cast<long long>(s.recordCount),
              s.batters.size(), s.pitchers.size(), s.recordsRefused);
  std::printf("first listing %zu lines, after the filter change %zu lines\n", first, again);
  return first > 0 && again > 0 && again < first ? 0 : 1;
}
