#include "platform/files/file_bytes_cache.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace bb {
namespace fs = std::filesystem;

namespace {

// What the disk showed of a file when the kept bytes were last made to match it.
struct DiskStamp {
  bool exists = false;
  std::uint64_t length = 0;
  std::int64_t seconds = 0, nanoseconds = 0;
  std::uint64_t inode = 0;
  bool operator==(const DiskStamp&) const = default;
};

DiskStamp StampNow(const std::string& file) {
  DiskStamp s;
  struct stat st{};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
  s.exists = true;
  s.length = static_cast<std::uint64_t>(st.st_size);
  s.seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  s.nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  s.inode = static_cast<std::uint64_t>(st.st_ino);
  return s;
}

struct KeptFile {
  bool read = false;
  // The program wrote the file since its stamp was taken: the next use takes the
  // disk's new stamp as its own rather than reading the file again.
  bool restamp = false;
  // The scope round in which the stamp was last checked (or the bytes last made by
  // the program whole): within that round the bytes are trusted without a look.
  std::uint64_t checkedRound = 0;
  DiskStamp stamp;
  Bytes bytes;
  // The number of the bytes' state (KeptFileBytes with a state): 0 until first read.
  std::uint64_t state = 0;
  KeptBytesWatcher* watcher = nullptr;
};

void TellDropped(KeptFile& k) {
  if (k.watcher) k.watcher->Dropped(k.bytes);
}

// The cache mirrors the disk, which every program of the process shares: it is one
// for the process, and each of its calls holds this lock (recursive: a watcher told
// of a change may look at the cache again).
std::recursive_mutex cacheMutex;
using Hold = std::lock_guard<std::recursive_mutex>;

int scopes = 0;
std::unordered_map<std::string, KeptFile> kept;  // by normal form
// The last part of each kept file's normal form.
std::set<std::string, std::less<>> keptNames;
// The kept file each spelling met so far names (nullptr: none), so the normal form
// is worked out once per spelling rather than at every write.
std::unordered_map<std::string, std::pair<const std::string*, KeptFile*>> spellings;
constexpr std::size_t kSpellingsKept = 4096;
std::atomic<long long> reads{0};
std::uint64_t statesNumbered = 0;  // the last number given to a kept file's state

void NewState(KeptFile& k) { k.state = ++statesNumbered; }

// The kept copy goes: the file is read again at its next use.
void Drop(KeptFile& k) {
  k.read = false;
  k.restamp = false;
  k.bytes.clear();
  k.state = 0;
  TellDropped(k);
}

int stampScopes = 0;
std::uint64_t roundsOpened = 0;
std::atomic<std::uint64_t> openRound{0};

// The looks taken in the open scope, by the case-folded bare name of the file and
// then by the path as spelt: a note about a file drops every spelling of its name.
std::unordered_map<std::string, std::vector<std::pair<std::string, FileLook>>> looks;
std::atomic<long long> looksTaken{0};

std::string FoldedName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

void ForgetLook(const fs::path& file) {
  if (looks.empty()) return;
  looks.erase(FoldedName(file.native()));
}

// The last part of a path as spelt (after its last separator).
std::string_view BareName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

std::pair<const std::string*, KeptFile*> Lookup(const fs::path& file) {
  if (kept.empty()) return {nullptr, nullptr};
  auto known = spellings.find(file.native());
  if (known != spellings.end()) return known->second;
  // A path ending in a plain name keeps that name in its normal form: when no kept
  // file has it, the path names none, found without working out the normal form
  // (a run of games names a new film and box score every game).
  const std::string_view bare = BareName(file.native());
  if (!bare.empty() && bare != "." && bare != ".." && !keptNames.contains(bare)) return {nullptr, nullptr};
  if (spellings.size() >= kSpellingsKept) spellings.clear();
  auto it = kept.find(file.lexically_normal().string());
  std::pair<const std::string*, KeptFile*> found{nullptr, nullptr};
  if (it != kept.end()) found = {&it->first, &it->second};
  spellings.emplace(file.native(), found);
  return found;
}

KeptFile* Find(const fs::path& file) { return Lookup(file).second; }

Bytes ReadAll(const std::string& file) {
  Bytes out;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return out;
  // Room for the whole file is made at once: the kept player files run to
  // megabytes, and growing the buffer chunk by chunk copies them over and over.
  struct stat st{};
  if (::fstat(::fileno(f), &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + got);
  std::fclose(f);
  return out;
}

}  // namespace

KeepFileBytes::KeepFileBytes() {
  const Hold hold(cacheMutex);
  ++scopes;
}

KeepFileBytes::~KeepFileBytes() {
  const Hold hold(cacheMutex);
  if (--scopes == 0) {
    for (auto& [name, k] : kept) TellDropped(k);
    kept.clear();
    keptNames.clear();
    spellings.clear();
  }
}

void KeepFileBytes::Keep(const fs::path& file) {
  const Hold hold(cacheMutex);
  spellings.clear();  // a spelling known to name nothing may name this file now
  const auto [it, added] = kept.try_emplace(file.lexically_normal().string());
  if (added) keptNames.emplace(BareName(it->first));
}

const Bytes* KeptFileBytes(const fs::path& file) {
  std::uint64_t state = 0;
  return KeptFileBytes(file, state);
}

const Bytes* KeptFileBytes(const fs::path& file, std::uint64_t& state) {
  const Hold hold(cacheMutex);
  state = 0;
  const auto [name, found] = Lookup(file);
  if (!found) return nullptr;
  const std::string& key = *name;
  KeptFile& k = *found;
  const std::uint64_t round = StampCheckRound();
  if (round != 0 && k.read && k.checkedRound == round) {
    state = k.state;
    return &k.bytes;
  }
  const DiskStamp now = StampNow(key);
  if (k.read && k.restamp) {
    k.stamp = now;
    k.restamp = false;
  }
  if (!k.read || !(now == k.stamp)) {
    // Read until the stamp holds still, so bytes and stamp describe one state.
    DiskStamp before = now;
    for (;;) {
      k.bytes = ReadAll(key);
      ++reads;
      const DiskStamp after = StampNow(key);
      if (after == before) break;
      before = after;
    }
    k.stamp = before;
    k.read = true;
    NewState(k);
    TellDropped(k);
  }
  k.checkedRound = round;
  state = k.state;
  return &k.bytes;
}

const Bytes* KeptFileBytesIfCurrent(const fs::path& file) {
  const Hold hold(cacheMutex);
  const auto [name, found] = Lookup(file);
  if (!found || !found->read) return nullptr;
  KeptFile& k = *found;
  // Always a look at the disk, even within a scope: the bytes handed out here are
  // written back over the file's own (see the journal's joined writes), which must
  // not undo a change made by another hand.
  const DiskStamp now = StampNow(*name);
  if (k.restamp) {
    k.stamp = now;
    k.restamp = false;
  }
  if (!(now == k.stamp)) {
    // Changed by another hand since the cache last saw it: the copy no longer
    // mirrors the disk, and the program's writes told next must not be laid over it
    // and then taken for the whole file.
    Drop(k);
    return nullptr;
  }
  k.checkedRound = StampCheckRound();
  return &k.bytes;
}

void NoteWritesMade(const fs::path& file) {
  const Hold hold(cacheMutex);
  const auto [name, found] = Lookup(file);
  if (!found || !found->read || !found->restamp) return;
  found->stamp = StampNow(*name);
  found->restamp = false;
}

void NoteBytesWritten(const fs::path& file, std::uint64_t offset, const std::uint8_t* data, std::size_t count) {
  const BytesWritten write{offset, data, count};
  NoteBytesWritten(file, &write, 1);
}

void NoteBytesWritten(const fs::path& file, const BytesWritten* writes, std::size_t count) {
  const Hold hold(cacheMutex);
  ForgetLook(file);
  KeptFile* k = Find(file);
  if (!k || !k->read) return;
  for (std::size_t i = 0; i < count; ++i) {
    const BytesWritten& w = writes[i];
    const std::size_t end = static_cast<std::size_t>(w.offset) + w.count;
    // A write past the end leaves zeros between, as the disk does.
    if (k->bytes.size() < end) k->bytes.resize(end, 0);
    std::copy(w.data, w.data + w.count, k->bytes.begin() + static_cast<std::ptrdiff_t>(w.offset));
  }
  if (count > 0) NewState(*k);
  if (k->watcher && count > 0) k->watcher->Wrote(k->bytes, writes, count);
  k->restamp = true;
}

void NoteFileReplaced(const fs::path& file, const Bytes& content) {
  const Hold hold(cacheMutex);
  ForgetLook(file);
  KeptFile* k = Find(file);
  if (!k) return;
  k->bytes = content;
  k->read = true;
  NewState(*k);
  TellDropped(*k);
  k->restamp = true;
  // The file holds exactly these bytes now.
  k->checkedRound = StampCheckRound();
}

void NoteFileChanged(const fs::path& file) {
  const Hold hold(cacheMutex);
  ForgetLook(file);
  KeptFile* k = Find(file);
  if (!k) return;
  Drop(*k);
}

void WatchKeptFile(const fs::path& file, KeptBytesWatcher* watcher) {
  const Hold hold(cacheMutex);
  if (KeptFile* k = Find(file)) k->watcher = watcher;
}

KeptBytesWatcher::~KeptBytesWatcher() {
  const Hold hold(cacheMutex);
  for (auto& [name, k] : kept)
    if (k.watcher == this) k.watcher = nullptr;
}

long long KeptFileReads() { return reads; }

StampCheckScope::StampCheckScope() {
  const Hold hold(cacheMutex);
  if (stampScopes++ == 0) openRound.store(++roundsOpened, std::memory_order_relaxed);
}

StampCheckScope::~StampCheckScope() {
  const Hold hold(cacheMutex);
  if (--stampScopes == 0) {
    openRound.store(0, std::memory_order_relaxed);
    looks.clear();
  }
}

std::uint64_t StampCheckRound() { return openRound.load(std::memory_order_relaxed); }

FileLook LookAtFile(const fs::path& file) {
  // Outside a scope nothing is kept, and the look needs no lock.
  std::unique_lock<std::recursive_mutex> hold(cacheMutex, std::defer_lock);
  if (StampCheckRound() != 0) hold.lock();
  const bool scoped = hold.owns_lock() && StampCheckRound() != 0;
  std::vector<std::pair<std::string, FileLook>>* spellings = nullptr;
  if (scoped) {
    spellings = &looks[FoldedName(file.native())];
    for (const auto& [spelt, look] : *spellings)
      if (spelt == file.native()) return look;
  }
  FileLook look;
  struct stat st{};
  ++looksTaken;
  if (::stat(file.c_str(), &st) == 0) {
    look.exists = true;
    look.regular = S_ISREG(st.st_mode);
    look.length = static_cast<std::uint64_t>(st.st_size);
    look.seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    look.nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    look.inode = static_cast<std::uint64_t>(st.st_ino);
  }
  if (spellings) spellings->emplace_back(file.native(), look);
  return look;
}

void NoteFileTouched(const fs::path& file) {
  const Hold hold(cacheMutex);
  ForgetLook(file);
}

long long FileLooksTaken() { return looksTaken; }

}  // namespace bb
