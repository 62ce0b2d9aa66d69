// Whether two short tables read the same, asked several times a play of tables
// that nearly always do: their bytes compared in place, without a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bb {

// Whether two objects of the same trivially copyable type differ in any byte, as
// bits or-ed together (the last piece may overlap the one before): zero exactly
// when their bytes are the same. Sixteen bytes a step where the processor has the
// vector registers, eight otherwise; inline and without a branch.
template <class T>
[[gnu::always_inline]] inline std::uint64_t DifferingBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) >= 8);
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
#if defined(__SSE2__)
  if constexpr (sizeof(T) >= 16) {
    __m128i diff = _mm_setzero_si128();
#pragma GCC unroll 16
    for (std::size_t at = 0; at < sizeof(T); at += 16) {
      const std::size_t from = at + 16 <= sizeof(T) ? at : sizeof(T) - 16;
      const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + from));
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + from));
      diff = _mm_or_si128(diff, _mm_xor_si128(u, v));
    }
    return static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(diff, _mm_setzero_si128())) ^ 0xFFFF);
  }
#endif
  std::uint64_t diff = 0;
#pragma GCC unroll 16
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
