// Text equality for the short texts compared many times a play (names, codes,
// direction words, abbreviations), and the write that follows it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace bb {

// Whether two texts read the same, compared in place eight bytes at a time (the last
// word overlapping the one before; a text of four to seven bytes as two overlapping
// halves): the texts are short and mostly equal, and a call out to the library's
// compare costs more than the compare.
inline bool SameText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) {
      if (x[i] != y[i]) return false;
    }
    return true;
  }
  if (n < 8) {
    auto half = [](const char* at) {
      std::uint32_t w;
      std::memcpy(&w, at, sizeof w);
      return w;
    };
    return half(x) == half(y) && half(x + n - 4) == half(y + n - 4);
  }
  auto word = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    if (word(x + i) != word(y + i)) return false;
  }
  return word(x + n - 8) == word(y + n - 8);
}

// `out` made to read `text`, written only when it reads otherwise.
inline void SetIfDifferent(std::string& out, std::string_view text) {
  if (!SameText(out, text)) out.assign(text);
}

}  // namespace bb
