#include "store/journal/changed_bytes.h"

#include <algorithm>
#include <cstring>

#include "store/journal/journal.h"

namespace bb {
namespace {

// Whether the 32 bytes at `a` and `b` agree, read as four words.
inline bool Same32(const std::uint8_t* a, const std::uint8_t* b) {
  std::uint64_t x[4], y[4];
  std::memcpy(x, a, 32);
  std::memcpy(y, b, 32);
  return ((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3])) == 0;
}

// The first place from `i` on where the two differ (`count` when none), a block
// at a time while they agree.
std::size_t NextDifference(const std::uint8_t* a, const std::uint8_t* b, std::size_t i, std::size_t count) {
  // Long unchanged stretches (most of a record) are passed over a block at a time,
  // a large one while they agree, then smaller ones up to the difference.
  constexpr std::size_t kLargeBlock = 1024, kBlock = 128;
  while (i + kLargeBlock <= count && std::memcmp(a + i, b + i, kLargeBlock) == 0) i += kLargeBlock;
  while (i + kBlock <= count && std::memcmp(a + i, b + i, kBlock) == 0) i += kBlock;
  while (i + 32 <= count && Same32(a + i, b + i)) i += 32;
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

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The last place in [from, to) where the two differ (kNone when none). A run's
// window mostly holds its last difference near its far end or none at all: the
// whole window is compared once, then the end is walked back while they agree,
// 32 bytes at a time, then 8, then byte by byte.
std::size_t LastDifferenceBelow(const std::uint8_t* a, const std::uint8_t* b, std::size_t from, std::size_t to) {
  if (std::memcmp(a + from, b + from, to - from) == 0) return kNone;
  std::size_t k = to;
  while (k >= from + 32 && Same32(a + k - 32, b + k - 32)) k -= 32;
  while (k >= from + 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + k - 8, 8);
    std::memcpy(&y, b + k - 8, 8);
    if (x != y) break;
    k -= 8;
  }
  while (k > from) {
    if (a[k - 1] != b[k - 1]) return k - 1;
    --k;
  }
  return kNone;  // not reached: the window differs somewhere
}

// The new bytes of a stretch given as records of one length laid end to end, and
// the old bytes as one block: the differences are found record by record, so the
// records are never gathered into one buffer just to be compared.
class Stretch {
 public:
  Stretch(const std::uint8_t* const* now, std::size_t length, std::size_t records, const std::uint8_t* was)
      : now_(now), length_(length), total_(length * records), was_(was) {}

  std::size_t Total() const { return total_; }

  // The first difference at or after `i` (`Total()` when none).
  std::size_t NextDifference(std::size_t i) const {
    while (i < total_) {
      const std::size_t r = i / length_, base = r * length_;
      const std::size_t d = bb::NextDifference(now_[r], was_ + base, i - base, length_);
      if (d < length_) return base + d;
      i = base + length_;
    }
    return total_;
  }

  // The last difference in [from, to) (`to` when none), a block at a time from the
  // end while they agree.
  std::size_t LastDifference(std::size_t from, std::size_t to) const {
    std::size_t end = to;
    while (end > from) {
      const std::size_t r = (end - 1) / length_, base = r * length_;
      const std::size_t low = std::max(from, base);
      const std::size_t d = LastDifferenceBelow(now_[r], was_ + base, low - base, end - base);
      if (d != kNone) return base + d;
      end = low;
    }
    return to;
  }

  // The first byte in [i, to) whose being changed is not `changed` (`to` when none),
  // walked a record at a time (a stretch's bytes, and the few between stretches).
  std::size_t SkipWhile(std::size_t i, std::size_t to, bool changed) const {
    while (i < to) {
      const std::size_t r = i / length_, base = r * length_;
      const std::uint8_t* a = now_[r];
      const std::uint8_t* b = was_ + base;
      const std::size_t stop = std::min(to, base + length_) - base;
      std::size_t k = i - base;
      while (k < stop && (a[k] != b[k]) == changed) ++k;
      if (k < stop) return base + k;
      i = base + stop;
    }
    return to;
  }

  // The stretches of changed bytes in the run [from, last] (which starts and ends with
  // a change), as pairs of a start from `from` and a length; unchanged bytes closer
  // than `gap` go with them. Empty when one stretch is the whole run.
  std::vector<std::uint32_t> ChangedPieces(std::size_t from, std::size_t last, std::size_t gap) const {
    std::vector<std::uint32_t> pieces;
    std::size_t k = from;
    for (;;) {
      const std::size_t start = k;
      std::size_t end = k, reach = k;
      for (;;) {
        end = SkipWhile(end, last + 1, true);
        if (end > last) break;
        // A change within `gap` bytes carries the stretch on (`last` changed, so one
        // is found when the gap reaches it).
        reach = std::min(last + 1, end + gap + 1);
        const std::size_t next = SkipWhile(end + 1, reach, false);
        if (next == reach) break;
        end = next;
      }
      pieces.push_back(static_cast<std::uint32_t>(start - from));
      pieces.push_back(static_cast<std::uint32_t>(end - start));
      if (end > last) break;
      k = NextDifference(reach);  // the bytes up to `reach` were found to agree
    }
    if (pieces.size() == 2) pieces.clear();
    return pieces;
  }

  // Bytes [from, to] of the new stretch, copied piece by piece into a buffer made
  // to size (no zeros written first).
  Bytes Gather(std::size_t from, std::size_t to) const {
    Bytes out;
    out.reserve(to + 1 - from);
    std::size_t at = from;
    while (at <= to) {
      const std::size_t r = at / length_, base = r * length_;
      const std::size_t n = std::min(to + 1, base + length_) - at;
      const std::uint8_t* piece = now_[r] + (at - base);
      out.insert(out.end(), piece, piece + n);
      at += n;
    }
    return out;
  }

 private:
  const std::uint8_t* const* now_;
  std::size_t length_;
  std::size_t total_;
  const std::uint8_t* was_;
};

// Hands each run of changed bytes of `s` to `write` (its offset within the stretch,
// its bytes and its changed stretches), in file order; runs closer than `gap` go as
// one.
template <class Write>
int LayRuns(const Stretch& s, std::size_t gap, Write&& write) {
  const std::size_t count = s.Total();
  int writes = 0;
  std::size_t i = s.NextDifference(0);
  while (i < count) {
    // The run goes on while the next difference lies within the gap: the last
    // difference of the `gap` bytes after the run's last one carries it on.
    std::size_t last = i, to = i;
    for (;;) {
      to = std::min(count, last + 1 + gap);
      const std::size_t next = s.LastDifference(last + 1, to);
      if (next == to) break;
      last = next;
    }
    // A run too long to count its stretches in 4 bytes goes whole.
    write(i, s.Gather(i, last),
          last - i < (std::size_t{1} << 30) ? s.ChangedPieces(i, last, kChangedPieceGap) : std::vector<std::uint32_t>{});
    ++writes;
    // The bytes up to `to` were just found to agree: the next difference lies past them.
    i = s.NextDifference(to);
  }
  return writes;
}

int QueueRuns(Journal& j, const std::filesystem::path& file, std::uint64_t offset, const Stretch& s, std::size_t gap,
              std::vector<QueuedRun>* queued = nullptr) {
  return LayRuns(s, gap, [&](std::size_t at, Bytes&& bytes, std::vector<std::uint32_t>&& pieces) {
    const std::size_t n = bytes.size();
    j.WriteChangedAt(file, offset + at, std::move(bytes), std::move(pieces));
    if (queued) queued->push_back(QueuedRun{offset + at, n});
  });
}

}  // namespace

int QueueChangedRuns(Journal& j, const std::filesystem::path& file, std::uint64_t offset, const std::uint8_t* now,
                     const std::uint8_t* was, std::size_t count, std::size_t gap) {
  if (count == 0) return 0;
  const std::uint8_t* pieces[] = {now};
  return QueueRuns(j, file, offset, Stretch(pieces, count, 1, was), gap);
}

int QueueChangedRecords(Journal& j, const std::filesystem::path& file, std::uint64_t offset,
                        const std::uint8_t* const* records, std::size_t length, std::size_t count,
                        const std::uint8_t* was, std::size_t gap, std::vector<QueuedRun>* queued) {
  if (count == 0 || length == 0) return 0;
  return QueueRuns(j, file, offset, Stretch(records, length, count, was), gap, queued);
}

int LayChangedRecords(std::vector<LaidRun>& laid, std::uint64_t offset, const std::uint8_t* const* records,
                      std::size_t length, std::size_t count, const std::uint8_t* was, std::size_t gap) {
  if (count == 0 || length == 0) return 0;
  return LayRuns(Stretch(records, length, count, was), gap,
                 [&](std::size_t at, Bytes&& bytes, std::vector<std::uint32_t>&& pieces) {
                   laid.push_back(LaidRun{offset + at, std::move(bytes), std::move(pieces)});
                 });
}

void QueueLaidRuns(Journal& j, const std::filesystem::path& file, std::vector<LaidRun>& laid) {
  for (LaidRun& run : laid) j.WriteChangedAt(file, run.offset, std::move(run.bytes), std::move(run.pieces));
  laid.clear();
}

}  // namespace bb
