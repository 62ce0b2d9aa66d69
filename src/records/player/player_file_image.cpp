/*
 * Holds the player file in memory and serves records from it by number: ReadPlayerFileImage loads
 * it, Read and Write work on the bytes alone, and changes reach the disk through Save.
 */
#include "records/player/player_file_image.h"

#include <algorithm>

#include "platform/files/record_file.h"

namespace bb {

PlayerRecord PlayerFileImage::Read(std::int64_t n) const {
  Bytes record(kPlayerRecordLength, 0);
  auto start = static_cast<std::size_t>(n - 1) * kPlayerRecordLength;
  // n has to be tested too: for n = 0 the cast turns -1 into a huge unsigned value.
  if (n >= 1 && start < bytes.size()) {
    std::size_t available = std::min(kPlayerRecordLength, bytes.size() - start);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), available, record.begin());
  }
  return DecodePlayerRecord(record);
}

void PlayerFileImage::Write(std::int64_t n, const PlayerRecord& r) { WriteBytes(n, EncodePlayerRecord(r)); }

void PlayerFileImage::WriteBytes(std::int64_t n, const Bytes& record) {
  if (n < 1) return;
  auto start = static_cast<std::size_t>(n - 1) * kPlayerRecordLength;
  if (bytes.size() < start + kPlayerRecordLength) bytes.resize(start + kPlayerRecordLength, 0);
  // A shorter record replaces just its own length; the rest of the slot keeps its bytes.
  std::copy_n(record.begin(), std::min(kPlayerRecordLength, record.size()),
              bytes.begin() + static_cast<std::ptrdiff_t>(start));
  changed = true;
}

void PlayerFileImage::Save() {
  if (!changed) return;
  WriteWholeFile(file, bytes);
  // Cleared after the write, so a write that throws leaves the image marked for another Save.
  changed = false;
}

PlayerFileImage ReadPlayerFileImage(const std::filesystem::path& file, std::int64_t limit) {
  PlayerFileImage image;
  image.file = file;
  image.bytes = ReadWholeFile(file);
  image.count = PlayerRecordCount(file);
  if (limit > 0) image.count = std::min(image.count, limit);
  return image;
}

}  // namespace bb
