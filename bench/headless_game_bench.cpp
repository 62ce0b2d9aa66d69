// Whole games between the two fixture teams, played headless: games and plate
// appearances per second, in plate-appearance mode and pitch by pitch; and the
// whole game screen redrawn after every play of such a game, into the display list
// only (no window): the time one refresh adds to a shown game's play. Wall-clock
// rates move with the machine's load; bench/count_instructions.sh gives the
// instructions per game, which do not.
#include <benchmark/benchmark.h>

#include "bench_games.h"
#include "engine/driver/play_driver.h"
#include "game/game_screen_model.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"

namespace {

void PlayGames(benchmark::State& state, bench::GameMode mode) {
  bench::GameBench b(mode);
  long games = 0, plateAppearances = 0, unfinished = 0;
  for (auto _ : state) {
    bench::PlayedGame g = bench::PlayOneGame(b.p);
    ++games;
    unfinished += g.finished ? 0 : 1;
    plateAppearances += g.plateAppearances;
  }
  state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["plate_appearances"] =
      benchmark::Counter(static_cast<double>(plateAppearances), benchmark::Counter::kIsRate);
  state.counters["unfinished"] = static_cast<double>(unfinished);
  state.counters["era_norms"] = b.norms ? 1 : 0;
}

void BM_HeadlessGame(benchmark::State& state) { PlayGames(state, bench::GameMode::kPlateAppearance); }
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond);

void BM_HeadlessPitchByPitchGame(benchmark::State& state) { PlayGames(state, bench::GameMode::kPitchByPitch); }
BENCHMARK(BM_HeadlessPitchByPitchGame)->Unit(benchmark::kMillisecond);

// A seeded game played at the computer's regular speed, so that it is played with
// the display; only the refresh after each play is timed.
void BM_RefreshGameScreen(benchmark::State& state) {
  bench::GameBench b(bench::GameMode::kPlateAppearance);
  bb::Program& p = b.p;
  bb::GameScreenModel model;
  bb::LoadGameScreen(p, model, model.Measure());
  long refreshes = 0;
  // At the computer's regular speed the game is played with the display.
  p.settings->record.Set(bb::setting::ComputerGameSpeed, static_cast<std::uint8_t>(1));
  auto newGame = [&] {
    bb::StartHeadlessGame(p);
    p.game->QuickPlayMode = 0;
    bb::ArrangeGameScreen(p, model, model.Measure());
  };
  newGame();
  for (auto _ : state) {
    state.PauseTiming();
    if (p.session.GameOver == "Y" || p.session.GameInProgress != "Y") newGame();
    bb::PlayNextPlay(p);
    state.ResumeTiming();
    bb::RefreshGameScreen(p, model);
    ++refreshes;
  }
  if (model.windowCaption.empty()) state.SkipWithError("the screen was never drawn");
  state.counters["refreshes"] = benchmark::Counter(static_cast<double>(refreshes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RefreshGameScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
