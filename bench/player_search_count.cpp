// The player search over a generated league of 20,000 player records (80 clubs whose
// rosters list a quarter of them, the rest free agents or deleted, a name prefix that
// one record in ten matches), beside one read and decode of the league's player file,
// so a profiler can set the two side by side:
//   player_search_bench
// bench/count_instructions.sh <build> search runs it under callgrind.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_program.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "reports/database/player_search.h"
#include "store/league/league_records.h"

namespace bench {

constexpr int kSearchRecords = 20000;
constexpr int kClubs = 80;

// Record n: every fourth on a club's roster, every tenth named "Searched...".
bb::PlayerRecord SearchPlayer(int n) {
  bb::PlayerRecord r = bb::DecodePlayerRecord(bb::Bytes(bb::kPlayerRecordLength, 0));
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.LastName = (n % 10 == 0 ? "Searched" : "Other") + std::to_string(n);
  r.FirstName = "Bo";
  r.StatYear = static_cast<std::int16_t>(1900 + n % 100);
  r.LayoutMarker = 251;
  r.PlayerTeamNumber = static_cast<std::int16_t>(n % 4 == 0 ? 1 + n % kClubs : n % 13 == 0 ? 0 : 99);
  const int games = 1 + (n * 29) % 150;
  r.BattingExtrasByKind[bb::kRealKind - 1].GamesPlayed = static_cast<std::int16_t>(games);
  r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(bb::kRealKind, 1 + n % 9))].GamesAtPosition =
      static_cast<std::uint8_t>(games);
  return r;
}

[[gnu::noinline]] std::int64_t ReadAndDecodePlayerFile(bb::Program& p, const fs::path& file) {
  const bb::PlayerFileImage image = bb::ReadPlayerFileImage(file);
  bb::FillLeaguePlayerTable(p, image);
  p.working->LeaguePlayerCount = image.count;
  return image.count;
}

[[gnu::noinline]] std::size_t Search(bb::Program& p) {
  bb::PlayerSearchQuery q;
  q.last = "searched";
  q.games = "20";
  return bb::RunPlayerSearch(p, q).lines.size();
}

}  // namespace bench

int main() {
  bench::BenchProgram b("player-search");
  auto& teams = b.p.directory->TeamTable;
  for (int team = 1; team <= bench::kClubs; ++team) {
    teams[static_cast<std::size_t>(team)].TeamAbbreviation = "C" + std::to_string(team);
    teams[static_cast<std::size_t>(team)].TeamInUse = 1;
  }
  const bench::fs::path file = b.p.folders.ActiveLeagueFolder / bb::kPlayerFileName;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::vector<int> places(bench::kClubs + 1, 1);
    for (int n = 1; n <= bench::kSearchRecords; ++n) {
      const bb::PlayerRecord r = bench::SearchPlayer(n);
      const int team = r.PlayerTeamNumber;
      if (team >= 1 && team <= bench::kClubs && places[static_cast<std::size_t>(team)] <= 100)
        teams[static_cast<std::size_t>(team)].RosterPlayerNumbers[static_cast<std::size_t>(places[static_cast<std::size_t>(team)]++)] =
            static_cast<std::int16_t>(n);
      const bb::Bytes bytes = bb::EncodePlayerRecord(r);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
  const std::int64_t records = bench::ReadAndDecodePlayerFile(b.p, file);
  const std::size_t found = bench::Search(b.p);
  std::printf("records %lld, players found %zu\n", static_cast<long long>(records), found);
  return found > 0 ? 0 : 1;
}
