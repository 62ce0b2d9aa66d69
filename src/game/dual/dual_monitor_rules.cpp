/*
 * Raises the shown flag and counts a refresh while option and game state allow it, and drops the
 * flag once the option is off.
 */
#include "game/dual/dual_monitor_rules.h"

#include "engine/session/game_state.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "program/program.h"
#include "program/settings_state.h"

namespace bb {

void FollowDualMonitorOption(Program& p, ScreenRefreshState& refresh) {
  const bool on = p.settings->record.Get(setting::DualMonitorDisplay) == 1;
  const GameState& g = *p.game;
  if (on && p.session.GameInProgress == "Y" && p.session.GameUnderway == "Y" && g.QuickPlayMode == 0 &&
      g.ZoomMode == 0) {
    refresh.DualMonitorShown = 1;
    ++refresh.DualMonitorRefreshes;
  }
  // With the option on, the flag stays 1 when the game ends.
  if (!on && refresh.DualMonitorShown == 1) refresh.DualMonitorShown = 0;
}

}  // namespace bb
