// Draws the play's result until the result picker is wired into the game.
#pragma once

namespace bb {

struct Program;

// The bookkeeping a play's draw starts with (the play-start snapshots, the plate
// appearance's batter, the play-state reset), then one plate-appearance result
// drawn from fixed league-average chances, then any forced result, a made-up pitch
// count and the play's log entry.
void DrawPlayResult(Program& p);

}  // namespace bb
