#include "game/game_ports.h"

#include "game/game_screen_panels.h"
#include "game/play_presentation.h"
#include "game/posting/decisions.h"
#include "game/saved_game.h"
#include "game/saved_game_names.h"
#include "game/saved_games.h"

namespace bb {

// Each member hands the call to the game layer's routine of the same name (named
// with bb:: so the member does not find itself).
void GamePresentation::PresentPlayResult(Program& p) { bb::PresentPlayResult(p); }
void GamePresentation::RefreshPlayBox(Program& p) { bb::RefreshPlayBox(p); }
void GamePresentation::DisplayBatterPanel(Program& p) { bb::DisplayBatterPanel(p); }
void GamePresentation::DisplayFieldingLineupLabels(Program& p) { bb::DisplayFieldingLineupLabels(p); }
void GamePresentation::RefreshGameScreen(Program& p) { bb::RefreshGameScreen(p); }

std::string SavedGameWriter::AfterPlayName(Program& p) { return SavedGameFileName(p, SavedGameNameKind::AfterPlay); }
void SavedGameWriter::SaveGameInProgress(Program& p) { bb::SaveGameInProgress(p); }
void SavedGameWriter::SaveCurrentPlayGame(Program& p) { bb::SaveCurrentPlayGame(p); }
void SavedGameWriter::SavePreviousPlayGame(Program& p) { bb::SavePreviousPlayGame(p); }

int GamePosting::ChooseGameMvp(Program& p) { return bb::ChooseGameMvp(p); }

}  // namespace bb
