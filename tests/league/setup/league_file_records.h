// Reading and writing single player records of a league folder, for the tests of the
// league-wide tools.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb::test {

// Reads and writes one fixed-length record of a league folder's player file or extra file, picked
// by record number and passed through the record's own encoder or decoder. Tests use these to set
// up a league and to look at the result on disk.
inline PlayerRecord ReadPlayerAt(const std::filesystem::path& league, std::int64_t n) {
  Bytes b;
  ReadRecord(league / kPlayerFileName, n, kPlayerRecordLength, b, ShortRecord::Clear);
  return DecodePlayerRecord(b);
}
// Replaces the whole record; to change one field, read the player first and write him back.
inline void WritePlayerAt(const std::filesystem::path& league, std::int64_t n, const PlayerRecord& r) {
  WriteRecord(league / kPlayerFileName, n, kPlayerRecordLength, EncodePlayerRecord(r));
}
// Uses the player's own record number: extra record 6 belongs to player 6.
inline PlayerExtraRecord ReadExtraAt(const std::filesystem::path& league, std::int64_t n) {
  Bytes b;
  ReadRecord(league / kPlayerExtraFileName, n, kPlayerExtraRecordLength, b, ShortRecord::Clear);
  return DecodePlayerExtraRecord(b);
}
inline void WriteExtraAt(const std::filesystem::path& league, std::int64_t n, const PlayerExtraRecord& x) {
  WriteRecord(league / kPlayerExtraFileName, n, kPlayerExtraRecordLength, EncodePlayerExtraRecord(x));
}

}  // namespace bb::test
