// A league modelled into a new season from two folders of the world: the original
// league, whose teams go on, and a new-data folder, whose players fill the new
// league. One of their team, manager or player files is replaced by the input or has
// the input laid over its start, and the model is run into a new folder.
//
// Both folders are only read. Only the new folder is made, and it is there exactly
// when the run says it modelled, holding the players it says it took; a run that
// stops leaves no new folder behind.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "league/setup/league_model.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/yes_prompter.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr std::array<const char*, 4> kFiles = {kTeamFileName, kManagerFileName, kPlayerFileName, kPlayerExtraFileName};
constexpr std::size_t kFolders = 2;  // the original league, the new data

fs::path Seasons(const Program& p) { return p.folders.DataRootFolder / "Seasons"; }
// The original is a league folder of its own, not the active league, whose own loads
// may repair its files.
fs::path Original(const Program& p) { return Seasons(p) / "Original"; }
fs::path NewData(const Program& p) { return Seasons(p) / "NewData"; }
fs::path Target(const Program& p) { return Seasons(p) / "Modelled"; }

struct Choice {
  std::size_t file = 0;
  bool newData = false;
  bool overlay = false;
};

Choice ChoiceOf(std::size_t pick) {
  Choice c;
  c.file = pick % kFiles.size();
  c.newData = (pick / kFiles.size()) % kFolders == 1;
  c.overlay = (pick / (kFiles.size() * kFolders)) % 2 == 1;
  return c;
}

std::size_t PickOf(const Choice& c) {
  return c.file + kFiles.size() * ((c.newData ? 1 : 0) + kFolders * (c.overlay ? 1 : 0));
}

fs::path FileOf(const Program& p, const Choice& c) { return (c.newData ? NewData(p) : Original(p)) / kFiles[c.file]; }

void LeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  LoadTeamDirectory(p);
}

ModelResult Model(Program& p) {
  p.SetPrompter(std::make_unique<test::YesPrompter>());
  return ModelLeague(p, {Original(p).string(), NewData(p).string(), Target(p).string()});
}

void ModelAndCheck(Program& p) {
  const ModelResult r = Model(p);
  if (!r.modelled) {
    if (fs::exists(Target(p))) fuzz::Fail("a model that stopped left its new folder: " + r.problem);
    return;
  }
  if (!FolderExists(Target(p))) fuzz::Fail("a model said it was made, and its folder is not there");
  if (r.matched < 0 || r.matched > r.players) fuzz::Fail("a model matched more players than it took");
  if (PlayerRecordCount(Target(p) / kPlayerFileName) != r.players)
    fuzz::Fail("a model's player file holds other players than it says it took");
}

// The original league of two teams, loaded and saved once so its files have settled,
// and the new data: the same players a season on, in a folder of their own.
void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
  for (const fs::path& folder : {Original(p), NewData(p)}) {
    fs::create_directories(folder);
    for (const char* name : kFiles)
      if (fs::exists(p.LeagueFile(name))) fs::copy_file(p.LeagueFile(name), folder / name);
  }
  LeagueTables(p);
  // A first model leaves what every later run finds (the folders' write probes).
  Model(p);
  fs::remove_all(Target(p));
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("league_models", Prepare, LeagueTables);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size() * kFolders * 2);
  const Choice choice = ChoiceOf(input.pick);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) {
    const fs::path file = FileOf(p, choice);
    Bytes bytes = input.bytes;
    if (choice.overlay) {
      bytes = ReadWholeFile(file);
      if (input.bytes.size() > bytes.size()) bytes.resize(input.bytes.size(), 0);
      std::copy(input.bytes.begin(), input.bytes.end(), bytes.begin());
    }
    fuzz::WriteFile(file, bytes);
  };
  check.load = ModelAndCheck;
  check.allowed = [](Program& p) -> std::vector<fs::path> {
    return {Target(p), Original(p) / kLeagueProbeFile, NewData(p) / kLeagueProbeFile, SettingsFilePath(p),
            SoundSettingsFilePath(p), RecentLeaguesFilePath(p)};
  };
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFiles.size() * kFolders; ++k) {
    const Choice c = ChoiceOf(k);
    const fs::path file = FileOf(*p, c);
    const std::string name = (c.newData ? "new-" : "original-") + file.filename().string();
    fuzz::WriteFile(folder / name, fuzz::SeedOf(PickOf(c), ReadWholeFile(file)));
  }
}

void FuzzPrepareWorld() { World(); }
