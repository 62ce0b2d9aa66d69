#include "store/team/team_io.h"

#include "store/team/kept_team_files.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "store/league/data_folders.h"
#include "store/save_failure.h"
#include "program/program.h"
#include "store/gameday/game_day_port.h"
#include "platform/files/file_bytes_cache.h"
#include "platform/files/paths.h"
#include "platform/threads/work_crew.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "store/journal/changed_bytes.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/ranked_tables.h"
#include "records/manager_record.h"
#include "store/team/team_load.h"
#include "store/team/team_load_repairs.h"
#include "store/league/league_data.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/game/settled_records.h"
#include "records/team_record.h"
#include "records/team_sounds.h"
#include "program/working_set.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManagerFileName = "ZTManager";

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

TeamRecord& CurrentTeamRecord(Program& p) {
  return p.directory->TeamTable.at(static_cast<std::size_t>(p.working->CurrentTeam));
}

std::size_t Slot(Program& p) { return static_cast<std::size_t>(p.working->TeamSlot); }

// Every roster entry below 1 is an empty place.
void ClearNegativeRosterEntries(TeamRecord& team) {
  for (int k = 1; k <= kRosterPlaces; ++k) {
    auto& entry = team.RosterPlayerNumbers[static_cast<std::size_t>(k)];
    if (entry < 1) entry = 0;
  }
}

// The league files' paths while team files are kept: the names resolve alike for
// the scope's life, and a team's load and save ask for them a dozen times a game,
// each time building and copying a path. Cleared with the last scope.
struct KeptLeaguePaths {
  struct Path {
    const char* asked;  // the name as last asked for, looked for first
    std::string name;
    fs::path path;
  };
  std::string folder;
  std::vector<Path> paths;
};

// Record types whose unchanged records can be found without encoding them.
template <class T>
constexpr bool kMatchable = requires(const T& r, const std::uint8_t* b) { EncodesTo(r, b); };

// Record types a save lends rather than copies when it finds them unchanged (see
// DecodedRecords::Kept::lent): the records against the teams, most of whose ten
// thousand bytes no field covers, so that copying them costs several times what
// checking the fields against the file does. The smaller records are copied.
template <class T>
constexpr bool kLent = kMatchable<T> && std::is_same_v<T, PlayerVsTeamRecord>;

// The records of one kind decoded while team files are kept, each holding as its
// `raw` the bytes it was decoded from: a run of games loads the same players again
// and again. A record is taken from here only when the file holds the very bytes it
// came from, so a load reads what decoding those bytes gives. A save leaves here the
// records it wrote, settled into what decoding their new bytes gives, so the next
// game's load of a player the save changed decodes nothing either.
//
// Whether the file holds a record's bytes is mostly known without comparing them:
// the memo watches the kept copy of the one file it is bound to (all on the thread
// that changes that copy). A save marks each record it leaves here as matching the
// copy except in the runs it queued; each write the copy is told of is compared
// with the record's bytes where it lands, so a write of the record's own bytes
// clears its part of those runs and any other write unmarks the record. A record
// whose runs are all written matches the copy, and a load takes it as it is.
template <class T>
class DecodedRecords final : public KeptBytesWatcher {
 public:
  // A kept record, and whether the save found its older opponent tables free of
  // figures the load would clear (extra records only).
  struct Kept {
    T record;
    bool olderTablesChecked = false;
    // When it equals the memo's mark, `record.raw` is the bound copy's record
    // (whole, and of the bound length) everywhere outside `unwritten`: runs queued
    // by a save whose writes have not reached the copy (offsets within the record).
    std::uint64_t mark = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> unwritten;
    // A record a save found unchanged is not copied here: it is lent, left in the
    // roster place it was saved from (`lent`), and the entry holds only a spare
    // buffer. Whatever it holds by then, that place is taken only when it still
    // encodes exactly to the file's bytes (the lent kinds' fields all encode one to
    // one, so it is then what decoding those bytes gives).
    T* lent = nullptr;
  };
  // Storage for the runs a save queues, kept from save to save (each use empties it
  // first).
  std::vector<QueuedRun>& QueuedScratch() { return queued_; }
  const T* Find(std::int64_t number, const std::uint8_t* bytes, std::size_t length) const {
    auto it = entries_.find(number);
    if (it == entries_.end() || !Holds(it->second.record, bytes, length)) return nullptr;
    return &it->second.record;
  }
  // Moves the record out when the file holds its bytes: a roster load takes each
  // player once, and the save after the game leaves him here again. The emptied
  // entry stays, matching no bytes, for the save to fill without a new allocation.
  // `kept` is the kept copy `bytes` lie in (nullptr: none).
  // `live` is the program's table of every slot `out` lies in (nullptr: none): a
  // record lent to one of its places is taken from there.
  bool Take(std::int64_t number, const Bytes* kept, const std::uint8_t* bytes, std::size_t length, T& out,
            bool& olderTablesChecked, const SlotTable<T>* live = nullptr) {
    auto it = entries_.find(number);
    if (it == entries_.end()) return false;
    Kept& e = it->second;
    if constexpr (kLent<T>) {
      if (e.lent) {
        T* from = e.lent;
        Unlend(number, e);
        if (!live || !InTable(*live, from) || !EncodesTo(*from, bytes)) return false;
        if (from != &out) out = *from;
        olderTablesChecked = false;
        return true;
      }
    }
    if (!(kept && MatchesCopy(e, *kept, length)) && !Holds(e.record, bytes, length)) return false;
    // The slot's old buffer stays in the entry: the save after the game encodes
    // into it without allocating one. Cut one byte short of a record, it matches
    // no bytes, and the encoding into it need not zero it first.
    Bytes spare = std::move(out.raw);
    out = std::move(e.record);
    if (spare.size() >= length) spare.resize(length - 1);
    e.record.raw = std::move(spare);
    Unmark(e);
    olderTablesChecked = e.olderTablesChecked;
    return true;
  }
  // `value` as decoded, its `raw` the bytes it came from.
  const T& Remember(std::int64_t number, T value) {
    Kept& e = entries_[number];
    Unlend(number, e);
    e.record = std::move(value);
    e.olderTablesChecked = false;
    Unmark(e);
    return e.record;
  }
  // `value` as a save encoded it into `encoded` (its own `raw` is not copied, the
  // encoding takes its place).
  Kept& RememberWritten(std::int64_t number, T& value, Bytes&& encoded) {
    Kept& e = entries_[number];
    Unlend(number, e);
    Bytes raw = std::move(value.raw);
    e.record = value;
    value.raw = std::move(raw);
    SettleAsEncoded(e.record, std::move(encoded));
    e.olderTablesChecked = false;
    Unmark(e);
    return e;
  }
  void Clear() {
    entries_.clear();
    lentPlaces_.clear();
    bound_ = nullptr;
    ++mark_;
  }
  // The entry of `number`, made empty when there is none: a save encodes straight
  // into the buffer of the record it leaves here.
  Kept& Entry(std::int64_t number) {
    Kept& e = entries_[number];
    Unmark(e);
    Unlend(number, e);
    return e;
  }

  // Leaves record `number` (its entry `e`, taken with Entry) lent to `place`, which
  // a save found to encode to the bound copy's bytes (see Kept::lent). A place
  // holds one lent record at a time.
  void Lend(Kept& e, std::int64_t number, T& place, std::size_t length) {
    Unmark(e);
    Unlend(number, e);
    // Cut one byte short of a record, the spare matches no bytes (as after Take).
    if (e.record.raw.size() >= length) e.record.raw.resize(length - 1);
    auto [at, added] = lentPlaces_.try_emplace(&place, number);
    if (!added) {
      auto other = entries_.find(at->second);
      if (other != entries_.end() && other->second.lent == &place) other->second.lent = nullptr;
      at->second = number;
    }
    e.lent = &place;
  }

  // Before a load lays record `loading` in `place` (of the bound copy `kept`): a
  // record lent to the place goes back into its entry, moved rather than copied,
  // when the place still holds it as the copy's bytes decode.
  void Evict(T& place, const Bytes& kept, std::size_t length, std::int64_t loading) {
    if (lentPlaces_.empty()) return;
    auto at = lentPlaces_.find(&place);
    if (at == lentPlaces_.end() || at->second == loading) return;
    const std::int64_t number = at->second;
    lentPlaces_.erase(at);
    auto it = entries_.find(number);
    if (it == entries_.end() || it->second.lent != &place) return;
    Kept& e = it->second;
    e.lent = nullptr;
    const std::uint64_t from = static_cast<std::uint64_t>(number - 1) * length;
    if constexpr (kLent<T>) {
      if (number < 1 || from + length > kept.size() || !EncodesTo(place, kept.data() + from)) return;
      Bytes spare = std::move(e.record.raw);
      e.record = std::move(place);
      place.raw = std::move(spare);
      e.olderTablesChecked = false;
      MarkWritten(e, number, nullptr, 0);
    }
  }

  // Binds the memo to `kept`, the kept copy of `file` whose records are `length`
  // bytes long: marks made against another copy no longer count. `watcher` is told
  // of the copy's changes in the memo's place and tells the memo of them (a file
  // holding records of two kinds has one watcher for both memos).
  void Bind(const std::filesystem::path& file, const Bytes& kept, std::size_t length,
            KeptBytesWatcher* watcher = nullptr) {
    if (bound_ == &kept && length_ == length) return;
    WatchKeptFile(file, watcher ? watcher : this);
    bound_ = &kept;
    length_ = length;
    ++mark_;
  }
  // Marks `e` (number n, its `raw` a whole record as the save leaves it, the
  // memo bound) as the bound copy's record outside the `count` runs at `queued`
  // (file offsets; every run that overlaps the record is among them).
  void MarkWritten(Kept& e, std::int64_t n, const QueuedRun* queued, std::size_t count) {
    e.unwritten.clear();
    if (!bound_ || e.record.raw.size() != length_) return;
    const std::uint64_t base = static_cast<std::uint64_t>(n - 1) * length_, end = base + length_;
    for (std::size_t i = 0; i < count; ++i) {
      const QueuedRun& run = queued[i];
      const std::uint64_t from = std::max(run.offset, base), to = std::min(run.offset + run.count, end);
      if (from < to)
        e.unwritten.emplace_back(static_cast<std::uint32_t>(from - base), static_cast<std::uint32_t>(to - base));
    }
    e.mark = mark_;
  }

  void Wrote(const Bytes& bytes, const BytesWritten* writes, std::size_t count) override {
    if (&bytes != bound_ || entries_.empty()) return;
    for (std::size_t i = 0; i < count; ++i) {
      const BytesWritten& w = writes[i];
      const std::uint64_t end = w.offset + w.count;
      for (std::uint64_t r = w.offset / length_; r * length_ < end; ++r) {
        auto it = entries_.find(static_cast<std::int64_t>(r + 1));
        if (it == entries_.end() || it->second.mark != mark_) continue;
        Kept& e = it->second;
        const std::uint64_t base = r * length_;
        const std::uint64_t from = std::max(w.offset, base), to = std::min(end, base + length_);
        if (std::memcmp(e.record.raw.data() + (from - base), w.data + (from - w.offset), to - from) != 0) {
          Unmark(e);
          continue;
        }
        ClearRuns(e.unwritten, static_cast<std::uint32_t>(from - base), static_cast<std::uint32_t>(to - base));
      }
    }
  }
  // The copy's next use binds the memo again (and watches it afresh).
  void Dropped(const Bytes& bytes) override {
    if (&bytes != bound_) return;
    bound_ = nullptr;
    ++mark_;
  }

 private:
  static bool Holds(const T& r, const std::uint8_t* bytes, std::size_t length) {
    return r.raw.size() == length && std::memcmp(r.raw.data(), bytes, length) == 0;
  }
  bool MatchesCopy(const Kept& e, const Bytes& kept, std::size_t length) const {
    return &kept == bound_ && length == length_ && e.mark == mark_ && e.unwritten.empty();
  }
  static void Unmark(Kept& e) {
    e.mark = 0;
    e.unwritten.clear();
  }
  void Unlend(std::int64_t number, Kept& e) {
    if (!e.lent) return;
    auto at = lentPlaces_.find(e.lent);
    if (at != lentPlaces_.end() && at->second == number) lentPlaces_.erase(at);
    e.lent = nullptr;
  }
  // Whether `r` is one of the places of `table` (only such a place is looked at:
  // a lent place of another program's table may be gone).
  static bool InTable(const SlotTable<T>& table, const T* r) {
    const std::less_equal<const T*> notAfter;
    for (const auto& slot : table)
      if (notAfter(slot.data(), r) && notAfter(r, &slot.back())) return true;
    return false;
  }
  // Takes [from, to) out of the runs.
  static void ClearRuns(std::vector<std::pair<std::uint32_t, std::uint32_t>>& runs, std::uint32_t from,
                        std::uint32_t to) {
    std::size_t kept = 0;
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i) {
      const auto [a, b] = runs[i];
      if (b <= from || a >= to) {
        runs[kept++] = {a, b};
        continue;
      }
      // What lies outside [from, to) stays; a run split in two adds its tail.
      if (a < from) runs[kept++] = {a, from};
      if (b > to) runs.emplace_back(to, b);
    }
    // The tails added past `count` move down behind the runs kept.
    for (std::size_t i = count; i < runs.size(); ++i) runs[kept++] = runs[i];
    runs.resize(kept);
  }

  std::unordered_map<std::int64_t, Kept> entries_;
  // The record lent to each place (see Kept::lent).
  std::unordered_map<const T*, std::int64_t> lentPlaces_;
  // The kept copy the marks are made against, and its records' length.
  const Bytes* bound_ = nullptr;
  std::size_t length_ = 0;
  // The marks now in force (raised whenever the bound copy changed untold).
  std::uint64_t mark_ = 1;
  std::vector<QueuedRun> queued_;
};

// The manager file holds a team's manager record and its lineup record: one
// watcher tells both memos of the changes to its kept copy.
class ManagerFileWatcher final : public KeptBytesWatcher {
 public:
  ManagerFileWatcher(DecodedRecords<ManagerRecord>& managers, DecodedRecords<ManagerLineupRecord>& lineups)
      : managers_(managers), lineups_(lineups) {}
  void Wrote(const Bytes& bytes, const BytesWritten* writes, std::size_t count) override {
    managers_.Wrote(bytes, writes, count);
    lineups_.Wrote(bytes, writes, count);
  }
  void Dropped(const Bytes& bytes) override {
    managers_.Dropped(bytes);
    lineups_.Dropped(bytes);
  }

 private:
  DecodedRecords<ManagerRecord>& managers_;
  DecodedRecords<ManagerLineupRecord>& lineups_;
};

// The save that last made sure of the league folder: its journal's serial (the
// journal then holding that save's writes), the roster loads counted then and the
// folder as it left it. The
// end of a game saves both teams into one journal with no load in between; the
// second save finds the folder made sure of a moment before.
struct FolderEnsured {
  bool made = false;
  std::uint64_t journal = 0;
  std::uint64_t rosterLoads = 0;
  fs::path folder;
};

// A team's played dates and latest date from the results up to `walked`, with what
// tells whether the table still holds those records: a team load marks its teams'
// dates at every game, and walking the whole season's results each time made a
// season's loads grow with the square of its games. Appended results are walked on
// from where the marks stopped; a table read anew, set aside or moved starts them
// again (NoteGameResultsReplaced drops them all).
struct KeptTeamDates {
  bool valid = false;
  const GameResultRecord* results = nullptr;
  std::int64_t walked = 0;
  // The last walked record's teams and date.
  std::array<std::uint8_t, 4> lastKey{};
  TeamPlayedOnDateTable dates{};
  LatestPlayedDate latest;
};

// What a program's team loads and saves keep (ProgramCache::kTeamFiles).
struct TeamFileState {
  TeamFileState() = default;
  TeamFileState(const TeamFileState&) = delete;
  TeamFileState& operator=(const TeamFileState&) = delete;

  // How many team-file keeping scopes are open; the decoded records are remembered
  // only while one is.
  int keepDepth = 0;
  KeptLeaguePaths paths;
  std::tuple<DecodedRecords<PlayerRecord>, DecodedRecords<PlayerExtraRecord>, DecodedRecords<PlayerVsTeamRecord>,
             DecodedRecords<PlayoffStatsRecord>, DecodedRecords<PitchCountRecord>, DecodedRecords<TeamRecord>,
             DecodedRecords<TeamSoundsRecord>, DecodedRecords<ManagerRecord>, DecodedRecords<ManagerLineupRecord>>
      decoded;
  ManagerFileWatcher managerWatcher{std::get<DecodedRecords<ManagerRecord>>(decoded),
                                    std::get<DecodedRecords<ManagerLineupRecord>>(decoded)};
  FolderEnsured folderEnsured;
  // The date's journal the load's write-backs join, and the teams whose manager
  // records it already holds.
  Journal* writeBackJournal = nullptr;
  std::vector<int> teamsWrittenBack;
  // By team number 0..255, once a team's dates are first marked.
  std::vector<KeptTeamDates> teamDates;
};

TeamFileState& TeamFiles(Program& p) { return p.caches.Of<TeamFileState>(ProgramCache::kTeamFiles); }

// The program's memo of records of kind T.
template <class T>
DecodedRecords<T>& Decoded(Program& p) {
  return std::get<DecodedRecords<T>>(TeamFiles(p).decoded);
}

// Program::LeagueFile(name), taken from the kept paths while team files are kept.
// `name` is one of the league's file-name constants, whose address always holds
// that name.
class LeagueFilePath {
 public:
  LeagueFilePath(Program& p, const char* name) {
    TeamFileState& s = TeamFiles(p);
    if (s.keepDepth == 0) {
      own_ = p.LeagueFile(name);
      path_ = &own_;
      return;
    }
    KeptLeaguePaths& kept = s.paths;
    const std::string& folder = p.folders.ActiveLeagueFolder.native();
    if (kept.folder != folder) {
      kept.folder = folder;
      kept.paths.clear();
    }
    // The names are asked for by the same constants each time: their addresses
    // mostly settle it without comparing the texts.
    for (const KeptLeaguePaths::Path& k : kept.paths)
      if (k.asked == name) {
        path_ = &k.path;
        return;
      }
    for (KeptLeaguePaths::Path& k : kept.paths)
      if (k.name == name) {
        k.asked = name;
        path_ = &k.path;
        return;
      }
    // Room for every file a scope keeps is made once: a later name never moves the
    // paths handed out before it.
    if (kept.paths.capacity() < kKeptPathRoom) kept.paths.reserve(kKeptPathRoom);
    if (kept.paths.size() == kept.paths.capacity()) {
      own_ = p.LeagueFile(name);
      path_ = &own_;
      return;
    }
    path_ = &kept.paths.emplace_back(KeptLeaguePaths::Path{name, name, p.LeagueFile(name)}).path;
  }
  LeagueFilePath(const LeagueFilePath&) = delete;
  LeagueFilePath& operator=(const LeagueFilePath&) = delete;
  operator const fs::path&() const { return *path_; }

 private:
  static constexpr std::size_t kKeptPathRoom = 16;
  fs::path own_;
  const fs::path* path_ = nullptr;
};

// Reads record `entry` of every rostered place in one pass over the file and hands
// each decoded; bytes past the end of the file read as zeros.
template <class T>
void ReadRosterRecords(Program& p, const fs::path& file, std::size_t length, const TeamRecord& team,
                       T (*decode)(const Bytes&), std::array<T, kRosterPlaces + 1>& table,
                       std::vector<char>* olderTablesChecked = nullptr, const SlotTable<T>* live = nullptr) {
  if (olderTablesChecked) olderTablesChecked->assign(kRosterPlaces + 1, 0);
  const Bytes* kept = KeptFileBytes(file);
  DecodedRecords<T>* memo = kept && TeamFiles(p).keepDepth > 0 ? &Decoded<T>(p) : nullptr;
  if (memo) memo->Bind(file, *kept, length);
  std::optional<std::ifstream> disk;
  if (!kept) disk.emplace(file, std::ios::binary);
  // Sized when a record is first read through it: a roster taken whole from the
  // decoded records never needs it.
  Bytes buf;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    std::int16_t entry = team.RosterPlayerNumbers[static_cast<std::size_t>(k)];
    if (entry < 1) continue;
    const auto place = static_cast<std::size_t>(k);
    if (kept) {
      const std::uint64_t at = static_cast<std::uint64_t>(entry - 1) * length;
      // A whole record in the kept file may have been decoded before.
      if (memo && at + length <= kept->size()) {
        const std::uint8_t* bytes = kept->data() + at;
        bool checked = false;
        if constexpr (kLent<T>) memo->Evict(table[place], *kept, length, entry);
        if (!memo->Take(entry, kept, bytes, length, table[place], checked, live))
          table[place] = decode(Bytes(bytes, bytes + length));
        if (olderTablesChecked) (*olderTablesChecked)[place] = checked ? 1 : 0;
        continue;
      }
      buf.assign(length, 0);
      if (at < kept->size())
        std::copy_n(kept->begin() + static_cast<std::ptrdiff_t>(at),
                    static_cast<std::size_t>(std::min<std::uint64_t>(length, kept->size() - at)), buf.begin());
    } else {
      buf.assign(length, 0);
      if (std::ifstream& in = *disk) {
        in.clear();
        in.seekg(static_cast<std::streamoff>((entry - 1) * static_cast<std::int64_t>(length)));
        in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(length));
      }
    }
    table[place] = decode(buf);
  }
}

// Record n of `file` decoded into `out`, short records read with zeros. While team
// files are kept, a whole record whose bytes are those it was last decoded from is
// taken as decoded then.
template <class T>
void ReadKeptRecord(Program& p, const fs::path& file, std::int64_t n, std::size_t length, T (*decode)(const Bytes&),
                    T& out) {
  const Bytes* kept = TeamFiles(p).keepDepth > 0 && n >= 1 ? KeptFileBytes(file) : nullptr;
  const std::uint64_t at = static_cast<std::uint64_t>(n - 1) * length;
  if (kept && at + length <= kept->size()) {
    const std::uint8_t* bytes = kept->data() + at;
    auto& memo = Decoded<T>(p);
    if (const T* known = memo.Find(n, bytes, length)) {
      out = *known;
      return;
    }
    out = memo.Remember(n, decode(Bytes(bytes, bytes + length)));
    return;
  }
  Bytes buf;
  ReadRecord(file, n, length, buf, ShortRecord::Clear);
  out = decode(buf);
}

// Record n of `file` decoded into `out`, short records read with zeros. While team
// files are kept, a whole record whose bytes are those a save left decoded is moved
// out of the memo: the records a game changes every time (a team's manager records)
// are decoded once, by the save that wrote them, and their load costs no copy.
// `keptFile` is the file's kept bytes as KeptFileBytes gives them (nullptr: not kept).
template <class T>
void TakeKeptRecordFrom(Program& p, const Bytes* keptFile, const fs::path& file, std::int64_t n, std::size_t length,
                        T (*decode)(Bytes), T& out) {
  const Bytes* kept = TeamFiles(p).keepDepth > 0 && n >= 1 ? keptFile : nullptr;
  const std::uint64_t at = static_cast<std::uint64_t>(n - 1) * length;
  if (kept && at + length <= kept->size()) {
    const std::uint8_t* bytes = kept->data() + at;
    bool checked = false;
    if (!Decoded<T>(p).Take(n, kept, bytes, length, out, checked)) out = decode(Bytes(bytes, bytes + length));
    return;
  }
  Bytes buf;
  ReadRecord(file, n, length, buf, ShortRecord::Clear);
  out = decode(std::move(buf));
}

// Leaves a record a save changed as the next load would decode it from the bytes
// written (`encoded`, its whole encoding), while team files are kept.
template <class T>
void RememberEncoded(Program& p, std::int64_t n, Bytes&& encoded, T (*decode)(Bytes)) {
  if (TeamFiles(p).keepDepth == 0) return;
  Decoded<T>(p).Remember(n, decode(std::move(encoded)));
}

// A record to write.
struct RecordToWrite {
  std::int64_t number = 0;
  Bytes bytes;
  std::size_t place = 0;  // the roster place it comes from (0: none)
  // Found, without encoding it, to encode to the very bytes the kept file holds
  // at its place: `bytes` is left empty and nothing is written.
  bool unchanged = false;
};

// A team's records of one file lie close together, and a save changes a few fields
// of each, scattered through the record: changed runs up to this far apart go into
// the journal as one write. The apply joins the writes that share a page into one
// call into the system whatever their gap, so a wider gap here saves no call; it
// only carries unchanged bytes through the journal (written, summed and synced
// before the commit, then copied again), where a run of its own costs a head of
// about thirty bytes. At a kilobyte, under one in fifty of the runs' bytes had
// changed.
constexpr std::size_t kTeamRecordsRunGap = 256;

// Queues the given records of one file in the save's journal, each only where its
// bytes differ from what the file holds now: an unchanged record is not written,
// and a changed one as its runs of changed bytes, so the file ends as whole-record
// writes would leave it. A record past the end of the file is written whole.
// Records that follow one another in the file (a team's players mostly do) are
// compared as one stretch, so runs of changes on both sides of a record's end go
// out as one write; every byte of such a stretch belongs to this save's records.
// `kept` is the file's kept bytes as KeptFileBytes gives them (nullptr: not kept).
void WriteRecordsOver(Journal& j, const fs::path& file, std::size_t length, const std::vector<RecordToWrite>& records,
                      const Bytes* kept) {
  if (records.empty()) return;
  const std::uint64_t onDisk = kept ? kept->size() : FileLength(file);
  // Opened only when the file is not in memory (making a stream costs more than
  // comparing a record).
  std::optional<std::ifstream> disk;
  if (!kept) disk.emplace(file, std::ios::binary);
  auto readable = [&](const RecordToWrite& r) {
    return (kept || *disk) && r.bytes.size() == length &&
           static_cast<std::uint64_t>(r.number - 1) * length + length <= onDisk;
  };
  // A record found unchanged, and with the file in memory one that holds the
  // bytes already there, is passed over before anything is gathered for comparing.
  std::vector<char> same(records.size(), 0);
  for (std::size_t k = 0; k < records.size(); ++k)
    same[k] = records[k].unchanged ||
              (kept && readable(records[k]) &&
               std::memcmp(records[k].bytes.data(),
                           kept->data() + static_cast<std::uint64_t>(records[k].number - 1) * length, length) == 0);
  Bytes was;
  std::vector<const std::uint8_t*> after;  // each record's new bytes, in file order
  for (std::size_t i = 0; i < records.size();) {
    const RecordToWrite& first = records[i];
    if (same[i]) {
      ++i;
      continue;
    }
    if (!readable(first)) {
      // Whole records numbered one after another (a team's new players, whose
      // records lie past the end of the file) go out as one write, as the journal
      // would join their writes, without a buffer that grows record by record.
      std::size_t end = i + 1;
      if (first.number >= 1 && first.bytes.size() == length)
        while (end < records.size() && records[end].number == records[end - 1].number + 1 && !same[end] &&
               records[end].bytes.size() == length && !readable(records[end]))
          ++end;
      if (end == i + 1) {
        j.WriteRecord(file, first.number, length, first.bytes);
      } else {
        Bytes whole;
        whole.reserve((end - i) * length);
        for (std::size_t k = i; k < end; ++k) whole.insert(whole.end(), records[k].bytes.begin(), records[k].bytes.end());
        j.WriteAt(file, static_cast<std::uint64_t>(first.number - 1) * length, std::move(whole));
      }
      i = end;
      continue;
    }
    // The stretch of changed records numbered one after another, each readable.
    std::size_t end = i + 1;
    while (end < records.size() && records[end].number == records[end - 1].number + 1 && !same[end] &&
           readable(records[end]))
      ++end;
    const std::uint64_t start = static_cast<std::uint64_t>(first.number - 1) * length;
    const std::size_t count = (end - i) * length;
    after.clear();
    for (std::size_t k = i; k < end; ++k) after.push_back(records[k].bytes.data());
    const std::uint8_t* before = nullptr;
    if (kept) {
      before = kept->data() + start;
    } else {
      was.resize(count);
      std::ifstream& in = *disk;
      in.clear();
      in.seekg(static_cast<std::streamoff>(start));
      if (!in.read(reinterpret_cast<char*>(was.data()), static_cast<std::streamsize>(count))) {
        for (std::size_t k = i; k < end; ++k) j.WriteRecord(file, records[k].number, length, records[k].bytes);
        i = end;
        continue;
      }
      before = was.data();
    }
    QueueChangedRecords(j, file, start, after.data(), length, end - i, before, kTeamRecordsRunGap);
    i = end;
  }
}

// Queues `record` (its whole encoding) as record n of a file the journal may
// already write to: the runs where it differs from what the file will hold once the
// journal's earlier writes are applied. Written whole when that cannot be told (the
// file not kept in memory, the record past its end, the file replaced in the
// journal).
void QueueOverQueued(Journal& j, const fs::path& file, std::int64_t n, std::size_t length, Bytes&& record,
                     const Bytes* kept) {
  const std::uint64_t at = static_cast<std::uint64_t>(n - 1) * length;
  if (kept && n >= 1 && record.size() == length && at + length <= kept->size()) {
    Bytes pending(kept->begin() + static_cast<std::ptrdiff_t>(at), kept->begin() + static_cast<std::ptrdiff_t>(at + length));
    if (j.LayQueuedWritesOver(file, at, pending.data(), length)) {
      const std::uint8_t* records[] = {record.data()};
      QueueChangedRecords(j, file, at, records, length, 1, pending.data(), kTeamRecordsRunGap);
      return;
    }
  }
  j.WriteRecord(file, n, length, std::move(record));
}

// The encoded record of every rostered place (optionally only some of them). While
// the file is kept in memory, a record that would encode to the bytes the file
// holds at its place is marked unchanged instead of encoded: most of a team's
// playoff and pitch-count records, and many of its records against the teams,
// stay as they are through a game.
template <class T, class Encode>
std::vector<RecordToWrite> RosterRecords(const TeamRecord& team, const std::array<T, kRosterPlaces + 1>& table,
                                         Encode encode, std::size_t length, const Bytes* kept,
                                         const std::function<bool(std::size_t)>& include = nullptr) {
  std::vector<RecordToWrite> out;
  out.reserve(kRosterPlaces);
  for (int k = 1; k <= kRosterPlaces; ++k) {
    auto place = static_cast<std::size_t>(k);
    std::int16_t entry = team.RosterPlayerNumbers[place];
    if (entry < 1 || (include && !include(place))) continue;
    if constexpr (kMatchable<T>) {
      const std::uint64_t at = static_cast<std::uint64_t>(entry - 1) * length;
      if (kept && at + length <= kept->size() && EncodesTo(table[place], kept->data() + at)) {
        out.push_back(RecordToWrite{entry, Bytes(), place, true});
        continue;
      }
    }
    out.push_back(RecordToWrite{entry, encode(table[place]), place});
  }
  return out;
}

// Leaves `e` holding `value` as decoding `encoded` (its whole encoding) gives.
template <class T>
void RememberAsEncoded(typename DecodedRecords<T>::Kept& e, T& value, Bytes&& encoded) {
  // The fields are copied without the table's `raw`: the encoding takes its place.
  Bytes raw = std::move(value.raw);
  e.record = value;
  value.raw = std::move(raw);
  SettleAsEncoded(e.record, std::move(encoded));
  e.olderTablesChecked = false;
  // The older tables are checked here, while the record is fresh from encoding,
  // rather than at the next load.
  if constexpr (std::is_same_v<T, PlayerExtraRecord>) e.olderTablesChecked = !OlderOpponentTablesNeedClearing(e.record);
}

// Queues record n of the manager file (kept in memory, the record whole within it)
// where it differs from the kept bytes, and leaves it remembered as the next load
// would decode it, marked as the copy's record but for the runs queued: the load
// then takes it without comparing or decoding. A changed record is encoded into
// the buffer its entry holds. With `seekUnchanged` false the record is encoded
// without first looking whether it is unchanged (a team's manager record changes
// with every game it posts, and the look would read most of it to no end): an
// unchanged one then queues no run, as it would have.
template <class T>
void QueueKeptManagerRecord(Program& p, Journal& j, const fs::path& file, std::int64_t n, T& value,
                            const Bytes& kept, void (*encodeOnto)(const T&, Bytes&), bool seekUnchanged) {
  constexpr std::size_t length = kManagerRecordLength;
  auto& memo = Decoded<T>(p);
  memo.Bind(file, kept, length, &TeamFiles(p).managerWatcher);
  const std::uint8_t* now = kept.data() + static_cast<std::uint64_t>(n - 1) * length;
  auto& e = memo.Entry(n);
  std::vector<QueuedRun>& queued = memo.QueuedScratch();
  queued.clear();
  Bytes encoded;
  if (seekUnchanged && EncodesTo(value, now)) {
    // Its encoding is its `raw`.
    encoded = std::move(e.record.raw);
    encoded.assign(value.raw.begin(), value.raw.end());
  } else {
    // Should the encoding throw, the entry, its buffer gone, matches no bytes.
    encoded = std::move(e.record.raw);
    encodeOnto(value, encoded);
    const std::uint8_t* records[] = {encoded.data()};
    QueueChangedRecords(j, file, static_cast<std::uint64_t>(n - 1) * length, records, length, 1, now,
                        kTeamRecordsRunGap, &queued);
  }
  RememberAsEncoded<T>(e, value, std::move(encoded));
  memo.MarkWritten(e, n, queued.data(), queued.size());
}

using RosterNumbers = decltype(TeamRecord::RosterPlayerNumbers);

// Where a roster file's changed runs go: into a journal (`journal`, for `file`), or
// laid out in `laid` for a journal another thread fills meanwhile, to be queued
// there in the same order at the file's turn (QueueLaidRuns).
struct RunsOut {
  Journal* journal = nullptr;
  const fs::path* file = nullptr;
  std::vector<LaidRun>* laid = nullptr;

  // The runs of `count` records from file offset `start`, each also added to `queued`.
  void Queue(std::uint64_t start, const std::uint8_t* const* records, std::size_t length, std::size_t count,
             const std::uint8_t* was, std::vector<QueuedRun>& queued) const {
    if (!laid) {
      QueueChangedRecords(*journal, *file, start, records, length, count, was, kTeamRecordsRunGap, &queued);
      return;
    }
    const std::size_t from = laid->size();
    LayChangedRecords(*laid, start, records, length, count, was, kTeamRecordsRunGap);
    for (std::size_t k = from; k < laid->size(); ++k)
      queued.push_back(QueuedRun{(*laid)[k].offset, (*laid)[k].bytes.size()});
  }
};

// The roster records of one file written while the file is kept in memory and
// its records are remembered: each changed record is encoded straight into the
// buffer it is remembered with (the one the load left in its entry) and its
// changed runs are queued from there, so a save allocates no buffer for a record
// and hands none over. The writes are those WriteRecordsOver queues for the same
// records. Returns false, having done nothing, when a record lies past the end of
// the file or two places hold the same record: those go the general way. The
// file's memo (`memo`, the program's of T) is bound to `kept` beforehand. Reads
// only `roster`, `table`, `kept` and the memo, and writes only the memo, the table's `raw` buffers (each
// moved out and back) and `out`'s runs: with the runs laid out, it may run on the
// work crew while nothing else touches those.
template <class T>
bool WriteKeptRosterFile(DecodedRecords<T>& memo, const RunsOut& out, std::size_t length, const RosterNumbers& roster,
                         std::array<T, kRosterPlaces + 1>& table, const std::function<bool(std::size_t)>& include,
                         const Bytes& kept) {
  using Kept = typename DecodedRecords<T>::Kept;
  struct Place {
    std::int64_t number;
    std::size_t place;
    Kept* memo;
    const std::uint8_t* bytes;  // the new encoding (nullptr: found unchanged without encoding)
    bool same;                  // the file holds its encoding already
    // The writes queued over it: queued[runsFrom, runsTo).
    std::size_t runsFrom, runsTo;
  };
  std::array<Place, kRosterPlaces> places;
  std::array<std::int16_t, kRosterPlaces> numbers;
  std::size_t n = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const auto place = static_cast<std::size_t>(k);
    const std::int16_t entry = roster[place];
    if (entry < 1 || (include && !include(place))) continue;
    if (static_cast<std::uint64_t>(entry - 1) * length + length > kept.size()) return false;
    places[n] = Place{entry, place, nullptr, nullptr, false, 0, 0};
    numbers[n++] = entry;
  }
  std::sort(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(n));
  if (std::adjacent_find(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(n)) !=
      numbers.begin() + static_cast<std::ptrdiff_t>(n))
    return false;

  // The writes queued, for the marks the records are left with.
  std::vector<QueuedRun>& queued = memo.QueuedScratch();
  queued.clear();
  // Until its fields are copied, an entry holding a new encoding must match no
  // bytes: a save cut short by a throw leaves the entries it touched empty.
  auto forget = [&] {
    for (std::size_t i = 0; i < n; ++i)
      if (places[i].memo) places[i].memo->record.raw.clear();
  };
  try {
    for (std::size_t i = 0; i < n; ++i) {
      Place& r = places[i];
      const std::uint8_t* now = kept.data() + static_cast<std::uint64_t>(r.number - 1) * length;
      r.memo = &memo.Entry(r.number);
      if constexpr (kMatchable<T>) {
        if (EncodesTo(table[r.place], now)) {
          r.same = true;
          continue;
        }
      }
      Bytes& buffer = r.memo->record.raw;
      EncodeOnto(table[r.place], buffer);
      r.bytes = buffer.data();
      r.same = std::memcmp(r.bytes, now, length) == 0;
    }

    // Changed records numbered one after another are compared as one stretch.
    std::array<const std::uint8_t*, kRosterPlaces> after;
    for (std::size_t i = 0; i < n;) {
      if (places[i].same) {
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      while (end < n && places[end].number == places[end - 1].number + 1 && !places[end].same) ++end;
      const std::uint64_t start = static_cast<std::uint64_t>(places[i].number - 1) * length;
      for (std::size_t k = i; k < end; ++k) after[k - i] = places[k].bytes;
      std::size_t run = queued.size();
      out.Queue(start, after.data(), length, end - i, kept.data() + start, queued);
      // The stretch's runs come in file order, as its records do: each record's
      // runs are those from the first that reaches into it to the last that starts
      // in it.
      for (std::size_t k = i; k < end; ++k) {
        const std::uint64_t base = static_cast<std::uint64_t>(places[k].number - 1) * length;
        while (run < queued.size() && queued[run].offset + queued[run].count <= base) ++run;
        std::size_t last = run;
        while (last < queued.size() && queued[last].offset < base + length) ++last;
        places[k].runsFrom = run;
        places[k].runsTo = last;
      }
      i = end;
    }
  } catch (...) {
    forget();
    throw;
  }

  for (std::size_t i = 0; i < n; ++i) {
    Place& r = places[i];
    T& value = table[r.place];
    // An unchanged record found without encoding it is lent from its place, or its
    // encoding is its `raw`.
    if constexpr (kLent<T>) {
      if (!r.bytes) {
        memo.Lend(*r.memo, r.number, value, length);
        continue;
      }
    }
    Bytes encoded = std::move(r.memo->record.raw);
    if (!r.bytes) encoded.assign(value.raw.begin(), value.raw.end());
    RememberAsEncoded<T>(*r.memo, value, std::move(encoded));
    // The kept copy holds the record left here, but where the runs just queued
    // have still to be written (none for a record found unchanged).
    memo.MarkWritten(*r.memo, r.number, queued.data() + r.runsFrom, r.runsTo - r.runsFrom);
  }
  return true;
}

// Writes the roster records of one file and, while team files are kept, leaves
// each as the next load would decode it from the bytes written.
template <class T, class Encode>
void WriteRosterFile(Program& p, Journal& j, const char* name, std::size_t length, const TeamRecord& team,
                     std::array<T, kRosterPlaces + 1>& table, Encode encode,
                     const std::function<bool(std::size_t)>& include = nullptr) {
  const LeagueFilePath file(p, name);
  // Looked up once: queueing the writes leaves the kept bytes as they are until the
  // journal is applied, and each look-up asks the disk whether the file changed.
  const Bytes* kept = KeptFileBytes(file);
  const bool keeping = TeamFiles(p).keepDepth > 0;
  if (keeping && kept) {
    const fs::path& path = file;
    DecodedRecords<T>& memo = Decoded<T>(p);
    memo.Bind(path, *kept, length);
    if (WriteKeptRosterFile(memo, RunsOut{&j, &path}, length, team.RosterPlayerNumbers, table, include, *kept))
      return;
  }
  std::vector<RecordToWrite> records = RosterRecords(team, table, encode, length, kept, include);
  WriteRecordsOver(j, file, length, records, kept);
  if (!keeping || !kept) return;
  auto& memo = Decoded<T>(p);
  for (RecordToWrite& r : records) {
    // An unchanged record's encoding is its `raw`.
    auto& kept =
        memo.RememberWritten(r.number, table[r.place], r.unchanged ? Bytes(table[r.place].raw) : std::move(r.bytes));
    // The older tables are checked here, while the record is fresh from encoding,
    // rather than at the next load.
    if constexpr (std::is_same_v<T, PlayerExtraRecord>)
      kept.olderTablesChecked = !OlderOpponentTablesNeedClearing(kept.record);
  }
}

// A city name may not end in "*"; such a last character becomes "x".
void RepairCityCharacter(TeamRecord& team) {
  std::string city = Trim(team.TeamCity);
  if (!city.empty() && city.back() == '*') {
    city.back() = 'x';
    team.TeamCity = city;
  }
}

// A pitcher's earned runs of the game never exceed the runs he allowed.
void LimitGameEarnedRuns(Program& p, const TeamSaveContext& c) {
  auto& players = p.working->PlayerTable[static_cast<std::size_t>(c.Slot)];
  for (int k : c.BoxBatterList) {
    if (k < 1 || k > kRosterPlaces) continue;
    if (k >= static_cast<int>(c.GamePitchCount.size()) || c.GamePitchCount[static_cast<std::size_t>(k)] <= 0) continue;
    PitchingTotalsLine& game = players[static_cast<std::size_t>(k)].PitchingTotals[2];
    if (game.PitcherRunsAllowed < game.EarnedRuns) game.EarnedRuns = game.PitcherRunsAllowed;
  }
}

// A player the load took off the roster is written with no team, as long as the
// file still shows him with this team (a player of another team is left alone).
void ReleaseRemovedPlayers(Program& p, Journal& j) {
  WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  auto& removed = w.RemovedFromRoster[Slot(p)];
  for (int n : removed) {
    PlayerRecord r = ReadPlayerRecord(p, n);
    if (r.PlayerTeamNumber != team && r.PlayerTeamNumber != team + 100) continue;
    r.PlayerTeamNumber = 0;
    if (r.LegacyTeamByte == team) r.LegacyTeamByte = 0;
    j.WriteRecord(LeagueFilePath(p, kPlayerFileName), n, kPlayerRecordLength, EncodePlayerRecord(r));
  }
}

// The record to write at `number` of a file whose kept bytes are `kept` (nullptr:
// not kept): found unchanged without encoding it when the kept file already holds
// its encoding there, else encoded.
template <class T, class Encode>
RecordToWrite OneRecord(std::int64_t number, const T& record, std::size_t length, const Bytes* kept, Encode encode) {
  const std::uint64_t at = static_cast<std::uint64_t>(number - 1) * length;
  if (kept && number >= 1 && at + length <= kept->size() && EncodesTo(record, kept->data() + at))
    return RecordToWrite{number, Bytes(), 0, true};
  return RecordToWrite{number, encode(record)};
}

// As OneRecord while the file is kept and its records remembered: a changed record
// is encoded into the buffer its remembered entry holds (left there by the load),
// which the entry gives up, matching no bytes, until the save leaves the record
// there again.
template <class T>
RecordToWrite OneKeptRecord(Program& p, std::int64_t number, const T& record, std::size_t length, const Bytes& kept,
                            void (*encodeOnto)(const T&, Bytes&)) {
  const std::uint64_t at = static_cast<std::uint64_t>(number - 1) * length;
  if (number >= 1 && at + length <= kept.size() && EncodesTo(record, kept.data() + at))
    return RecordToWrite{number, Bytes(), 0, true};
  Bytes bytes = std::move(Decoded<T>(p).Entry(number).record.raw);
  encodeOnto(record, bytes);
  return RecordToWrite{number, std::move(bytes)};
}

void WriteTeamAndSounds(Program& p, Journal& j) {
  int team = p.working->CurrentTeam;
  j.WriteRecord(LeagueFilePath(p, kTeamFileName), team, kTeamRecordLength, EncodeTeamRecord(CurrentTeamRecord(p)));
  TeamSoundsRecord& sounds = p.working->TeamSoundTable.at(static_cast<std::size_t>(team));
  const LeagueFilePath file(p, kTeamSoundsFileName);
  const Bytes* kept = KeptFileBytes(file);
  std::vector<RecordToWrite> records;
  records.push_back(OneRecord(team, sounds, kTeamSoundsRecordLength, kept, EncodeTeamSoundsRecord));
  WriteRecordsOver(j, file, kTeamSoundsRecordLength, records, kept);
  // The table's bytes become those written (its fields cover the rest): the next
  // load then finds the sounds unchanged instead of decoding them again. Should the
  // save not reach the file, that load sees the bytes differ and decodes.
  if (!records[0].unchanged) sounds.raw = std::move(records[0].bytes);
}

// A roster file whose records a save lays out while it queues the files before it
// (on the work crew, or on its own thread ahead of their turn): the runs wait in
// `laid` and go into the journal at the file's turn, so the journal is given the
// very writes, in the very order, that it is given when each file is written in
// turn. Nothing is laid out unless team files are kept and the file is too.
struct RosterFileLaidOut {
  fs::path file;
  // The roster as the save began, read by the layout in place of the team record.
  RosterNumbers roster{};
  std::vector<LaidRun> laid;
  // Set once the layout ran and found every record within the file (false: the
  // file goes the general way at its turn).
  bool laidOut = false;
  // The layout's task on the crew, when it runs there; declared last, so that it
  // is waited for before what it writes goes.
  CrewTask task;
};

// Binds the file's memo and gives its kept bytes, when the layout can go ahead
// (nullptr: it cannot). On the saving thread: the binding tells the file cache.
template <class T>
const Bytes* PrepareLayOut(Program& p, const char* name, std::size_t length, RosterFileLaidOut& ahead) {
  if (TeamFiles(p).keepDepth == 0) return nullptr;
  ahead.file = static_cast<const fs::path&>(LeagueFilePath(p, name));
  const Bytes* kept = KeptFileBytes(ahead.file);
  if (!kept) return nullptr;
  Decoded<T>(p).Bind(ahead.file, *kept, length);
  ahead.roster = CurrentTeamRecord(p).RosterPlayerNumbers;
  return kept;
}

template <class T>
bool LayOutRosterFile(DecodedRecords<T>& memo, RosterFileLaidOut& ahead, std::size_t length,
                      std::array<T, kRosterPlaces + 1>& table, const Bytes& kept) {
  return WriteKeptRosterFile(memo, RunsOut{nullptr, nullptr, &ahead.laid}, length, ahead.roster, table, nullptr, kept);
}

// The players' extra and versus-team records (the largest of a save's layouts)
// are laid out on the work crew, each as a task of its own, from the start of the
// record writes until their turn. Each task reads its file's slot table, the roster
// copied here and the file's kept bytes, and writes that file's memo, the table's
// `raw` buffers and its laid runs: the two tasks share nothing they write. Up to
// the waits the save's own thread touches none of them: it encodes the team,
// sounds and player records into their own buffers and memos, reads removed
// players' records and queues writes in the journal, and the kept copies change
// only when a journal is applied, after the save.
template <class T>
void StartRosterFileLayOut(Program& p, const char* name, std::size_t length, std::array<T, kRosterPlaces + 1>& table,
                           RosterFileLaidOut& ahead) {
  const Bytes* kept = PrepareLayOut<T>(p, name, length, ahead);
  if (!kept) return;
  // The memo is taken here: the task touches nothing else of the program's.
  DecodedRecords<T>& memo = Decoded<T>(p);
  ahead.task.Start([&memo, &ahead, &table, kept, length] {
    ahead.laidOut = LayOutRosterFile(memo, ahead, length, table, *kept);
  });
}

// Queues the file's laid runs at its turn, or writes it the general way.
template <class T, class Encode>
void QueueLaidOutFile(Program& p, Journal& j, RosterFileLaidOut& ahead, const char* name, std::size_t length,
                      std::array<T, kRosterPlaces + 1>& table, Encode encode) {
  if (ahead.laidOut) QueueLaidRuns(j, ahead.file, ahead.laid);
  else WriteRosterFile(p, j, name, length, CurrentTeamRecord(p), table, encode);
}

// `extras` and `vs` hold the extra and versus-team records' layouts, started on
// the crew when their files are kept; a file not laid out goes the general way at
// its turn.
void WriteRosterRecords(Program& p, Journal& j, RosterFileLaidOut& extras, RosterFileLaidOut& vs,
                        bool secondRecords) {
  WorkingSet& w = *p.working;
  std::size_t slot = Slot(p);
  WriteRosterFile(p, j, kPlayerFileName, kPlayerRecordLength, CurrentTeamRecord(p), w.PlayerTable[slot],
                  EncodePlayerRecord);
  if (!secondRecords) return;
  extras.task.Wait();
  QueueLaidOutFile(p, j, extras, kPlayerExtraFileName, kPlayerExtraRecordLength, w.PlayerExtraTable[slot],
                   EncodePlayerExtraRecord);
  vs.task.Wait();
  QueueLaidOutFile(p, j, vs, kPlayerVsTeamFileName, kPlayerVsTeamRecordLength, w.PlayerRecord3Table[slot],
                   EncodePlayerVsTeamRecord);
}

// During a game, a player who has left the team keeps the counts of his new team.
void WriteRosterPitchCounts(Program& p, Journal& j, bool inGame) {
  WorkingSet& w = *p.working;
  std::size_t slot = Slot(p);
  auto stillOnTeam = [&](std::size_t place) {
    return !inGame || w.PlayerTable[slot][place].PlayerTeamNumber == w.CurrentTeam;
  };
  WriteRosterFile(p, j, kPitchCountFileName, kPitchCountRecordLength, CurrentTeamRecord(p), w.PitchCountTable[slot],
                  EncodePitchCountRecord, stillOnTeam);
}

void WriteRosterPlayoffRecords(Program& p, Journal& j) {
  TeamRecord& team = CurrentTeamRecord(p);
  ClearNegativeRosterEntries(team);
  WriteRosterFile(p, j, kPlayoffStatsFileName, kPlayoffStatsRecordLength, team, p.working->PlayerPlayoffTable[Slot(p)],
                  EncodePlayoffStatsRecord);
}

}  // namespace

void LoadTeamRecordIntoTable(Program& p) {
  int team = p.working->CurrentTeam;
  if (team < 1) {
    CurrentTeamRecord(p) = ReadTeamRecord(p, team);  // refuses the number
  } else {
    ReadKeptRecord(p, LeagueFilePath(p, kTeamFileName), team, kTeamRecordLength, DecodeTeamRecord,
                   CurrentTeamRecord(p));
  }
}

namespace {

// Whether `sounds` is exactly what decoding the record at `bytes` gives: it encodes
// to those bytes (its raw bytes are they) and every name is as wide as its field, as
// a decoded name always is.
bool SoundsAsDecoded(const TeamSoundsRecord& sounds, const std::uint8_t* bytes) {
  for (const std::string& name : sounds.TeamSoundFile)
    if (name.size() != kTeamSoundNameWidth) return false;
  return EncodesTo(sounds, bytes);
}

}  // namespace

void LoadTeamSoundsIntoTable(Program& p) {
  int team = p.working->CurrentTeam;
  TeamSoundsRecord& sounds = p.working->TeamSoundTable.at(static_cast<std::size_t>(team));
  if (team < 1) {
    sounds = ReadTeamSoundsRecord(p, team);  // refuses the number
  } else {
    // The table keeps each team's sounds between its games, and a season seldom
    // changes them: when the table already holds what the file's bytes decode to,
    // reading them again would leave it as it is.
    const LeagueFilePath file(p, kTeamSoundsFileName);
    const Bytes* kept = KeptFileBytes(file);
    const std::uint64_t at = static_cast<std::uint64_t>(team - 1) * kTeamSoundsRecordLength;
    if (!(kept && at + kTeamSoundsRecordLength <= kept->size() && SoundsAsDecoded(sounds, kept->data() + at)))
      ReadKeptRecord(p, file, team, kTeamSoundsRecordLength, DecodeTeamSoundsRecord, sounds);
  }
  // A team that never had its sounds set gets the program's defaults when it is
  // loaded to play; they reach the file with its next save.
  if (sounds.TeamSoundsMarker != kTeamSoundsMarkerValue && p.working->TeamSlot < 3) {
    sounds.TeamSoundsMarker = kTeamSoundsMarkerValue;
    SetDefaultTeamSounds(p, team);
  }
}

void LoadRosterPlayoffRecords(Program& p) {
  TeamRecord& team = CurrentTeamRecord(p);
  ClearNegativeRosterEntries(team);
  auto& table = p.working->PlayerPlayoffTable[Slot(p)];
  ReadRosterRecords<PlayoffStatsRecord>(p, LeagueFilePath(p, kPlayoffStatsFileName), kPlayoffStatsRecordLength, team,
                                        DecodePlayoffStatsRecord, table);
}

namespace {

// The bytes of `a` and `b` from member `from` up to member `to`, compared whole.
template <class M, class N>
bool SameBytes(const PlayerRecord& a, const PlayerRecord& b, M PlayerRecord::*from, N PlayerRecord::*to) {
  const auto* begin = reinterpret_cast<const unsigned char*>(&(a.*from));
  const auto length = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(a.*to)) - begin);
  return std::memcmp(begin, &(b.*from), length) == 0;
}

// Lays `blank` in an empty place. The place mostly holds the blank an earlier load
// of the slot laid there, as that load's later steps left it: they stamp every
// place's uniform number and original team. Such a place takes back the blank's
// stamps, and looking costs less than laying the whole record again. The plain
// members between the strings are compared as bytes: equal bytes are equal values,
// and a difference in padding alone only means the place is laid again.
void LayBlank(PlayerRecord& r, const PlayerRecord& blank) {
  using R = PlayerRecord;
  const bool laidBefore =
      r.LastName == blank.LastName && r.FirstName == blank.FirstName && r.ShortName == blank.ShortName &&
      r.OriginalTeam == blank.OriginalTeam && r.SourceTeamCode == blank.SourceTeamCode &&
      r.PhotoFile == blank.PhotoFile && r.SeasonTeamAbbreviation == blank.SeasonTeamAbbreviation &&
      r.AcquiredFromTeam == blank.AcquiredFromTeam && r.raw == blank.raw &&
      SameBytes(r, blank, &R::LegacyTeamByte, &R::UniformNumber) &&
      SameBytes(r, blank, &R::PullRelieverSetting, &R::OriginalTeam) &&
      SameBytes(r, blank, &R::CombinedBattingLine, &R::SourceTeamCode) &&
      SameBytes(r, blank, &R::SourceExtraByte, &R::PhotoFile) &&
      SameBytes(r, blank, &R::PitchOnlyInBlowouts, &R::AcquiredFromTeam) &&
      SameBytes(r, blank, &R::StatsIncludeOtherTeam, &R::raw);
  if (!laidBefore) {
    r = blank;
    return;
  }
  r.UniformNumber = blank.UniformNumber;
  r.UniformMarker = blank.UniformMarker;
  r.OriginalTeamMarker = blank.OriginalTeamMarker;
}

}  // namespace

void LoadRosterPlayers(Program& p, const PlayerRecord* emptyPlace) {
  TeamRecord& team = CurrentTeamRecord(p);
  ClearNegativeRosterEntries(team);
  auto& table = p.working->PlayerTable[Slot(p)];
  // Empty places are blank cells of no team: what the slot held before (another
  // team, another season, another league) must not reach this team's games.
  // Laid from one blank kept for the purpose: cheaper than making and moving a new
  // one for each of the empty places.
  static const PlayerRecord blank{};
  const PlayerRecord& empty = emptyPlace ? *emptyPlace : blank;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    auto place = static_cast<std::size_t>(k);
    if (team.RosterPlayerNumbers[place] < 1) LayBlank(table[place], empty);
    else table[place].PlayerTeamNumber = 0;
  }
  ReadRosterRecords<PlayerRecord>(p, LeagueFilePath(p, kPlayerFileName), kPlayerRecordLength, team,
                                  DecodePlayerRecord, table);
}

void LoadRosterExtraRecords(Program& p, std::vector<char>* olderTablesChecked) {
  auto& table = p.working->PlayerExtraTable[Slot(p)];
  ReadRosterRecords<PlayerExtraRecord>(p, LeagueFilePath(p, kPlayerExtraFileName), kPlayerExtraRecordLength,
                                       CurrentTeamRecord(p), DecodePlayerExtraRecord, table, olderTablesChecked);
}

void LoadRosterVsTeamRecords(Program& p) {
  auto& table = p.working->PlayerRecord3Table[Slot(p)];
  ReadRosterRecords<PlayerVsTeamRecord>(p, LeagueFilePath(p, kPlayerVsTeamFileName), kPlayerVsTeamRecordLength,
                                        CurrentTeamRecord(p), DecodePlayerVsTeamRecord, table, nullptr,
                                        &p.working->PlayerRecord3Table);
}

namespace {

// The first of the latest games stays.
void NoteLatestPlayedDate(LatestPlayedDate& latest, const GameResultRecord& g) {
  const int key = g.ScheduledMonth * 100 + g.ScheduledDay;
  if (key > latest.Key) latest = {key, g.ScheduledMonth, g.ScheduledDay};
}

std::array<std::uint8_t, 4> DatesKey(const GameResultRecord& g) {
  return {g.GameTeamNumbers[1], g.GameTeamNumbers[2], static_cast<std::uint8_t>(g.ScheduledMonth),
          static_cast<std::uint8_t>(g.ScheduledDay)};
}

const KeptTeamDates& TeamDates(Program& p, int team) {
  static const KeptTeamDates kNone{};
  if (team < 0 || team > 255) return kNone;
  std::vector<KeptTeamDates>& table = TeamFiles(p).teamDates;
  if (table.empty()) table.resize(256);
  KeptTeamDates& t = table[static_cast<std::size_t>(team)];
  const CalendarState& c = *p.calendar;
  const GameResultRecord* results = c.GameResultTable.data();
  const std::int64_t last =
      std::min<std::int64_t>(c.GameResultCount, static_cast<std::int64_t>(c.GameResultTable.size()) - 1);
  const bool walkOn = t.valid && t.results == results && t.walked <= last &&
                      (t.walked < 1 || DatesKey(results[t.walked]) == t.lastKey);
  if (!walkOn) {
    for (auto& day : t.dates) day.fill(0);
    t.latest = {};
    t.walked = 0;
  }
  for (std::int64_t i = t.walked + 1; i <= last; ++i) {
    const GameResultRecord& g = results[i];
    if (g.GameTeamNumbers[1] != team && g.GameTeamNumbers[2] != team) continue;
    NoteLatestPlayedDate(t.latest, g);
    if (g.ScheduledMonth < 1 || g.ScheduledMonth > 12 || g.ScheduledDay < 1 || g.ScheduledDay > 31) continue;
    t.dates[g.ScheduledDay][g.ScheduledMonth] = 1;
  }
  t.valid = true;
  t.results = results;
  t.walked = std::max<std::int64_t>(last, 0);
  if (t.walked >= 1) t.lastKey = DatesKey(results[t.walked]);
  return t;
}

// Marks the dates of CurrentTeam's results into TeamPlayedOnDate and, with `other`,
// those of `otherTeam` into it; the latest dates go to `latest` and `otherLatest`.
void MarkPlayedDates(Program& p, LatestPlayedDate& latest, int otherTeam, TeamPlayedOnDateTable* other,
                     LatestPlayedDate* otherLatest) {
  const KeptTeamDates& own = TeamDates(p, p.working->CurrentTeam);
  p.working->TeamPlayedOnDate = own.dates;
  latest = own.latest;
  if (!other) return;
  const KeptTeamDates& others = TeamDates(p, otherTeam);
  *other = others.dates;
  *otherLatest = others.latest;
}

}  // namespace

LatestPlayedDate LatestPlayedDateOf(const std::vector<GameResultRecord>& results, int resultCount, int team) {
  LatestPlayedDate latest;
  for (int i = 1; i <= resultCount && i < static_cast<int>(results.size()); ++i) {
    const GameResultRecord& g = results[static_cast<std::size_t>(i)];
    if (g.GameTeamNumbers[1] == team || g.GameTeamNumbers[2] == team) NoteLatestPlayedDate(latest, g);
  }
  return latest;
}

void NoteGameResultsReplaced(Program& p) { TeamFiles(p).teamDates.clear(); }

LatestPlayedDate MarkTeamPlayedDatesInTable(Program& p) {
  LatestPlayedDate latest;
  MarkPlayedDates(p, latest, 0, nullptr, nullptr);
  return latest;
}

LatestPlayedDate MarkTeamPlayedDatesInTable(Program& p, int otherTeam, TeamPlayedOnDateTable& otherDates,
                                            LatestPlayedDate& otherLatest) {
  LatestPlayedDate latest;
  otherLatest = {};
  MarkPlayedDates(p, latest, otherTeam, &otherDates, &otherLatest);
  return latest;
}

TeamPlayedOnDateTable TeamPlayedDates(Program& p, int team) { return TeamDates(p, team).dates; }

void LoadRosterPitchCounts(Program& p) {
  WorkingSet& w = *p.working;
  std::size_t slot = Slot(p);
  auto& table = w.PitchCountTable[slot];
  const TeamRecord& team = CurrentTeamRecord(p);
  ReadRosterRecords<PitchCountRecord>(p, LeagueFilePath(p, kPitchCountFileName), kPitchCountRecordLength, team,
                                      DecodePitchCountRecord, table);
  const PitchDateMask kept = PlayedDateMask(w.TeamPlayedOnDate);
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (team.RosterPlayerNumbers[static_cast<std::size_t>(k)] >= 1)
      CleanPitchCountRecord(table[k], w.PlayerTable[slot][k], w.PlayerPlayoffTable[slot][k], kept);
}

void ReadManagerRecords(Program& p, int team) {
  const LeagueFilePath file(p, kManagerFileName);
  // The kept file is looked up once for both records (each look-up asks the disk
  // whether the file changed): taking the first writes nothing.
  const Bytes* kept = TeamFiles(p).keepDepth > 0 ? KeptFileBytes(file) : nullptr;
  TakeKeptRecordFrom(p, kept, file, ManagerRecordNumber(team), kManagerRecordLength, DecodeManagerKeepingBytes,
                     p.directory->ManagerTable[static_cast<std::size_t>(team)]);
  TakeKeptRecordFrom(p, kept, file, ManagerLineupRecordNumber(team), kManagerRecordLength,
                     DecodeManagerLineupKeepingBytes, p.directory->ManagerPlanTable[static_cast<std::size_t>(team)]);
}

// The team load writes its repairs of the manager records back; on a full disk the
// person hears of it once and the repaired records stay in memory.
bool JoinWriteBackJournal(Program& p, int team);

void WriteManagerRecord(Program& p, int team) {
  // Inside a commit of several teams the repair goes out with it.
  if (JoinWriteBackJournal(p, team)) return;
  RepairSaveOrTell(p, "The team's manager settings", [&] {
    // Written outside a journal: one still to be synced must not replay over it.
    SettleJournal(p.folders.ActiveLeagueFolder);
    WriteRecord(LeagueFilePath(p, kManagerFileName), ManagerRecordNumber(team), kManagerRecordLength,
                EncodeManager(p.directory->ManagerTable[static_cast<std::size_t>(team)]));
  });
}

namespace {

// The same folder, written with or without a closing separator.
bool SameFolder(const fs::path& a, const fs::path& b) {
  std::string_view x = a.native(), y = b.native();
  while (x.size() > 1 && x.back() == '/') x.remove_suffix(1);
  while (y.size() > 1 && y.back() == '/') y.remove_suffix(1);
  return x == y;
}

bool WrittenBack(const TeamFileState& s, const Journal& j, int team) {
  return &j == s.writeBackJournal &&
         std::find(s.teamsWrittenBack.begin(), s.teamsWrittenBack.end(), team) != s.teamsWrittenBack.end();
}

}  // namespace

void SetManagerWriteBackJournal(Program& p, Journal* j) {
  TeamFileState& s = TeamFiles(p);
  s.writeBackJournal = j;
  s.teamsWrittenBack.clear();
}

bool JoinWriteBackJournal(Program& p, int team) {
  TeamFileState& s = TeamFiles(p);
  if (!s.writeBackJournal || !SameFolder(s.writeBackJournal->Folder(), p.folders.ActiveLeagueFolder)) return false;
  if (!WrittenBack(s, *s.writeBackJournal, team)) s.teamsWrittenBack.push_back(team);
  QueueManagerRecords(p, *s.writeBackJournal, team);
  return true;
}

void WriteManagerRecords(Program& p, int team) {
  if (JoinWriteBackJournal(p, team)) return;
  RepairSaveOrTell(p, "The team's manager settings", [&] {
    Journal j(p.folders.ActiveLeagueFolder);
    QueueManagerRecords(p, j, team);
    j.Commit();
  });
}

void QueueManagerRecords(Program& p, Journal& j, int team) {
  const LeagueFilePath file(p, kManagerFileName);
  const auto t = static_cast<std::size_t>(team);
  const ManagerRecord& manager = p.directory->ManagerTable[t];
  const ManagerLineupRecord& plan = p.directory->ManagerPlanTable[t];
  const Bytes* kept = KeptFileBytes(file);
  // Records this journal already writes are compared with what the file will hold
  // once its earlier writes are applied, not with the disk: bytes that differ only
  // from the disk would leave the earlier write's bytes wherever the record went
  // back to what the disk holds.
  if (WrittenBack(TeamFiles(p), j, team)) {
    QueueOverQueued(j, file, ManagerRecordNumber(team), kManagerRecordLength, EncodeManager(manager), kept);
    QueueOverQueued(j, file, ManagerLineupRecordNumber(team), kManagerRecordLength, EncodeManagerLineup(plan), kept);
    return;
  }
  const auto within = [&](std::int64_t n) {
    return n >= 1 && static_cast<std::uint64_t>(n) * kManagerRecordLength <= kept->size();
  };
  const bool keeping = TeamFiles(p).keepDepth > 0;
  if (kept && keeping && within(ManagerRecordNumber(team)) && within(ManagerLineupRecordNumber(team))) {
    // The manager record changes with every game posted; the lineup record goes
    // through many games unchanged.
    QueueKeptManagerRecord(p, j, file, ManagerRecordNumber(team), p.directory->ManagerTable[t], *kept,
                           EncodeManagerOnto, false);
    QueueKeptManagerRecord(p, j, file, ManagerLineupRecordNumber(team), p.directory->ManagerPlanTable[t], *kept,
                           EncodeManagerLineupOnto, true);
    return;
  }
  std::vector<RecordToWrite> records;
  records.reserve(2);
  if (kept && keeping) {
    records.push_back(
        OneKeptRecord(p, ManagerRecordNumber(team), manager, kManagerRecordLength, *kept, EncodeManagerOnto));
    records.push_back(
        OneKeptRecord(p, ManagerLineupRecordNumber(team), plan, kManagerRecordLength, *kept, EncodeManagerLineupOnto));
  } else {
    records.push_back(OneRecord(ManagerRecordNumber(team), manager, kManagerRecordLength, kept, EncodeManager));
    records.push_back(
        OneRecord(ManagerLineupRecordNumber(team), plan, kManagerRecordLength, kept, EncodeManagerLineup));
  }
  WriteRecordsOver(j, file, kManagerRecordLength, records, kept);
  if (!kept) return;
  if (!records[0].unchanged)
    RememberEncoded(p, records[0].number, std::move(records[0].bytes), DecodeManagerKeepingBytes);
  if (!records[1].unchanged)
    RememberEncoded(p, records[1].number, std::move(records[1].bytes), DecodeManagerLineupKeepingBytes);
}

void LoadTeam(Program& p) { LoadTeamSequence(p); }

namespace {

void ForgetDecodedRecords(TeamFileState& s) {
  std::apply([](auto&... memo) { (memo.Clear(), ...); }, s.decoded);
}

}  // namespace

KeepTeamFiles::KeepTeamFiles(Program& p) : p_(p), paths_(p) {
  for (const char* name : {kTeamFileName, kTeamSoundsFileName, kPlayerFileName, kPlayerExtraFileName,
                           kPlayerVsTeamFileName, kPlayoffStatsFileName, kPitchCountFileName, kManagerFileName})
    keep_.Keep(p.LeagueFile(name));
  ++TeamFiles(p).keepDepth;
}

KeepTeamFiles::~KeepTeamFiles() {
  TeamFileState& s = TeamFiles(p_);
  if (--s.keepDepth > 0) return;
  ForgetDecodedRecords(s);
  s.paths = {};
}

TeamSaveContext GatherTeamSaveContext(Program& p) {
  TeamSaveContext c;
  c.Team = p.working->CurrentTeam;
  c.Slot = p.working->TeamSlot;
  c.GameInProgress = p.session.GameInProgress == "Y";
  c.Exhibition = p.session.GameKind == "E";
  c.LeagueGame = p.session.GameKind == "L";
  c.GamePosted = p.GameDay().Values(p).Posted;
  // Pitches thrown in this game by each roster place of the side the slot plays.
  if (c.GameInProgress && (c.Slot == 1 || c.Slot == 2)) c.GamePitchCount = p.GameDay().PitchesThrown(p, c.Slot);
  return c;
}

// The joining computer of an internet game holds the host's records in its slots:
// none of them may reach its own league files.
void SaveTeam(Program& p) {
  if (p.session.InternetClientFlag == "Y") return;
  SaveTeamWith(p, GatherTeamSaveContext(p));
}

namespace {

void EnsureLeagueFolderForSave(Program& p, const Journal& j) {
  FolderEnsured& e = TeamFiles(p).folderEnsured;
  // A journal still empty is a new commit.
  if (e.made && e.journal == j.Serial() && !j.Empty() && e.rosterLoads == p.working->RosterLoads &&
      e.folder.native() == p.folders.ActiveLeagueFolder.native())
    return;
  e.made = false;
  EnsureLeagueFolder(p);
  e = {true, j.Serial(), p.working->RosterLoads, p.folders.ActiveLeagueFolder};
}

}  // namespace

bool SaveTeamInto(Program& p, const TeamSaveContext& c, Journal& j) {
  if (c.GameInProgress && c.Exhibition) return false;
  EnsureLeagueFolderForSave(p, j);
  WorkingSet& w = *p.working;
  if (!IsTeamNumber(c.Team) || !ValidSlot(c.Slot)) return false;
  if (c.GameInProgress && c.GamePosted) return false;
  if (c.Team != w.SlotTeamNumber[static_cast<std::size_t>(c.Slot)]) return false;
  // The record moves below work on the program's selectors.
  w.CurrentTeam = c.Team;
  w.TeamSlot = c.Slot;
  p.session.BusyFlag = 0;

  RepairCityCharacter(CurrentTeamRecord(p));
  if (c.GameInProgress) LimitGameEarnedRuns(p, c);
  p.directory->ManagerTable[static_cast<std::size_t>(c.Team)].TeamSavedMarker = '!';
  if (c.LeagueGame && c.GameInProgress && c.PostGame) c.PostGame(p, j);

  // The posting has left the players' figures final: the extra and versus-team
  // records' layouts go to the crew while the files queued before them are written
  // (a layout still running when the save leaves by a throw is waited for as its
  // holder goes).
  RosterFileLaidOut extras, vs;
  const std::size_t slot = Slot(p);
  // A slot loaded without its extra and versus-team records holds blanks there:
  // those files keep what they hold.
  const bool secondRecords = !w.ExtrasNotLoaded[slot];
  if (secondRecords) {
    StartRosterFileLayOut(p, kPlayerExtraFileName, kPlayerExtraRecordLength, w.PlayerExtraTable[slot], extras);
    StartRosterFileLayOut(p, kPlayerVsTeamFileName, kPlayerVsTeamRecordLength, w.PlayerRecord3Table[slot], vs);
  }
  WriteTeamAndSounds(p, j);
  ReleaseRemovedPlayers(p, j);
  WriteRosterRecords(p, j, extras, vs, secondRecords);
  WriteRosterPitchCounts(p, j, c.GameInProgress);
  WriteRosterPlayoffRecords(p, j);
  QueueManagerRecords(p, j, c.Team);
  p.session.BusyFlag = 0;
  return true;
}

void SaveTeamWith(Program& p, const TeamSaveContext& c) {
  // Every file of the team is written in one commit: a save cut short leaves
  // all of them as they were or all of them new.
  Journal j(p.folders.ActiveLeagueFolder);
  if (!SaveTeamInto(p, c, j)) return;
  QueueRankedTables(p, j);
  try {
    j.Commit();
  } catch (...) {
    ForgetRankedTables(p);
    throw;
  }
  NoteGameResultsWritten(p);
  p.working->RemovedFromRoster[static_cast<std::size_t>(c.Slot)].clear();
}

}  // namespace bb
