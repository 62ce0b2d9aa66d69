// Manager files (".MAN": a team's two manager records as another league exports
// them, or one record of a mailed game plan) fuzzed through their reader. An input
// either replaces one stretch of a file the export wrote, so short inputs reach
// both records, or is the whole file. The reader changes no file; what it reads is
// encoded again, and a second decoding must give the same bytes.
#include <array>

#include "manager/settings/manager_export.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "support/fuzz_world.h"
#include "support/manager_file_stretches.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kExportDate = "06-15-2026";

fs::path ManFile(Program& p) { return fuzz::ExportedManagerFile(p, kExportDate); }

using Stretch = fuzz::ManagerFileStretch;
const std::array<Stretch, 7> kStretches = {{
    {0, 0}, {0, 10000}, {0, 16000}, {0, 19500}, {1, 0}, {1, 6000}, {-1, 0},
}};

// An export of a small team: settings for a few roster places, names, colours.
void Prepare(Program& p) {
  TeamRecord& t = p.directory->TeamTable[1];
  t.TeamCity = "Riverton";
  t.TeamInUse = 1;
  t.TeamLogoFile = "otters.gif";
  t.HomeForeColor = 0xFF8800;
  ManagerRecord& m = p.directory->ManagerTable[1];
  for (int i = 1; i <= 20; ++i) m.ManagerTendencies[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 7);
  m.TeamFontName = "Arial";
  p.directory->ManagerPlanTable[1].SavedLineupNames[1] = "1 vs Left";
  p.working->SlotTeamNumber[1] = 1;
  for (int r = 1; r <= 12; ++r) {
    PlayerRecord& pl = p.working->PlayerTable[1][static_cast<std::size_t>(r)];
    pl.PlayerTeamNumber = 1;
    pl.PullStarterSetting = static_cast<std::uint8_t>(r % 5);
    pl.PermanentEpc = static_cast<std::uint8_t>(80 + r);
    pl.PresetLineupSpot[0] = static_cast<std::uint8_t>(r <= 9 ? r : 0);
    pl.DepthChartChoice[static_cast<std::size_t>(r % 18)] = 3;
  }
  ExportManager(p, 1, 1, p.folders.ActiveLeagueFolder, kExportDate);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("manager_files", Prepare);
  return world;
}

void ReadAndCheck(const fs::path& file) {
  std::optional<ManagerFile> f = ReadManagerFile(file);
  if (!f) return;
  Bytes once = EncodeManager(f->manager);
  Bytes again = EncodeManager(DecodeManager(once));
  if (once != again) fuzz::Fail("a manager record read back differs from its encoding");
  if (f->records == 2) {
    Bytes lineOnce = EncodeManagerLineup(f->lineup);
    if (EncodeManagerLineup(DecodeManagerLineup(lineOnce)) != lineOnce)
      fuzz::Fail("a manager lineup record read back differs from its encoding");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kStretches.size());
  const Stretch& at = kStretches[input.pick];
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteOverStretch(ManFile(p), at, input.bytes); },
                                  [&](Program& p) { ReadAndCheck(ManFile(p)); },
                                  [](Program&) { return std::vector<fs::path>{}; },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  fuzz::WriteStretchSeeds(folder, ReadWholeFile(ManFile(*p)), kStretches);
}

void FuzzPrepareWorld() { World(); }
