#include "fuzz_league.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "platform/folder_index.h"
#include "platform/record_file.h"
#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "program/rules_state.h"
#include "store/catalog/era_table.h"
#include "store/settings/settings.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/team_load_fixture.h"

namespace bb::fuzz {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kSeedBytes = 16384;
constexpr std::uint64_t kRunSeed = 20240601;
}  // namespace

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

Sandbox::Sandbox() : root_(fs::temp_directory_path() / ("bb-fuzz-" + std::to_string(::getpid()))) {
  // One root for every run of the process, emptied each time: folder paths the
  // settings remember stay right. Nothing the path layer remembers about an earlier
  // run's folders may stand for this one's.
  std::error_code ec;
  fs::remove_all(root_, ec);
  fs::create_directories(root_, ec);
  ForgetFolderIndexes();
}

Sandbox::~Sandbox() {
  std::error_code ec;
  fs::remove_all(root_, ec);
  ForgetFolderIndexes();
}

std::unique_ptr<Program> Sandbox::NewProgram() const {
  auto p = std::make_unique<Program>();
  p->rng.Seed(kRunSeed);
  fs::path drive = root_ / "drive";
  fs::create_directories(drive);
  p->paths.SetDefaultDriveFolder(drive);
  p->paths.MapDrive("C:", drive);
  p->folders.ProgramFolder = root_ / "program";
  fs::create_directories(p->folders.ProgramFolder);
  p->folders.DataRootFolder = drive / "quorvant-data" / "baseball";
  p->folders.ActiveLeagueFolder = p->folders.DataRootFolder / "Seasons" / "FuzzLeague";
  fs::create_directories(p->folders.ActiveLeagueFolder);
  return p;
}

namespace {

// A folder path without a trailing separator, so two spellings of one folder compare equal.
fs::path Plain(const fs::path& folder) {
  fs::path plain = folder.lexically_normal();
  if (!plain.has_filename() && plain.has_parent_path()) plain = plain.parent_path();
  return plain;
}

// The names that differ between two snapshots ("-name" for one gone).
std::string Differences(const Snapshot& before, const Snapshot& after) {
  std::string changed;
  for (const auto& [name, bytes] : after) {
    auto it = before.find(name);
    if (it == before.end() || it->second != bytes) changed += " " + name;
  }
  for (const auto& entry : before)
    if (!after.count(entry.first)) changed += " -" + entry.first;
  return changed;
}

}  // namespace

Snapshot Take(const fs::path& folderAsGiven, const fs::path& leaveOutAsGiven) {
  const fs::path folder = Plain(folderAsGiven);
  const fs::path leaveOut = leaveOutAsGiven.empty() ? fs::path() : Plain(leaveOutAsGiven);
  Snapshot files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& path = it->path();
    if (!leaveOut.empty() && path == leaveOut) {
      it.disable_recursion_pending();
      continue;
    }
    std::string name = path.lexically_relative(folder).string();
    if (it->is_directory(ec)) {
      files[name + "/"] = {};
    } else {
      files[name] = ReadWholeFile(path);
    }
  }
  return files;
}

void WriteFixtureLeague(Program& p) {
  test::WriteFixtureLeague(p);
  p.rules->LeagueRules.RuleScheduleFileName = kDefaultScheduleFileName;
  SaveLeagueRules(p);
  SaveSchedule(p);
  // What the program writes at every start, settled before the league is read: the
  // settings, the data folders and the era table (whose league-5 repairs finish on
  // the load after the one that makes them).
  LoadSetupFile(p);
  SettleEraTable(p);
}

void SettleEraTable(Program& p) {
  LoadEraTable(p);
  LoadEraTable(p);
}

namespace {

void WriteInput(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) Fail("the input could not be written to " + file.string());
}

// A run's starting point, made once per member and process: the Program's state and
// every file below the root after the fixture and the member's writers.
struct Template {
  std::unique_ptr<Program> program;
  Snapshot files;
};

void CopyState(const Program& from, Program& to) {
  to.paths = from.paths;
  to.folders = from.folders;
  to.session = from.session;
  *to.settings = *from.settings;
  *to.rules = *from.rules;
  *to.era = *from.era;
  *to.calendar = *from.calendar;
  *to.directory = *from.directory;
  *to.catalog = *from.catalog;
  *to.working = *from.working;
  *to.game = *from.game;
}

void Restore(const fs::path& root, const Snapshot& files) {
  for (const auto& [name, bytes] : files) {
    std::error_code ec;
    if (!name.empty() && name.back() == '/') {
      fs::create_directories(root / name, ec);
      continue;
    }
    fs::create_directories((root / name).parent_path(), ec);
    WriteInput(root / name, bytes.data(), bytes.size());
  }
}

// A fresh Program over the sandbox, holding what the template holds.
std::unique_ptr<Program> Start(const Sandbox& box, const Run& run) {
  static std::map<std::size_t, Template> templates;
  Template& t = templates[run.key];
  if (!t.program) {
    t.program = box.NewProgram();
    WriteFixtureLeague(*t.program);
    if (run.prepare) run.prepare(*t.program);
    t.files = Take(box.Root());
  } else {
    Restore(box.Root(), t.files);
  }
  std::unique_ptr<Program> p = box.NewProgram();
  CopyState(*t.program, *p);
  return p;
}

}  // namespace

void RunLoader(const Run& run, const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  std::unique_ptr<Program> p = Start(box, run);
  WriteInput(run.file(*p), data, size);
  const fs::path writable = run.writable(*p);
  const Snapshot outside = Take(box.Root(), writable);

  // Each load draws the same numbers, so what a load decides by chance it decides
  // the same way again.
  p->rng.Seed(kRunSeed);
  run.load(*p);
  Snapshot after = Take(box.Root(), writable);
  if (after != outside) Fail("the loader wrote outside " + writable.string() + ":" + Differences(outside, after));
  const Snapshot first = Take(writable);

  // Loading again what the first load left must change nothing more.
  p->rng.Seed(kRunSeed);
  run.load(*p);
  after = Take(box.Root(), writable);
  if (after != outside) Fail("the second load wrote outside " + writable.string() + ":" + Differences(outside, after));
  const Snapshot second = Take(writable);
  if (second != first) Fail("a second load changed what the first one wrote:" + Differences(first, second));
}

std::vector<Member> NamedMembers(FolderOf folder, std::initializer_list<NamedFile> files) {
  std::vector<Member> members;
  for (const NamedFile& f : files) {
    std::string name = f.name;
    auto file = [folder, name](Program& p) {
      return folder == FolderOf::League ? p.LeagueFile(name) : p.ProgramFile(name);
    };
    members.push_back({file, f.save, f.load});
  }
  return members;
}

std::vector<Bytes> MemberSeeds(const std::vector<Member>& members) {
  std::vector<Bytes> seeds;
  for (std::size_t k = 0; k < members.size(); ++k) {
    Sandbox box;
    auto p = box.NewProgram();
    WriteFixtureLeague(*p);
    members[k].save(*p);
    // A seed holds the start of the file only: the loaders take short files too, and
    // small seeds keep every run quick.
    Bytes content = ReadWholeFile(members[k].file(*p));
    if (content.size() > kSeedBytes) content.resize(kSeedBytes);
    seeds.push_back(Seed(static_cast<std::uint8_t>(k), content));
  }
  return seeds;
}

void RunMember(const std::vector<Member>& members, const std::function<fs::path(Program&)>& writable,
               const std::uint8_t* data, std::size_t size) {
  Picked input = Pick(data, size, members.size());
  const Member& member = members[input.choice];
  RunLoader(Run{member.save, member.file, writable, member.load, input.choice}, input.data, input.size);
}

Picked Pick(const std::uint8_t* data, std::size_t size, std::size_t count) {
  Picked picked;
  if (size == 0 || count == 0) return picked;
  picked.choice = data[0] % count;
  picked.data = data + 1;
  picked.size = size - 1;
  return picked;
}

Bytes Seed(std::uint8_t choice, const Bytes& content) {
  Bytes seed{choice};
  seed.insert(seed.end(), content.begin(), content.end());
  return seed;
}

}  // namespace bb::fuzz
