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

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kExportDate = "06-15-2026";

struct Stretch {
  int record;  // 0-based; -1: the input is the whole file
  std::size_t offset;
};
// The team number (record 1's start), the roster-copy blocks, record 2's limits
// and its markers, and the whole file.
const std::array<Stretch, 6> kStretches = {{{0, 0}, {0, 9000}, {0, 16000}, {1, 0}, {1, 400}, {-1, 0}}};

// The file the export wrote (its name carries the city, which a fresh Program does
// not know yet): the league folder's one ".man" file.
fs::path ManFile(Program& p) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(p.folders.ActiveLeagueFolder, ec))
    if (e.path().extension() == ".man") return e.path();
  return p.folders.ActiveLeagueFolder / ManagerExportFileName(p, 1, kExportDate);
}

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
                                  [&](Program& p) {
                                    const fs::path file = ManFile(p);
                                    if (at.record < 0) {
                                      fuzz::WriteFile(file, input.bytes);
                                      return;
                                    }
                                    Bytes whole = ReadWholeFile(file);
                                    const std::size_t start =
                                        static_cast<std::size_t>(at.record) * kManagerRecordLength + at.offset;
                                    if (start >= whole.size()) fuzz::Fail("the exported manager file is too short");
                                    const std::size_t n = std::min(input.bytes.size(), whole.size() - start);
                                    std::copy(input.bytes.begin(), input.bytes.begin() + static_cast<std::ptrdiff_t>(n),
                                              whole.begin() + static_cast<std::ptrdiff_t>(start));
                                    fuzz::WriteFile(file, whole);
                                  },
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
  const Bytes file = ReadWholeFile(ManFile(*p));
  for (std::size_t k = 0; k < kStretches.size(); ++k) {
    const Stretch& at = kStretches[k];
    const std::size_t start = at.record < 0 ? 0 : static_cast<std::size_t>(at.record) * kManagerRecordLength + at.offset;
    const Bytes stretch(file.begin() + static_cast<std::ptrdiff_t>(start), file.end());
    fuzz::WriteFile(folder / ("stretch" + std::to_string(k)), fuzz::SeedOf(k, stretch));
  }
}

void FuzzPrepareWorld() { World(); }
