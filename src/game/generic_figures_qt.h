// The generic pictures that stand in for missing photos, drawn in code: a 2:3
// silhouette for each role (runner, batter, pitcher, catcher, first baseman,
// fielder, outfielder), facing right, or left when mirrored for a left-hander, and
// eight weather icons ("weather-1" .. "weather-8"), and the program's own mark
// ("brand", 3.1762557077625573 times as wide as it is high). Drawn once and kept.
#pragma once

#include <QImage>
#include <string>

namespace bb {

// Draws every figure into the cache (the window does it when it is made).
void PrepareGenericFigures();
// The figure of that name; a null image for an unknown name.
const QImage& GenericFigure(const std::string& name, bool mirrored);

}  // namespace bb
