// The whole player file in memory, for the tools that visit every player of the
// league: one read, records decoded and encoded in place, one write back (to a
// temporary file renamed into place) instead of thousands of opens.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/bytes/bytes.h"
#include "records/player/player_record.h"

namespace bb {

struct PlayerFileImage {
  std::filesystem::path file;
  Bytes bytes;              // the file as read (grows when a record past its end is written)
  std::int64_t count = 0;   // Int(length / 1200 + 0.5), cut to the limit asked for
  bool changed = false;

  // Record n (1-based); the part past the end of the file reads as zeros.
  PlayerRecord Read(std::int64_t n) const;
  void Write(std::int64_t n, const PlayerRecord& r);
  void WriteBytes(std::int64_t n, const Bytes& record);
  // Writes the file back when a record changed.
  void Save();
};

// Reads the player file; `limit` (when above 0) cuts the count.
PlayerFileImage ReadPlayerFileImage(const std::filesystem::path& file, std::int64_t limit = 0);

}  // namespace bb
