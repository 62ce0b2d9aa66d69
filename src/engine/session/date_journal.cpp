/*
 * Holds the pointer to the date's journal in the program's caches and sends a game's text lines
 * either there or straight to their file.
 */
#include "engine/session/date_journal.h"

#include <algorithm>
#include <cstdint>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/program.h"
#include "store/journal/journal.h"

namespace bb {
namespace {

// The program's date journal (ProgramCache::kDateJournal).
Journal*& DateJournal(Program& p) { return p.caches.Of<Journal*>(ProgramCache::kDateJournal); }

}  // namespace

void SetDateJournal(Program& p, Journal* j) { DateJournal(p) = j; }

Journal* DateJournalOf(Program& p) {
  // A journal of another league's folder counts as none, so its commit cannot pick up this
  // league's lines.
  Journal* j = DateJournal(p);
  return j && j->Folder() == p.folders.ActiveLeagueFolder ? j : nullptr;
}

void QueueLineAtEnd(Journal& j, const std::filesystem::path& file, const std::string& line) {
  const std::string text = line + "\r\n";
  // With 100 bytes on file and the queue reaching 140, the line goes at 140.
  j.WriteAt(file, std::max(FileLength(file), j.QueuedLength(file)), Bytes(text.begin(), text.end()));
}

void AppendGameLine(Program& p, const std::string& name, const std::string& line) {
  const auto file = p.LeagueFile(name);
  if (Journal* j = DateJournalOf(p))
    QueueLineAtEnd(*j, file, line);
  else
    AppendLine(file, line);
}

}  // namespace bb
