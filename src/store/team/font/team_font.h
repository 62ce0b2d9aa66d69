// A team's display font: whether the desktop can show a font of the name the
// manager record keeps. The window layer answers through a font port; the engine
// only replaces a name that cannot be used.
#pragma once

#include <string>

namespace bb {

struct Program;

class FontPort {
 public:
  virtual ~FontPort() = default;
  // True when a font of this name can be set on a label.
  virtual bool FontUsable(const std::string& name) const = 0;
};

// Tries the TeamFontName of `team`'s manager record; a font that cannot be used
// becomes "Arial". Team numbers outside 1..240 are ignored.
void CheckTeamFont(Program& p, int team, const FontPort& fonts);

}  // namespace bb
