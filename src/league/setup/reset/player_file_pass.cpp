/*
 * Loads the player file with the journal's queued writes laid over it, then copies it: one image
 * stays as baseline, the other takes changes.
 */
#include "league/setup/reset/player_file_pass.h"

#include "program/program.h"

namespace bb {

PlayerFilePass::PlayerFilePass(const Program& p, const Journal& j) : file_(p.LeagueFile(kPlayerFileName)) {
  count_ = RecordCount(file_, kPlayerRecordLength, 0.5);
  if (count_ <= 0) {
    count_ = 0;
    return;
  }
  was_ = ReadRecords(file_, 1, count_, kPlayerRecordLength);
  j.LayQueuedWritesOver(file_, 0, was_.data(), was_.size());
  now_ = was_;
}

}  // namespace bb
