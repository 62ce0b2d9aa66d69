// Writing back only what changed: a save that holds a record (or a whole file) as
// the disk has it and as it is now queues the bytes that differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/bytes/bytes.h"

namespace bb {

class Journal;

// Runs of changed bytes closer than this go out as one write: each write costs a
// call into the system when the journal is applied, far more than a few hundred
// unchanged bytes written again.
inline constexpr std::size_t kChangedRunGap = 256;
// Inside a run, the journal file carries only the stretches of changed bytes
// (Journal::WriteChangedAt); unchanged bytes go with them when there are no more of
// them than this, what a stretch's start and length take.
inline constexpr std::size_t kChangedPieceGap = 8;

// Queues in `j` the bytes of `now` that differ from `was` (what `file` holds at
// `offset`, `count` bytes each), each run of changed bytes as a write at its place,
// so the file ends as a write of all of `now` would leave it; runs closer than `gap`
// go out as one write, the journal file carrying only its changed stretches (see
// kChangedPieceGap). Returns the writes queued (0 when nothing differs).
int QueueChangedRuns(Journal& j, const std::filesystem::path& file, std::uint64_t offset, const std::uint8_t* now,
                     const std::uint8_t* was, std::size_t count, std::size_t gap = kChangedRunGap);

// A write queued: `count` bytes at `offset` of the file.
struct QueuedRun {
  std::uint64_t offset = 0;
  std::size_t count = 0;
};

// The same for `count` records of `length` bytes that lie one after another in the
// file from `offset`, the new bytes of record k at `records[k]` and the old ones
// together at `was`: the runs are those of the records' bytes laid end to end.
// With `queued`, each write queued is added to it, in file order.
int QueueChangedRecords(Journal& j, const std::filesystem::path& file, std::uint64_t offset,
                        const std::uint8_t* const* records, std::size_t length, std::size_t count,
                        const std::uint8_t* was, std::size_t gap = kChangedRunGap,
                        std::vector<QueuedRun>* queued = nullptr);

// A write laid out but not queued yet: `bytes` at `offset` of its file.
struct LaidRun {
  std::uint64_t offset = 0;
  Bytes bytes;
  std::vector<std::uint32_t> pieces;  // its changed stretches (Journal::WriteChangedAt)
};

// The writes QueueChangedRecords would queue for the same records, added to `laid`
// in the order it would queue them instead, for a journal that another thread is
// filling meanwhile: queued later in that order (QueueLaidRuns), they make the very
// writes it would have made. Touches nothing but `laid`. Returns the writes added.
int LayChangedRecords(std::vector<LaidRun>& laid, std::uint64_t offset, const std::uint8_t* const* records,
                      std::size_t length, std::size_t count, const std::uint8_t* was, std::size_t gap = kChangedRunGap);

// Queues the writes in `laid` to `file`, in their order, handing their bytes over.
void QueueLaidRuns(Journal& j, const std::filesystem::path& file, std::vector<LaidRun>& laid);

}  // namespace bb
