/*
 * Shows lines as they are written, or afterwards for lines a handler has already added.
 */
#include "engine/runners/shown_lines.h"

#include "engine/lines/play_lines.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/game_state.h"
#include "program/program.h"

namespace bb {

void AppendShownLine(Program& p, const std::string& text) {
  AppendTextLine(p, text);
  ShowPlayByPlayLine(p);
}

void ShowLinesAfter(Program& p, int before) {
  GameState& g = *p.game;
  int total = g.PlayLineCount;
  for (int n = before + 1; n <= total; ++n) {
    // The count selects the line to show, so it steps back and is restored after.
    g.PlayLineCount = n;
    ShowPlayByPlayLine(p);
  }
  g.PlayLineCount = total;
}

}  // namespace bb
