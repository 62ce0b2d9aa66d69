// "Is this result one of these codes?" for the driver's long lists of result codes.
// The listed codes are string views, so each comparison first checks the length and
// touches the bytes only when it matches; a play asks dozens of these questions.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "program/game_codes.h"

namespace bb {

inline bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes) {
    if (code == c) return true;
  }
  return false;
}
inline bool OneOf(const std::string& code, std::initializer_list<std::string_view> codes) {
  return OneOf(std::string_view(code), codes);
}
inline bool OneOf(const ResultCode& code, std::initializer_list<std::string_view> codes) {
  // The code's length by a plain scan: a code is a few letters, and the driver asks
  // these questions many times a play.
  std::size_t n = 0;
  while (n < ResultCode::capacity() && code[n] != '\0') ++n;
  return OneOf(std::string_view(code.data(), n), codes);
}

}  // namespace bb
