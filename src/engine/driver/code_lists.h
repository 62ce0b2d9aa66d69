// "Is this result one of these codes?" for the driver's long lists of result codes.
// The listed codes are string views, so each comparison first checks the length and
// touches the bytes only when it matches; a play asks dozens of these questions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "program/game_codes.h"

namespace bb {

// Whether `code` is one of `codes`.
inline bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  // A listed code of the same length is compared by its first letter before its
  // bytes: most codes of a list share a length with a few others at most.
  const std::size_t n = code.size();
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

// The first eight bytes of a code as InlineCode::FirstWord reads them, worked out
// from the literal when the program is built (held in a constexpr constant, so that it
// is never worked out as the program runs). A code's bytes past its text are zero,
// so a code of at most seven letters is told by this word alone; a longer one is
// compared whole only when its first word matches.
constexpr std::uint64_t CodeWord(std::string_view code) {
  std::uint64_t w = 0;
  for (std::size_t i = 0; i < 8 && i < code.size(); ++i) w |= std::uint64_t{static_cast<unsigned char>(code[i])} << (8 * i);
  return w;
}

// A code of at most seven letters as its first word, worked out when the program is
// built: such a code is told by that word alone, so a list of them is asked about
// by one compare of a word each (OneOfShort).
class ShortCode {
 public:
  template <std::size_t N>
  consteval ShortCode(const char (&code)[N]) : word_(CodeWord(std::string_view(code, N - 1))) {  // NOLINT: literals convert
    static_assert(N <= 8, "a short code has at most seven letters");
  }
  constexpr std::uint64_t word() const { return word_; }

 private:
  std::uint64_t word_;
};

// Whether the code is one of the listed short codes; answers as OneOf() does.
inline bool OneOfShort(const ResultCode& code, std::initializer_list<ShortCode> codes) {
  const std::uint64_t w = code.FirstWord();
  bool found = false;
  for (ShortCode c : codes) found |= w == c.word();
  return found;
}

// A pitch that ends in no play: a ball, a strike, a foul, the catcher's pickoff
// throw or the catcher hit by the pitch. Asked after every pitch.
inline bool IsPlaylessPitch(const ResultCode& r) {
  constexpr std::uint64_t kBall = CodeWord("BALL"), kStrike = CodeWord("STRIKE"), kFoul = CodeWord("FOUL"),
                          kCatcherPickoff = CodeWord("CATCHERPICKOFF"), kCatcherDinged = CodeWord("CATCHER-DINGED");
  const std::uint64_t w = r.FirstWord();
  if (w == kBall || w == kStrike || w == kFoul) return true;
  return (w == kCatcherPickoff && r == "CATCHERPICKOFF") || (w == kCatcherDinged && r == "CATCHER-DINGED");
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
