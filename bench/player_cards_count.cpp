// The printed player cards of a full roster (13 batters and 12 pitchers) laid out in
// both styles with the Qt text measure, as a print run lays them out page by page,
// beside one decode of those players' records, so a profiler can set the two side by
// side:
//   player_cards_bench [runs]
// bench/count_instructions.sh <build> playercards runs it under callgrind. Nothing is
// printed: the draw lists are made and counted, after one card of each style has set
// up the fonts.
#include <cstdio>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "bench_program.h"
#include "platform/print_surface_qt.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "reports/player_cards/card_layout.h"
#include "reports/player_cards/card_player.h"
#include "store/settings/text_tables.h"

namespace bench {

constexpr int kRoster = 25;

bb::PlayerRecord RosterPlayer(int n) {
  bb::PlayerRecord r = bb::DecodePlayerRecord(bb::Bytes(bb::kPlayerRecordLength, 0));
  r.LastName = "Player" + std::to_string(n);
  r.FirstName = "Al";
  r.Bats = n % 3 == 0 ? 'L' : 'R';
  r.Throws = n % 4 == 0 ? 'L' : 'R';
  r.Age = static_cast<std::uint8_t>(22 + n % 14);
  r.Durability = 6;
  r.BuntSacRating = 104;
  r.PowerRating = {static_cast<std::uint8_t>(n % 7), static_cast<std::uint8_t>(n % 5)};
  r.PhotoFile = "none.jpg";
  const bool pitcher = n > 13;
  for (int split = 1; split <= 2; ++split) {
    bb::StatLine& b = bb::BlockLine(r.SplitBattingLines, split, bb::kRealKind);
    b.AtBats = static_cast<std::int16_t>(pitcher ? 30 : 150 + 40 * split);
    b.BaseHits = static_cast<std::int16_t>(b.AtBats * 27 / 100);
    b.Doubles = static_cast<std::uint8_t>(b.AtBats / 20);
    b.HomeRuns = static_cast<std::uint8_t>(b.AtBats / 35);
    b.BasesOnBalls = static_cast<std::int16_t>(b.AtBats / 10);
    b.Strikeouts = static_cast<std::int16_t>(b.AtBats / 6);
    b.RunsBattedIn = static_cast<std::int16_t>(b.AtBats / 7);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(r.CombinedBattingLine.AtBats + b.AtBats);
    if (pitcher) {
      bb::StatLine& p = bb::BlockLine(r.SplitPitchingLines, split, bb::kRealKind);
      p.AtBats = 300;
      p.BaseHits = 75;
      p.HomeRuns = 9;
      p.BasesOnBalls = 30;
      p.Strikeouts = 70;
    }
  }
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(pitcher ? 30 : 140);
  if (pitcher) {
    bb::PitchingTotalsLine& t = r.PitchingTotals[0];
    t.GamesPitched = 32;
    t.GamesStarted = static_cast<std::uint8_t>(n < 19 ? 32 : 0);
    t.Wins = 12;
    t.Losses = 9;
    t.OutsPitched = 600;
    t.EarnedRuns = 80;
    t.BattersFaced = 680;
    r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(bb::kRealKind, 1))].GamesAtPosition = 32;
  } else {
    r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(bb::kRealKind, 2 + n % 8))].GamesAtPosition = 120;
    r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(bb::kRealKind, 3))].GamesAtPosition = 12;
  }
  return r;
}

[[gnu::noinline]] int DecodeRosterRecords(bb::Program& p, const std::vector<bb::Bytes>& records) {
  for (std::size_t k = 0; k < records.size(); ++k) p.working->PlayerTable[1][k + 1] = bb::DecodePlayerRecord(records[k]);
  return static_cast<int>(records.size());
}

class NoPictures : public bb::PictureMeasurer {
 public:
  std::optional<bb::PixelSize> PictureSize(const bb::PrintPicture&) const override { return std::nullopt; }
};

// Every player's card in both styles, numbered as a run numbers them; the count of
// drawn items keeps the work from being thrown away.
[[gnu::noinline]] std::size_t RosterDrawLists(bb::Program& p, const bb::TextMeasurer& measure) {
  const NoPictures pictures;
  const bb::CardLayout layout(measure, p.settings->tables.PositionAbbreviations, p.settings->tables.PositionNames);
  const bb::CardGeometry large = bb::CardGeometryOf(bb::CardStyle::Large, 12240, 15840);
  const bb::CardGeometry small = bb::CardGeometryOf(bb::CardStyle::Small, 15840, 12240);
  std::size_t items = 0;
  for (int k = 1; k <= kRoster; ++k) {
    const bb::CardPlayer player = bb::CardPlayerOf(p, 1, k, 1, 1, pictures, {318, 100});
    items += layout.Draw(large, k, player).size();
    items += layout.Draw(small, k, player).size();
  }
  return items;
}

void WarmUpFaces(bb::Program& p, const bb::TextMeasurer& measure) {
  const NoPictures pictures;
  const bb::CardLayout layout(measure, p.settings->tables.PositionAbbreviations, p.settings->tables.PositionNames);
  const bb::CardPlayer player = bb::CardPlayerOf(p, 1, 1, 1, 1, pictures, {318, 100});
  layout.Draw(bb::CardGeometryOf(bb::CardStyle::Large, 12240, 15840), 1, player);
  layout.Draw(bb::CardGeometryOf(bb::CardStyle::Small, 15840, 12240), 1, player);
}

}  // namespace bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  bench::BenchProgram b("player-cards");
  bb::BuildStatLabels(b.p);
  b.p.directory->TeamTable[1].TeamCity = "Riverton";
  b.p.directory->TeamTable[1].TeamSeasonYear = 1985;
  std::vector<bb::Bytes> records;
  for (int n = 1; n <= bench::kRoster; ++n) records.push_back(bb::EncodePlayerRecord(bench::RosterPlayer(n)));
  const bb::QtTextMeasurer measure;
  // The font database is set up, and each face loaded, at the first measure: one card
  // of each style before the counted runs leaves that out.
  bench::DecodeRosterRecords(b.p, records);
  bench::WarmUpFaces(b.p, measure);
  std::size_t items = 0;
  int decoded = 0;
  for (int run = 0; run < runs; ++run) {
    decoded += bench::DecodeRosterRecords(b.p, records);
    items += bench::RosterDrawLists(b.p, measure);
  }
  std::printf("players %d, runs %d, draw items per run %zu\n", bench::kRoster, runs, items / static_cast<std::size_t>(runs));
  return decoded == bench::kRoster * runs && items > 0 ? 0 : 1;
}
