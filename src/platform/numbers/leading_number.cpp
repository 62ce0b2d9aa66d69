/*
 * Reads a number by copying one sign, the digits and one point from the trimmed text and
 * converting just that part.
 */
#include "platform/numbers/leading_number.h"

#include <cstdlib>

#include "platform/bytes/bytes.h"

namespace bb {

double LeadingNumber(const std::string& text) {
  const std::string t = Trim(text);
  std::size_t i = 0;
  std::string number;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) number += t[i++];
  bool point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == '.' && !point) {
      point = true;
      number += c;
    } else {
      break;
    }
  }
  // An exponent is not copied, so "1e5" gives 1; a sign alone or nothing gives 0.
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace bb
