// The written recap of a finished game: the half-innings that mattered with the
// notes of each, the players who stood out and the pitchers of record. Read from
// the game's box-score set (GameState::BoxSet) and the current-game lines of the
// teams in slots 1 and 2.
#pragma once

#include "game/text/report_text.h"

namespace bb {

struct Program;

// The recap under the heading "Recap", after the play-by-play: nothing for a set
// without the per-inning counts or for a game still being played. With
// `inGameReport` (a report of the game on the screen) the pitchers are left out.
void AppendRecapText(Program& p, ReportLines& out, bool inGameReport = false);
// The recap of a stored game in the Game Recaps report; `afterBoxScore` puts an
// empty line first.
void DisplayGameRecap(Program& p, ReportLines& out, bool afterBoxScore);

}  // namespace bb
