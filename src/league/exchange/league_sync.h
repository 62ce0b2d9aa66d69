// The league's statistics rebuilt from its own played games: every played game
// exported to one file in the program folder, the replay season zeroed, pitchers
// rested and injuries healed, and the file imported again.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "league/exchange/game_import.h"

namespace bb {

struct Program;

// The one file the synchronisation hands from its export to its import.
inline constexpr const char* kSynchronizeFileName = "Synchronize.ztx";

struct SyncOutcome {
  bool ran = false;          // the league was zeroed and the games imported again
  std::string refusal;       // why nothing was changed (empty when it ran)
  int exported = 0;
  ImportOutcome imported;
};

// What the run tells as it goes ("Exporting games...", "Reseting statistics...",
// "Importing games...", then an empty text).
using SyncProgress = std::function<void(const std::string&)>;

// Runs the synchronisation. The export must hold every played game: when one has no
// box-score file or cannot be written, the games missing are listed, the run is
// refused and the league is left as it was. The import takes exactly the exported
// file.
SyncOutcome Synchronize(Program& p, const SyncProgress& progress = {});

}  // namespace bb
