// A colour as the records keep it (&HBBGGRR) for the windows to paint with.
#pragma once

#include <QColor>

#include <cstdint>

#include "platform/numbers/numbers.h"

namespace bb {

inline QColor ToQColor(std::int32_t bgr) { return QColor(RedOf(bgr), GreenOf(bgr), BlueOf(bgr)); }
// A colour a dialog chose, as the records keep it.
inline std::int32_t RecordColour(const QColor& c) {
  return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace bb
