// Stand-in for the play presentation until it is built: nothing is shown; after the
// play a pending continuation is resolved by runner advancement (in zoom mode it is
// dropped, the handlers having resolved it themselves). When a shown game is over
// the play box hands it to the end of the game: a league game is posted, an
// exhibition game's saved sets are deleted.
#include "game/play_presentation.h"

#include "engine/runners/runner_advancement.h"
#include "engine/session/game_state.h"
#include "game/game_completion.h"
#include "game/saved_games.h"
#include "program/program.h"

namespace bb {

void PresentPlayResult(Program& p) {
  if (p.game->ZoomMode != "N") {
    p.game->PlayContinuation = "N";
    return;
  }
  ResolvePlayContinuation(p);
}

void RefreshPlayBox(Program& p) {
  if (p.session.GameOver != "Y" || p.game->GamePosted == "Y") return;
  if (CommitFinishedGame(p) == FinishedGameCommit::Exhibition && p.game->SavedGameFilesExist == 1) {
    DeleteCurrentGameHalFiles(p);
    p.game->SavedGameFilesExist = 0;
  }
}

void RefreshLiveScoresTab(Program&) {}

}  // namespace bb
