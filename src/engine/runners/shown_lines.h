// Lines a resolver shows as it writes them (nothing is shown while the game is
// played without display).
#pragma once

#include <string>

namespace bb {

struct Program;

// A new line holding `text`, shown.
void AppendShownLine(Program& p, const std::string& text);
// The lines added after line `before` (by a handler called in between), shown one
// after another.
void ShowLinesAfter(Program& p, int before);

}  // namespace bb
