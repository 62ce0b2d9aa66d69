#include "league/setup/reset/encyclopedia_append.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/paths.h"
#include "platform/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/player_record.h"
#include "records/settings_record.h"

namespace bb {
namespace fs = std::filesystem;

std::string CurrentEncyclopediaTitle(const Program& p) {
  const int current = std::max<int>(p.settings->record.Get(setting::CurrentEncyclopedia), 1);
  return Trim(p.settings->record.Get(setting::EncyclopediaNames, static_cast<std::size_t>(current - 1)));
}

fs::path EncyclopediaPlayerFile(const Program& p) {
  const std::string name = CurrentEncyclopediaTitle(p);
  if (!IsBareName(name)) return {};
  return InFolder(p.folders.DataRootFolder, name);
}

Bytes LeagueSeasonForEncyclopedia(const Program& p) {
  const fs::path file = p.LeagueFile(kPlayerFileName);
  const std::int64_t count = RecordCount(file, kPlayerRecordLength, 0.5);
  if (count <= 0) return {};
  Bytes image = ReadRecords(file, 1, count, kPlayerRecordLength);
  for (std::int64_t h = 1; h <= count; ++h) {
    const std::size_t at = static_cast<std::size_t>(h - 1) * kPlayerRecordLength;
    PlayerRecord r = DecodePlayerRecord(Bytes(image.begin() + static_cast<std::ptrdiff_t>(at),
                                              image.begin() + static_cast<std::ptrdiff_t>(at + kPlayerRecordLength)));
    r.SeasonTeamAbbreviation.clear();
    if (r.PlayerTeamNumber >= 1 && r.PlayerTeamNumber <= 80)
      r.SeasonTeamAbbreviation = p.directory->TeamTable[static_cast<std::size_t>(r.PlayerTeamNumber)].TeamAbbreviation;
    const Bytes encoded = EncodePlayerRecord(r);
    std::copy_n(encoded.begin(), kPlayerRecordLength, image.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return image;
}

EncyclopediaAppend::EncyclopediaAppend(fs::path file, const Bytes& records) : file_(std::move(file)) {
  std::error_code ec;
  existed_ = fs::is_regular_file(file_, ec);
  oldLength_ = existed_ ? FileLength(file_) : 0;
  firstRecord_ = RecordCount(file_, kPlayerRecordLength, 0.5) + 1;
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0)
    throw std::runtime_error("the encyclopedia " + file_.string() + " cannot be written (" + std::strerror(errno) + ")");
  const off_t start = static_cast<off_t>(static_cast<std::uint64_t>(firstRecord_ - 1) * kPlayerRecordLength);
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < records.size()) {
    const ssize_t n = ::pwrite(fd, records.data() + done, records.size() - done, start + static_cast<off_t>(done));
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  const int err = errno;
  ::close(fd);
  if (!ok) {
    Undo();
    throw std::runtime_error("the encyclopedia " + file_.string() + " cannot be written (" + std::strerror(err) + ")");
  }
}

void EncyclopediaAppend::Undo() {
  std::error_code ec;
  if (!existed_) {
    fs::remove(file_, ec);
    return;
  }
  fs::resize_file(file_, oldLength_, ec);
}

}  // namespace bb
