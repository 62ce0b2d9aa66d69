/*
 * Helpers for rewriting league files: fixed-length records are cut from or put into whole-file
 * images, differences between images are queued in a journal, and teams in use are loaded, changed
 * and saved one by one.
 */
#include "league/setup/league_rewrite.h"

#include <algorithm>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "store/journal/changed_bytes.h"
#include "store/journal/journal.h"
#include "store/team/kept_team_files.h"
#include "store/team/team_io.h"

namespace bb {

// Records count from 1. With length 100, record 3 starts at byte 200; an image of 250 bytes gives
// 50 bytes and 50 zeros.
Bytes RecordOfImage(const Bytes& image, std::int64_t n, std::size_t length) {
  Bytes b(length, 0);
  const std::size_t from = static_cast<std::size_t>(n - 1) * length;
  if (from < image.size()) {
    const std::size_t count = std::min(length, image.size() - from);
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(from), count, b.begin());
  }
  return b;
}

// The image must already reach the record's end; it is not grown.
void PutRecordInImage(Bytes& image, std::int64_t n, std::size_t length, const Bytes& record) {
  std::copy_n(record.begin(), length,
              image.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(n - 1) * length));
}

// The old image must be at least as long as the new one.
void QueueChangedImage(Journal& j, const std::filesystem::path& file, const Bytes& was, const Bytes& now) {
  if (!now.empty()) QueueChangedRuns(j, file, 0, now.data(), was.data(), now.size());
}

// Runs change between load and save, with the team in slot 1; the caller commits the journal.
void RewriteTeamsInUse(Program& p, Journal& j, const std::function<void(int team)>& change) {
  WorkingSet& w = *p.working;
  KeepTeamFiles keep(p);
  ManagerWriteBackTo writeBack(p, j);
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    change(team);
    TeamSaveContext c = GatherTeamSaveContext(p);
    c.Team = team;
    c.Slot = 1;
    c.GameInProgress = false;
    SaveTeamInto(p, c, j);
    // The next team reuses slot 1 and must not inherit these entries.
    w.RemovedFromRoster[1].clear();
  }
}

}  // namespace bb
