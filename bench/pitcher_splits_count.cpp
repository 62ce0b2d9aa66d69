// The opening page's pitcher split pass over a generated league of 20,000 player
// records (one in three a pitcher, and one pitcher in four with real totals but no
// split lines, one in eight with runs but no earned runs), beside one read and decode
// of the league's player file, so a profiler can set the two side by side:
//   pitcher_splits_bench
// bench/count_instructions.sh <build> pitchersplits runs it under callgrind. The pass
// writes the records it estimated back to the file, as the page does.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_program.h"
#include "page/league_corrections.h"
#include "program/page_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "store/league/league_records.h"

namespace bench {

constexpr int kRecords = 20000;

bb::PlayerRecord Record(int n) {
  bb::PlayerRecord r = bb::DecodePlayerRecord(bb::Bytes(bb::kPlayerRecordLength, 0));
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.LastName = "Player" + std::to_string(n);
  r.FirstName = "Al";
  r.Bats = n % 3 == 0 ? 'L' : 'R';
  r.Throws = n % 5 == 0 ? 'L' : 'R';
  r.StatYear = static_cast<std::int16_t>(1900 + n % 120);
  r.StatLeague = 1;
  r.PlayerTeamNumber = static_cast<std::int16_t>(1 + n % 80);
  r.LayoutMarker = 251;
  // The pass reads the pitching lines only.
  const int games = 10 + n % 50;
  if (n % 3 == 0) {
    bb::PitchingTotalsLine& t = r.PitchingTotals[0];
    t.GamesPitched = static_cast<std::uint8_t>(games);
    t.OutsPitched = static_cast<std::int16_t>(games * 12);
    t.PitcherRunsAllowed = static_cast<std::int16_t>(games * 2);
    t.EarnedRuns = static_cast<std::int16_t>(n % 8 == 0 ? 0 : games * 2 - 3);
    bb::StatLine& c = r.CombinedPitchingLine;
    c.BaseHits = static_cast<std::int16_t>(games * 4);
    c.BasesOnBalls = static_cast<std::int16_t>(games * 3 / 2);
    c.Strikeouts = static_cast<std::int16_t>(games * 3);
    c.Doubles = static_cast<std::uint8_t>(games / 2);
    c.HomeRuns = static_cast<std::uint8_t>(games / 6);
    if (n % 4 == 0) {
      t.BattersFaced = 0;
      c.AtBats = 0;
    } else {
      c.AtBats = static_cast<std::int16_t>(t.OutsPitched + c.BaseHits);
      t.BattersFaced = static_cast<std::int16_t>(c.AtBats + c.BasesOnBalls);
      auto& vsLeft = bb::BlockLine(r.SplitPitchingLines, 1, bb::kRealKind);
      auto& vsRight = bb::BlockLine(r.SplitPitchingLines, 2, bb::kRealKind);
      vsLeft.AtBats = static_cast<std::int16_t>(c.AtBats / 3);
      vsRight.AtBats = static_cast<std::int16_t>(c.AtBats - vsLeft.AtBats);
      vsLeft.BaseHits = static_cast<std::int16_t>(c.BaseHits / 3);
      vsRight.BaseHits = static_cast<std::int16_t>(c.BaseHits - vsLeft.BaseHits);
    }
  }
  return r;
}

void MakeLeague(const fs::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int n = 1; n <= kRecords; ++n) {
    const bb::Bytes bytes = bb::EncodePlayerRecord(Record(n));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

[[gnu::noinline]] bb::PlayerFileImage ReadAndDecodePlayerFile(bb::Program& p, const fs::path& file) {
  bb::PlayerFileImage image = bb::ReadPlayerFileImage(file);
  bb::FillLeaguePlayerTable(p, image);
  return image;
}

// The count read after the pass keeps the call a call of its own (not a jump), so the
// profile shows this function.
[[gnu::noinline]] std::int64_t PitcherSplitPass(bb::Program& p, bb::PlayerFileImage& image) {
  const bool estimated = bb::EstimateMissingPitcherSplits(p, image);
  return estimated ? image.count : 0;
}

}  // namespace bench

int main() {
  bench::BenchProgram b("pitcher-splits");
  const bench::fs::path file = b.p.folders.ActiveLeagueFolder / bb::kPlayerFileName;
  bench::MakeLeague(file);
  bb::PlayerFileImage image = bench::ReadAndDecodePlayerFile(b.p, file);
  b.p.page->FilePlayerCount = image.count;
  const bool estimated = bench::PitcherSplitPass(b.p, image) > 0;
  // How many the pass left to estimate again: none, the second pass must find.
  bb::PlayerFileImage again = bb::ReadPlayerFileImage(file);
  bb::FillLeaguePlayerTable(b.p, again);
  const bool second = bb::EstimateMissingPitcherSplits(b.p, again);
  std::printf("records %lld, estimated %s, estimated again %s\n", static_cast<long long>(image.count),
              estimated ? "yes" : "no", second ? "yes" : "no");
  return estimated && !second ? 0 : 1;
}
