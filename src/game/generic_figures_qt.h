// The program's generic pictures, a resource every screen copies from (never a
// window of its own), drawn in code: thirteen 2:3 figures that stand in for missing
// photos (a runner, and a right- and a left-handed batter, pitcher, catcher, first
// baseman, infielder and outfielder: the right-handed figure faces right, the
// left-handed one is its mirror), the eight weather icons of the game's weather
// state ("weather-0" clear, "weather-1" .. "weather-4" threatening skies of growing
// cloud, "weather-5" light rain or snow, "weather-6" rain or snow, "weather-7" heavy
// rain), and the program's own mark ("brand", 3.1762557077625573 times as wide as it
// is high). Drawn once and kept.
#pragma once

#include <QImage>
#include <string>

namespace bb {

// Draws every figure into the cache (the window does it when it is made).
void PrepareGenericFigures();
// The figure of that name; a null image for an unknown name.
const QImage& GenericFigure(const std::string& name, bool mirrored);

}  // namespace bb
