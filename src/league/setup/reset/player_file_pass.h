// One pass over the league's player file for the league-wide tools: every record read
// once (as the journal will leave the file, so earlier writes of the same commit are
// seen), changed in memory and queued as the bytes that changed.
#pragma once

#include <cstdint>
#include <filesystem>

#include "league/setup/league_rewrite.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "records/player/player_record.h"
#include "store/journal/journal.h"

namespace bb {

struct Program;

class PlayerFilePass {
 public:
  PlayerFilePass(const Program& p, const Journal& j);
  std::int64_t Count() const { return count_; }
  // `change(record, n)` for every record n; it returns false to leave the record as it was.
  template <class Change>
  void ForEach(Change change) {
    for (std::int64_t n = 1; n <= count_; ++n) {
      PlayerRecord r = DecodePlayerRecord(RecordOfImage(now_, n, kPlayerRecordLength));
      if (change(r, n)) PutRecordInImage(now_, n, kPlayerRecordLength, EncodePlayerRecord(r));
    }
  }
  PlayerRecord Record(std::int64_t n) const { return DecodePlayerRecord(RecordOfImage(now_, n, kPlayerRecordLength)); }
  void Put(std::int64_t n, const PlayerRecord& r) { PutRecordInImage(now_, n, kPlayerRecordLength, EncodePlayerRecord(r)); }
  // The changed bytes queued in `j`.
  void Queue(Journal& j) const { QueueChangedImage(j, file_, was_, now_); }

 private:
  std::filesystem::path file_;
  std::int64_t count_ = 0;
  Bytes was_;
  Bytes now_;
};

}  // namespace bb
