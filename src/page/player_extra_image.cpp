/*
 * Holds the league's second player file as one block of bytes: reading also fills the player
 * table, a record write changes only memory, and nothing reaches the disk until the save.
 */
#include "page/player_extra_image.h"

#include <algorithm>

#include "platform/files/record_file.h"
#include "program/program.h"
#include "store/league/league_records.h"
#include "records/player/player_satellites.h"

namespace bb {

void PlayerExtraImage::Write(std::int64_t n, const PlayerExtraRecord& r) {
  if (n < 1) return;
  const Bytes record = EncodePlayerExtraRecord(r);
  const auto start = static_cast<std::size_t>(n - 1) * kPlayerExtraRecordLength;
  // A record past the end grows the block, with zeros in any gap between.
  if (bytes.size() < start + kPlayerExtraRecordLength) bytes.resize(start + kPlayerExtraRecordLength, 0);
  std::copy_n(record.begin(), std::min(kPlayerExtraRecordLength, record.size()),
              bytes.begin() + static_cast<std::ptrdiff_t>(start));
  changed = true;
}

void PlayerExtraImage::Save() {
  if (!changed) return;
  WriteWholeFile(file, bytes);
  // Cleared last, so a write that throws leaves the change pending.
  changed = false;
}

PlayerExtraImage ReadPlayerExtraImage(Program& p) {
  PlayerExtraImage image;
  image.file = p.LeagueFile(kPlayerExtraFileName);
  image.bytes = ReadWholeFile(image.file);
  image.count = FillLeaguePlayerExtraTable(p, image.bytes);
  return image;
}

}  // namespace bb
