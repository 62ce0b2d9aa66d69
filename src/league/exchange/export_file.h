// The game export file (".ZTX"): played games passed between the members of a
// league, each as the six 30000-byte records of its box-score set, one game after
// another. The last slot of the file may be cut short where its record's bytes end.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/bytes/bytes.h"
#include "records/game/box_score_record.h"

namespace bb {

inline constexpr std::size_t kExportGameLength = kBoxRecordLength * kBoxRecordCount;

// How many games a file of `length` bytes holds: a game counts once the file has at
// least a tenth of its bytes.
int ExportFileGameCount(std::uint64_t length);

// Game k (1-based) of the file's bytes, padded with zeros to a whole set (the
// records a cut file lacks read as empty). Nothing when k is outside the file.
std::optional<Bytes> ExportGameBytes(const Bytes& file, int k);

// Whether game k of the file carries all six records' used bytes: a game cut short
// before the end of its play-log records is refused by the import.
bool ExportGameWhole(const Bytes& file, int k);

}  // namespace bb
