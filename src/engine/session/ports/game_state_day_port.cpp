/*
 * Answers the store's questions about the current game by copying values out of the Program's game
 * state at each call, so a caller holds a snapshot that later plays do not change.
 */
#include "engine/session/ports/game_state_day_port.h"

#include <cstddef>

#include "engine/session/game_state.h"
#include "program/program.h"

namespace bb {
namespace {

class GameStateDayView final : public GameDayView {
 public:
  GameDayValues Values(const Program& p) const override {
    const GameState& g = *p.game;
    GameDayValues v;
    v.ScheduleMonth = g.ScheduleMonth;
    v.ScheduleDay = g.ScheduleDay;
    v.CurrentScheduleGame = g.CurrentScheduleGame;
    v.CurrentGameOfDay = g.CurrentGameOfDay;
    // Only an exact "Y" counts as true; "N", an empty flag or a lowercase "y" all read as false.
    v.PlayoffGame = g.PlayoffGameFlag == "Y";
    v.ScheduledGame = g.ScheduledGameFlag == "Y";
    v.LineupPreview = g.LineupPreviewMode == 1;
    v.Posted = g.GamePosted == "Y";
    return v;
  }

  std::vector<int> PitchesThrown(const Program& p, int side) const override {
    // `side` is used as the index unchecked, so it must be valid for the array.
    const auto& pitches = p.game->GamePitchCount[static_cast<std::size_t>(side)];
    return std::vector<int>(pitches.begin(), pitches.end());
  }

  std::array<double, 101> PitchesPerBatterEstimates(const Program& p, int slot) const override {
    const auto& perPa = p.game->pitchModel.PitcherPitchesPerPa[static_cast<std::size_t>(slot)];
    std::array<double, 101> estimates{};
    // Starts at 1, so estimates[0] stays 0; places 1 to 100 each take element 3 of their row.
    for (std::size_t i = 1; i < estimates.size(); ++i) estimates[i] = perPa[i][3];
    return estimates;
  }
};

}  // namespace

std::unique_ptr<GameDayView> MakeGameStateDayView() { return std::make_unique<GameStateDayView>(); }

}  // namespace bb
