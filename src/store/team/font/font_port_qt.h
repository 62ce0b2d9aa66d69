// The desktop's fonts behind the engine's font port.
#pragma once

#include "store/team/font/team_font.h"

namespace bb {

class QtFontPort : public FontPort {
 public:
  // A font is usable when the desktop matches the name itself, not a substitute.
  bool FontUsable(const std::string& name) const override;
};

}  // namespace bb
