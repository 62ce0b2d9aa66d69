/*
 * Carries the draft between two records of the league's log file, state in record 1 and picks in
 * record 2, and the one copy in the rules state.
 */
#include "store/league/draft_log.h"

#include "program/program.h"
#include "platform/files/record_file.h"
#include "program/rules_state.h"

namespace bb {

// Leaves Picks as they were and upgrades nothing, so run LoadDraftLog before any save, or old
// picks overwrite record 2.
void LoadDraftHeader(Program& p) {
  Bytes buf;
  ReadRecord(p.LeagueFile(kDraftLogFileName), 1, kDraftLogRecordLength, buf, ShortRecord::Clear);
  p.rules->DraftLog.State = DecodeDraftStateRecord(buf);
}

void LoadDraftLog(Program& p) {
  auto file = p.LeagueFile(kDraftLogFileName);
  Bytes first;
  Bytes second;
  ReadRecord(file, 1, kDraftLogRecordLength, first, ShortRecord::Clear);
  ReadRecord(file, 2, kDraftLogRecordLength, second, ShortRecord::Clear);
  DraftLogRecord& log = p.rules->DraftLog;
  log.State = DecodeDraftStateRecord(first);
  log.Picks = DecodeDraftPickRecord(second);
  // The reference points into the rules state, where the save takes its data, so the upgraded
  // values are written.
  if (UpgradeDraftLog(log)) SaveDraftLog(p);
}

void SaveDraftLog(Program& p) {
  auto file = p.LeagueFile(kDraftLogFileName);
  const DraftLogRecord& log = p.rules->DraftLog;
  WriteRecord(file, 1, kDraftLogRecordLength, EncodeDraftStateRecord(log.State));
  WriteRecord(file, 2, kDraftLogRecordLength, EncodeDraftPickRecord(log.Picks));
}

}  // namespace bb
