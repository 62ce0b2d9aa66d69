// Stand-in for the wild-pitch, steal, pickoff, hidden-ball, time-out and delay
// handlers until they are built: a wild pitch moves every runner a base, a steal
// succeeds or fails as the driver drew it, a pickoff throw is back in time.
#include "program/program.h"
#include "engine/session/crediting.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/session/scoring.h"
#include "platform/numbers.h"
#include "stand_ins/stand_in_plays.h"
#include "store/records/player_record.h"

namespace bb {

void ResolveStealAttempt(Program& p) {
  GameState& g = Game(p);
  int base = Driver(p).PlayedRunnerBase;
  if (base < 1 || base > 3 || g.Runners.RunnerOnBase(base) <= 0) {
    AppendTextLine(p, "nothing doing");
    return;
  }
  bool open = base == 3 || g.Runners.RunnerOnBase(base + 1) == 0;
  if (g.play.RunnerSafe == "Y" && open) {
    AppendTextLine(p, base == 3 ? "he steals home!" : "safe!");
    MoveOneRunner(p, base);
  } else if (g.play.RunnerSafe != "Y") {
    AppendTextLine(p, "caught stealing");
    ClearRunnerSlot(p, base);
    RecordOut(p);
  }
  RebuildBasesOccupied(g);
}


}  // namespace bb
