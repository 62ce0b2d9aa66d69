// The league reports that rank the whole player file, over a generated league of
// 50,000 player records (30 clubs of 25 and the rest spread over the clubs and the
// free-agent pool): the hitting streaks and the top player salaries with the top-50
// passes of the exchange sort against the whole sort, and the team salaries with
// the light team load against the full one. Run the six in one go and compare.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_program.h"
#include "game/text/report_output.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "reports/league/league_reports.h"
#include "store/league/data_folders.h"
#include "store/league/league_data.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"

#include "../tests/support/fixture_league.h"

namespace {

constexpr int kPlayers = 50000;
constexpr int kClubs = 30;

struct ReportsBench {
  bench::BenchProgram b{"league-reports"};
  bb::Program& p = b.p;

  ReportsBench() {
    bb::test::LoadFixtureEraTable(p, bench::BuiltEraTable());
    bb::LoadSetupFile(p);
    std::vector<int> teams;
    for (int t = 1; t <= kClubs; ++t) teams.push_back(t);
    bb::test::WriteFixtureLeagueOf(p, teams);
    // The rest of the file: copies of the fixture players with streaks of their own,
    // on the clubs' lists of players or in the pool.
    bb::PlayerFileImage image = bb::ReadPlayerFileImage(p.LeagueFile(bb::kPlayerFileName));
    std::uint32_t draw = 12345;
    auto next = [&draw] { return (draw = draw * 1103515245u + 12345u) >> 16; };
    const std::int64_t fixture = image.count;
    for (std::int64_t n = 1; n <= kPlayers; ++n) {
      bb::PlayerRecord r = image.Read(n <= fixture ? n : 1 + (n - 1) % fixture);
      if (n > fixture) r.PlayerTeamNumber = static_cast<std::int16_t>(n % 7 == 0 ? 99 : 1 + n % kClubs);
      r.BattingExtrasByKind[1].CurrentHitStreak = static_cast<std::uint8_t>(next() % 40);
      r.BattingExtrasByKind[1].LongestHitStreak = static_cast<std::uint8_t>(next() % 60);
      image.Write(n, r);
    }
    image.Save();
    bb::LoadTeamDirectory(p);
    p.rules->LeagueRules.SalaryValueRule = 0;
    bb::ReadLeaguePlayerTable(p, kPlayers);
  }
};

template <class Write>
void Report(bb::Program& p, Write write) {
  bb::ReportWriter out(p);
  write(out);
  benchmark::DoNotOptimize(out.Close());
}

void BM_HittingStreaks(benchmark::State& state) {
  ReportsBench r;
  const bb::RankingOptions how{state.range(0) == 1, false};
  for (auto _ : state) Report(r.p, [&](bb::ReportWriter& out) { bb::HittingStreaksReport(r.p, out, how); });
  state.SetLabel(how.fullSort ? "whole exchange sort" : "top-50 passes");
}
BENCHMARK(BM_HittingStreaks)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TopPlayerSalaries(benchmark::State& state) {
  ReportsBench r;
  const bb::RankingOptions how{state.range(0) == 1, false};
  for (auto _ : state) Report(r.p, [&](bb::ReportWriter& out) { bb::TopPlayerSalariesReport(r.p, out, 0, how); });
  state.SetLabel(how.fullSort ? "whole exchange sort" : "top-50 passes");
}
BENCHMARK(BM_TopPlayerSalaries)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TeamSalaries(benchmark::State& state) {
  ReportsBench r;
  const bb::RankingOptions how{false, state.range(0) == 1};
  for (auto _ : state) Report(r.p, [&](bb::ReportWriter& out) { bb::TeamSalariesReport(r.p, out, how); });
  state.SetLabel(how.fullTeamLoad ? "LoadTeam" : "light load");
}
BENCHMARK(BM_TeamSalaries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
