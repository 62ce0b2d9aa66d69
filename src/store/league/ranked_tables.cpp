#include "store/league/ranked_tables.h"

#include <algorithm>
#include <utility>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/journal/changed_bytes.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/record_book.h"

namespace bb {
namespace {

RankedTables& Tables(Program& p) { return p.rules->Ranked; }

// Unchanged since we last read or wrote it (a missing file stays missing).
bool Unchanged(const KeptFile& k, const std::filesystem::path& file) {
  if (!k.loaded || k.file != file) return false;
  const FileStamp now = StampOfFile(file);
  if (!now.known && !k.stamp.known) return true;
  return SameFileStamp(now, k.stamp);
}

Bytes ReadFirstRecord(const std::filesystem::path& file) {
  Bytes b(kRankedTableRecordLength, 0);
  if (FileExists(file)) ReadRecord(file, 1, kRankedTableRecordLength, b, ShortRecord::Clear);
  return b;
}

// The bytes that differ from what was last written, as writes at their offsets.
void QueueChangedBytes(Journal& j, const std::filesystem::path& file, const Bytes& now, Bytes& written) {
  if (written.size() != now.size()) written.assign(now.size(), 0xFF);
  QueueChangedRuns(j, file, 0, now.data(), written.data(), now.size());
  written = now;
}

std::filesystem::path BookFileIn(const std::filesystem::path& folder) { return InFolder(folder, kRecordBookFileName); }

void LoadBook(KeptRecordBook& book, const std::filesystem::path& file) {
  Bytes whole = FileExists(file) ? ReadWholeFile(file) : Bytes();
  auto& records = book.table.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::size_t at = i * kRecordBookRecordLength;
    if (at >= whole.size()) {
      records[i] = RecordBookRecord{};
      continue;
    }
    const std::size_t end = std::min(whole.size(), at + kRecordBookRecordLength);
    records[i] = DecodeRecordBookRecord(
        Bytes(whole.begin() + static_cast<std::ptrdiff_t>(at), whole.begin() + static_cast<std::ptrdiff_t>(end)));
    // Entries are matched by their trimmed texts; they are kept trimmed (the file pads them).
    for (auto* texts : {&records[i].RecordHolders, &records[i].RecordTeams, &records[i].RecordOpponents, &records[i].RecordDates})
      for (std::string& text : *texts) text = Trim(text);
  }
  std::fill(book.changed.begin(), book.changed.end(), false);
  book.kept = {true, file, StampOfFile(file)};
}

// The book's changed records encoded, each once, when a commit takes them: a date's
// games change the same categories over and over, and only what they left goes out.
void QueueBook(KeptRecordBook& book, Journal& j) {
  if (!book.kept.loaded) return;
  const auto& records = book.table.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!book.changed[i]) continue;
    j.WriteRecord(book.kept.file, static_cast<std::int64_t>(i + 1), kRecordBookRecordLength,
                  EncodeRecordBookRecord(records[i]));
    book.changed[i] = false;
  }
}

bool InJournalFolder(const KeptFile& k, const Journal& j) {
  auto norm = [](const std::filesystem::path& f) {
    std::string s = f.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  };
  return k.loaded && norm(k.file.parent_path()) == norm(j.Folder());
}

void Restamp(KeptFile& k) {
  if (k.loaded) k.stamp = StampOfFile(k.file);
}

bool AnyChanged(const KeptRecordBook& book) {
  return book.kept.loaded && std::find(book.changed.begin(), book.changed.end(), true) != book.changed.end();
}

// The all-time book's changed records go into the league's commit: the book and the
// league's files then end all old or all new together, with one commit's syncs. A
// book read from elsewhere (the data drive changed since) is left to its own
// commit after the league's (NoteRankedTablesWritten).
void QueueAllTimeBook(Program& p, Journal& j) {
  KeptRecordBook& book = Tables(p).allTimeBook;
  if (!AnyChanged(book)) return;
  OutsideFile outside = AllTimeBookOutsideFile(p);
  if (book.kept.file.lexically_normal() != outside.file.lexically_normal()) return;
  if (!FileExists(outside.file)) {
    std::error_code ec;
    std::filesystem::create_directories(outside.file.parent_path(), ec);
  }
  j.AllowOutsideFile(outside);
  QueueBook(book, j);
  book.queuedWithLeague = true;
}

}  // namespace

SeasonLeadersRecord& SeasonLeadersInMemory(Program& p) {
  RankedTables& t = Tables(p);
  const auto file = p.LeagueFile(kSeasonLeadersFileName);
  if (!Unchanged(t.leadersKept, file)) {
    t.leadersWritten = ReadFirstRecord(file);
    t.leaders = DecodeSeasonLeaders(t.leadersWritten);
    // Leaders are matched by their trimmed name and code; they are kept trimmed.
    for (std::string& text : t.leaders.LeaderName) text = Trim(text);
    for (std::string& text : t.leaders.LeaderTeamCode) text = Trim(text);
    t.leadersKept = {true, file, StampOfFile(file)};
  }
  return t.leaders;
}

TopPerformancesRecord& TopPerformancesInMemory(Program& p) {
  RankedTables& t = Tables(p);
  const auto file = p.LeagueFile(kTopPerformancesFileName);
  if (!Unchanged(t.topKept, file)) {
    t.topWritten = ReadFirstRecord(file);
    t.top = DecodeTopPerformances(t.topWritten);
    t.topKept = {true, file, StampOfFile(file)};
  }
  return t.top;
}

KeptRecordBook& RecordBookInMemory(Program& p, bool allTime) {
  RankedTables& t = Tables(p);
  KeptRecordBook& book = allTime ? t.allTimeBook : t.leagueBook;
  // The league's book is named as the league's other files are: within a scope that
  // keeps the league's resolved names (a run of games) its name is resolved once.
  const auto file = allTime ? BookFileIn(AllTimeRecordsFolder(p)) : p.LeagueFile(kRecordBookFileName);
  const bool pending = std::find(book.changed.begin(), book.changed.end(), true) != book.changed.end();
  // Records changed but not yet written stay as they are.
  if (!(pending && book.kept.file == file) && !Unchanged(book.kept, file)) {
    // The all-time book is committed in its own folder: a commit cut short there is
    // finished first.
    if (allTime) ReplayJournal(file.parent_path());
    LoadBook(book, file);
  }
  return book;
}

void RecordBookChanged(KeptRecordBook& book, int half, int category) {
  if (half < 1 || half > 2 || category < 1 || category > kRecordCategories) return;
  book.changed[static_cast<std::size_t>(RecordBookRecordNumber(category, half) - 1)] = true;
}

void QueueRankedTables(Program& p, Journal& j) {
  RankedTables& t = Tables(p);
  if (InJournalFolder(t.leadersKept, j)) QueueChangedBytes(j, t.leadersKept.file, EncodeSeasonLeaders(t.leaders), t.leadersWritten);
  if (InJournalFolder(t.topKept, j)) QueueChangedBytes(j, t.topKept.file, EncodeTopPerformances(t.top), t.topWritten);
  if (InJournalFolder(t.leagueBook.kept, j)) QueueBook(t.leagueBook, j);
  QueueAllTimeBook(p, j);
}

bool WriteTopPerformancesIfChanged(Program& p) {
  RankedTables& t = Tables(p);
  if (!t.topKept.loaded || !FileExists(t.topKept.file)) return false;
  Bytes now = EncodeTopPerformances(t.top);
  if (now == t.topWritten) return false;
  Journal j(t.topKept.file.parent_path());
  QueueChangedBytes(j, t.topKept.file, now, t.topWritten);
  j.Commit();
  Restamp(t.topKept);
  return true;
}

void NoteRankedTablesWritten(Program& p) {
  RankedTables& t = Tables(p);
  Restamp(t.leadersKept);
  Restamp(t.topKept);
  Restamp(t.leagueBook.kept);
  KeptRecordBook& allTime = t.allTimeBook;
  if (std::exchange(allTime.queuedWithLeague, false)) Restamp(allTime.kept);
  if (AnyChanged(allTime)) {
    const auto folder = allTime.kept.file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    Journal j(folder);
    QueueBook(allTime, j);
    j.Commit();
    Restamp(allTime.kept);
  }
}

void ForgetRankedTables(Program& p) {
  p.rules->Ranked = RankedTables{};
}

}  // namespace bb
