// The record book (ZTRECORDS, 300-byte records): for each of 600 categories
// (1..300 player marks, 301..600 team marks) the five best season marks (half 1)
// and the five best single-game marks (half 2). Record (category - 1) * 2 + half.
// A league keeps its own book; the all-time book lives in the data root.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kRecordBookRecordLength = 300;
inline constexpr const char* kRecordBookFileName = "ZTRECORDS";
inline constexpr int kRecordCategories = 600;
inline constexpr int kSeasonHalf = 1;
inline constexpr int kSingleGameHalf = 2;

// One half of one category: entry 1 (index 0) is the best mark.
struct RecordBookRecord {
  std::array<std::int16_t, 5> RecordValues{};
  std::array<std::string, 5> RecordHolders;    // 20 each
  std::array<std::string, 5> RecordTeams;      // 3 each
  std::array<std::string, 5> RecordOpponents;  // 3 each
  std::array<std::string, 5> RecordDates;      // 12 each

  Bytes raw;

  friend bool operator==(const RecordBookRecord&, const RecordBookRecord&) = default;
};

constexpr int RecordBookRecordNumber(int category, int half) { return (category - 1) * 2 + half; }

// Every half of every category, in file order.
class RecordBookTable {
 public:
  RecordBookTable() : records_(static_cast<std::size_t>(kRecordCategories * 2)) {}
  RecordBookRecord& At(int half, int category) { return records_.at(Index(half, category)); }
  const RecordBookRecord& At(int half, int category) const { return records_.at(Index(half, category)); }
  std::vector<RecordBookRecord>& Records() { return records_; }
  const std::vector<RecordBookRecord>& Records() const { return records_; }

 private:
  static std::size_t Index(int half, int category) {
    if (half < 1 || half > 2 || category < 1 || category > kRecordCategories) return kRecordSlots;
    return static_cast<std::size_t>(RecordBookRecordNumber(category, half) - 1);
  }
  static constexpr std::size_t kRecordSlots = static_cast<std::size_t>(kRecordCategories * 2);
  std::vector<RecordBookRecord> records_;
};

RecordBookRecord DecodeRecordBookRecord(const Bytes& bytes);
Bytes EncodeRecordBookRecord(const RecordBookRecord& r);
std::vector<FieldSpan> RecordBookRecordFieldSpans();

}  // namespace bb
