/*
 * Reads and writes the record book as a plain run of fixed-length records, where a record's place
 * in the file is its index in RecordBookTable. Load and save both find their file through
 * BookFile, which fills an empty RecordsFolder and leaves it set for later calls. The all-time
 * book is also described as an outside file, so that replaying a league's journal can finish
 * writes to it.
 */
#include "store/league/record_book.h"

#include "program/program.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/rules_state.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"

namespace bb {
namespace {

// An empty RecordsFolder becomes the active league's folder; switching leagues
// empties it again (ReloadLeague), so the book always follows the active league.
std::filesystem::path BookFile(Program& p) {
  auto& folder = p.rules->RecordsFolder;
  if (folder.empty()) folder = p.folders.ActiveLeagueFolder;
  return InFolder(folder, kRecordBookFileName);
}

}  // namespace

// Not the activation's copy of the folder: posting may run before any activation.
std::filesystem::path AllTimeRecordsFolder(const Program& p) { return DataRootFolderOf(p); }

OutsideFile AllTimeBookOutsideFile(const Program& p) {
  return OutsideFile{"all-time-book", InFolder(AllTimeRecordsFolder(p), kRecordBookFileName)};
}

bool ReplayLeagueJournal(const Program& p, const std::filesystem::path& folder) {
  return ReplayJournal(folder, {AllTimeBookOutsideFile(p)});
}

void LoadRecordBook(Program& p) {
  auto file = BookFile(p);
  if (!FileExists(file)) WriteWholeFile(file, {});
  Bytes whole = ReadWholeFile(file);
  auto& records = p.rules->RecordBookTable.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::size_t at = i * kRecordBookRecordLength;
    // A record starting at or past the file's end is reset, so nothing from a previously loaded
    // book stays in the table.
    if (at >= whole.size()) {
      records[i] = RecordBookRecord{};
      continue;
    }
    // The end is held to the file's size because the last record may be cut short; without this
    // the copy would run past the buffer.
    std::size_t end = std::min(whole.size(), at + kRecordBookRecordLength);
    records[i] = DecodeRecordBookRecord(Bytes(whole.begin() + static_cast<std::ptrdiff_t>(at),
                                              whole.begin() + static_cast<std::ptrdiff_t>(end)));
  }
}

void SaveRecordBook(Program& p) {
  auto file = BookFile(p);
  const auto& records = p.rules->RecordBookTable.Records();
  Bytes whole;
  whole.reserve(records.size() * kRecordBookRecordLength);
  for (const auto& r : records) {
    Bytes one = EncodeRecordBookRecord(r);
    whole.insert(whole.end(), one.begin(), one.end());
  }
  WriteWholeFile(file, whole);
}

}  // namespace bb
