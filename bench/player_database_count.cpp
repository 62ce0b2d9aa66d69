// The player database's fill under "Basic Batting" over a generated league of 20,000
// player records (80 clubs, one player in four a pitcher, playing time spread so that
// the list overflows 5000 rows and the floor of playing time comes into play), beside
// one read and decode of the league's player file, so a profiler can set the two
// side by side:
//   player_database_bench
// bench/count_instructions.sh <build> database runs it under callgrind.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_program.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player_file_image.h"
#include "records/player_record.h"
#include "reports/database/database_fill.h"
#include "reports/database/database_layouts.h"
#include "store/league/league_records.h"
#include "store/settings/text_tables.h"

namespace bench {

constexpr int kRecords = 20000;
constexpr int kTeams = 80;

bb::PlayerRecord Player(int n) {
  bb::PlayerRecord r = bb::DecodePlayerRecord(bb::Bytes(bb::kPlayerRecordLength, 0));
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.LastName = "Player" + std::to_string(n);
  r.FirstName = n % 7 == 0 ? "" : "Al";
  r.Age = static_cast<std::uint8_t>(20 + n % 15);
  r.Bats = n % 3 == 0 ? 'L' : n % 11 == 0 ? 'S' : 'R';
  r.Throws = n % 5 == 0 ? 'L' : 'R';
  r.StatYear = static_cast<std::int16_t>(1950 + n % 40);
  r.StatLeague = static_cast<std::int16_t>(1 + n % 2);
  const int team = 1 + n % kTeams;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  r.LayoutMarker = 251;
  const bool pitcher = n % 4 == 0;
  r.ListWithPitchers = pitcher ? 1 : 0;
  r.ListWithBatters = pitcher ? 0 : 1;
  const int games = 1 + (n * 37) % 160;
  for (int kind : {bb::kRealKind, bb::kReplayKind}) {
    auto& left = bb::BlockLine(r.SplitBattingLines, 1, kind);
    auto& right = bb::BlockLine(r.SplitBattingLines, 2, kind);
    left.AtBats = static_cast<std::int16_t>(games);
    left.BaseHits = static_cast<std::int16_t>(games / 4);
    right.AtBats = static_cast<std::int16_t>(2 * games);
    right.BaseHits = static_cast<std::int16_t>(games * 3 / 5);
    right.HomeRuns = static_cast<std::uint8_t>(games / 20);
    right.BasesOnBalls = static_cast<std::int16_t>(games / 4);
    r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)].GamesPlayed = static_cast<std::int16_t>(games);
    r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(kind, 1 + n % 9))].GamesAtPosition =
        static_cast<std::uint8_t>(games);
    if (pitcher) {
      r.PitchingTotals[static_cast<std::size_t>(kind - 1)].GamesPitched = static_cast<std::uint8_t>(games / 4);
      r.PitchingTotals[static_cast<std::size_t>(kind - 1)].OutsPitched = static_cast<std::int16_t>(games * 4);
    }
  }
  r.CombinedBattingLine = bb::CombinedLine(r.SplitBattingLines, bb::kRealKind);
  return r;
}

void MakeLeague(const fs::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int n = 1; n <= kRecords; ++n) {
    const bb::Bytes bytes = bb::EncodePlayerRecord(Player(n));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

[[gnu::noinline]] std::int64_t ReadAndDecodePlayerFile(bb::Program& p, const fs::path& file) {
  const bb::PlayerFileImage image = bb::ReadPlayerFileImage(file);
  bb::FillLeaguePlayerTable(p, image);
  p.working->LeaguePlayerCount = image.count;
  return image.count;
}

[[gnu::noinline]] bool DatabaseFill(bb::Program& p, bb::DatabaseView& v, bb::DatabaseQuery& q) {
  return bb::DisplayData(p, v, q);
}

}  // namespace bench

int main() {
  bench::BenchProgram b("player-database");
  bb::BuildStatLabels(b.p);
  bb::BuildStatCategoryNames(b.p);
  for (int team = 1; team <= bench::kTeams; ++team) {
    bb::TeamRecord& t = b.p.directory->TeamTable[static_cast<std::size_t>(team)];
    t.TeamCity = "City" + std::to_string(team);
    t.TeamAbbreviation = "T" + std::to_string(team);
    t.TeamInUse = 1;
    t.ReplayWins = t.ReplayLosses = 40;
  }
  for (int year = 1950; year < 1990; ++year)
    for (int league : {1, 2}) b.p.era->EraTable(league, year).EraSeasonGames = 154;
  const bench::fs::path file = b.p.folders.ActiveLeagueFolder / bb::kPlayerFileName;
  bench::MakeLeague(file);
  const std::int64_t records = bench::ReadAndDecodePlayerFile(b.p, file);
  bb::DatabaseView v;
  const bb::DatabaseTeamList list = bb::BuildDatabaseTeamList(b.p);
  v.TeamListNumbers = list.teamNumbers;
  v.TeamListCount = static_cast<int>(list.entries.size());
  bb::SetTeamFilter(b.p, v, 0);
  bb::DatabaseQuery q;
  q.layout = 0;  // "Basic Batting"
  bb::ShowLayoutChoices(q, bb::ChooseDatabaseLayout(b.p, 0));
  const bool filled = bench::DatabaseFill(b.p, v, q);
  std::printf("records %lld, rows listed %d, floor %d\n", static_cast<long long>(records),
              v.result.grid.Rows() - 1, v.result.activityFloor);
  return filled && v.result.grid.Rows() > 1 ? 0 : 1;
}
