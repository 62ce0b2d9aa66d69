// Game export files (".ZTX") fuzzed through the import's reader: the game count,
// each game's set cut from the file, its header decoded and put through the checks
// made before anything is written. The reader changes no file.
#include "league/exchange/export_file.h"
#include "league/exchange/game_import.h"
#include "platform/record_file.h"
#include "records/box_score_record.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kExportFile = "Exchange.ZTX";

void Prepare(Program&) {}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("game_exports", Prepare);
  return world;
}

void ReadExport(Program& p) {
  const Bytes file = ReadWholeFile(p.LeagueFile(kExportFile));
  const int count = ExportFileGameCount(file.size());
  for (int k = 1; k <= count; ++k) {
    if (!ExportGameWhole(file, k)) continue;
    const auto set = ExportGameBytes(file, k);
    if (!set) continue;
    BoxScoreHeaderRecord h = DecodeBoxHeader(Bytes(set->begin(), set->begin() + kBoxRecordLength));
    if (!HeaderRefusal(p, h).empty()) continue;
    FillMissingDecisions(h);
    (void)MatchSchedule(p, h);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, 1);
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.LeagueFile(kExportFile), input.bytes); },
                                  [](Program& p) { ReadExport(p); },
                                  [](Program&) { return std::vector<fs::path>{}; },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  // One game of zeros but for a header that passes the date check, and a cut one.
  Bytes game(kExportGameLength, 0);
  BoxScoreHeaderRecord h;
  h.TeamNumber = {1, 2};
  h.GameMonth = 5;
  h.GameDay = 1;
  const Bytes header = EncodeBoxHeader(h);
  std::copy(header.begin(), header.end(), game.begin());
  fuzz::WriteFile(folder / "one_game", fuzz::SeedOf(0, game));
  fuzz::WriteFile(folder / "cut_game", fuzz::SeedOf(0, Bytes(game.begin(), game.begin() + 40000)));
}

void FuzzPrepareWorld() { World(); }
