/*
 * Builds the season's encyclopedia records as an in-memory copy of the player file, leaving the
 * file itself untouched. It has to run before the statistics are zeroed, because it takes them
 * from the file as it stands.
 */
#include "league/setup/reset/encyclopedia_append.h"

#include <algorithm>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace fs = std::filesystem;

Bytes LeagueSeasonForEncyclopedia(const Program& p) {
  const fs::path file = p.LeagueFile(kPlayerFileName);
  const std::int64_t count = RecordCount(file, kPlayerRecordLength, 0.5);
  if (count <= 0) return {};
  Bytes image = ReadRecords(file, 1, count, kPlayerRecordLength);
  for (std::int64_t h = 1; h <= count; ++h) {
    // Records count from 1, so with 1200-byte records number 3 starts at byte 2400.
    const std::size_t at = static_cast<std::size_t>(h - 1) * kPlayerRecordLength;
    PlayerRecord r = DecodePlayerRecord(Bytes(image.begin() + static_cast<std::ptrdiff_t>(at),
                                              image.begin() + static_cast<std::ptrdiff_t>(at + kPlayerRecordLength)));
    // Clearing first keeps an old abbreviation from surviving on a player whose team number is
    // outside 1..80.
    r.SeasonTeamAbbreviation.clear();
    if (r.PlayerTeamNumber >= 1 && r.PlayerTeamNumber <= 80)
      r.SeasonTeamAbbreviation = p.directory->TeamTable[static_cast<std::size_t>(r.PlayerTeamNumber)].TeamAbbreviation;
    const Bytes encoded = EncodePlayerRecord(r);
    std::copy_n(encoded.begin(), kPlayerRecordLength, image.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return image;
}

}  // namespace bb
