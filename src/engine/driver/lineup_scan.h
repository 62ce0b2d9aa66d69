// Quick questions asked of a side's batting places or fielders several times a
// play: is any of them empty, does any position lie outside the field's. Each is a
// short row of whole numbers, looked at four at a time where the processor has the
// vector compares, the answer read once at the end instead of after every entry.
#pragma once

#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bb {

// Whether any of the n numbers from `v` is zero.
inline bool AnyZero(const int* v, std::size_t n) {
  std::size_t k = 0;
  bool found = false;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  __m128i any = zero;
  for (; k + 4 <= n; k += 4) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + k));
    any = _mm_or_si128(any, _mm_cmpeq_epi32(x, zero));
  }
  found = _mm_movemask_epi8(any) != 0;
#endif
  for (; k < n; ++k) found |= v[k] == 0;
  return found;
}

// Whether any of the n numbers from `v` is below `low` or above `high`.
inline bool AnyOutside(const int* v, std::size_t n, int low, int high) {
  std::size_t k = 0;
  bool found = false;
#if defined(__SSE2__)
  const __m128i lows = _mm_set1_epi32(low);
  const __m128i highs = _mm_set1_epi32(high);
  __m128i any = _mm_setzero_si128();
  for (; k + 4 <= n; k += 4) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + k));
    any = _mm_or_si128(any, _mm_or_si128(_mm_cmplt_epi32(x, lows), _mm_cmpgt_epi32(x, highs)));
  }
  found = _mm_movemask_epi8(any) != 0;
#endif
  for (; k < n; ++k) found |= v[k] < low || v[k] > high;
  return found;
}

}  // namespace bb
