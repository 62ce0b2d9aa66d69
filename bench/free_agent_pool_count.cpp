// The free-agent pool build over a generated league of 10,000 player records (an old
// season of 80 clubs, one player in five with a second stint on another club and one
// in twenty with a third, every stint with consistent real lines), beside one read
// and decode of the league's player file, so a profiler can set the two side by side:
//   free_agent_pool_bench
// bench/count_instructions.sh <build> pool runs it under callgrind. The league is
// made fresh in a scratch folder: its first build appends the pool.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_program.h"
#include "history/free_agent_creation.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "store/league/league_records.h"

namespace bench {

constexpr int kRecords = 10000;
constexpr int kTeams = 80;

bb::PlayerRecord Stint(int n, int person, int team, int games) {
  bb::PlayerRecord r = bb::DecodePlayerRecord(bb::Bytes(bb::kPlayerRecordLength, 0));
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.LastName = "Player" + std::to_string(person);
  r.FirstName = person % 7 == 0 ? "" : "Al";
  r.Age = static_cast<std::uint8_t>(person % 9 == 0 ? 0 : 20 + person % 15);
  r.Bats = person % 3 == 0 ? 'L' : 'R';
  r.Throws = 'R';
  r.StatYear = 1950;
  r.StatLeague = 1 + person % 2;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  r.LayoutMarker = 251;
  const bool pitcher = person % 4 == 0;
  auto& left = bb::BlockLine(r.SplitBattingLines, 1, bb::kRealKind);
  auto& right = bb::BlockLine(r.SplitBattingLines, 2, bb::kRealKind);
  left.AtBats = static_cast<std::int16_t>(games);
  right.AtBats = static_cast<std::int16_t>(2 * games);
  right.BaseHits = static_cast<std::int16_t>(games * 3 / 4);
  r.CombinedBattingLine = bb::CombinedLine(r.SplitBattingLines, bb::kRealKind);
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
  r.BattingExtrasByKind[0].BatterRuns = static_cast<std::uint8_t>(games / 3);
  r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(bb::kRealKind, 1 + person % 9))].GamesAtPosition =
      static_cast<std::uint8_t>(games);
  if (pitcher) {
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(games / 4);
    r.PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(games / 8);
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(games * 4);
    r.PitchingTotals[0].EarnedRuns = static_cast<std::int16_t>(games / 2);
    auto& against = bb::BlockLine(r.SplitPitchingLines, 2, bb::kRealKind);
    against.AtBats = static_cast<std::int16_t>(games * 5);
    against.BaseHits = static_cast<std::int16_t>(games);
    r.CombinedPitchingLine = bb::CombinedLine(r.SplitPitchingLines, bb::kRealKind);
  }
  return r;
}

// Records of the league; the number of players with more than one stint.
int MakeLeague(const fs::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  int n = 0, movers = 0, person = 0;
  auto write = [&](const bb::PlayerRecord& r) {
    const bb::Bytes bytes = bb::EncodePlayerRecord(r);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  while (n < kRecords) {
    ++person;
    const int team = 1 + person % kTeams;
    write(Stint(++n, person, team, 40 + person % 60));
    if (person % 5 == 0 && n < kRecords) {
      write(Stint(++n, person, 1 + (team + 7) % kTeams, 30));
      ++movers;
      if (person % 20 == 0 && n < kRecords) write(Stint(++n, person, 1 + (team + 13) % kTeams, 10));
    }
  }
  return movers;
}

[[gnu::noinline]] std::int64_t ReadAndDecodePlayerFile(bb::Program& p, const fs::path& file) {
  const bb::PlayerFileImage image = bb::ReadPlayerFileImage(file);
  bb::FillLeaguePlayerTable(p, image);
  return image.count;
}

[[gnu::noinline]] bb::FreeAgentPoolResult PoolBuild(bb::Program& p) { return bb::CreateFreeAgents(p); }

}  // namespace bench

int main() {
  bench::BenchProgram b("free-agent-pool");
  bb::EraRecord& row = b.p.era->EraTable(1, 2000);
  row.EraHits = 260;
  row.EraDoubles = 45;
  row.EraHomeRuns = 25;
  const bench::fs::path file = b.p.folders.ActiveLeagueFolder / bb::kPlayerFileName;
  const int movers = bench::MakeLeague(file);
  const std::int64_t records = bench::ReadAndDecodePlayerFile(b.p, file);
  const bb::FreeAgentPoolResult result = bench::PoolBuild(b.p);
  std::printf("records %lld, players with several stints %d, pool records appended %lld, rebuilt %lld\n",
              static_cast<long long>(records), movers, result.appended, result.rebuilt);
  return result.appended > 0 ? 0 : 1;
}
