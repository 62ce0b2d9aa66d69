// The same seeded games played without a screen and presented on one with the
// sound effects and the narrator on, over outputs and a voice that play nothing, so
// a profiler can set what a presented game's sound costs beside the game itself:
//   bb_sound_game_count <games>
// bench/count_instructions.sh <build> sound <games> runs it under callgrind.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_games.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/presentation_state.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/presentation/media_steps.h"
#include "platform/media/media_port.h"
#include "records/settings/sound_preferences.h"

namespace bench {

// The game screen as the engine sees it: its display list and its silent outputs.
class SilentScreen : public bb::GameView {
 public:
  bool Shown() const override { return true; }
  bb::GameScreenModel* Screen() override { return &model; }
  bb::MediaPort* Media() override { return &media; }
  bb::GameScreenModel model;
  bb::SilentMediaPort media;
};

// The same games played at a watched game's speed with no screen to show them: the
// game's own draws and work, play by play, with nothing presented or heard. (An
// instant game takes other shortcuts, so it is not the same game.)
[[gnu::noinline]] long HeadlessGames(bb::Program& p, int games) {
  for (int i = 0; i < games; ++i) {
    bb::StartHeadlessGame(p);
    p.game->QuickPlayMode = 0;
    bb::HeadlessGameResult r;
    while (r.plays < 20000 && bb::PlayHeadlessPlay(p, r)) p.game->presentation.Script = bb::PlayScript{};
  }
  return static_cast<long>(p.rng.DrawCount());
}

// The same games watched on the screen: every play's script is written and its
// sounds and speech played as the screen's player hands them over.
[[gnu::noinline]] long PresentedGames(bb::Program& p, SilentScreen& view, int games) {
  for (int i = 0; i < games; ++i) {
    bb::StartHeadlessGame(p);
    p.game->QuickPlayMode = 0;  // watched, as the game window plays it
    bb::HeadlessGameResult r;
    while (r.plays < 20000 && bb::PlayHeadlessPlay(p, r)) {
      for (const bb::ScriptStep& step : p.game->presentation.Script.steps)
        bb::PlayMediaStep(p, view.media, view.model.rng, step);
      p.game->presentation.Script = bb::PlayScript{};
    }
  }
  return static_cast<long>(p.rng.DrawCount());
}

}  // namespace bench

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 5;
  if (games < 1) return 2;
  bench::GameBench plain(bench::GameMode::kPlateAppearance);
  plain.p.settings->record.Set(bb::setting::ComputerGameSpeed, std::uint8_t{1});
  plain.p.settings->record.Set(bb::setting::PlayByPlaySpeed, 0);
  bench::GameBench shown(bench::GameMode::kPlateAppearance);
  auto screen = std::make_unique<bench::SilentScreen>();
  bench::SilentScreen& view = *screen;
  shown.p.SetView(std::move(screen));
  bb::SettingsRecord& s = shown.p.settings->record;
  s.Set(bb::setting::ComputerGameSpeed, std::uint8_t{1});
  s.Set(bb::setting::PlayByPlaySpeed, 0);
  s.Set(bb::setting::SoundEffectsOn, std::uint8_t{1});
  for (bb::I16Field volume : {bb::setting::GameActionVolume, bb::setting::UmpireVolume, bb::setting::CrowdReactionVolume,
                              bb::setting::AmbientCrowdVolume, bb::setting::RallySoundVolume})
    s.Set(volume, std::int16_t{100});
  s.Set(bb::setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(shown.p.session.EditionYear));
  s.Set(bb::setting::NarratorOn, std::int16_t{1});
  s.Set(bb::setting::NarrateFullPlayByPlay, std::int16_t{1});
  s.Set(bb::setting::NarratePitchers, std::int16_t{1});
  bb::DefaultSounds(shown.p.settings->sounds);
  const long headless = bench::HeadlessGames(plain.p, games);
  const long presented = bench::PresentedGames(shown.p, view, games);
  std::printf("games %d draws headless %ld presented %ld\n", games, headless, presented);
  return headless == presented ? 0 : 1;
}
