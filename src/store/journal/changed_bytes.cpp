#include "store/journal/changed_bytes.h"

#include <cstring>

#include "store/journal/journal.h"

namespace bb {
namespace {

// The first place from `i` on where the two differ (`count` when none), eight
// bytes at a time while they agree.
std::size_t NextDifference(const std::uint8_t* a, const std::uint8_t* b, std::size_t i, std::size_t count) {
  // Long unchanged stretches (most of a record) are passed over a block at a time.
  constexpr std::size_t kBlock = 128;
  while (i + kBlock <= count && std::memcmp(a + i, b + i, kBlock) == 0) i += kBlock;
  while (i + 8 <= count) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) break;
    i += 8;
  }
  while (i < count && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

int QueueChangedRuns(Journal& j, const std::filesystem::path& file, std::uint64_t offset, const std::uint8_t* now,
                     const std::uint8_t* was, std::size_t count, std::size_t gap) {
  int writes = 0;
  std::size_t i = NextDifference(now, was, 0, count);
  while (i < count) {
    // The run goes on while the next difference lies within the gap.
    std::size_t last = i;
    for (std::size_t next = NextDifference(now, was, i + 1, count); next < count && next - last <= gap;
         next = NextDifference(now, was, next + 1, count))
      last = next;
    j.WriteAt(file, offset + i, Bytes(now + i, now + last + 1));
    ++writes;
    i = NextDifference(now, was, last + 1, count);
  }
  return writes;
}

}  // namespace bb
