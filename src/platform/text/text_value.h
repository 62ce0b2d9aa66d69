// The number at the start of a text, as a box or a grid cell is read: blanks, an
// optional sign, digits with at most one point; 0 when there is none ("12 AB" is
// 12, "1913 (Players-4)" 1913, "abc" 0).
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>

namespace bb {

inline double TextValue(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  std::size_t end = at;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  bool point = false;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || (text[end] == '.' && !point))) {
    if (text[end] == '.') point = true;
    ++end;
  }
  const std::string number = text.substr(at, end - at);
  if (number.empty() || number == "-" || number == "+" || number == ".") return 0.0;
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace bb
