/*
 * Lets projection tools work on data not yet committed: a file image joins the disk bytes with the
 * queued writes, and the record helpers reset marks, form name keys and sum splits.
 */
#include "history/tools/projection_files.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "records/player/player_record.h"
#include "store/journal/journal.h"

namespace bb {

Bytes FileAfterJournal(const Journal& j, const std::filesystem::path& file) {
  Bytes bytes = ReadWholeFile(file);
  const std::uint64_t queued = j.QueuedLength(file);
  // Queued writes may reach past the end of the file: 100 bytes on disk with writes up to 150 give
  // a 150-byte image, zero-filled before the overlay.
  if (queued > bytes.size()) bytes.resize(static_cast<std::size_t>(queued), 0);
  if (!bytes.empty() && !j.LayQueuedWritesOver(file, 0, bytes.data(), bytes.size()))
    throw std::logic_error("the journal replaces " + file.filename().string() + " before its records are read");
  return bytes;
}

void ResetProjectionMarks(PlayerRecord& r) {
  r.AvailableFromMonth = 1;
  r.AvailableFromDay = 1;
  r.AvailableToMonth = 12;
  r.AvailableToDay = 31;
  r.OriginalTeam = "";
  r.OriginalTeamMarker = 99;
  r.DraftRound = 0;
  r.AcquiredFromTeam = "";
  r.StatsIncludeOtherTeam = 0;
}

std::string UpperNameField(const std::string& name) {
  std::string field = name.substr(0, std::min<std::size_t>(name.size(), 15));
  // NULs become blanks so that NUL-filled and blank-filled names give the same key.
  std::replace(field.begin(), field.end(), '\0', ' ');
  field.resize(15, ' ');
  return UpperCp1252(field);
}

}  // namespace bb

namespace bb {

void CombineRealSplits(PlayerRecord& r) {
  r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, kRealKind);
  r.CombinedPitchingLine = CombinedLine(r.SplitPitchingLines, kRealKind);
}

}  // namespace bb
