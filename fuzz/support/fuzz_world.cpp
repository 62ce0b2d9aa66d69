#include "support/fuzz_world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <unistd.h>

#include "engine/runners/base_coach.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/ports/manager_port.h"
#include "platform/locks/file_lock.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/page_state.h"
#include "program/report_state.h"
#include "program/roster_cancel_copy.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/league_lock.h"
#include "support/state_reset.h"

namespace bb::fuzz {
namespace fs = std::filesystem;

namespace {

// The modification time every file the world knows carries. Any write by a loader
// stamps the file with the present time instead, which never equals this one.
fs::file_time_type KnownStamp() {
  static const fs::file_time_type stamp = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  return stamp;
}

std::string ReadBytes(const fs::path& file, std::size_t size) {
  std::string bytes(size, '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// The path of `entry` relative to `root`, with "/" after a folder's name.
std::string KeyOf(const fs::path& entry, std::size_t rootLength, bool folder) {
  std::string key = entry.generic_string().substr(rootLength);
  if (folder) key += '/';
  return key;
}

bool Below(const fs::path& file, const fs::path& folder) {
  std::string f = file.lexically_normal().generic_string();
  std::string d = folder.lexically_normal().generic_string();
  while (!f.empty() && f.back() == '/') f.pop_back();
  while (!d.empty() && d.back() == '/') d.pop_back();
  return f == d || f.rfind(d + '/', 0) == 0;
}

std::string Difference(const std::string& before, const std::string& after) {
  std::size_t at = 0;
  while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
  return std::to_string(before.size()) + " -> " + std::to_string(after.size()) + " bytes, first difference at byte " +
         std::to_string(at);
}

// The loads run in a current folder of the world's own, so a file a loader makes by
// a relative name is seen as a change like any other and none lands beside the
// fuzzer. The fuzzing engine's own files are written between inputs, from the
// folder it was started in.
class RunningIn {
 public:
  explicit RunningIn(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~RunningIn() {
    std::error_code ec;
    fs::current_path(before_, ec);
  }
  RunningIn(const RunningIn&) = delete;
  RunningIn& operator=(const RunningIn&) = delete;

 private:
  fs::path before_;
};

}  // namespace

std::unique_ptr<Program> ProgramOver(const fs::path& root) {
  auto p = std::make_unique<Program>();
  p->rng.Seed(20261214);
  fs::path drive = root / "drive";
  p->paths.SetDefaultDriveFolder(drive);
  p->paths.MapDrive("C:", drive);
  p->folders.ProgramFolder = root / "program";
  p->folders.DataRootFolder = drive / "quorvant-data" / "baseball";
  p->folders.ActiveLeagueFolder = p->folders.DataRootFolder / "Seasons" / "FuzzLeague";
  fs::create_directories(p->folders.ProgramFolder);
  fs::create_directories(p->folders.ActiveLeagueFolder);
  return p;
}

FolderSnapshot TakeSnapshot(const fs::path& folder) {
  FolderSnapshot files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  const std::size_t rootLength = folder.generic_string().size() + 1;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    bool isFolder = it->is_directory(ec);
    std::string key = KeyOf(it->path(), rootLength, isFolder);
    files[key] = isFolder ? std::string() : ReadBytes(it->path(), static_cast<std::size_t>(it->file_size(ec)));
  }
  return files;
}

FuzzWorld::FuzzWorld(const std::string& name, const std::function<void(Program&)>& prepare,
                     std::function<void(Program&)> settle)
    : settle_(std::move(settle)) {
  base_ = fs::temp_directory_path() / ("bbfuzz-" + name + "-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(base_, ec);
  template_ = base_ / "template";
  work_ = base_ / "work";
  {
    auto p = ProgramOver(template_);
    prepare(*p);
  }
  fs::create_directories(template_ / "cwd");
  fs::copy(template_, work_, fs::copy_options::recursive);
  templateFiles_ = TakeSnapshot(template_);
  pristine_ = ProgramOver(work_);
  program_ = ProgramOver(work_);
  reset_ = std::make_unique<StateReset>(*pristine_);
  if (settle_) {
    settled_ = ProgramOver(work_);
    {
      RunningIn here(work_ / "cwd");
      settle_(*settled_);
    }
    // What the settling loads write (a league's loads note what they learn in the
    // person's settings) is where every input starts: the files as they left them
    // are the ones put back.
    templateFiles_ = TakeSnapshot(work_);
    settledReset_ = std::make_unique<StateReset>(*settled_);
  }
  // Every file takes the known stamp; from here on the working copy is the template.
  known_.clear();
  TakeChanges();
  dirty_.clear();
}

FuzzWorld::~FuzzWorld() {
  program_.reset();
  settled_.reset();
  pristine_.reset();
  std::error_code ec;
  fs::remove_all(base_, ec);
}

std::vector<FolderChange> FuzzWorld::TakeChanges() {
  std::vector<FolderChange> changes;
  std::set<std::string> seen;
  auto note = [&](const std::string& key, const std::string& what) {
    changes.push_back({key, what});
    auto t = templateFiles_.find(key);
    auto k = known_.find(key);
    bool same = (t == templateFiles_.end()) == (k == known_.end()) && (k == known_.end() || t->second == k->second);
    if (same)
      dirty_.erase(key);
    else
      dirty_.insert(key);
  };
  std::error_code ec;
  const std::size_t rootLength = work_.generic_string().size() + 1;
  for (auto it = fs::recursive_directory_iterator(work_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code entryError;
    bool isFolder = it->is_directory(entryError);
    // A league's writer lock names the process that holds it: it is no league data,
    // and a load that opens a league for writing makes it.
    if (!isFolder && it->path().filename() == kLeagueLockFile) continue;
    std::string key = KeyOf(it->path(), rootLength, isFolder);
    seen.insert(key);
    auto k = known_.find(key);
    if (isFolder) {
      if (k == known_.end()) {
        known_[key] = "";
        note(key, "added");
      }
      continue;
    }
    auto size = static_cast<std::size_t>(it->file_size(entryError));
    if (k != known_.end() && size == k->second.size() && it->last_write_time(entryError) == KnownStamp()) continue;
    std::string bytes = ReadBytes(it->path(), size);
    fs::last_write_time(it->path(), KnownStamp(), entryError);
    if (k == known_.end()) {
      known_[key] = std::move(bytes);
      note(key, "added");
    } else if (k->second != bytes) {
      std::string what = Difference(k->second, bytes);
      k->second = std::move(bytes);
      note(key, what);
    }
  }
  for (auto k = known_.begin(); k != known_.end();) {
    if (seen.count(k->first)) {
      ++k;
      continue;
    }
    std::string key = k->first;
    k = known_.erase(k);
    note(key, "removed");
  }
  return changes;
}

void FuzzWorld::Restore(const std::string& key) {
  fs::path path = work_ / key;
  std::error_code ec;
  auto t = templateFiles_.find(key);
  if (t == templateFiles_.end()) {
    fs::remove_all(path, ec);
    if (key.back() == '/')
      for (auto k = known_.lower_bound(key); k != known_.end() && k->first.rfind(key, 0) == 0;) k = known_.erase(k);
    known_.erase(key);
    return;
  }
  if (key.back() == '/') {
    fs::create_directories(path, ec);
  } else {
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(t->second.data(), static_cast<std::streamsize>(t->second.size()));
    out.close();
    fs::last_write_time(path, KnownStamp(), ec);
  }
  known_[key] = t->second;
}

namespace {

// The world the last input used, for PutBackAfterInput.
FuzzWorld* lastUsed = nullptr;

}  // namespace

Program& FuzzWorld::Fresh() {
  lastUsed = this;
  if (putBack_) {
    putBack_ = false;
    return *program_;
  }
  TakeChanges();
  // Folders before what is in them: a removed folder is made again before its files.
  std::vector<std::string> keys(dirty_.begin(), dirty_.end());
  for (const auto& key : keys) Restore(key);
  dirty_.clear();
  ResetProgram(true);
  return *program_;
}

void FuzzWorld::PutBackAfterInput() {
  if (lastUsed == nullptr) return;
  FuzzWorld& world = *lastUsed;
  world.putBack_ = false;
  world.Fresh();
  world.putBack_ = true;
}

Program& FuzzWorld::Again(bool settle) {
  if (!settle && settle_) {
    ResetProgram(true);
    return *program_;
  }
  ResetProgram(false);
  // The files may differ from the template's now: settled again over them.
  if (settle_) settle_(*program_);
  return *program_;
}

void FuzzWorld::ResetProgram(bool settled) {
  if (settled && settle_) PutProgramBack(*program_, *settledReset_, *settled_);
  else PutProgramBack(*program_, *reset_, *pristine_);
}

void PutProgramBack(Program& p, const StateReset& reset, const Program& pristine) {
  reset.Put(p, pristine);
  // A lock a load took is let go, as a new Program holds none; what the routines
  // kept between calls goes, as a new Program keeps nothing (a kept result checked
  // only by its file's length and time would otherwise outlive an input: every
  // file of the world carries the same time).
  p.leagueLock.reset();
  p.caches.DropAll();
  p.SetPrompter(nullptr);
  p.SetView(nullptr);
  p.SetManagerPort(nullptr);
  p.SetBaseCoach(nullptr);
}

void FillSmallLeagueTables(Program& p) {
  EraRecord& era = p.era->EraTable(1, 1990);
  era.EraHits = 260;
  era.EraDoubles = 45;
  era.EraTriples = 6;
  era.EraHomeRuns = 25;
  p.catalog->BallparkTable.assign(kParkCount + 1, BallparkRecord{});
  p.catalog->BallparkTable[1].ParkName = "Springfield Field";
  p.catalog->BallparkTable[2].ParkName = "Shelbyville Park";
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}


void RunLoadCheck(FuzzWorld& world, const LoadCheck& check) {
  const fs::path& root = world.Root();
  RunningIn here(root / "cwd");
  bool changed = false;
  {
    Program& p = world.Fresh();
    check.write(p);
    world.TakeChanges();
    std::vector<fs::path> allowed = check.allowed(p);
    check.load(p);
    for (const auto& change : world.TakeChanges()) {
      changed = true;
      fs::path full = root / change.key;
      bool inside = std::any_of(allowed.begin(), allowed.end(), [&](const fs::path& a) { return Below(full, a); });
      if (!inside) Fail("the load changed " + change.key + " (" + change.what + "), a file it may not write");
    }
  }
  // A load that changed nothing found the files settled: a load on a fresh Program
  // reads the same bytes from the same state again, and the loads after it are spared.
  if (!check.loadsAgain || !changed) return;
  for (int load = 2; load <= check.settleLoads; ++load) check.load(world.Again(check.settleAgain));
  world.TakeChanges();
  check.load(world.Again(check.settleAgain));
  auto changes = world.TakeChanges();
  if (!changes.empty())
    Fail("a load after the files settled changed " + changes.front().key + " (" + changes.front().what + ")");
}

PickedFile PickFile(const std::uint8_t* data, std::size_t size, std::size_t choices) {
  PickedFile f;
  if (size == 0) return f;
  f.pick = data[0] % choices;
  f.bytes.assign(data + 1, data + size);
  return f;
}

void WriteFile(const fs::path& file, const Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes SeedOf(std::size_t pick, const Bytes& file) {
  std::size_t end = file.size();
  while (end > 0 && file[end - 1] == 0) --end;
  Bytes seed;
  seed.push_back(static_cast<std::uint8_t>(pick));
  end = std::min(end, kSeedLimit);
  seed.insert(seed.end(), file.begin(), file.begin() + static_cast<std::ptrdiff_t>(end));
  return seed;
}

}  // namespace bb::fuzz
