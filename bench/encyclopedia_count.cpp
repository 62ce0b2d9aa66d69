// The career build and Clean over a generated encyclopedia of 100,000 player seasons
// of 20,000 careers (five seasons each on a club of 80; one person in eight with a
// second person of his name born ten years later; one season in forty stored twice,
// the copy with fewer at-bats), beside one plain read and decode of the player file,
// so a profiler can set them side by side:
//   encyclopedia_bench
// bench/count_instructions.sh <build> careers and <build> clean run it under
// callgrind. The encyclopedia is written fresh in a scratch data root, without an
// extras file (the build then reads every season's extras as empty).
//   encyclopedia_bench views
// runs instead the encyclopedia window's season views over the same encyclopedia:
// the Player-Stats list (Batting, Replay, 30 at-bats at least, so its row limit
// raises the at-bat minimum by 50 and starts again until the list fits, at 430, with
// the seasons of 144 games or more) refreshed twice, the first time decoding the file
// into the window's cache and the second from it, then the Player-Records book
// (twenty a category) from the cache, beside one plain read and decode of the file
// (bench/count_instructions.sh <build> views).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_program.h"
#include "history/encyclopedia/career_build.h"
#include "history/encyclopedia/maintenance.h"
#include "history/encyclopedia/views/player_record_book.h"
#include "history/encyclopedia/views/player_season_display.h"
#include "platform/desktop/prompt.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"

namespace bench {

constexpr int kPersons = 20000;
constexpr int kSeasonsEach = 5;

bb::PlayerRecord Season(int person, int season, bool namesake) {
  bb::PlayerRecord r = bb::DecodePlayerRecord(bb::Bytes(bb::kPlayerRecordLength, 0));
  const int named = namesake ? person - 1 : person;
  r.LastName = "Player" + std::to_string(named / 3);
  r.FirstName = named % 3 == 0 ? "Al" : named % 3 == 1 ? "Bo" : "Cy";
  r.ShortName = r.LastName;
  r.Bats = person % 3 == 0 ? 'L' : 'R';
  r.Throws = 'R';
  const int born = 1900 + person % 60 + (namesake ? 10 : 0);
  r.StatYear = static_cast<std::int16_t>(born + 22 + season);
  r.Age = static_cast<std::uint8_t>(22 + season);
  const int team = 1 + (person + season) % 80;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LayoutMarker = bb::kSeasonLayoutMark;
  r.SeasonTeamAbbreviation = "T" + std::to_string(team);
  const int games = 40 + (person * 7 + season * 13) % 110;
  for (int split = 1; split <= 2; ++split) {
    bb::StatLine& l = bb::BlockLine(r.SplitBattingLines, split, bb::kReplayKind);
    l.AtBats = static_cast<std::int16_t>(games * (split == 1 ? 1 : 2));
    l.BaseHits = static_cast<std::int16_t>(l.AtBats / 4);
    l.Doubles = static_cast<std::int16_t>(l.AtBats / 20);
    l.HomeRuns = static_cast<std::int16_t>(l.AtBats / 40);
    l.BasesOnBalls = static_cast<std::int16_t>(l.AtBats / 10);
    l.Strikeouts = static_cast<std::int16_t>(l.AtBats / 6);
  }
  r.BattingExtrasByKind[bb::kReplayKind - 1].GamesPlayed = static_cast<std::int16_t>(games);
  r.BattingExtrasByKind[bb::kReplayKind - 1].BatterRuns = static_cast<std::uint8_t>(games / 3);
  r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(bb::kReplayKind, 1 + person % 9))].GamesAtPosition =
      static_cast<std::uint8_t>(games);
  if (person % 4 == 0) {
    bb::PitchingTotalsLine& t = r.PitchingTotals[bb::kReplayKind - 1];
    t.GamesPitched = static_cast<std::uint8_t>(games / 4);
    t.OutsPitched = static_cast<std::int16_t>(games * 4);
    t.Wins = static_cast<std::uint8_t>(games / 12);
    t.EarnedRuns = static_cast<std::int16_t>(games / 2);
  }
  return r;
}

// The seasons in the order a season add would leave them (year by year); the number
// of records written.
std::int64_t MakeEncyclopedia(const fs::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  std::int64_t n = 0;
  auto write = [&](const bb::PlayerRecord& r) {
    const bb::Bytes bytes = bb::EncodePlayerRecord(r);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ++n;
  };
  for (int season = 0; season < kSeasonsEach; ++season)
    for (int person = 1; person <= kPersons; ++person) {
      const bb::PlayerRecord r = Season(person, season, person % 8 == 0);
      write(r);
      if ((person + season) % 40 == 0) {
        bb::PlayerRecord copy = r;
        bb::BlockLine(copy.SplitBattingLines, 1, bb::kReplayKind).AtBats = 1;
        write(copy);
      }
    }
  return n;
}

[[gnu::noinline]] std::int64_t ReadAndDecodePlayerFile(const bb::Encyclopedia& e) {
  return static_cast<std::int64_t>(e.ReadPlayers().size());
}

// The messages come back through the argument: a function returning a string carries
// an ABI tag in its name, which the counting script would not find.
[[gnu::noinline]] void CareerBuild(bb::Program& p, std::string& message) { message = bb::BuildCareerEnc(p); }

[[gnu::noinline]] void CleanRun(bb::Program& p, std::string& message) { message = bb::CleanEncyclopedia(p); }

// The Batting list's filter: a minimum the restarts can raise to one that some
// seasons reach (from no minimum they raise it past every generated season).
bb::EncFilter BattingFilter() {
  bb::EncFilter f;
  f.ABText = "30";
  return f;
}

// The views read the seasons the window keeps; the first call decodes them into it and
// tells where they are kept, the second tells whether it found them there. (Two calls of
// one body would be folded into one function by the optimiser, and counted as one.)
[[gnu::noinline]] void SeasonDisplayFirst(bb::Program& p, const bb::Encyclopedia& e, long long& rows,
                                          const void*& kept, std::string& minimum) {
  const std::vector<bb::PlayerRecord>& seasons = bb::CachedPlayerSeasons(p, e);
  kept = &seasons;
  const bb::PlayerSeasonDisplay d = bb::SeasonDisplayPlayer(p, BattingFilter(), {}, true, seasons);
  rows = d.ResultRecords.ResultCount();
  minimum = d.filter.ABText;
}

[[gnu::noinline]] void SeasonDisplayAgain(bb::Program& p, const bb::Encyclopedia& e, long long& rows, const void* kept,
                                          bool& same) {
  const std::vector<bb::PlayerRecord>& seasons = bb::CachedPlayerSeasons(p, e);
  same = kept == &seasons;
  rows = bb::SeasonDisplayPlayer(p, BattingFilter(), {}, true, seasons).ResultRecords.ResultCount();
}

[[gnu::noinline]] void RecordBookFromCache(bb::Program& p, const bb::Encyclopedia& e, long long& rows) {
  const bb::PlayerRecordBook book = bb::BuildPlayerRecordBook(p, bb::EncFilter{}, 20, 20, bb::CachedPlayerSeasons(p, e));
  rows = book.grids[0].Rows() + book.grids[1].Rows() + book.grids[2].Rows();
}

int Views(bb::Program& p, const bb::Encyclopedia& e, std::int64_t written) {
  const std::int64_t read = ReadAndDecodePlayerFile(e);
  long long first = 0, again = 0, book = 0;
  const void* kept = nullptr;
  bool same = false;
  std::string minimum;
  SeasonDisplayFirst(p, e, first, kept, minimum);
  SeasonDisplayAgain(p, e, again, kept, same);
  RecordBookFromCache(p, e, book);
  std::printf("seasons %lld (read %lld), season list rows %lld (at-bat minimum %s) then %lld, record book rows %lld\n",
              static_cast<long long>(written), static_cast<long long>(read), first, minimum.c_str(), again, book);
  return read == written && first > 0 && first < bb::kSeasonDisplayRowLimit && first == again && same && book > 3 ? 0 : 1;
}

}  // namespace bench

int main(int argc, char** argv) {
  bench::BenchProgram b("encyclopedia");
  bb::Program& p = b.p;
  bench::fs::create_directories(p.folders.DataRootFolder);
  p.settings->record.Set(bb::setting::EncyclopediaNames, 0, "Bench");
  p.settings->record.Set(bb::setting::CurrentEncyclopedia, static_cast<std::uint8_t>(1));
  auto prompts = std::make_unique<bb::ScriptedPrompter>();
  prompts->ExpectMessage("Clean Encyclopdia", bb::PromptAnswer::Yes);
  p.SetPrompter(std::move(prompts));
  const bb::Encyclopedia e = *bb::CurrentEncyclopedia(p);
  const std::int64_t written = bench::MakeEncyclopedia(e.PlayerFile());
  if (argc > 1 && std::strcmp(argv[1], "views") == 0) return bench::Views(p, e, written);
  const std::int64_t read = bench::ReadAndDecodePlayerFile(e);
  std::string built, cleaned;
  bench::CareerBuild(p, built);
  const std::int64_t careers = e.CareerCount();
  bench::CleanRun(p, cleaned);
  const std::int64_t left = e.PlayerCount();
  std::printf("seasons %lld (read %lld), careers %lld (%s), after Clean %lld seasons (%s)\n",
              static_cast<long long>(written), static_cast<long long>(read), static_cast<long long>(careers),
              built.c_str(), static_cast<long long>(left), cleaned.c_str());
  return read == written && careers > 0 && left < written ? 0 : 1;
}
