// The whole game screen redrawn after every play of a seeded game, into the display
// list only (no window): the time of one refresh. A headless game pays nothing for
// it; this is what a shown game pays per play on top of the play itself.
#include <benchmark/benchmark.h>

#include "bench_games.h"
#include "engine/driver/play_driver.h"
#include "game/game_screen_model.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"

namespace {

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
