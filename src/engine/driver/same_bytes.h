// Whether two short tables read the same, asked several times a play of tables
// that nearly always do: their bytes compared in place, without a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace bb {

// Whether two objects of the same trivially copyable type differ in any byte, as
// bits or-ed together (the last piece may overlap the one before): zero exactly
// when their bytes are the same, eight bytes a step.
template <class T>
inline std::uint64_t DifferingBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) >= 8);
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
  std::uint64_t diff = 0;
  for (std::size_t at = 0; at < sizeof(T); at += 8) {
    const std::size_t from = at + 8 <= sizeof(T) ? at : sizeof(T) - 8;
    std::uint64_t u, v;
    std::memcpy(&u, x + from, 8);
    std::memcpy(&v, y + from, 8);
    diff |= u ^ v;
  }
  return diff;
}

}  // namespace bb
