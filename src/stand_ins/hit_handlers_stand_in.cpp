// Stand-in for the hit and air-ball handlers not built yet (doubles, triples, home
// runs, fouls, dropped balls, the outfield chance and the odd plays): a hit moves
// the runners by its bases, an air ball is an out (a sacrifice fly with a runner on
// third), an error puts the batter on first.
#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/plays/hit_handlers.h"
#include "stand_ins/stand_in_plays.h"

namespace bb {

void ResolveFoulBall(Program& p) { StandInBatterLine(p, "fouls it off"); }
void ResolveFoulError(Program& p) { StandInBatterLine(p, "fouls one off and it is dropped"); }

void ResolveDouble(Program& p) {
  StandInBatterLine(p, "doubles");
  PlayHit(p, 2);
}

void ResolveTriple(Program& p) {
  StandInBatterLine(p, "triples");
  PlayHit(p, 3);
}

void ResolveHomeRun(Program& p) {
  StandInBatterLine(p, "homers");
  PlayHit(p, 4);
}

void ResolveFlyError(Program& p) {
  StandInBatterLine(p, "reaches when the fly ball is dropped");
  int pos = Game(p).play.FielderPosition;
  ReachOnError(p, pos >= 1 && pos <= 9 ? pos : 8);
}

void ResolvePopError(Program& p) {
  StandInBatterLine(p, "reaches when the pop-up is dropped");
  int pos = Game(p).play.FielderPosition;
  ReachOnError(p, pos >= 1 && pos <= 9 ? pos : 4);
}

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
