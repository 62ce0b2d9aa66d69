// A colour as the records keep it (&HBBGGRR) for the windows to paint with.
#pragma once

#include <QColor>

#include <cstdint>

#include "platform/numbers.h"

namespace bb {

inline QColor ToQColor(std::int32_t bgr) { return QColor(RedOf(bgr), GreenOf(bgr), BlueOf(bgr)); }

}  // namespace bb
