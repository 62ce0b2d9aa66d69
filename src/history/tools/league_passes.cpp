/*
 * Cuts fixed-length records out of whole file images, and loads and saves teams through one
 * working slot, gathering the results in a journal. LeaguePlayerPass::Read fills the shared player
 * table; the caller changes that table, and Queue encodes it again and compares it with the image
 * to learn whether a file has to be written. The team passes share TeamSlot, CurrentTeam and slot
 * 1 with the work they call, so one pass must not run inside another.
 */
#include "history/tools/league_passes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "history/tools/tool_runtime.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/team/kept_team_files.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

// A broken last record counts once its fraction and `rounding` together reach 1: with 1200-byte
// records and 0.5, 3000 bytes give 2.5 + 0.5 = 3 records, while 2900 bytes give 2.
std::int64_t CountOf(std::size_t length, std::size_t recordLength, double rounding) {
  return static_cast<std::int64_t>(std::floor(static_cast<double>(length) / static_cast<double>(recordLength) + rounding));
}

// Bytes past the image's end stay zero, so a broken last record that CountOf admits can still be
// decoded at full length. Numbering starts at 1.
Bytes RecordBytes(const Bytes& image, std::int64_t n, std::size_t length) {
  Bytes b(length, 0);
  const std::size_t from = static_cast<std::size_t>(n - 1) * length;
  if (from < image.size()) std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(from), std::min(length, image.size() - from), b.begin());
  return b;
}

// Lays `record` over record n of `image` (grown with zeros to hold it); true when a
// byte changed.
bool PutRecord(Bytes& image, std::int64_t n, std::size_t length, const Bytes& record) {
  const std::size_t from = static_cast<std::size_t>(n - 1) * length;
  if (image.size() < from + length) image.resize(from + length, 0);
  std::uint8_t* at = image.data() + from;
  if (std::memcmp(at, record.data(), length) == 0) return false;
  std::memcpy(at, record.data(), length);
  return true;
}

}  // namespace

std::vector<int> TeamsInUse(const Program& p, TeamRange range) {
  std::vector<int> teams;
  const auto& table = p.directory->TeamTable;
  for (int team : AllTeamNumbers()) {
    // The break relies on AllTeamNumbers giving 1..80 before the higher numbers.
    if (range == TeamRange::LeagueTeams && team > 80) break;
    if (static_cast<std::size_t>(team) < table.size() && table[static_cast<std::size_t>(team)].TeamInUse == 1)
      teams.push_back(team);
  }
  return teams;
}

void QueueEveryTeamInUse(Program& p, Journal& j, const std::function<void(int team)>& work, TeamRange range) {
  QueueEveryTeamOf(p, j, TeamsInUse(p, range), work);
}

void QueueEveryTeamOf(Program& p, Journal& j, const std::vector<int>& teams, const std::function<void(int team)>& work) {
  WorkingSet& w = *p.working;
  KeepTeamFiles keep(p);
  ManagerWriteBackTo writeBack(p, j);
  for (int team : teams) {
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    ShowToolProgress(p, Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity));
    work(team);
    // `work` may have selected another slot or team, so both are set again before the save context
    // is gathered.
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    TeamSaveContext c = GatherTeamSaveContext(p);
    c.Team = team;
    c.Slot = 1;
    c.GameInProgress = false;
    SaveTeamInto(p, c, j);
    // Slot 1 is used again for the next team, which must not inherit this team's removals.
    w.RemovedFromRoster[1].clear();
  }
}

void EveryTeamInUse(Program& p, const std::function<void(int team)>& work, TeamRange range) {
  Journal j(p.folders.ActiveLeagueFolder);
  QueueEveryTeamInUse(p, j, work, range);
  if (!j.Empty()) j.Commit();
}

PlayerFileTable ReadPlayerFileTable(const std::filesystem::path& file, double rounding, std::int64_t limit) {
  PlayerFileTable t;
  const Bytes bytes = ReadWholeFile(file);
  t.count = CountOf(bytes.size(), kPlayerRecordLength, rounding);
  if (limit > 0) t.count = std::min(t.count, limit);
  t.records.assign(static_cast<std::size_t>(t.count + 1), PlayerRecord{});
  for (std::int64_t n = 1; n <= t.count; ++n)
    t.records[static_cast<std::size_t>(n)] = DecodePlayerRecord(RecordBytes(bytes, n, kPlayerRecordLength));
  return t;
}

LeaguePlayerPass LeaguePlayerPass::Read(Program& p, Extras extras) {
  LeaguePlayerPass pass;
  WorkingSet& w = *p.working;
  // The path is fixed here, while Commit opens its journal in ActiveLeagueFolder; the active
  // league must stay the same between the two.
  pass.playerFile_ = p.LeagueFile(kPlayerFileName);
  pass.players_ = ReadWholeFile(pass.playerFile_);
  pass.fileCount_ = CountOf(pass.players_.size(), kPlayerRecordLength, 0.5);
  w.LeaguePlayerCount = pass.fileCount_;
  w.LeaguePlayerTable.assign(static_cast<std::size_t>(pass.fileCount_ + 1), PlayerRecord{});
  for (std::int64_t n = 1; n <= pass.fileCount_; ++n)
    w.LeaguePlayerTable[static_cast<std::size_t>(n)] = DecodePlayerRecord(RecordBytes(pass.players_, n, kPlayerRecordLength));
  if (extras == Extras::Paired) {
    pass.extraFile_ = p.LeagueFile(kPlayerExtraFileName);
    pass.extras_ = ReadWholeFile(pass.extraFile_);
  }
  return pass;
}

void LeaguePlayerPass::CopyExtraRecord(std::int64_t from, std::int64_t to) {
  // An empty extraFile_ marks a pass read with Extras::Left, which holds no second image.
  if (extraFile_.empty() || from < 1 || to < 1) return;
  // Record `from` must be there in full; a broken last record is not copied. `to` may lie past the
  // end, as PutRecord fills the gap with zeros.
  if (static_cast<std::size_t>(from) * kPlayerExtraRecordLength > extras_.size()) return;
  if (PutRecord(extras_, to, kPlayerExtraRecordLength, RecordBytes(extras_, from, kPlayerExtraRecordLength)))
    extrasChanged_ = true;
}

void LeaguePlayerPass::Write(const Program& p, std::int64_t n) {
  const auto& table = p.working->LeaguePlayerTable;
  if (n < 1 || static_cast<std::size_t>(n) >= table.size()) return;
  if (PutRecord(players_, n, kPlayerRecordLength, EncodePlayerRecord(table[static_cast<std::size_t>(n)])))
    playersChanged_ = true;
}

bool LeaguePlayerPass::Queue(Program& p, Journal& j, WriteBack what) {
  const WorkingSet& w = *p.working;
  if (what == WriteBack::ChangedRecords) {
    // The smaller bound holds when a tool raised LeaguePlayerCount without growing the table.
    // Lowering the count removes nothing from the file: the image only grows, and records past the
    // count keep their bytes.
    const std::int64_t count =
        std::min<std::int64_t>(w.LeaguePlayerCount, static_cast<std::int64_t>(w.LeaguePlayerTable.size()) - 1);
    for (std::int64_t n = 1; n <= count; ++n) Write(p, n);
  }
  if (playersChanged_) j.AddNewFile(playerFile_, players_);
  if (extrasChanged_) j.AddNewFile(extraFile_, extras_);
  return playersChanged_ || extrasChanged_;
}

bool LeaguePlayerPass::Commit(Program& p, WriteBack what) {
  Journal j(p.folders.ActiveLeagueFolder);
  if (!Queue(p, j, what)) return false;
  j.Commit();
  return true;
}

}  // namespace bb
