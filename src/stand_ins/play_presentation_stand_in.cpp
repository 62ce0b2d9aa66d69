// Stand-in for the play presentation until it is built: nothing is shown; after the
// play a pending continuation is resolved by runner advancement (in zoom mode it is
// dropped, the handlers having resolved it themselves).
#include "game/play_presentation.h"

#include "engine/runners/runner_advancement.h"
#include "engine/session/game_state.h"
#include "program/program.h"

namespace bb {

void PresentPlayResult(Program& p) {
  if (p.game->ZoomMode != "N") {
    p.game->PlayContinuation = "N";
    return;
  }
  ResolvePlayContinuation(p);
}

void RefreshPlayBox(Program&) {}
void RefreshLiveScoresTab(Program&) {}

}  // namespace bb
