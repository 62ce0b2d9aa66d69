// Manager files fuzzed through the import that takes them into a team: the file
// another member sent, written by the export, has one stretch replaced by the input
// (or is the input). A file the import refuses must leave the league's files and
// the manager file as they were; one it takes is consumed and its team saved, and
// importing again over that changes nothing more.
#include <array>

#include "league/exchange/manager_import.h"
#include "manager/settings/manager_export.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "store/league/league_data.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/manager_file_stretches.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kExportDate = "06-15-2026";

using Stretch = fuzz::ManagerFileStretch;
// The team number (record 1's start), the roster-copy blocks, record 2's limits
// and its markers, and the whole file.
const std::array<Stretch, 6> kStretches = {{{0, 0}, {0, 9000}, {0, 16000}, {1, 0}, {1, 400}, {-1, 0}}};

fs::path ManFile(Program& p) { return fuzz::ExportedManagerFile(p, kExportDate); }

// What the team load reads from memory rather than from the league's files (the
// fixture's era and parks), and the team directory as the league keeps it.
void LeagueTables(Program& p) {
  EraRecord& era = p.era->EraTable(1, 1990);
  era.EraHits = 260;
  era.EraHomeRuns = 25;
  p.catalog->BallparkTable.assign(kParkCount + 1, BallparkRecord{});
  for (int team : {1, 2}) p.directory->TeamTable[static_cast<std::size_t>(team)] = ReadTeamRecord(p, team);
}

void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  test::SelectTeam(p, 1, 1);
  LoadTeamSequence(p);
  for (int r = 1; r <= 4; ++r) {
    PlayerRecord& pl = p.working->PlayerTable[1][static_cast<std::size_t>(r)];
    pl.PullStarterSetting = static_cast<std::uint8_t>(r);
    pl.UsageLimitStarts = static_cast<std::uint8_t>(20 + r);
    pl.PermanentEpc = static_cast<std::uint8_t>(90 + r);
  }
  SaveTeam(p);
  WriteManagerRecords(p, 1);
  ExportManager(p, 1, 1, p.folders.ActiveLeagueFolder, kExportDate);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("manager_imports", Prepare);
  return world;
}

void Import(Program& p) {
  const fs::path file = ManFile(p);
  const Bytes before = ReadWholeFile(file);
  const ManagerImportOutcome out = ImportManagerFile(p, file, 0);
  if (out.ok && fs::exists(file)) fuzz::Fail("an imported manager file was kept");
  if (!out.ok && ReadWholeFile(file) != before) fuzz::Fail("a refused manager file was changed");
  if (out.ok && out.team != 1 && out.team != 2) fuzz::Fail("a manager file was imported into a team not in use");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kStretches.size());
  const Stretch& at = kStretches[input.pick];
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteOverStretch(ManFile(p), at, input.bytes); },
                                  [&](Program& p) {
                                    LeagueTables(p);
                                    Import(p);
                                  },
                                  [](Program& p) { return std::vector<fs::path>{p.folders.ActiveLeagueFolder}; },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  fuzz::WriteStretchSeeds(folder, ReadWholeFile(ManFile(*p)), kStretches);
}

void FuzzPrepareWorld() { World(); }
