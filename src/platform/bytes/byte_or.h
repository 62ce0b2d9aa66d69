// The bitwise OR of every byte of a block, gathered a word at a time: a block of
// zero bytes, or of bytes below 128, is then told by one test of the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bb {

// Bytes past the last whole word are OR-ed into the lowest byte of the result.
inline std::uint64_t OrOfBytes(const void* data, std::size_t size) {
  const auto* b = static_cast<const unsigned char*>(data);
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, b + i, 8);
    any |= w;
  }
  for (; i < size; ++i) any |= b[i];
  return any;
}

}  // namespace bb
