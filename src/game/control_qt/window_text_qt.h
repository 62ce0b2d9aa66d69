// Record text and &HBBGGRR colours as the game's small windows show them.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "platform/text/text_encoding.h"

namespace bb {

inline QString WindowText(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// A style sheet with the text and background colours.
inline QString ColourStyle(std::int32_t fore, std::int32_t back) {
  auto css = [](std::int32_t c) {
    return QString("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QChar('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QChar('0'));
  };
  return QString("color: %1; background-color: %2;").arg(css(fore), css(back));
}

}  // namespace bb
