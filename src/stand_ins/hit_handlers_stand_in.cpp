// Stand-in for the hit and air-ball handlers not built yet (the outfield chance and
// the odd plays): a hit moves the runners by its bases, an air ball is an out.
#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/plays/hit_handlers.h"
#include "stand_ins/stand_in_plays.h"

namespace bb {

void ResolveOutfieldChance(Program& p) {
  StandInBatterLine(p, "flies out");
  BattedBallOut(p, true);
}

void ResolveOddInfieldHit(Program& p) {
  StandInBatterLine(p, "singles");
  PlayHit(p, 1);
}

void ResolveOddGroundOut(Program& p) {
  StandInBatterLine(p, "grounds out");
  BattedBallOut(p, false);
}

void ResolveOddExtraBaseHit(Program& p) {
  StandInBatterLine(p, "doubles");
  PlayHit(p, 2);
}


}  // namespace bb
