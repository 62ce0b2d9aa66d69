// The author's league statistics check over a generated league of 120 clubs of 30
// players each (real and replay lines made from the record number), a fixed number
// of times, beside one plain read of the player file per run, so a profiler can set
// the two side by side:
//   stat_check_bench <runs>
// bench/count_instructions.sh <build> statcheck <runs> runs it under callgrind.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_program.h"
#include "history/stat_check.h"
#include "platform/files/record_file.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bench {

// One player of the generated league: every figure follows from his number, so
// each run reads the same file.
bb::PlayerRecord GeneratedPlayer(int n) {
  bb::PlayerRecord r;
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  const int club = (n - 1) / 30;  // 0..119
  r.PlayerTeamNumber = static_cast<std::int16_t>(club < 80 ? club + 1 : club - 80 + 201);
  r.LastName = "Player" + std::to_string(n);
  r.Bats = "LRS"[n % 3];
  r.Throws = "LR"[n % 2];
  const bool pitcher = n % 30 >= 17;
  for (int kind = bb::kRealKind; kind <= bb::kReplayKind; ++kind) {
    const int scale = kind == bb::kRealKind ? 2 : 1;
    for (int split = 1; split <= 2; ++split) {
      bb::StatLine& s = bb::BlockLine(r.SplitBattingLines, split, kind);
      s.AtBats = static_cast<std::int16_t>(pitcher ? 4 * scale : (100 + n % 90) * scale * split);
      s.BaseHits = static_cast<std::int16_t>(s.AtBats / 4 + n % 7);
      s.Doubles = static_cast<std::uint8_t>(s.BaseHits / 5);
      s.HomeRuns = static_cast<std::uint8_t>(s.BaseHits / 9);
      s.BasesOnBalls = static_cast<std::int16_t>(s.AtBats / 11);
      s.Strikeouts = static_cast<std::int16_t>(s.AtBats / 5);
      if (pitcher) bb::BlockLine(r.SplitPitchingLines, split, kind).BaseHits = static_cast<std::int16_t>(80 * scale);
    }
    bb::PitchingTotalsLine& pt = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
    bb::BattingExtraLine& ex = r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)];
    ex.GamesPlayed = static_cast<std::int16_t>(pitcher ? 0 : (60 + n % 100) / scale);
    ex.BatterRuns = static_cast<std::uint8_t>(pitcher ? 0 : 40 + n % 30);
    if (pitcher) {
      pt.GamesPitched = static_cast<std::uint8_t>((20 + n % 45) / scale);
      pt.GamesStarted = static_cast<std::uint8_t>(n % 30 < 22 ? pt.GamesPitched : 0);
      pt.CompleteGames = static_cast<std::uint8_t>(pt.GamesStarted / (3 + n % 5));
      pt.Wins = static_cast<std::uint8_t>(pt.GamesPitched / 3);
      pt.Losses = static_cast<std::uint8_t>(pt.GamesPitched / 4);
      pt.OutsPitched = static_cast<std::int16_t>(pt.GamesPitched * (pt.GamesStarted > 0 ? 17 : 3));
      pt.EarnedRuns = static_cast<std::int16_t>(pt.OutsPitched / 7);
    }
    const int position = pitcher ? 1 : 2 + n % 8;
    bb::FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(kind, position))];
    f.GamesAtPosition = static_cast<std::uint8_t>(pitcher ? pt.GamesPitched : ex.GamesPlayed);
    f.Putouts = static_cast<std::int16_t>(f.GamesAtPosition * 2);
    f.Assists = static_cast<std::int16_t>(f.GamesAtPosition);
    f.FieldingErrors = static_cast<std::uint8_t>(f.GamesAtPosition / 20);
  }
  r.CombinedBattingLine = bb::CombinedLine(r.SplitBattingLines, bb::kRealKind);
  return r;
}

[[gnu::noinline]] std::size_t ReadPlayerFile(const fs::path& file, int runs) {
  std::size_t bytes = 0;
  for (int i = 0; i < runs; ++i) bytes += bb::ReadWholeFile(file).size();
  return bytes;
}

[[gnu::noinline]] int StatCheckRuns(bb::Program& p, int runs) {
  int ran = 0;
  for (int i = 0; i < runs; ++i) ran += bb::RunLeagueStatCheck(p).ran ? 1 : 0;
  return ran;
}

}  // namespace bench

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
  if (runs < 1) return 2;
  constexpr int kPlayers = 120 * 30;
  bench::BenchProgram b("stat-check");
  const bench::fs::path file = b.p.folders.ActiveLeagueFolder / bb::kPlayerFileName;
  for (int n = 1; n <= kPlayers; ++n) bb::WritePlayerRecordTo(file, bench::GeneratedPlayer(n));
  b.p.session.AuthorToolsEnabled = true;
  b.p.working->LeaguePlayerCount = kPlayers;
  const std::size_t bytes = bench::ReadPlayerFile(file, runs);
  const int ran = bench::StatCheckRuns(b.p, runs);
  std::printf("players %d, runs %d, reports %d, player file bytes read %zu\n", kPlayers, runs, ran, bytes);
  return ran == runs ? 0 : 1;
}
