// The encyclopedia as the player card's History tab reads it: a source of season
// records (the encyclopedia's player file, opened read-only, or records a test
// holds), and the name-key cache that maps each player's key to the numbers of his
// records, so that showing one player reads only his own records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/player/player_record.h"

namespace bb {

struct Program;

// The key of a name: the first name upper-cased, then the last name upper-cased,
// each as its full 15-character field (blank-padded, cut at 15).
std::string EncyclopediaNameKey(std::string_view firstName, std::string_view lastName);

// What tells one state of a source from another: the file's path, length and
// modification time (a test source names its own).
struct EncyclopediaStamp {
  std::string path;
  std::uintmax_t size = 0;
  std::int64_t modified = 0;
  bool operator==(const EncyclopediaStamp&) const = default;
};

// The season records of one encyclopedia, by record number 1..RecordCount().
class EncyclopediaSource {
 public:
  virtual ~EncyclopediaSource() = default;
  virtual EncyclopediaStamp Stamp() const = 0;
  // Whole records only: a cut last record does not count.
  virtual std::int64_t RecordCount() const = 0;
  // The keys of records 1..RecordCount() in order, reading only the name fields.
  virtual std::vector<std::string> NameKeys() const = 0;
  virtual PlayerRecord Record(std::int64_t n) const = 0;
};

// The encyclopedia's player file. It is never created or written: a missing file
// has no records.
class EncyclopediaFileSource : public EncyclopediaSource {
 public:
  explicit EncyclopediaFileSource(std::filesystem::path file);
  EncyclopediaStamp Stamp() const override { return stamp_; }
  std::int64_t RecordCount() const override { return count_; }
  std::vector<std::string> NameKeys() const override;
  PlayerRecord Record(std::int64_t n) const override;

 private:
  std::filesystem::path file_;
  EncyclopediaStamp stamp_;
  std::int64_t count_ = 0;
};

// The current encyclopedia's player file: DataRootFolder and the trimmed name of
// the chosen slot (CurrentEncyclopedia, 1..50; the first when none is chosen).
// Empty when that name is blank or is no bare file name.
std::filesystem::path CurrentEncyclopediaFile(const Program& p);

// The cache: valid while EncyclopediaKeysLoaded stays set (ClearCareerTotals and
// ClearEncyclopediaReportCache clear it) and the source shows the same stamp.
struct EncyclopediaKeyCache {
  EncyclopediaStamp stamp;
  std::int64_t EncyclopediaRecordCount = 0;
  std::unordered_map<std::string, std::vector<std::int64_t>> recordsByKey;
  int builds = 0;  // how many times the keys were read (a measure for tests)
};
EncyclopediaKeyCache& EncyclopediaKeysOf(Program& p);

// The record numbers (ascending) whose key is `key`, the keys read first when the
// cache does not hold this state of the source.
const std::vector<std::int64_t>& EncyclopediaRecordsOfKey(Program& p, const EncyclopediaSource& source,
                                                          const std::string& key);

}  // namespace bb
