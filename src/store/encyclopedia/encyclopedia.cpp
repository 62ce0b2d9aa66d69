/*
 * Turns a settings slot into a named set of record files, reads those files as decoded records or
 * raw bytes, and changes them. Settings give the slot, the slot gives the name, and a name that
 * passes the check gives an Encyclopedia, which holds only folder and name and goes to the files
 * at each call. Changes are queued in an EncyclopediaChange and reach the files at Commit, which
 * then drops the cached seasons. EncyclopediaAppend stands apart: it writes straight to the player
 * file and remembers enough to undo that.
 */
#include "store/encyclopedia/encyclopedia.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/report_cache.h"
#include "program/settings_state.h"
#include "records/career/career_record.h"
#include "records/settings/settings_record.h"
#include "store/journal/journal.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

// Takes an unsigned char because a plain char may be signed, and the letters from 0xC0 up would
// then compare as negative numbers. A slash or backslash is refused, which keeps a name to one
// path component.
bool NameCharacter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  if (c == ' ' || c == '-' || c == '_' || c == '.') return true;
  // The 8-bit letters of the records' code page (no multiplication or division sign).
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

// The half added before cutting to a whole number lets a short last record count. With 1200-byte
// slots, a file of 2241 bytes gives 1.87 + 0.5, so 2 records.
std::int64_t CountOf(const fs::path& file, std::size_t length) { return RecordCount(file, length, 0.5); }

// Reads the file in one go and decodes it slot by slot through one reused buffer. An empty or
// missing file gives an empty vector. The copy relies on ReadRecords returning count × length
// bytes, even where the last record on disk is short.
template <class Record, class Decode>
std::vector<Record> ReadAll(const fs::path& file, std::size_t length, Decode decode) {
  std::vector<Record> out;
  const std::int64_t count = CountOf(file, length);
  if (count <= 0) return out;
  const Bytes all = ReadRecords(file, 1, count, length);
  out.reserve(static_cast<std::size_t>(count));
  Bytes one(length);
  for (std::int64_t n = 0; n < count; ++n) {
    std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(n * static_cast<std::int64_t>(length)), length, one.begin());
    out.push_back(decode(one));
  }
  return out;
}

// A file's records decoded once, with what tells whether the file changed since.
template <class Record>
struct RecordsCache {
  std::string path;
  std::uintmax_t size = 0;
  std::int64_t modified = -1;
  bool valid = false;
  std::vector<Record> records;
};
// The player and the team seasons of the current encyclopedia, kept in one slot.
struct EncyclopediaRecordsCache {
  RecordsCache<PlayerRecord> players;
  RecordsCache<TeamRecord> teams;
};

// A file whose time cannot be read gets 0, which differs from the -1 of a cache that was never
// filled.
std::int64_t ModifiedStamp(const fs::path& file) {
  std::error_code ec;
  const auto t = fs::last_write_time(file, ec);
  return ec ? 0 : static_cast<std::int64_t>(t.time_since_epoch().count());
}

}  // namespace

bool IsEncyclopediaName(std::string_view name) {
  // The empty name must be refused first, since front() and back() below need at least one
  // character. The limit of 20 counts bytes.
  if (name.empty() || name.size() > 20) return false;
  if (name.front() == ' ' || name.back() == ' ') return false;
  if (name.find("..") != std::string_view::npos) return false;
  // Two dots or more were refused above, so this catches the single ".", which would name the
  // folder itself.
  if (name.find_first_not_of('.') == std::string_view::npos) return false;
  for (char c : name)
    if (!NameCharacter(static_cast<unsigned char>(c))) return false;
  return true;
}

// Only 0 is changed. A number outside 1..50 comes back as it is, and EncyclopediaSlotName answers
// it with an empty name.
int CurrentEncyclopediaSlot(const SettingsRecord& s) {
  const int current = s.Get(setting::CurrentEncyclopedia);
  return current == 0 ? 1 : current;
}

std::string EncyclopediaSlotName(const SettingsRecord& s, int slot) {
  if (slot < 1 || slot > kEncyclopediaSlots) return {};
  return std::string(TrimmedView(s.Get(setting::EncyclopediaNames, static_cast<std::size_t>(slot - 1))));
}

std::string CurrentEncyclopediaName(const Program& p) {
  return EncyclopediaSlotName(p.settings->record, CurrentEncyclopediaSlot(p.settings->record));
}

bool CareerFileIsCurrent(const Program& p) {
  const int slot = CurrentEncyclopediaSlot(p.settings->record);
  return Get(p.settings->record, setting::CareerFileCurrent, static_cast<std::size_t>(slot - 1)) == kCareerFileCurrentMark;
}

void SetCareerFileCurrent(Program& p, bool current) {
  const int slot = CurrentEncyclopediaSlot(p.settings->record);
  // A number outside the slots has no flag of its own, so nothing is stored.
  if (slot < 1 || slot > kEncyclopediaSlots) return;
  Set(p.settings->record, setting::CareerFileCurrent, static_cast<std::size_t>(slot - 1),
      current ? kCareerFileCurrentMark : std::uint8_t{0});
}

// Setting the mark makes a second call do nothing, so a team number changed later is not
// overwritten by the legacy byte. A record without a legacy byte stays unmarked. The change is in
// memory only until the record is written back.
void ApplySeasonLayoutUpgrade(PlayerRecord& r) {
  if (r.LayoutMarker == kSeasonLayoutMark || r.LegacyTeamByte == 0) return;
  r.LayoutMarker = kSeasonLayoutMark;
  r.PlayerTeamNumber = r.LegacyTeamByte;
}

Encyclopedia::Encyclopedia(fs::path dataRoot, std::string name) : folder_(std::move(dataRoot)), name_(std::move(name)) {
  // Tests the member, not the parameter, which has been moved from by now.
  if (!IsEncyclopediaName(name_)) throw std::invalid_argument("\"" + name_ + "\" is no encyclopedia name");
}

fs::path Encyclopedia::PlayerFile() const { return InFolder(folder_, name_); }
fs::path Encyclopedia::ExtrasFile() const { return InFolder(folder_, name_ + "-2"); }
fs::path Encyclopedia::TeamFile() const { return InFolder(folder_, name_ + "-Team"); }
fs::path Encyclopedia::CareerFile() const { return InFolder(folder_, CareerFileName(name_)); }
fs::path Encyclopedia::BackupFile() const { return InFolder(folder_, name_ + ".bak"); }

std::int64_t Encyclopedia::PlayerCount() const { return CountOf(PlayerFile(), kPlayerRecordLength); }
std::int64_t Encyclopedia::TeamCount() const { return CountOf(TeamFile(), kTeamRecordLength); }
std::int64_t Encyclopedia::CareerCount() const { return CountOf(CareerFile(), kCareerRecordLength); }

// The upgrade follows the decoding here and in ReadPlayers alike, so single and whole-file reads
// agree.
PlayerRecord Encyclopedia::ReadPlayer(std::int64_t n) const {
  Bytes b;
  ReadRecord(PlayerFile(), n, kPlayerRecordLength, b, ShortRecord::Clear);
  PlayerRecord r = DecodePlayerRecord(b);
  ApplySeasonLayoutUpgrade(r);
  return r;
}

PlayerExtraRecord Encyclopedia::ReadExtras(std::int64_t n) const {
  Bytes b;
  ReadRecord(ExtrasFile(), n, kPlayerExtraRecordLength, b, ShortRecord::Clear);
  return DecodePlayerExtraRecord(b);
}

TeamRecord Encyclopedia::ReadTeam(std::int64_t n) const {
  Bytes b;
  ReadRecord(TeamFile(), n, kTeamRecordLength, b, ShortRecord::Clear);
  return DecodeTeamRecord(b);
}

std::vector<PlayerRecord> Encyclopedia::ReadPlayers() const {
  return ReadAll<PlayerRecord>(PlayerFile(), kPlayerRecordLength, [](const Bytes& b) {
    PlayerRecord r = DecodePlayerRecord(b);
    ApplySeasonLayoutUpgrade(r);
    return r;
  });
}

std::vector<TeamRecord> Encyclopedia::ReadTeams() const {
  return ReadAll<TeamRecord>(TeamFile(), kTeamRecordLength, [](const Bytes& b) { return DecodeTeamRecord(b); });
}

std::vector<CareerRecord> Encyclopedia::ReadCareers() const {
  return ReadAll<CareerRecord>(CareerFile(), kCareerRecordLength, [](const Bytes& b) { return DecodeCareerRecord(b); });
}

// The bytes come as stored, without the layout upgrade; whoever decodes them has to apply it.
Bytes Encyclopedia::PlayerBytes() const {
  const std::int64_t count = PlayerCount();
  return count > 0 ? ReadRecords(PlayerFile(), 1, count, kPlayerRecordLength) : Bytes{};
}

// The caller gives the count, normally that of the players, because extras are paired with players
// by record number and not by the length of their own file.
Bytes Encyclopedia::ExtrasBytes(std::int64_t count) const {
  return count > 0 ? ReadRecords(ExtrasFile(), 1, count, kPlayerExtraRecordLength) : Bytes{};
}

std::optional<Encyclopedia> CurrentEncyclopedia(const Program& p, std::string* refusal) {
  const int slot = CurrentEncyclopediaSlot(p.settings->record);
  const std::string name = EncyclopediaSlotName(p.settings->record, slot);
  // Checking here keeps the constructor below from throwing over the name and lets the message
  // tell an unnamed slot from an unusable name.
  if (name.empty() || !IsEncyclopediaName(name)) {
    if (refusal) {
      *refusal = name.empty() ? "Encyclopedia " + std::to_string(slot) +
                                    " has no name. Name it first (Edit / Encyclopedia Names)."
                              : "The encyclopedia name '" + name +
                                    "' cannot be used as a file name. Use letters, digits, blanks, '-', '_' and '.'.";
    }
    return std::nullopt;
  }
  return Encyclopedia(p.folders.DataRootFolder, name);
}

std::string EncyclopediaBusyRefusal(const Program& p) {
  if (!p.session.GameInProgress.IsYes()) return {};
  return "A game is in progress. Finish or end it before changing the encyclopedia.";
}

// `read` runs only when path, length or time differ from the kept ones. The returned reference
// holds until the next refill or until the cache is dropped.
template <class Record, class Read>
const std::vector<Record>& CachedRecords(RecordsCache<Record>& c, const fs::path& file, Read read) {
  // Length and time are taken before the read, so a file that changes meanwhile is kept under its
  // old stamp and read again next time.
  const std::uintmax_t size = FileLength(file);
  const std::int64_t modified = ModifiedStamp(file);
  if (!c.valid || c.path != file.string() || c.size != size || c.modified != modified) {
    // If the read throws, the old records and their old key stay together, since the key is set
    // only afterwards.
    c.records = read();
    c.path = file.string();
    c.size = size;
    c.modified = modified;
    c.valid = true;
  }
  return c.records;
}

const std::vector<PlayerRecord>& CachedPlayerSeasons(Program& p, const Encyclopedia& e) {
  auto& c = p.caches.Of<EncyclopediaRecordsCache>(ProgramCache::kEncyclopediaSeasons);
  return CachedRecords(c.players, e.PlayerFile(), [&e] { return e.ReadPlayers(); });
}

const std::vector<TeamRecord>& CachedTeamSeasons(Program& p, const Encyclopedia& e) {
  auto& c = p.caches.Of<EncyclopediaRecordsCache>(ProgramCache::kEncyclopediaSeasons);
  return CachedRecords(c.teams, e.TeamFile(), [&e] { return e.ReadTeams(); });
}

void DropEncyclopediaCaches(Program& p) {
  p.caches.Drop(ProgramCache::kEncyclopediaSeasons);
  ClearEncyclopediaReportCache(p);
}

Bytes CareerFileBytes(const std::vector<CareerRecord>& careers) {
  Bytes out;
  if (careers.empty()) return out;
  // The last slot ends after its used bytes: three careers take 2 × 1200 + 1041 = 3441 bytes,
  // which CountOf still reads as 3. The zero fill leaves the unused tail of the earlier slots
  // empty.
  out.assign((careers.size() - 1) * kCareerRecordLength + kCareerRecordUsedLength, 0);
  for (std::size_t k = 0; k < careers.size(); ++k) {
    const Bytes b = EncodeCareerRecord(careers[k]);
    std::copy_n(b.begin(), kCareerRecordUsedLength, out.begin() + static_cast<std::ptrdiff_t>(k * kCareerRecordLength));
  }
  return out;
}

// ---- Changes.

EncyclopediaChange::EncyclopediaChange(const Encyclopedia& e) : e_(e) {
  // A change cut short after its commit is finished before anything is read for this one.
  ReplayJournal(e_.Folder());
  journal_ = std::make_unique<Journal>(e_.Folder());
  // -1 means not counted yet, as 0 is a real count for an empty file. Counting waits for the first
  // append, after the replay above has settled the file lengths.
  nextPlayer_ = -1;
  nextTeam_ = -1;
}

EncyclopediaChange::~EncyclopediaChange() = default;

void EncyclopediaChange::WritePlayer(std::int64_t n, const PlayerRecord& r) {
  journal_->WriteRecord(e_.PlayerFile(), n, kPlayerRecordLength, EncodePlayerRecord(r));
}

void EncyclopediaChange::WriteExtras(std::int64_t n, const Bytes& extras) {
  // Extras are brought to the full record length: shorter ones are filled with zeros, longer ones
  // cut.
  Bytes b = extras;
  b.resize(kPlayerExtraRecordLength, 0);
  journal_->WriteRecord(e_.ExtrasFile(), n, kPlayerExtraRecordLength, std::move(b));
}

void EncyclopediaChange::WriteTeam(std::int64_t n, const TeamRecord& r) {
  journal_->WriteRecord(e_.TeamFile(), n, kTeamRecordLength, EncodeTeamRecord(r));
}

void EncyclopediaChange::WriteCareer(std::int64_t n, const CareerRecord& r) {
  Bytes b = EncodeCareerRecord(r);
  b.resize(kCareerRecordUsedLength);
  // Record numbers start at 1, so record 3 goes to byte 2400. Only the used bytes are written, and
  // n must be at least 1.
  journal_->WriteAt(e_.CareerFile(), static_cast<std::uint64_t>(n - 1) * kCareerRecordLength, std::move(b));
}

std::int64_t EncyclopediaChange::AppendPlayer(const PlayerRecord& r, const Bytes& extras) {
  // Queued records do not lengthen the file before the commit, so counting again would give the
  // same number twice. With 10 records on file, two appends get 11 and 12.
  if (nextPlayer_ < 0) nextPlayer_ = e_.PlayerCount();
  ++nextPlayer_;
  WritePlayer(nextPlayer_, r);
  WriteExtras(nextPlayer_, extras);
  return nextPlayer_;
}

std::int64_t EncyclopediaChange::AppendTeam(const TeamRecord& r) {
  if (nextTeam_ < 0) nextTeam_ = e_.TeamCount();
  ++nextTeam_;
  WriteTeam(nextTeam_, r);
  return nextTeam_;
}

void EncyclopediaChange::ReplacePlayers(Bytes players, Bytes extras) {
  // The size is taken before the bytes are moved away. Later appends in this change continue after
  // the new contents.
  nextPlayer_ = static_cast<std::int64_t>(players.size() / kPlayerRecordLength);
  journal_->AddNewFile(e_.PlayerFile(), std::move(players));
  journal_->AddNewFile(e_.ExtrasFile(), std::move(extras));
}

void EncyclopediaChange::ReplaceCareers(const std::vector<CareerRecord>& careers) {
  journal_->AddNewFile(e_.CareerFile(), CareerFileBytes(careers));
}

void EncyclopediaChange::ReplaceTeams(Bytes teams) {
  nextTeam_ = static_cast<std::int64_t>(teams.size() / kTeamRecordLength);
  journal_->AddNewFile(e_.TeamFile(), std::move(teams));
}

void EncyclopediaChange::KeepBackup(Bytes players) { journal_->AddNewFile(e_.BackupFile(), std::move(players)); }

void EncyclopediaChange::EmptyAll() {
  // The extras file is left out. With the counters at 0 the next append is record 1, and its
  // extras overwrite the old ones there.
  for (const fs::path& f : {e_.PlayerFile(), e_.TeamFile(), e_.CareerFile()}) journal_->ReplaceFile(f, Bytes{});
  nextPlayer_ = 0;
  nextTeam_ = 0;
}

bool EncyclopediaChange::Empty() const { return journal_->Empty(); }

void EncyclopediaChange::Commit(Program& p) {
  if (!journal_->Empty()) journal_->Commit();
  // Dropped even when nothing was queued, but not when the commit throws: the files are then
  // unchanged and the kept records still match them.
  DropEncyclopediaCaches(p);
}

// ---- The league reset's append.

EncyclopediaAppend::EncyclopediaAppend(const Encyclopedia& e, const Bytes& records) : file_(e.PlayerFile()) {
  std::error_code ec;
  // Must be asked before the open below, which creates a missing file; Undo needs to know whether
  // to remove the file or cut it.
  existed_ = fs::is_regular_file(file_, ec);
  oldLength_ = existed_ ? FileLength(file_) : 0;
  firstRecord_ = e.PlayerCount() + 1;
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0)
    throw std::runtime_error("the encyclopedia " + file_.string() + " cannot be written (" + std::strerror(errno) + ")");
  // The start comes from the record count, not the file length. A file of 2300 bytes counts as 2
  // records, so writing begins at 2400 and the gap reads as zeros.
  const off_t start = static_cast<off_t>(static_cast<std::uint64_t>(firstRecord_ - 1) * kPlayerRecordLength);
  std::size_t done = 0;
  bool ok = true;
  // pwrite may take only part of the bytes, so the loop goes on from what was written until all
  // are out or a call writes nothing.
  while (ok && done < records.size()) {
    const ssize_t n = ::pwrite(fd, records.data() + done, records.size() - done, start + static_cast<off_t>(done));
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  // Saved at once, because close and Undo may change errno before the message is built.
  const int err = errno;
  ::close(fd);
  if (!ok) {
    // The caller gets no object from a constructor that throws, so the file has to be put back
    // here. After a successful return, only a call of Undo takes the append back.
    Undo();
    throw std::runtime_error("the encyclopedia " + file_.string() + " cannot be written (" + std::strerror(err) + ")");
  }
}

void EncyclopediaAppend::Undo() {
  // Errors are collected here and ignored, so Undo does not hide the write error its caller is
  // about to throw.
  std::error_code ec;
  if (!existed_) {
    fs::remove(file_, ec);
    return;
  }
  fs::resize_file(file_, oldLength_, ec);
}

}  // namespace bb
