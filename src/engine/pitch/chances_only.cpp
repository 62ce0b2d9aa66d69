/*
 * Applies the count to the picker's rates first, ahead of the sending and run-chance steps.
 */
#include "engine/pitch/chances_only.h"

#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "engine/pitch/run_chances.h"

namespace bb {

void FinishChancesOnlyCall(Program& p) {
  GameState& g = *p.game;
  ApplyChancesCountFactor(g.picker.Rates, g.Balls, g.Strikes);
  if (p.session.InternetHostFlag == "Y" && g.picker.MatchupAnalysisCall != 1) p.Peer().SendChanceGrid(p);
  // The grid can go out with no game in progress; only the run chances need one.
  if (p.session.GameInProgress != "Y") return;
  ComputeRbiChances(p);
}

}  // namespace bb
