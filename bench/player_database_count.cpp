// The player database's fill under "Basic Batting" over a generated league of 20,000
// player records (80 clubs, one player in four a pitcher, playing time spread so that
// the list overflows 5000 rows and the floor of playing time comes into play), beside
// one read and decode of the league's player file, and the fills of "Pitching+" (the
// park-adjusted columns, each park, year and league's run environment worked out
// once) and "Fielding Range" (the outfield's range worked out from each record), so
// a profiler can set them side by side:
//   player_database_bench
// bench/count_instructions.sh <build> database runs it under callgrind.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_program.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "reports/database/database_fill.h"
#include "reports/database/database_layouts.h"
#include "store/league/league_records.h"
#include "store/settings/text_tables.h"

namespace bench {

// Record numbers are stored as std::int16_t, so this count has to stay at or below 32767.
constexpr int kRecords = 20000;
constexpr int kTeams = 80;
constexpr int kParks = 30;

// Builds record n from n alone, so two runs get the same league. Decoding a zeroed buffer gives
// the record it starts from.
bb::PlayerRecord Player(int n) {
  bb::PlayerRecord r = bb::DecodePlayerRecord(bb::Bytes(bb::kPlayerRecordLength, 0));
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.LastName = "Player" + std::to_string(n);
  r.FirstName = n % 7 == 0 ? "" : "Al";
  r.Age = static_cast<std::uint8_t>(20 + n % 15);
  r.Bats = n % 3 == 0 ? 'L' : n % 11 == 0 ? 'S' : 'R';
  r.Throws = n % 5 == 0 ? 'L' : 'R';
  // Years run from 1950 to 1989, the span main fills in the era table. Because 40 is even, year
  // and league move together: even years fall in league 1, odd ones in league 2 (record 41 gets
  // 1951 and league 2).
  r.StatYear = static_cast<std::int16_t>(1950 + n % 40);
  r.StatLeague = static_cast<std::int16_t>(1 + n % 2);
  r.StatParkNumber = static_cast<std::int16_t>(1 + n % kParks);
  r.FieldingRange[static_cast<std::size_t>(n % 9)] = static_cast<std::uint8_t>(1 + n % 5);
  // Since 80 is a multiple of 4, a club's players are either all pitchers or all batters: records
  // 4 and 84 both land on club 5, and both pitch.
  const int team = 1 + n % kTeams;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  r.LayoutMarker = 251;
  const bool pitcher = n % 4 == 0;
  r.ListWithPitchers = pitcher ? 1 : 0;
  r.ListWithBatters = pitcher ? 0 : 1;
  // 37 shares no factor with 160, so 160 records in a row take the values 1 to 160 once each.
  // Record 10 gets 1 + 370 % 160 = 51.
  const int games = 1 + (n * 37) % 160;
  // Both kinds get the same figures, and the per-kind arrays are indexed by kind - 1. With games
  // at 51 the two split lines come to 153 at-bats, 12 + 30 = 42 hits and 2 home runs.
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
      // For games = 157 this gives 39 games, 628 outs and 78 earned runs, about 3.35 per nine
      // innings. At games = 1 only the 4 outs are left above zero.
      r.PitchingTotals[static_cast<std::size_t>(kind - 1)].GamesPitched = static_cast<std::uint8_t>(games / 4);
      r.PitchingTotals[static_cast<std::size_t>(kind - 1)].OutsPitched = static_cast<std::int16_t>(games * 4);
      r.PitchingTotals[static_cast<std::size_t>(kind - 1)].EarnedRuns = static_cast<std::int16_t>(games / 2);
    }
  }
  // Worked out last, once the loop has filled both split lines of the real kind.
  r.CombinedBattingLine = bb::CombinedLine(r.SplitBattingLines, bb::kRealKind);
  return r;
}

// Writes the records back to back in number order, with nothing before the first. The stream
// closes on return, before main reads the file.
void MakeLeague(const fs::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int n = 1; n <= kRecords; ++n) {
    const bb::Bytes bytes = bb::EncodePlayerRecord(Player(n));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

// The cost the fills are set against. It also leaves the decoded players and their count in p,
// through which the fills are handed the league.
[[gnu::noinline]] std::int64_t ReadAndDecodePlayerFile(bb::Program& p, const fs::path& file) {
  const bb::PlayerFileImage image = bb::ReadPlayerFileImage(file);
  bb::FillLeaguePlayerTable(p, image);
  p.working->LeaguePlayerCount = image.count;
  return image.count;
}

// The three wrappers hold the same call, one for each layout main fills. None sets the layout: q
// must already carry it, with its choices from ShowLayoutChoices.
[[gnu::noinline]] bool DatabaseFill(bb::Program& p, bb::DatabaseView& v, bb::DatabaseQuery& q) {
  return bb::DisplayData(p, v, q);
}
[[gnu::noinline]] bool PitchingPlusFill(bb::Program& p, bb::DatabaseView& v, bb::DatabaseQuery& q) {
  return bb::DisplayData(p, v, q);
}
[[gnu::noinline]] bool FieldingRangeFill(bb::Program& p, bb::DatabaseView& v, bb::DatabaseQuery& q) {
  return bb::DisplayData(p, v, q);
}

int LayoutNamed(bb::Program& p, const std::string& name) {
  for (int layout = 0; layout < 46; ++layout)
    if (bb::DatabaseLayoutName(p, layout) == name) return layout;
  return -1;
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
  for (int team = 1; team <= bench::kTeams; ++team)
    b.p.directory->TeamTable[static_cast<std::size_t>(team)].TeamHomeParkNumber =
        static_cast<std::int16_t>(1 + team % bench::kParks);
  b.p.catalog->BallparkTable.assign(bench::kParks + 1, bb::BallparkRecord{});
  // A park's factors are the same in every cell, 86 for park 1 up to 115 for park 30, so parks
  // differ but years do not.
  for (int park = 1; park <= bench::kParks; ++park)
    for (auto& table : b.p.catalog->BallparkTable[static_cast<std::size_t>(park)].ParkYearFactors)
      table.fill(static_cast<std::uint8_t>(85 + park));
  // Covers each year and league that Player can give a record, with one set of figures for them
  // all.
  for (int year = 1950; year < 1990; ++year)
    for (int league : {1, 2}) {
      bb::EraRecord& e = b.p.era->EraTable(league, year);
      e.EraSeasonGames = 154;
      e.EraHits = 260, e.EraDoubles = 42, e.EraTriples = 7, e.EraHomeRuns = 22, e.EraWalks = 90, e.EraStrikeouts = 140;
      e.EraHitByPitch = 6, e.EraSacrificeHits = 9, e.EraSacrificeFlies = 7, e.EraStolenBases = 20, e.EraDoublePlays = 21;
      e.EraEarnedRunAverage = 3.9, e.EraBattingAverage = 0.26, e.EraOnBasePercentage = 0.33, e.EraSluggingPercentage = 0.39;
    }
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
  // Stays false once a fill has failed, but the loop still goes on to run and print the next
  // layout.
  bool others = true;
  for (const char* name : {"Pitching+", "Fielding Range"}) {
    const int layout = bench::LayoutNamed(b.p, name);
    q.layout = layout;
    bb::ShowLayoutChoices(q, bb::ChooseDatabaseLayout(b.p, layout));
    const bool ok = std::string(name) == "Pitching+" ? bench::PitchingPlusFill(b.p, v, q)
                                                     : bench::FieldingRangeFill(b.p, v, q);
    // A filled cell in the last layout column of the first row shows the rules ran.
    const bb::TextGrid& g = v.result.grid;
    // Rows() > 1 is tested first, so row 1 is read only when it exists. Columns() - 2 passes over
    // the grid's final column: with 12 columns, the cell looked at has index 10.
    const bool cells = g.Rows() > 1 && !g.Cell(1, g.Columns() - 2).empty();
    std::printf("%s: layout %d, rows listed %d, last column filled %s\n", name, layout, g.Rows() - 1,
                cells ? "yes" : "no");
    others = others && ok && cells;
  }
  // The fills share v, so the row count tested here is the one the last fill left.
  return filled && others && v.result.grid.Rows() > 1 ? 0 : 1;
}
