/*
 * Finds the numbers of a player's encyclopedia records from his name. EncyclopediaRecordsOfKey
 * compares the source's stamp with the cached one, rereads all keys through NameKeys when they
 * differ or the loaded flag is clear, and then answers from the map. A file source fixes its stamp
 * and record count when constructed, so a later change to the file is noticed through a newly made
 * source.
 */
#include "roster/player_card/encyclopedia_keys.h"

#include <fstream>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/career_totals.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kNameWidth = 15;
// The last name fills bytes 0..14 of a player record, the first name 15..29.
constexpr std::size_t kNamesLength = 2 * kNameWidth;

// Appends exactly 15 characters whatever the length: "Ruth" becomes RUTH and 11 blanks. The fixed
// width keeps the first and last name from running into each other.
void AppendField(std::string& key, std::string_view field) {
  for (std::size_t i = 0; i < kNameWidth; ++i) key.push_back(i < field.size() ? UpperCp1252(field[i]) : ' ');
}

}  // namespace

std::string EncyclopediaNameKey(std::string_view firstName, std::string_view lastName) {
  std::string key;
  key.reserve(kNamesLength);
  AppendField(key, firstName);
  AppendField(key, lastName);
  return key;
}

// A missing file, or one whose size cannot be read, leaves the count at 0 and the stamp empty. A
// failed time lookup just stores 0 as the time.
EncyclopediaFileSource::EncyclopediaFileSource(fs::path file) : file_(std::move(file)) {
  if (file_.empty() || !FileExists(file_)) return;
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file_, ec);
  if (ec) return;
  const auto modified = fs::last_write_time(file_, ec);
  stamp_ = {file_.string(), size, ec ? 0 : static_cast<std::int64_t>(modified.time_since_epoch().count())};
  // Whole-number division drops a cut last record.
  count_ = static_cast<std::int64_t>(size / kPlayerRecordLength);
}

std::vector<std::string> EncyclopediaFileSource::NameKeys() const {
  std::vector<std::string> keys;
  if (count_ <= 0) return keys;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return keys;
  keys.reserve(static_cast<std::size_t>(count_));
  char names[kNamesLength];
  for (std::int64_t n = 1; n <= count_; ++n) {
    // Record n starts at (n - 1) record lengths; seeking there skips the rest of the previous
    // record.
    in.seekg(static_cast<std::streamoff>((n - 1) * static_cast<std::int64_t>(kPlayerRecordLength)));
    // Stopping at a failed read, rather than skipping the record, keeps position i in the list
    // equal to record i + 1.
    if (!in.read(names, kNamesLength)) break;
    keys.push_back(EncyclopediaNameKey(std::string_view(names + kNameWidth, kNameWidth), std::string_view(names, kNameWidth)));
  }
  return keys;
}

// `n` counts from 1 and is passed on as given, so callers keep to 1..RecordCount().
PlayerRecord EncyclopediaFileSource::Record(std::int64_t n) const {
  Bytes buf;
  ReadRecord(file_, n, kPlayerRecordLength, buf, ShortRecord::Clear);
  return DecodePlayerRecord(buf);
}

fs::path CurrentEncyclopediaFile(const Program& p) {
  const std::optional<Encyclopedia> e = CurrentEncyclopedia(p);
  return e ? e->PlayerFile() : fs::path{};
}

EncyclopediaKeyCache& EncyclopediaKeysOf(Program& p) {
  return p.caches.Of<EncyclopediaKeyCache>(ProgramCache::kEncyclopediaKeys);
}

// The result refers into the cache, or to a shared empty list for an unknown key. A later call
// that rebuilds the map invalidates it, so copy it to keep it longer.
const std::vector<std::int64_t>& EncyclopediaRecordsOfKey(Program& p, const EncyclopediaSource& source,
                                                          const std::string& key) {
  static const std::vector<std::int64_t> kNone;
  EncyclopediaKeyCache& cache = EncyclopediaKeysOf(p);
  CareerTable& careers = CareerTableOf(p);
  const EncyclopediaStamp stamp = source.Stamp();
  if (!careers.EncyclopediaKeysLoaded || !(cache.stamp == stamp)) {
    careers.EncyclopediaKeysLoaded = true;
    cache.stamp = stamp;
    cache.recordsByKey.clear();
    const std::vector<std::string> keys = source.NameKeys();
    cache.EncyclopediaRecordCount = static_cast<std::int64_t>(keys.size());
    // Records are visited in file order, which makes each list ascending; the + 1 turns the index
    // into a record number.
    for (std::size_t i = 0; i < keys.size(); ++i) cache.recordsByKey[keys[i]].push_back(static_cast<std::int64_t>(i) + 1);
    ++cache.builds;
  }
  const auto found = cache.recordsByKey.find(key);
  return found == cache.recordsByKey.end() ? kNone : found->second;
}

}  // namespace bb
