#include "league/exchange/export_file.h"

#include <algorithm>
#include <cstring>

namespace bb {

int ExportFileGameCount(std::uint64_t length) {
  return static_cast<int>(static_cast<double>(length) / static_cast<double>(kExportGameLength) + 0.9);
}

std::optional<Bytes> ExportGameBytes(const Bytes& file, int k) {
  if (k < 1 || k > ExportFileGameCount(file.size())) return std::nullopt;
  const std::size_t from = static_cast<std::size_t>(k - 1) * kExportGameLength;
  Bytes game(kExportGameLength, 0);
  if (from < file.size()) {
    const std::size_t n = std::min(kExportGameLength, file.size() - from);
    std::memcpy(game.data(), file.data() + from, n);
  }
  return game;
}

bool ExportGameWhole(const Bytes& file, int k) {
  if (k < 1) return false;
  // The last record of a set is used up to the play log's length; the filler after
  // it may be missing from the file's last game.
  const std::size_t needed = static_cast<std::size_t>(k - 1) * kExportGameLength +
                             static_cast<std::size_t>(kBoxRecordCount - 1) * kBoxRecordLength + kBoxPlayLogUsed;
  return file.size() >= needed;
}

}  // namespace bb
