// A team's files fuzzed through the team loader: the team records, the player file
// and its satellites, the manager records and the stadium sounds. Both teams of a
// small league are loaded, the visitors into slot 1 and the home team into slot 2.
#include <array>

#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "store/league/league_data.h"
#include "store/league/team_directory.h"
#include "records/team_sounds.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "store/settings/settings.h"
#include "support/fuzz_world.h"
#include "store/league/league_records.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr std::array<const char*, 8> kFiles = {"Teamdata",      "ZTPLAYER",         "ZTPlayer2",    "ZTPlayer3",
                                               "ZTPitchCounts", "ZTPLAYER-Playoff", "ZTTeamSounds", "ZTManager"};

// What a load reads from memory rather than from the team's files.
void FillLeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  for (int team : {1, 2}) p.directory->TeamTable[team] = ReadTeamRecord(p, team);
}

void LoadBoth(Program& p) {
  FillLeagueTables(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
  }
}

void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
    SetDefaultTeamSounds(p, team);
  }
}

// A league's loaders write its own folder and may record what they learn in the
// person's settings.
std::vector<fs::path> LeagueFolderAndSettings(Program& p) {
  return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p)};
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("team_files", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size());
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.LeagueFile(kFiles[input.pick]), input.bytes); },
                                  LoadBoth,
                                  LeagueFolderAndSettings,
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    fuzz::WriteFile(folder / kFiles[k], fuzz::SeedOf(k, ReadWholeFile(p->LeagueFile(kFiles[k]))));
}

void FuzzPrepareWorld() { World(); }
