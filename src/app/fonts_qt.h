// Font families the windows ask for that this system may lack are drawn with a
// family of the same metrics, so text keeps its width and lines keep their breaks.
#pragma once

namespace bb {

void InstallFontSubstitutes();

}  // namespace bb
