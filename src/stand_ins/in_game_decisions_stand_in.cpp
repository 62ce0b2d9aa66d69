// Stand-in for the replay review until it is built: no challenge is offered.
#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "manager/in_game_decisions.h"

namespace bb {

void ClearPendingChallenge(Program& p) { Driver(p).ChallengeOfferDue = 0; }
void OfferReplayChallenge(Program&) {}

}  // namespace bb
