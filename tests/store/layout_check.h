// Shared checks for record layouts: the spans a record maps must not overlap,
// must stay inside the record, and must leave exactly the reserved bytes free.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb::test {

// Byte offsets given as inclusive ranges.
inline std::set<std::size_t> Offsets(std::initializer_list<std::pair<std::size_t, std::size_t>> ranges) {
  std::set<std::size_t> out;
  for (auto [first, last] : ranges)
    for (std::size_t i = first; i <= last; ++i) out.insert(i);
  return out;
}

// Fails the test when spans overlap or run past `length`; returns the unmapped offsets.
inline std::set<std::size_t> UnmappedOffsets(const std::vector<FieldSpan>& spans, std::size_t length) {
  std::vector<int> owner(length, 0);
  for (const auto& s : spans) {
    EXPECT_LE(s.offset + s.width, length) << "field at " << s.offset << " runs past the record";
    for (std::size_t i = s.offset; i < s.offset + s.width && i < length; ++i) {
      EXPECT_EQ(owner[i], 0) << "two fields share byte " << i;
      ++owner[i];
    }
  }
  std::set<std::size_t> free;
  for (std::size_t i = 0; i < length; ++i)
    if (owner[i] == 0) free.insert(i);
  return free;
}

// A record's worth of arbitrary bytes (fixed seed, so failures repeat).
inline Bytes ArbitraryBytes(std::size_t length, unsigned seed = 7) {
  std::mt19937 gen(seed);
  Bytes b(length);
  for (auto& x : b) x = static_cast<std::uint8_t>(gen() & 0xFF);
  return b;
}

}  // namespace bb::test
