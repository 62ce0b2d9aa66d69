// An inning's label ("1st", "2nd", "11th") kept in a text that is set several times
// a play and nearly always reads so already.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace bb {

// Sets `label` to n followed by the two letters of `suffix`, writing it only when it
// reads otherwise. A one-digit n, as every inning of a regulation game, is compared
// letter by letter and written without a number conversion.
inline void SetSuffixedNumber(std::string& label, int n, const char* suffix) {
  const bool oneDigit = n >= 1 && n <= 9;
  // Worked out only for a one-digit n: '0' + n overflows for the largest numbers.
  const char digit = oneDigit ? static_cast<char>('0' + n) : '0';
  if (oneDigit && label.size() == 3 && label[0] == digit && label[1] == suffix[0] && label[2] == suffix[1]) return;
  char text[16];
  char* end = oneDigit ? (text[0] = digit, text + 1) : std::to_chars(text, text + sizeof text - 2, n).ptr;
  *end++ = suffix[0];
  *end++ = suffix[1];
  const std::string_view wanted(text, static_cast<std::size_t>(end - text));
  if (label != wanted) label.assign(wanted);
}

}  // namespace bb
