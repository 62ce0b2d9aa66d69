/*
 * Rests pitchers, heals injuries and restores player status across the whole league, each job
 * gathering its changes in one journal that it commits once at the end. Jobs over record files
 * read the whole file into an image, edit decoded records and queue the bytes that differ; healing
 * goes team by team instead. Both routes work through slot 1 of the shared working set, so
 * whatever was loaded there before is overwritten.
 */
#include "league/setup/pitcher_rest.h"

#include <algorithm>

#include "league/setup/league_rewrite.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

// The player file's records, each changed by `change` (with his extra record beside
// him when `extras` is set), queued as the bytes that changed.
template <class Change>
void RewritePlayers(Program& p, Journal& j, bool withExtras, Change change) {
  const fs::path file = p.LeagueFile(kPlayerFileName);
  const std::int64_t count = RecordCount(file, kPlayerRecordLength, 0.5);
  if (count <= 0) return;
  const Bytes was = ReadRecords(file, 1, count, kPlayerRecordLength);
  // Extra records are matched to players by record number, so the player file's count governs both
  // reads.
  const Bytes extras =
      withExtras ? ReadRecords(p.LeagueFile(kPlayerExtraFileName), 1, count, kPlayerExtraRecordLength) : Bytes{};
  Bytes now = was;
  WorkingSet& w = *p.working;
  for (std::int64_t r = 1; r <= count; ++r) {
    w.TeamSlot = 1;
    w.RosterIndex = 1;
    w.StatSet = 2;
    PlayerRecord& player = w.PlayerTable[1][1];
    player = DecodePlayerRecord(RecordOfImage(was, r, kPlayerRecordLength));
    if (withExtras) w.PlayerExtraTable[1][1] = DecodePlayerExtraRecord(RecordOfImage(extras, r, kPlayerExtraRecordLength));
    // Every record passes through the same table cell. Without extras the second argument is
    // whatever the cell already held, so such a callback must ignore it; with extras it is input
    // only, since just the player is encoded back.
    change(player, w.PlayerExtraTable[1][1]);
    PutRecordInImage(now, r, kPlayerRecordLength, EncodePlayerRecord(player));
  }
  QueueChangedImage(j, file, was, now);
}

// Takes the latest date with pitches out of every pitch-count record, `days` times.
void DropLatestPitchDates(Program& p, Journal& j, int days) {
  const fs::path file = p.LeagueFile(kPitchCountFileName);
  const std::int64_t count = RecordCount(file, kPitchCountRecordLength, 0.9);
  if (count <= 0 || days <= 0) return;
  const Bytes was = ReadRecords(file, 1, count, kPitchCountRecordLength);
  std::vector<PitchCountRecord> records;
  records.reserve(static_cast<std::size_t>(count));
  for (std::int64_t r = 1; r <= count; ++r) records.push_back(DecodePitchCountRecord(RecordOfImage(was, r, kPitchCountRecordLength)));
  // Each pass finds the latest date on which anyone in the league threw, then clears it for
  // everybody, which exposes the next one. These are dates with pitches, not calendar days: with
  // 928, 925 and 920 in use, two passes leave only 920. Month * 100 + day makes September 28 (928)
  // rank above August 31 (831).
  for (int pass = 0; pass < days; ++pass) {
    int latest = 0;
    for (const PitchCountRecord& r : records)
      for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
          if (r.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(month, day))] != 0)
            latest = std::max(latest, month * 100 + day);
    if (latest == 0) break;
    const auto at = static_cast<std::size_t>(PitchDateIndex(latest / 100, latest % 100));
    for (PitchCountRecord& r : records) r.PitchesOnDate[at] = 0;
  }
  Bytes now = was;
  for (std::int64_t r = 1; r <= count; ++r)
    PutRecordInImage(now, r, kPitchCountRecordLength, EncodePitchCountRecord(records[static_cast<std::size_t>(r - 1)]));
  QueueChangedImage(j, file, was, now);
}

void Tell(const LeagueJobProgress& progress, const std::string& text) {
  if (progress) progress(text);
}

}  // namespace

void RestPitchers(Program& p, int days, const LeagueJobProgress& progress) {
  Tell(progress, "Resting Pitchers..");
  // Zero days still runs the player pass and clears the catching streak, but leaves the
  // pitch-count file alone.
  days = std::clamp(days, 0, 5);
  Journal j(p.folders.ActiveLeagueFolder);
  RewritePlayers(p, j, false, [days](PlayerRecord& r, PlayerExtraRecord&) {
    auto& pitched = r.PitchesOnPreviousDays;
    // Shifting starts at the oldest place so no count is overwritten before it is copied. Places 1
    // to 4 holding 30, 0, 12, 5 become 0, 30, 0, 12 after one day and 0, 0, 30, 0 after two.
    for (int d = 0; d < days; ++d) {
      pitched[4] = pitched[3];
      pitched[3] = pitched[2];
      pitched[2] = pitched[1];
      pitched[1] = 0;
    }
    r.ConsecutiveGamesCaught = 0;
  });
  // Joins the same journal, so the players' recent pitches and the dated counts change together or
  // not at all.
  DropLatestPitchDates(p, j, days);
  j.Commit();
}

void DeleteInjuries(Program& p) {
  WorkingSet& w = *p.working;
  Journal j(p.folders.ActiveLeagueFolder);
  RewriteTeamsInUse(p, j, [&w](int) {
    for (std::size_t k = 1; k <= kRosterPlaces; ++k) {
      w.PlayerTable[1][k].InjuredUntilMonth = w.PlayerTable[1][k].InjuredUntilDay = 0;
      w.PlayerExtraTable[1][k].InjuryType = 0;
    }
  });
  j.Commit();
}

void SetAllPlayersOriginalActive(Program& p, const LeagueJobProgress& progress) {
  Tell(progress, "Setting all players active status..");
  Journal j(p.folders.ActiveLeagueFolder);
  // Each player takes the status remembered in his own extra record.
  RewritePlayers(p, j, true, [](PlayerRecord& r, PlayerExtraRecord& x) {
    const std::uint8_t v = x.ActiveStatusMirror;
    r.ActiveStatusCopy = v == 0 || v == 99 ? v : 0;
  });
  j.Commit();
}

}  // namespace bb
