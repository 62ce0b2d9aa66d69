// When the second-monitor window shows: it opens with the first play of a game the
// screen shows (not while lineups are set, zoomed ahead or played without display),
// follows the "Dual Monitor Display" option at each redraw, and is refreshed after
// each redraw while it is shown.
#pragma once

namespace bb {

struct Program;
struct ScreenRefreshState;

// Run at the end of every redraw of the game screen: sets DualMonitorShown and, when
// the window is to be refreshed, counts one more refresh in DualMonitorRefreshes.
void FollowDualMonitorOption(Program& p, ScreenRefreshState& refresh);

}  // namespace bb
