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

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kExportDate = "06-15-2026";

// The file the export wrote (its name carries the league folder's, which a copy of
// the world may name otherwise): the league folder's one ".man" file.
fs::path ManFile(Program& p) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(p.folders.ActiveLeagueFolder, ec))
    if (e.path().extension() == ".man") return e.path();
  return p.folders.ActiveLeagueFolder / ManagerExportFileName(p, 1, kExportDate);
}

struct Stretch {
  int record;  // 0-based; -1: the input is the whole file
  std::size_t offset;
};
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
                                  [&](Program& p) {
                                    const fs::path file = ManFile(p);
                                    if (at.record < 0) {
                                      fuzz::WriteFile(file, input.bytes);
                                      return;
                                    }
                                    Bytes whole = ReadWholeFile(file);
                                    std::size_t start = static_cast<std::size_t>(at.record) * kManagerRecordLength + at.offset;
                                    if (start >= whole.size()) fuzz::Fail("the exported manager file is too short");
                                    std::size_t n = std::min(input.bytes.size(), whole.size() - start);
                                    std::copy(input.bytes.begin(), input.bytes.begin() + static_cast<std::ptrdiff_t>(n),
                                              whole.begin() + static_cast<std::ptrdiff_t>(start));
                                    fuzz::WriteFile(file, whole);
                                  },
                                  [&](Program& p) { ReadAndCheck(ManFile(p)); },
                                  [](Program&) { return std::vector<fs::path>{}; },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  Bytes file = ReadWholeFile(ManFile(*p));
  for (std::size_t k = 0; k < kStretches.size(); ++k) {
    const Stretch& at = kStretches[k];
    std::size_t start = at.record < 0 ? 0 : static_cast<std::size_t>(at.record) * kManagerRecordLength + at.offset;
    Bytes stretch(file.begin() + static_cast<std::ptrdiff_t>(start), file.end());
    fuzz::WriteFile(folder / ("stretch" + std::to_string(k)), fuzz::SeedOf(k, stretch));
  }
}

void FuzzPrepareWorld() { World(); }
