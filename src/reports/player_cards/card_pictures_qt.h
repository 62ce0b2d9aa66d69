// The pictures of the printed cards that come from the program itself: the small
// baseball on every card (83 by 86 pixels, the ball of the mark) and the program's mark at the foot of a
// large card (the generic mark, 100 pixels high).
#pragma once

#include <string>

#include <QImage>

#include "platform/print_surface.h"

namespace bb {

// The picture of that name (kCardBaseballPicture, kCardBrandPicture); null for others.
QImage CardPicture(const std::string& name);
PixelSize CardBrandPixels();

}  // namespace bb
