// A text measure with the proportions of the page's sans-serif font (narrow blanks and
// points, figures of one width, wide capitals), for layout tests whose texts must fit
// as they do on screen: the fixed-pitch measure makes a blank as wide as a capital.
#pragma once

#include <cctype>
#include <cmath>
#include <string>

#include "game/display_list.h"

namespace bb::test {

class ProportionalMeasure : public TextMeasure {
 public:
  int WidthTwips(const std::string& text, const FontSpec& font) const override {
    double ems = 0;
    for (unsigned char c : text) {
      if (c == ' ' || c == '.' || c == ',' || c == ':' || c == 'i' || c == 'l' || c == '\'') ems += 0.278;
      else if (c == '-') ems += 0.333;
      else if (std::isdigit(c)) ems += 0.556;
      else if (c == 'W' || c == 'M' || c == 'm' || c == 'w' || c == '%') ems += 0.889;
      else if (std::isupper(c)) ems += 0.722;
      else ems += 0.556;
    }
    return static_cast<int>(std::lround(ems * font.points * kTwipsPerPoint * (font.bold ? 1.08 : 1.0)));
  }
  int HeightTwips(const FontSpec& font) const override {
    return static_cast<int>(std::lround(font.points * 1.2 * kTwipsPerPoint));
  }
};

}  // namespace bb::test
