/*
 * Answers the engine's questions about preferences straight from the settings record, keeping no
 * copy, so the program's settings must exist before any call.
 */
#include "engine/session/game_options.h"

#include "program/program.h"
#include "program/settings_state.h"

namespace bb {

bool LimitVideoExtrasOn(Program& p) { return p.settings->record.Get(setting::LimitVideoExtras) != 0; }

// Only a stored 1 is on: a 2 reads as off here, but as on where the test is against 0.
bool StartOfGameCommentsOn(Program& p) { return p.settings->record.Get(setting::GameStartCommentsOn) == 1; }

// Passes the stored number through, leaving the caller to decide which values count as on.
int SeventhInningStretchOption(Program& p) { return p.settings->record.Get(setting::SeventhInningStretchOn); }

bool ComputerBaseCoachOn(Program& p) { return p.settings->record.Get(setting::ComputerBaseCoach) == 1; }

bool ShowHomeRunDistanceOn(Program& p) { return p.settings->record.Get(setting::HomeRunDistanceInPlayByPlay) != 0; }

bool HomeRunDistanceOnScoreSheetOn(Program& p) {
  return p.settings->record.Get(setting::HomeRunDistanceInScoresheet) != 0;
}

bool HomeRunDistanceInBoxScoreOn(Program& p) { return p.settings->record.Get(setting::HomeRunDistanceInBox) != 0; }

bool HomeRunFireworksOn(Program& p) { return p.settings->record.Get(setting::HomeRunFireworks) != 0; }

}  // namespace bb
