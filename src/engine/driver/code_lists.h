// "Is this result one of these codes?" for the driver's long lists of result codes.
// The listed codes are string views, so each comparison first checks the length and
// touches the bytes only when it matches; a play asks dozens of these questions.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "program/game_codes.h"

namespace bb {

// The list is written out at each question, so the loop is unrolled there, each
// listed code's length a constant that settles most of its comparisons.
[[gnu::always_inline]] inline bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  // A listed code of the same length is compared by its first letter before its
  // bytes: most codes of a list share a length with a few others at most.
  const std::size_t n = code.size();
#pragma GCC unroll 32
  for (std::string_view c : codes) {
    if (c.size() != n) continue;
    if (n == 0 || (c[0] == code[0] && std::memcmp(c.data(), code.data(), n) == 0)) return true;
  }
  return false;
}
inline bool OneOf(const std::string& code, std::initializer_list<std::string_view> codes) {
  return OneOf(std::string_view(code), codes);
}
inline bool OneOf(const ResultCode& code, std::initializer_list<std::string_view> codes) {
  return OneOf(code.View(), codes);
}

// A fixed list of codes asked about several times a play, kept by length: a
// question compares only the few listed codes as long as the code asked about.
// Contains() answers as OneOf() over the same list does.
class CodeSet {
 public:
  CodeSet(std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes) (c.size() < kLengths ? byLength_[c.size()] : longer_).push_back(c);
  }
  bool Contains(std::string_view code) const {
    const std::size_t n = code.size();
    for (std::string_view c : n < kLengths ? byLength_[n] : longer_) {
      if (c.size() != n) continue;  // only the longest codes share a list with other lengths
      if (n == 0 || (c[0] == code[0] && std::memcmp(c.data(), code.data(), n) == 0)) return true;
    }
    return false;
  }
  bool Contains(const ResultCode& code) const { return Contains(code.View()); }

 private:
  static constexpr std::size_t kLengths = ResultCode::capacity() + 1;
  std::array<std::vector<std::string_view>, kLengths> byLength_;
  std::vector<std::string_view> longer_;
};

}  // namespace bb
