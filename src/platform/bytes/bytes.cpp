/*
 * Reads and writes numbers and fixed-width text at byte offsets of a record. Each access passes
 * one bounds check first, so a bad offset throws before a byte is read or changed.
 */
#include "platform/bytes/bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <stdexcept>

#include "platform/text/trimmed.h"

namespace bb {
namespace {

void Check(const Bytes& b, std::size_t off, std::size_t n) {
  // Written as a subtraction because off + n could wrap round. With 10 bytes, offset 8 and 4
  // wanted, 4 > 2 throws; an empty field right at the end passes.
  if (off > b.size() || n > b.size() - off) {
    throw std::out_of_range("record field outside the buffer");
  }
}

template <class T>
T GetLe(const Bytes& b, std::size_t off) {
  Check(b, off, sizeof(T));
  std::uint64_t v = 0;
  // The lowest byte comes first: 34 12 gives 0x1234.
  for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(b[off + i]) << (8 * i);
  T out;
  if constexpr (sizeof(T) == 8) {
    std::memcpy(&out, &v, 8);
  } else {
    using U = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                 std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint32_t>>;
    // Narrowed to an unsigned type of the same size, then copied bit for bit, so FF FF becomes -1
    // as a signed 16-bit value and a float keeps its exact pattern.
    U u = static_cast<U>(v);
    std::memcpy(&out, &u, sizeof(T));
  }
  return out;
}

template <class T>
void PutLe(Bytes& b, std::size_t off, T value) {
  Check(b, off, sizeof(T));
  std::uint8_t raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));  // the host is little-endian (x86-64, arm64)
  // The copy above takes the host's own byte order, so a big-endian build must stop here instead
  // of writing swapped fields.
  static_assert(std::endian::native == std::endian::little);
  for (std::size_t i = 0; i < sizeof(T); ++i) b[off + i] = raw[i];
}

}  // namespace

std::uint8_t GetU8(const Bytes& b, std::size_t off) { return GetLe<std::uint8_t>(b, off); }
std::int8_t GetI8(const Bytes& b, std::size_t off) { return GetLe<std::int8_t>(b, off); }
std::int16_t GetI16(const Bytes& b, std::size_t off) { return GetLe<std::int16_t>(b, off); }
std::uint16_t GetU16(const Bytes& b, std::size_t off) { return GetLe<std::uint16_t>(b, off); }
std::int32_t GetI32(const Bytes& b, std::size_t off) { return GetLe<std::int32_t>(b, off); }
float GetF32(const Bytes& b, std::size_t off) { return GetLe<float>(b, off); }
double GetF64(const Bytes& b, std::size_t off) { return GetLe<double>(b, off); }

std::string GetText(const Bytes& b, std::size_t off, std::size_t width) {
  Check(b, off, width);
  return std::string(reinterpret_cast<const char*>(b.data() + off), width);
}

void PutU8(Bytes& b, std::size_t off, std::uint8_t v) { PutLe(b, off, v); }
void PutI8(Bytes& b, std::size_t off, std::int8_t v) { PutLe(b, off, v); }
void PutI16(Bytes& b, std::size_t off, std::int16_t v) { PutLe(b, off, v); }
void PutU16(Bytes& b, std::size_t off, std::uint16_t v) { PutLe(b, off, v); }
void PutI32(Bytes& b, std::size_t off, std::int32_t v) { PutLe(b, off, v); }
void PutF32(Bytes& b, std::size_t off, float v) { PutLe(b, off, v); }
void PutF64(Bytes& b, std::size_t off, double v) { PutLe(b, off, v); }

void PutText(Bytes& b, std::size_t off, std::size_t width, const std::string& s) {
  Check(b, off, width);
  // The text, cut to the width, then blanks to its end.
  const std::size_t n = std::min(width, s.size());
  // At width 5, "Lee" is stored with two blanks after it and "Robinson" as "Robin"; nothing tells
  // the caller of the cut.
  std::copy_n(reinterpret_cast<const std::uint8_t*>(s.data()), n, b.begin() + static_cast<std::ptrdiff_t>(off));
  std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(off + n), width - n, static_cast<std::uint8_t>(' '));
}

std::string TrimRight(const std::string& s) {
  // Leading blanks stay, and a field of only blanks or NULs gives an empty string.
  std::size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
  return s.substr(0, end);
}

std::string Trim(const std::string& s) {
  // One copy of the kept middle: the game trims names and lines many times a play.
  return std::string(TrimmedView(s));
}

}  // namespace bb
