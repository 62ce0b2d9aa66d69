// Season packages fuzzed through the install: an input is either the whole package
// (so the unpacking's checks of names, sizes and entries are fuzzed as the install
// asks for them), or one file of a small league replaced by the input and packed
// with the rest (so the install's own reads of the unpacked league, its refresh of
// every team and its photo names, and the league's first reading are fuzzed). The
// package goes into a new league folder or over a league that is already there.
//
// Whatever the package holds, the install either puts a league in place and makes
// it the active league, or refuses and leaves the league folders, the active league
// and the person's recent list as they were; it never leaves its work folder behind
// and writes nothing outside the Seasons folder's target and the person's settings.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "league/setup/season_install.h"
#include "league/setup/staged_league.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/zip_archive.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/data_folders.h"
#include "store/league/league_data.h"
#include "store/league/league_rules.h"
#include "store/league/league_switch.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/stored_zip.h"
#include "support/yes_prompter.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kPackage = "ZTFuzz Season.zip";
constexpr const char* kNewFolder = "Fresh";   // an install into a folder not there yet
constexpr const char* kOldFolder = "Earlier";  // an install over a league of its own

fs::path Packages(const Program& p) { return p.folders.ProgramFolder.parent_path() / "packages"; }
fs::path Seasons(const Program& p) { return SeasonsFolder(p); }

void Activate(Program& p, const fs::path& folder) {
  ActivateLeagueFolder(p, folder, [](Program& q) {
    SaveSetupFile(q);
    ReloadLeague(q);
  });
}

SeasonInstallResult Install(Program& p, const std::string& folder) {
  p.SetPrompter(std::make_unique<test::YesPrompter>());
  SeasonInstallRequest request;
  request.packageFolder = Packages(p);
  request.package = kPackage;
  request.folderName = folder;
  return InstallSeason(p, request);
}

// A league of two teams whose loads have settled, its settings saved; the same
// league installed once into kOldFolder; and the first league active again.
void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
  const fs::path league = p.folders.ActiveLeagueFolder;
  Activate(p, league);
  Activate(p, league);
  std::vector<ZipSource> sources;
  for (const fs::path& file : LeagueFilesOf(league)) sources.push_back({file, file.filename().string()});
  fs::create_directories(Packages(p));
  if (!CreateArchive(Packages(p) / kPackage, sources).ok) fuzz::Fail("the template package was not written");
  if (!Install(p, kOldFolder).installed) fuzz::Fail("the template package was not installed");
  Activate(p, league);
  fs::remove(Packages(p) / kPackage);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("season_installs", Prepare);
  return world;
}

// The league's files in name order, read once from the template.
const std::vector<fuzz::StoredEntry>& Files() {
  static const std::vector<fuzz::StoredEntry> files = [] {
    std::vector<fuzz::StoredEntry> out;
    auto p = fuzz::ProgramOver(World().Template());
    for (const fs::path& file : LeagueFilesOf(p->folders.ActiveLeagueFolder))
      out.push_back({file.filename().string(), ReadWholeFile(file)});
    return out;
  }();
  return files;
}

// The league's files as packed for an input: Files() with, only while an input is
// packed, the picked file changed.
std::vector<fuzz::StoredEntry>& PackedFiles() {
  static std::vector<fuzz::StoredEntry> files = Files();
  return files;
}

// What an input's first byte picks: the whole package, or one league file that the
// input replaces whole or is laid over from its start (the rest of the file kept,
// so an input far shorter than a large file still leaves its records in place);
// and whether the package goes into a new folder or over a league.
struct Choice {
  bool wholePackage = false;
  std::size_t file = 0;
  bool overlay = false;
  bool overLeague = false;
};

std::size_t Modes() { return 1 + 2 * Files().size(); }

Choice ChoiceOf(std::size_t pick) {
  Choice c;
  const std::size_t mode = pick % Modes();
  c.wholePackage = mode == 0;
  c.file = mode == 0 ? 0 : (mode - 1) / 2;
  c.overlay = mode != 0 && (mode - 1) % 2 == 1;
  c.overLeague = (pick / Modes()) % 2 == 1;
  return c;
}

std::size_t PickOf(const Choice& c) {
  const std::size_t mode = c.wholePackage ? 0 : 1 + 2 * c.file + (c.overlay ? 1 : 0);
  return mode + (c.overLeague ? Modes() : 0);
}

std::string Same(const fs::path& folder) { return NormaliseFolderText(folder.string()); }

bool Below(const std::string& key, const std::string& folderKey) { return key.rfind(folderKey, 0) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::FuzzWorld& world = World();
  const Choice choice = ChoiceOf(data[0]);
  const Bytes input(data + 1, data + size);
  Program& p = world.Fresh();
  if (choice.wholePackage) {
    fuzz::WriteFile(Packages(p) / kPackage, input);
  } else {
    // The league's files with the picked one changed: the others are not copied for
    // each input (they are megabytes), the picked one is put back after packing.
    std::vector<fuzz::StoredEntry>& files = PackedFiles();
    Bytes file = files[choice.file].bytes;
    if (choice.overlay) {
      if (input.size() > file.size()) file.resize(input.size(), 0);
      std::copy(input.begin(), input.end(), file.begin());
    } else {
      file = input;
    }
    std::swap(files[choice.file].bytes, file);
    const Bytes package = fuzz::StoredZip(files);
    std::swap(files[choice.file].bytes, file);
    fuzz::WriteFile(Packages(p) / kPackage, package);
  }
  world.TakeChanges();
  const fs::path before = p.folders.ActiveLeagueFolder;
  const std::vector<std::string> recentBefore = p.settings->RecentLeagueFolders;
  const std::string target = choice.overLeague ? kOldFolder : kNewFolder;
  const SeasonInstallResult result = Install(p, target);

  // What the install may write: its target and its work folder in the Seasons
  // folder, the person's settings and recent list.
  const std::string root = world.Root().generic_string() + "/";
  auto keyOf = [&](const fs::path& path) {
    std::string key = path.lexically_normal().generic_string();
    return key.rfind(root, 0) == 0 ? key.substr(root.size()) : key;
  };
  const std::string targetKey = keyOf(Seasons(p) / target) + "/";
  const std::string workKey = keyOf(Seasons(p) / (".installing-" + target));
  const std::vector<std::string> settings = {keyOf(SettingsFilePath(p)), keyOf(SoundSettingsFilePath(p)),
                                             keyOf(RecentLeaguesFilePath(p))};
  bool targetChanged = false;
  for (const fuzz::FolderChange& change : world.TakeChanges()) {
    if (Below(change.key, workKey)) fuzz::Fail("the install left its work folder: " + change.key);
    if (Below(change.key, targetKey) || change.key + "/" == targetKey) {
      targetChanged = true;
      continue;
    }
    if (std::find(settings.begin(), settings.end(), change.key) != settings.end()) continue;
    fuzz::Fail("the install changed " + change.key + " (" + change.what + "), a file it may not write");
  }
  if (result.installed) {
    if (Same(p.folders.ActiveLeagueFolder) != Same(Seasons(p) / target)) fuzz::Fail("an installed league is not active");
    for (const char* file : {kTeamFileName, kPlayerFileName})
      if (!fs::is_regular_file(ResolveCase(Seasons(p) / target / file))) fuzz::Fail(std::string("installed without ") + file);
  } else {
    if (targetChanged) fuzz::Fail("a refused install changed its target folder: " + result.problem);
    if (Same(p.folders.ActiveLeagueFolder) != Same(before)) fuzz::Fail("a refused install changed the active league");
    if (p.settings->RecentLeagueFolders != recentBefore) fuzz::Fail("a refused install changed the recent list");
  }
  return 0;
}

// The league's package as the program packs it, and each of its files as the
// program wrote it, whole and as the start of an overlay; each seed twice, into a
// new folder and over a league. The seeds keep their bytes as they are (a package
// or a league file cut at its zeros is another file), up to the seed limit.
void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  std::vector<ZipSource> sources;
  for (const fs::path& file : LeagueFilesOf(p->folders.ActiveLeagueFolder))
    sources.push_back({file, file.filename().string()});
  const fs::path package = World().Template() / "seed-package.zip";
  if (!CreateArchive(package, sources).ok) fuzz::Fail("the seed package was not written");
  auto seed = [&](const std::string& name, const Choice& c, const Bytes& bytes) {
    Bytes out{static_cast<std::uint8_t>(PickOf(c))};
    out.insert(out.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), fuzz::kSeedLimit)));
    fuzz::WriteFile(folder / name, out);
  };
  for (bool over : {false, true}) {
    const std::string where = over ? "_over" : "_new";
    seed("package" + where, {true, 0, false, over}, ReadWholeFile(package));
    for (std::size_t k = 0; k < Files().size(); ++k) {
      if (Files()[k].bytes.size() <= fuzz::kSeedLimit) seed(Files()[k].name + where, {false, k, false, over}, Files()[k].bytes);
      seed(Files()[k].name + "_start" + where, {false, k, true, over}, Files()[k].bytes);
    }
  }
  fs::remove(package);
}

void FuzzPrepareWorld() {
  World();
  PackedFiles();
}
