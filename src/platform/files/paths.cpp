#include "platform/files/paths.h"

#include "platform/files/file_bytes_cache.h"
#include "platform/files/folder_index.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <system_error>
#include <string_view>
#include <unordered_map>

namespace bb {
namespace fs = std::filesystem;

namespace {

char DriveLetter(std::string_view drive) {
  for (char c : drive) {
    if (std::isalpha(static_cast<unsigned char>(c))) return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return 'C';
}

// Case-folded listing of one folder. `stamp` is the folder's modification time the
// listing is known to match: every create, rename or delete in the folder changes
// that time, so a different time means the folder changed since.
struct FolderIndex {
  fs::file_time_type stamp;
  // The scope round (see StampCheckScope) in which `stamp` was last checked against
  // the disk: within it the listing is trusted without a look at the folder.
  std::uint64_t checkedRound = 0;
  std::unordered_map<std::string, std::string> names;  // folded -> actual
};

// The folder-change locks (see HoldFolderChanges), one for each of a few groups of
// folders: programs side by side, each changing files in its own league's folders,
// would otherwise wait on each other's creates and renames. Taken before
// gIndexMutex when both are held.
constexpr std::size_t kChangeLocks = 64;
std::mutex gChangeMutexes[kChangeLocks];
std::mutex gIndexMutex;

// The lock of `folder`, spelt as the indexes key it (without a closing separator).
std::mutex& ChangeMutexOf(const fs::path& folder) {
  std::string_view key = folder.native();
  while (key.size() > 1 && key.back() == '/') key.remove_suffix(1);
  return gChangeMutexes[std::hash<std::string_view>{}(key) % kChangeLocks];
}
std::unordered_map<std::string, FolderIndex> gIndexes;
std::atomic<long long> gListings{0};

// Within a scope round, what ResolveCase answered for each path as spelt (and the
// path case-folded, to drop the answers a change of a name may alter).
struct Resolved {
  std::string folded;
  fs::path path;
};
std::unordered_map<std::string, Resolved> gResolved;  // under gIndexMutex
std::uint64_t gResolvedRound = 0;
// Counts the drops, so an answer worked out while a change was noted is not kept.
std::uint64_t gResolvedDrops = 0;

// Drops the answers about paths that pass through a folder entry named `name`
// (folded) one of the program's changes added or removed.
void ForgetResolved(const std::string& foldedName) {
  ++gResolvedDrops;
  if (gResolved.empty()) return;
  if (foldedName.empty()) {
    gResolved.clear();
    return;
  }
  const std::string inner = "/" + foldedName + "/", last = "/" + foldedName;
  for (auto it = gResolved.begin(); it != gResolved.end();) {
    const std::string& f = it->second.folded;
    const bool touches = f.find(inner) != std::string::npos || f == foldedName ||
                         (f.size() >= last.size() && f.compare(f.size() - last.size(), last.size(), last) == 0);
    it = touches ? gResolved.erase(it) : std::next(it);
  }
}

void ListFolder(const fs::path& folder, FolderIndex& index, fs::file_time_type stamp) {
  index.names.clear();
  index.stamp = stamp;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string n = it->path().filename().string();
    index.names.emplace(FoldCase(n), n);
  }
  ++gListings;
}

bool LookUpFolded(const fs::path& folder, const std::string& name, std::string& actual) {
  const std::uint64_t round = StampCheckRound();
  std::unique_lock<std::mutex> lock(gIndexMutex);
  auto trusted = gIndexes.find(folder.string());
  FolderIndex* checked = nullptr;
  if (round != 0 && trusted != gIndexes.end() && trusted->second.checkedRound == round) checked = &trusted->second;
  std::unique_lock<std::mutex> changes;
  if (!checked) {
    lock.unlock();
    changes = HoldFolderChanges(folder);
    std::error_code ec;
    auto stamp = fs::last_write_time(folder, ec);
    if (ec) return false;
    lock.lock();
    auto [entry, made] = gIndexes.try_emplace(folder.string());
    checked = &entry->second;
    if (made || checked->stamp != stamp) ListFolder(folder, *checked, stamp);
    checked->checkedRound = round;
  }
  FolderIndex& index = *checked;
  auto found = index.names.find(FoldCase(name));
  if (found == index.names.end()) return false;
  actual = found->second;
  return true;
}

void RemoveName(FolderIndex& index, const std::string& name) {
  auto found = index.names.find(FoldCase(name));
  if (found != index.names.end() && found->second == name) index.names.erase(found);
}

// The folder's time once the program's change is in its listing. The listing then
// holds what the folder holds as surely as after the round's look at its time, so
// within a scope round that look is this one (a name resolved later in the round
// needs none of its own).
void TakeStampAfterChange(const fs::path& folder, FolderIndex& index) {
  index.stamp = FolderTimeOf(folder);
  if (index.stamp != FolderTime{}) index.checkedRound = StampCheckRound();
}

// Brings the index of `folder` up to date with changes the program made there, in
// turn: for each of the first `count` pairs, its first name gone (when not empty),
// then its second name there (when not empty).
void NoteChanges(const fs::path& folder, FolderTime before, const std::pair<std::string, std::string>* changes,
                 std::size_t count) {
  std::lock_guard<std::mutex> lock(gIndexMutex);
  for (std::size_t i = 0; i < count; ++i) {
    if (!changes[i].first.empty()) ForgetResolved(FoldCase(changes[i].first));
    if (!changes[i].second.empty()) ForgetResolved(FoldCase(changes[i].second));
  }
  auto entry = gIndexes.find(folder.string());
  if (entry == gIndexes.end()) return;
  FolderIndex& index = entry->second;
  if (index.stamp != before) {
    // Changed by another hand as well: the listing no longer tells what is there.
    gIndexes.erase(entry);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const auto& [removed, added] = changes[i];
    if (!removed.empty()) RemoveName(index, removed);
    if (!added.empty()) index.names[FoldCase(added)] = added;
  }
  TakeStampAfterChange(folder, index);
}

void NoteChange(const fs::path& folder, FolderTime before, const std::string& removed, const std::string& added) {
  const std::pair<std::string, std::string> change{removed, added};
  NoteChanges(folder, before, &change, 1);
}

fs::path ResolveOnDisk(const fs::path& p);

// A name in a folder whose listing was checked in this scope round is answered from
// the listing alone (the program's own changes are in it): the name as the folder
// holds it, or as given when the folder holds no such name.
bool AnswerFromCheckedIndex(const fs::path& p, std::uint64_t round, fs::path& out) {
  const std::string& text = p.native();
  const std::size_t slash = text.rfind('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
  const std::string name = text.substr(slash + 1);
  if (name == "." || name == "..") return false;
  const std::string folder = text.substr(0, slash);
  std::unique_lock<std::mutex> lock(gIndexMutex);
  auto entry = gIndexes.find(folder);
  if (entry == gIndexes.end()) return false;
  if (entry->second.checkedRound != round) {
    // A folder listed before: one look at its time checks the listing for the rest
    // of the round (and lists it again when another hand changed it).
    lock.unlock();
    const std::unique_lock<std::mutex> changes = HoldFolderChanges(fs::path(folder));
    std::error_code ec;
    const auto stamp = fs::last_write_time(fs::path(folder), ec);
    if (ec) return false;
    lock.lock();
    entry = gIndexes.find(folder);
    if (entry == gIndexes.end()) return false;
    if (entry->second.stamp != stamp) ListFolder(fs::path(folder), entry->second, stamp);
    entry->second.checkedRound = round;
  }
  auto found = entry->second.names.find(FoldCase(name));
  out = found == entry->second.names.end() ? p : fs::path(text.substr(0, slash + 1) + found->second);
  return true;
}

void NoteChange(const fs::path& file, FolderTime before, bool added) {
  const std::string name = file.filename().string();
  NoteChange(file.parent_path(), before, added ? std::string() : name, added ? name : std::string());
}

}  // namespace

FolderTime FolderTimeOf(const fs::path& folder) {
  std::error_code ec;
  auto stamp = fs::last_write_time(folder, ec);
  return ec ? FolderTime{} : stamp;
}

FolderTime FolderTimeOfFile(const fs::path& file) { return FolderTimeOf(file.parent_path()); }

void NoteAdded(const fs::path& file, FolderTime before) { NoteChange(file, before, true); }

void NoteRemoved(const fs::path& file, FolderTime before) { NoteChange(file, before, false); }

std::unique_lock<std::mutex> HoldFolderChanges(const fs::path& folder) {
  return std::unique_lock<std::mutex>(ChangeMutexOf(folder));
}

bool RenameNoted(const fs::path& from, const fs::path& to) {
  const fs::path folder = from.parent_path();
  const bool oneFolder = folder == to.parent_path();
  // Both folders' locks, taken together (in whichever order std::lock finds free).
  std::mutex& fromLock = ChangeMutexOf(folder);
  std::mutex& toLock = oneFolder ? fromLock : ChangeMutexOf(to.parent_path());
  std::unique_lock<std::mutex> changes(fromLock, std::defer_lock), toChanges;
  if (&toLock == &fromLock) {
    changes.lock();
  } else {
    toChanges = std::unique_lock<std::mutex>(toLock, std::defer_lock);
    std::lock(changes, toChanges);
  }
  FolderTime beforeFrom = FolderTimeOf(folder);
  FolderTime beforeTo = oneFolder ? beforeFrom : FolderTimeOfFile(to);
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return false;
  NoteFileChanged(from);
  NoteFileChanged(to);
  if (oneFolder) {
    // One change of the folder: its index loses the old name and gains the new.
    NoteChange(folder, beforeFrom, from.filename().string(), to.filename().string());
    return true;
  }
  NoteRemoved(from, beforeFrom);
  NoteAdded(to, beforeTo);
  return true;
}

std::size_t RenameAllNoted(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& names,
                           const std::function<void(std::size_t)>& beforeEach) {
  if (names.empty()) return 0;
  // The folder as the index knows it: the parent of the paths, without a closing
  // separator however `folder` is spelt.
  const fs::path dir = (folder / names.front().first).parent_path();
  const auto changes = HoldFolderChanges(dir);
  // Nothing of the program's own changes the folder in between (the changes are
  // held), so the folder's time after one rename is its time before the next.
  const FolderTime before = FolderTimeOf(dir);
  std::size_t done = 0;
  struct NoteDone {
    const fs::path& folder;
    FolderTime before;
    const std::vector<std::pair<std::string, std::string>>& names;
    const std::size_t& done;
    ~NoteDone() {
      if (done > 0) NoteChanges(folder, before, names.data(), done);
    }
  } note{dir, before, names, done};
  for (const auto& [from, to] : names) {
    beforeEach(done);
    const fs::path fromPath = dir / from, toPath = dir / to;
    std::error_code ec;
    fs::rename(fromPath, toPath, ec);
    if (ec) break;
    NoteFileChanged(fromPath);
    NoteFileChanged(toPath);
    ++done;
  }
  return done;
}

bool RemoveNoted(const fs::path& file) {
  const auto changes = HoldFolderChanges(file.parent_path());
  FolderTime before = FolderTimeOfFile(file);
  std::error_code ec;
  if (!fs::remove(file, ec) || ec) return false;
  NoteFileChanged(file);
  NoteRemoved(file, before);
  return true;
}

bool MakeFolderNoted(const fs::path& folder) {
  const auto changes = HoldFolderChanges(folder.parent_path());
  FolderTime before = FolderTimeOfFile(folder);
  std::error_code ec;
  if (!fs::create_directory(folder, ec) || ec) return false;
  {
    // Paths below a folder that was missing resolve differently now.
    std::lock_guard<std::mutex> lock(gIndexMutex);
    ForgetResolved(std::string());
  }
  NoteAdded(folder, before);
  return true;
}

void ForgetFolderIndexes() {
  std::lock_guard<std::mutex> lock(gIndexMutex);
  gIndexes.clear();
  gResolved.clear();
}

long long FolderListings() { return gListings.load(); }

std::string FoldCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home);
  std::error_code ec;
  return fs::current_path(ec);
}

namespace {

// A drive's folder as one canonical path, settled when the drive is mapped: "." and
// ".." resolved and links followed, so that every path built on it names its files
// one way (a journal refuses to reach a file by a path with ".." in it, and two
// spellings of one folder would take two locks).
fs::path DriveFolderPath(const fs::path& folder) {
  if (folder.empty()) return folder;
  std::error_code ec;
  fs::path absolute = fs::absolute(folder, ec);
  if (ec) absolute = folder;
  fs::path canonical = fs::weakly_canonical(absolute, ec);
  if (ec) canonical = absolute.lexically_normal();
  if (!canonical.has_filename() && canonical.has_parent_path() && canonical != canonical.root_path())
    canonical = canonical.parent_path();
  return canonical;
}

}  // namespace

PathMap::PathMap() : defaultFolder_(DriveFolderPath(HomeFolder())) {}

void PathMap::MapDrive(std::string_view drive, const fs::path& folder) {
  drives_[DriveLetter(drive)] = DriveFolderPath(folder);
}

void PathMap::SetDefaultDriveFolder(const fs::path& folder) { defaultFolder_ = DriveFolderPath(folder); }

fs::path PathMap::DriveFolder(std::string_view drive) const {
  auto it = drives_.find(DriveLetter(drive));
  return it != drives_.end() ? it->second : defaultFolder_;
}

std::vector<std::string> PathMap::Drives() const {
  std::vector<char> letters;
  for (const auto& [letter, folder] : drives_) letters.push_back(letter);
  letters.push_back(DriveLetter(currentDrive_));
  std::sort(letters.begin(), letters.end());
  letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
  std::vector<std::string> out;
  for (char c : letters) out.push_back(std::string(1, c) + ":");
  return out;
}

void PathMap::SetCurrentDrive(std::string_view drive) {
  currentDrive_ = std::string(1, DriveLetter(drive)) + ":";
}

fs::path PathMap::ToNative(std::string_view windowsPath, const fs::path& relativeTo) const {
  std::string s(windowsPath);
  for (char& c : s) {
    if (c == '\\') c = '/';
  }
  fs::path base;
  std::string rest;
  if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':') {
    base = DriveFolder(s.substr(0, 2));
    rest = s.substr(2);
  } else if (!s.empty() && s[0] == '/') {
    // A rooted path without a drive letter: under the current drive, unless it
    // already names a folder of this machine below that drive's folder.
    fs::path asIs(s);
    fs::path drive = DriveFolder(currentDrive_);
    auto rel = asIs.lexically_relative(drive);
    if (!rel.empty() && *rel.begin() != "..") return ResolveCase(asIs);
    base = drive;
    rest = s;
  } else {
    base = relativeTo;
    rest = s;
  }
  fs::path out = base;
  std::size_t pos = 0;
  while (pos <= rest.size()) {
    std::size_t next = rest.find('/', pos);
    if (next == std::string::npos) next = rest.size();
    std::string part = rest.substr(pos, next - pos);
    if (!part.empty() && part != ".") out /= part;
    pos = next + 1;
  }
  return ResolveCase(out);
}

fs::path ResolveCase(const fs::path& p) {
  // Within a scope a path is resolved once: the program's own changes of names drop
  // the answers they may alter (NoteChange), and another hand's are seen in the next
  // scope.
  const std::uint64_t round = StampCheckRound();
  if (round != 0) {
    std::uint64_t drops = 0;
    {
      std::lock_guard<std::mutex> lock(gIndexMutex);
      if (gResolvedRound != round) {
        gResolved.clear();
        gResolvedRound = round;
      }
      auto known = gResolved.find(p.native());
      if (known != gResolved.end()) return known->second.path;
      drops = gResolvedDrops;
    }
    fs::path out;
    if (!AnswerFromCheckedIndex(p, round, out)) out = ResolveOnDisk(p);
    std::lock_guard<std::mutex> lock(gIndexMutex);
    if (gResolvedRound == round && gResolvedDrops == drops) gResolved.emplace(p.native(), Resolved{FoldCase(p.native()), out});
    return out;
  }
  return ResolveOnDisk(p);
}

namespace {

fs::path ResolveOnDisk(const fs::path& p) {
  std::error_code ec;
  if (fs::exists(p, ec)) return p;
  // A missing file in a folder that exists as written (the usual case: a file not
  // made yet) needs only its own name looked up; every folder on the way exists
  // as written too, so the walk below would keep each of them.
  const fs::path parent = p.parent_path();
  const bool parentAsWritten = !parent.empty() && parent != p && fs::exists(parent, ec);
  fs::path out;
  bool missing = false;
  for (auto it = p.begin(); it != p.end(); ++it) {
    const fs::path& part = *it;
    if (out.empty()) {
      out = part;
      continue;
    }
    fs::path next = out / part;
    const bool last = std::next(it) == p.end();
    if (!missing && !(parentAsWritten && !last) && !fs::exists(next, ec)) {
      std::string actual;
      if (part != ".." && LookUpFolded(out, part.string(), actual)) {
        next = out / actual;
      } else {
        missing = true;
      }
    }
    out = next;
  }
  return out;
}

}  // namespace

std::optional<bool> ListedInCheckedFolder(const fs::path& p) {
  const std::uint64_t round = StampCheckRound();
  if (round == 0) return std::nullopt;
  const std::string& text = p.native();
  const std::size_t slash = text.rfind('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return std::nullopt;
  const std::string_view name = std::string_view(text).substr(slash + 1);
  if (name == "." || name == "..") return std::nullopt;
  const std::string folder = text.substr(0, slash);
  std::lock_guard<std::mutex> lock(gIndexMutex);
  const auto entry = gIndexes.find(folder);
  if (entry == gIndexes.end() || entry->second.checkedRound != round) return std::nullopt;
  return entry->second.names.count(FoldCase(name)) != 0;
}

fs::path InFolder(const fs::path& folder, std::string_view name) { return ResolveCase(folder / fs::path(std::string(name))); }

bool IsBareName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  }
  return true;
}

bool IsTypedFolderName(std::string_view name) {
  if (!IsBareName(name) || name.size() > 255) return false;
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') return false;
  return true;
}

fs::path CanonicalFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path resolved = ResolveCase(folder.lexically_normal());
  fs::path canonical = fs::weakly_canonical(resolved, ec);
  if (ec) canonical = resolved.lexically_normal();
  // A closing separator leaves an empty last component; the same folder either way.
  if (!canonical.has_filename() && canonical.has_parent_path() && canonical != canonical.root_path())
    canonical = canonical.parent_path();
  return canonical;
}

namespace {

// True when `inner` is `outer` or lies below it, component by component, letters
// compared without regard to case (names resolve that way everywhere).
bool SameOrBelow(const fs::path& inner, const fs::path& outer, bool& same) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (i == inner.end() || FoldCase(i->string()) != FoldCase(o->string())) return false;
  }
  same = i == inner.end();
  return true;
}

}  // namespace

TargetProblem CheckTargetFolder(const fs::path& source, const fs::path& target, const fs::path& activeLeague) {
  const fs::path t = CanonicalFolder(target);
  bool same = false;
  if (!source.empty() && SameOrBelow(t, CanonicalFolder(source), same))
    return same ? TargetProblem::IsSource : TargetProblem::InsideSource;
  if (!activeLeague.empty() && SameOrBelow(t, CanonicalFolder(activeLeague), same) && same)
    return TargetProblem::IsActiveLeague;
  return TargetProblem::None;
}

bool FileExists(const fs::path& p) {
  const FileLook look = LookAtFile(p);
  return look.exists && look.regular;
}

bool FolderExists(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace bb
