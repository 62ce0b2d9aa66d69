/*
 * Packs named byte strings into one ZIP archive held in memory, with the data stored as it is. A
 * single pass over the entries writes each local header, name and data to the output and builds
 * the matching central record in a second buffer. That buffer is appended after the last entry,
 * and the closing record then tells where it starts and how long it is. Numbers are written low
 * byte first by shifting, so the layout does not depend on the host.
 */
#include "support/stored_zip.h"

#include <array>
#include <cstdint>

namespace bb::fuzz {
namespace {

std::uint32_t Crc32(const Bytes& bytes) {
  // Built on the first call and kept, so a byte costs one lookup instead of eight shifts.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Starting from all ones and inverting at the end is what ZIP expects; an empty entry gives 0.
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void U16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void U32(Bytes& out, std::uint32_t v) {
  U16(out, v & 0xFFFF);
  U16(out, v >> 16);
}

// The fields a local and a central header share, from "version needed" on: no
// flags, stored, 1 January 1980.
void Common(Bytes& out, std::uint32_t crc, std::uint32_t size, std::size_t nameLength) {
  U16(out, 20);
  U16(out, 0);
  U16(out, 0);
  U16(out, 0);
  U16(out, 0x21);
  U32(out, crc);
  U32(out, size);
  U32(out, size);
  U16(out, static_cast<std::uint32_t>(nameLength));
  U16(out, 0);
}

}  // namespace

Bytes StoredZip(const std::vector<StoredEntry>& entries) {
  Bytes out, central;
  // Every entry's bytes and two headers: a package of a league's files is megabytes,
  // grown once rather than by doubling.
  std::size_t whole = 22;
  // 76 is the 30 fixed bytes of a local header plus the 46 of a central one, and the name stands
  // in both. The 22 is the closing record.
  for (const StoredEntry& e : entries) whole += e.bytes.size() + 2 * e.name.size() + 76;
  out.reserve(whole);
  for (const StoredEntry& e : entries) {
    const std::uint32_t crc = Crc32(e.bytes);
    const auto size = static_cast<std::uint32_t>(e.bytes.size());
    // Taken before the local header is written, since the central record must point at that
    // header, not at the data.
    const auto offset = static_cast<std::uint32_t>(out.size());
    U32(out, 0x04034b50);
    Common(out, crc, size, e.name.size());
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    U32(central, 0x02014b50);
    U16(central, 20);
    Common(central, crc, size, e.name.size());
    U16(central, 0);  // comment
    U16(central, 0);  // disk
    U16(central, 0);  // internal attributes
    U32(central, 0);  // external attributes
    U32(central, offset);
    central.insert(central.end(), e.name.begin(), e.name.end());
  }
  const auto centralAt = static_cast<std::uint32_t>(out.size());
  out.insert(out.end(), central.begin(), central.end());
  U32(out, 0x06054b50);
  U16(out, 0);
  U16(out, 0);
  U16(out, static_cast<std::uint32_t>(entries.size()));
  U16(out, static_cast<std::uint32_t>(entries.size()));
  U32(out, static_cast<std::uint32_t>(central.size()));
  U32(out, centralAt);
  U16(out, 0);
  return out;
}

}  // namespace bb::fuzz
