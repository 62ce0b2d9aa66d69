// Which of first, second and third base are occupied, as three bits. Screens, logs
// and files show it as the occupied bases' digits in order ("", "1", "13", "123").
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace bb {

class Bases {
 public:
  constexpr Bases() = default;
  // The bases named, each 1..3 (others are passed over): Bases{1, 3} is first and third.
  constexpr Bases(std::initializer_list<int> bases) {
    for (const int base : bases) Add(base);
  }
  // Bit 0 first base, bit 1 second, bit 2 third.
  static constexpr Bases FromBits(unsigned bits) {
    Bases b;
    b.bits_ = static_cast<std::uint8_t>(bits & 7u);
    return b;
  }
  // From the digits 1..3 of a text; any other character is passed over.
  static constexpr Bases FromText(std::string_view digits) {
    Bases b;
    for (const char c : digits) b.Add(c - '0');
    return b;
  }

  constexpr unsigned Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool Loaded() const { return bits_ == 7; }
  constexpr bool Has(int base) const { return base >= 1 && base <= 3 && ((bits_ >> (base - 1)) & 1u) != 0; }
  // The number of runners on base.
  constexpr int Count() const { return std::popcount(static_cast<unsigned>(bits_)); }
  // The lowest occupied base, 0 when none is.
  constexpr int Lowest() const { return bits_ == 0 ? 0 : std::countr_zero(static_cast<unsigned>(bits_)) + 1; }
  constexpr void Add(int base) {
    if (base >= 1 && base <= 3) bits_ = static_cast<std::uint8_t>(bits_ | (1u << (base - 1)));
  }
  constexpr void Remove(int base) {
    if (base >= 1 && base <= 3) bits_ = static_cast<std::uint8_t>(bits_ & ~(1u << (base - 1)));
  }
  constexpr void Clear() { bits_ = 0; }

  // The digits ("" for none).
  constexpr std::string_view View() const {
    constexpr std::string_view kTexts[8] = {"", "1", "2", "12", "3", "13", "23", "123"};
    return kTexts[bits_];
  }
  std::string Text() const { return std::string(View()); }

  friend constexpr bool operator==(Bases a, Bases b) = default;

 private:
  std::uint8_t bits_ = 0;
};

inline std::ostream& operator<<(std::ostream& os, Bases b) { return os << '"' << b.View() << '"'; }

}  // namespace bb
