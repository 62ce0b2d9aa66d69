#include "support/fuzz_world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "platform/record_file.h"

namespace bb::fuzz {
namespace fs = std::filesystem;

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

FuzzWorld::FuzzWorld(const std::string& name, const std::function<void(Program&)>& prepare) {
  base_ = fs::temp_directory_path() / ("bbfuzz-" + name + "-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(base_, ec);
  template_ = base_ / "template";
  work_ = base_ / "work";
  auto p = ProgramOver(template_);
  prepare(*p);
}

FuzzWorld::~FuzzWorld() {
  std::error_code ec;
  fs::remove_all(base_, ec);
}

std::unique_ptr<Program> FuzzWorld::Fresh() {
  fs::remove_all(work_);
  fs::copy(template_, work_, fs::copy_options::recursive);
  return ProgramOver(work_);
}

FolderSnapshot TakeSnapshot(const fs::path& folder) {
  FolderSnapshot files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string key = fs::relative(it->path(), folder).generic_string();
    if (it->is_directory(ec)) {
      files[key + "/"] = "";
      continue;
    }
    std::string& bytes = files[key];
    bytes.resize(static_cast<std::size_t>(it->file_size(ec)));
    std::ifstream in(it->path(), std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return files;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

namespace {

bool Below(const fs::path& file, const fs::path& folder) {
  auto f = file.lexically_normal().generic_string();
  auto d = folder.lexically_normal().generic_string();
  if (!d.empty() && d.back() != '/') d += '/';
  return f == folder.lexically_normal().generic_string() || f.rfind(d, 0) == 0 || f + "/" == d;
}

// Names the first path whose entry differs between two snapshots, or "" (entries
// below `ignored` do not count).
std::string FirstDifference(const FolderSnapshot& a, const FolderSnapshot& b, const fs::path& root,
                            const std::vector<fs::path>& ignored) {
  auto differs = [&](const std::string& key) {
    fs::path full = root / key;
    for (const auto& folder : ignored)
      if (Below(full, folder)) return false;
    return true;
  };
  for (const auto& [key, bytes] : a) {
    auto it = b.find(key);
    if (it == b.end() && differs(key)) return key + " (removed)";
    if (it != b.end() && it->second != bytes && differs(key)) {
      std::size_t at = 0;
      while (at < bytes.size() && at < it->second.size() && bytes[at] == it->second[at]) ++at;
      return key + " (" + std::to_string(bytes.size()) + " -> " + std::to_string(it->second.size()) +
             " bytes, first difference at byte " + std::to_string(at) + ")";
    }
  }
  for (const auto& [key, bytes] : b)
    if (!a.count(key) && differs(key)) return key + " (added)";
  return "";
}

}  // namespace

void RunLoadCheck(FuzzWorld& world, const LoadCheck& check) {
  fs::path root;
  std::vector<fs::path> allowed;
  {
    auto p = world.Fresh();
    root = p->folders.ProgramFolder.parent_path();
    check.write(*p);
    allowed = check.allowed(*p);
    FolderSnapshot before = TakeSnapshot(root);
    check.load(*p);
    FolderSnapshot after = TakeSnapshot(root);
    std::string outside = FirstDifference(before, after, root, allowed);
    if (!outside.empty()) Fail("the load changed " + outside + ", a file it may not write");
  }
  for (int load = 2; load <= check.settleLoads; ++load) {
    auto p = world.Again();
    check.load(*p);
  }
  FolderSnapshot first = TakeSnapshot(root);
  {
    auto p = world.Again();
    check.load(*p);
  }
  FolderSnapshot second = TakeSnapshot(root);
  std::string changed = FirstDifference(first, second, root, {});
  if (!changed.empty()) Fail("a load after the files settled changed " + changed);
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
