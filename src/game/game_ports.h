// The game layer behind the engine's ports: the presentation of a play and the
// game screen's panels, the saved game in progress, and the posting step the play
// driver takes when a game ends. These are the Program's defaults.
#pragma once

#include <string>

#include "engine/session/ports/posting_port.h"
#include "engine/session/ports/presentation_port.h"
#include "engine/session/ports/save_port.h"

namespace bb {

class GamePresentation : public PresentationPort {
 public:
  void PresentPlayResult(Program& p) override;
  void RefreshPlayBox(Program& p) override;
  void DisplayBatterPanel(Program& p) override;
  void DisplayFieldingLineupLabels(Program& p) override;
  void RefreshGameScreen(Program& p) override;
};

class SavedGameWriter : public SavePort {
 public:
  std::string AfterPlayName(Program& p) override;
  void SaveGameInProgress(Program& p) override;
  void SaveCurrentPlayGame(Program& p) override;
  void SavePreviousPlayGame(Program& p) override;
};

class GamePosting : public PostingPort {
 public:
  int ChooseGameMvp(Program& p) override;
};

}  // namespace bb
