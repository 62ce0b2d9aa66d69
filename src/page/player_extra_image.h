// The second player file (ZTPlayer2) in memory beside the player file's image: one
// read, records decoded into LeaguePlayerExtraTable, the records a repair changes
// encoded back in place, and one write of the whole file (to a temporary file
// renamed into place) when one did.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;
struct PlayerExtraRecord;

struct PlayerExtraImage {
  std::filesystem::path file;
  Bytes bytes;
  std::int64_t count = 0;  // Int(length / 5000 + 0.5)
  bool changed = false;

  void Write(std::int64_t n, const PlayerExtraRecord& r);
  void Save();
};

// Reads the league's second player file and fills LeaguePlayerExtraTable from it
// (element 0 unused; a record cut short by the file's end reads as zeros past it).
PlayerExtraImage ReadPlayerExtraImage(Program& p);

}  // namespace bb
