// The small value types the game state keeps its flags and codes in, so a play
// never allocates or compares whole strings to ask "is the infield in?":
//
//   Flag          one letter: "Y"/"N", "C"/"H", "D"/"N", "L"/"E", "X" (undecided)
//   ResultCode    a play's result code ("SINGLE", "GROUNDOUT", "CATCHERPICKOFF")
//   PositionMark  a box-score position mark ("SS", "PH-LF", "C-1B")
//   CallCode      a manager's call or a play word ("NORMAL", "SAC", "DEFENSE")
//
// Each keeps its text inline with the same bytes the league files hold; literals
// are checked for length at compile time, so `flag = "Y"` and `code == "SINGLE"`
// read as they always have and cost a byte or a few word compares. Record codecs
// and screens convert at their boundary with FromText()/Text().
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace bb {

// A one-letter flag; empty ('\0') until set.
class Flag {
 public:
  constexpr Flag() = default;
  // From a literal of at most one letter: Flag f = "Y";
  template <std::size_t N>
  constexpr Flag(const char (&s)[N]) : c_(N >= 2 ? s[0] : '\0') {  // NOLINT: literals convert
    static_assert(N <= 2, "a flag is one letter");
  }
  constexpr explicit Flag(char c) : c_(c) {}
  // From computed text (a choice between literals, a file's text): its first letter.
  Flag(const char* s) : c_(s != nullptr ? s[0] : '\0') {}  // NOLINT
  Flag(const std::string& s) : c_(s.empty() ? '\0' : s[0]) {}  // NOLINT
  static Flag FromText(std::string_view s) { return Flag(s.empty() ? '\0' : s[0]); }

  constexpr char Letter() const { return c_; }
  constexpr bool empty() const { return c_ == '\0'; }
  constexpr bool IsYes() const { return c_ == 'Y'; }
  std::string Text() const { return c_ == '\0' ? std::string() : std::string(1, c_); }
  // Where a routine still takes text (screens, files, logs).
  operator std::string() const { return Text(); }  // NOLINT

  template <std::size_t N>
  constexpr bool operator==(const char (&s)[N]) const {
    static_assert(N <= 2, "a flag is one letter");
    return c_ == (N >= 2 ? s[0] : '\0');
  }
  constexpr bool operator==(char c) const { return c_ == c; }
  // Computed text (a choice between literals): equal when it is this flag's letter
  // alone. A template, so that a literal is compared as the array above.
  template <class P>
    requires std::is_same_v<P, const char*> || std::is_same_v<P, char*>
  bool operator==(P s) const {
    return s == nullptr ? c_ == '\0' : s[0] == c_ && (c_ == '\0' || s[1] == '\0');
  }
  bool operator==(const std::string& s) const { return s.size() == (c_ == '\0' ? 0u : 1u) && (s.empty() || s[0] == c_); }
  friend constexpr bool operator==(Flag a, Flag b) = default;

 private:
  char c_ = '\0';
};

// A short code of at most Capacity characters kept inline, padded with zero bytes.
template <std::size_t Capacity>
class InlineCode {
 public:
  constexpr InlineCode() = default;
  // From a literal: InlineCode c = "SINGLE"; too long a literal does not compile.
  template <std::size_t N>
  constexpr InlineCode(const char (&s)[N]) {  // NOLINT: literals convert
    static_assert(N - 1 <= Capacity, "code literal longer than its type holds");
    for (std::size_t i = 0; i + 1 < N && s[i] != '\0'; ++i) text_[i] = s[i];
  }
  // From computed text (a choice between literals, a string): its first Capacity characters.
  // A template, as operator== below, so that a literal, which would convert to a
  // pointer as readily as it binds to the array above, is copied as an array without
  // its length measured.
  template <class P>
    requires std::is_same_v<P, const char*> || std::is_same_v<P, char*>
  InlineCode(P s) {  // NOLINT
    Assign(s != nullptr ? std::string_view(s) : std::string_view());
  }
  InlineCode(const std::string& s) { Assign(s); }  // NOLINT
  // From file or screen text: the first Capacity characters.
  static InlineCode FromText(std::string_view s) {
    InlineCode c;
    std::memcpy(c.text_, s.data(), s.size() < Capacity ? s.size() : Capacity);
    return c;
  }
  static constexpr std::size_t capacity() { return Capacity; }

  // The position of the first zero byte (Capacity when there is none), found eight
  // bytes at a time: codes are compared and measured many times a play.
  std::size_t size() const {
    if constexpr (Capacity < 8) {
      std::size_t n = 0;
      while (n < Capacity && text_[n] != '\0') ++n;
      return n;
    } else {
      for (std::size_t at = 0; at < Capacity; at += 8) {
        // The last word is read so that it ends at the last byte; it may go over
        // bytes already known not to be zero, which changes nothing.
        const std::size_t from = at + 8 <= Capacity ? at : Capacity - 8;
        const std::uint64_t w = Word(from);
        const std::uint64_t zeros = (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull;
        if (zeros != 0) return from + static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
      }
      return Capacity;
    }
  }
  constexpr bool empty() const { return text_[0] == '\0'; }
  std::string_view View() const { return std::string_view(text_, size()); }
  std::string Text() const { return std::string(View()); }
  // Where a routine still takes text (screens, files, logs).
  operator std::string() const { return Text(); }  // NOLINT
  constexpr char operator[](std::size_t i) const { return i < Capacity ? text_[i] : '\0'; }
  void clear() { std::memset(text_, 0, Capacity); }
  const char* data() const { return text_; }
  // The first eight bytes as one word. The bytes after a code's text are zero, so
  // codes of at most eight characters are told apart by this word alone.
  std::uint64_t FirstWord() const
    requires(Capacity >= 8)
  {
    return Word(0);
  }

  // A literal (or any array of characters) up to its first zero byte: the loop
  // unrolls over the literal's known characters, with no length to measure.
  template <std::size_t N>
  constexpr bool operator==(const char (&s)[N]) const {
    std::size_t i = 0;
    for (; i + 1 < N && s[i] != '\0'; ++i) {
      if (i == Capacity || text_[i] != s[i]) return false;
    }
    return i == Capacity || text_[i] == '\0';
  }
  bool operator==(std::string_view s) const { return View() == s; }
  // A pointer to text. A template, so that a literal, which would convert to a
  // pointer as readily as it binds to the array above, is compared as an array.
  template <class P>
    requires std::is_same_v<P, const char*> || std::is_same_v<P, char*>
  bool operator==(P s) const {
    return View() == std::string_view(s);
  }
  bool operator==(const std::string& s) const { return View() == std::string_view(s); }
  friend bool operator==(const InlineCode& a, const InlineCode& b) {
    if constexpr (Capacity < 8) {
      return std::memcmp(a.text_, b.text_, Capacity) == 0;
    } else {
      // Word by word; the last word ends at the last byte and may overlap the one before.
      for (std::size_t at = 0; at < Capacity; at += 8) {
        const std::size_t from = at + 8 <= Capacity ? at : Capacity - 8;
        if (a.Word(from) != b.Word(from)) return false;
      }
      return true;
    }
  }

 private:
  // Eight bytes from `from` as one little-endian word (the first byte lowest).
  std::uint64_t Word(std::size_t from) const {
    std::uint64_t w;
    std::memcpy(&w, text_ + from, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = ByteSwapped(w);
    return w;
  }
  static constexpr std::uint64_t ByteSwapped(std::uint64_t w) {
    std::uint64_t r = 0;
    for (int i = 0; i < 8; ++i, w >>= 8) r = (r << 8) | (w & 0xFF);
    return r;
  }
  void Assign(std::string_view s) {
    std::memset(text_, 0, Capacity);
    std::memcpy(text_, s.data(), s.size() < Capacity ? s.size() : Capacity);
  }
  char text_[Capacity] = {};
};

using ResultCode = InlineCode<23>;
using PositionMark = InlineCode<15>;
using CallCode = InlineCode<15>;

template <std::size_t Capacity>
std::ostream& operator<<(std::ostream& os, const InlineCode<Capacity>& c) {
  return os << c.View();
}
inline std::ostream& operator<<(std::ostream& os, Flag f) { return os << f.Text(); }

// "Y" when the flag reads "Y".
constexpr bool IsYes(Flag f) { return f.IsYes(); }

}  // namespace bb
