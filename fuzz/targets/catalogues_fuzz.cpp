// The program folder's catalogues fuzzed through their loaders: the era table, the
// standard and user ballparks, the park layouts and the play-by-play phrase file.
#include <array>

#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/era_state.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/catalog/park_layout.h"
#include "store/catalog/phrases.h"
#include "store/catalog/shipped_phrases.h"
#include "records/park/park_layout_record.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

struct Catalogue {
  const char* name;
  void (*load)(Program&);
  // The era table's league-5 repairs run after the derived columns, which catch up
  // at the next load: its file settles at the second load.
  int settleLoads = 1;
};

// An entry's position is the pick stored in the seeds, so reordering the table makes existing
// inputs address other files. Both park files go through the same loader, which takes the pair
// together.
const std::array<Catalogue, 5> kFiles = {{
    {kEraFileName, LoadEraTable, 2},
    {kStandardParksFile, LoadBallparks},
    {kUserParksFile, LoadBallparks},
    {kParkLayoutsFile, LoadParkLayouts},
    {kDefaultPhraseFileName, LoadPlayByPlayPhrases},
}};

// Gives each catalogue some real content, so that the seeds hold more than blank records.
void Prepare(Program& p) {
  EraRecord& era = p.era->EraTable(1, 1876);
  era.EraHits = 260;
  era.EraDoubles = 45;
  era.EraTriples = 6;
  era.EraHomeRuns = 25;
  SaveEraTable(p);
  // One slot more than there are parks, so a park's number is its index and slot 0 stays spare.
  // Every park is blanked before two of them get names.
  p.catalog->BallparkTable.assign(kParkCount + 1, BallparkRecord{});
  for (int park = 1; park <= kParkCount; ++park) SetBlankPark(p, p.catalog->BallparkTable[park], 1990);
  p.catalog->BallparkTable[1].ParkName = "Springfield Field";
  p.catalog->BallparkTable[201].ParkName = "Backyard Lot";
  SaveBallparks(p);
  for (const char* picture : {"Springfield Field.jpg", "Backyard Lot.jpg"}) {
    ParkLayoutRecord layout = BlankParkLayout();
    layout.LayoutPictureName = picture;
    // Each round reads the file back and appends one record, so the second layout lands behind the
    // first.
    Bytes bytes = ReadWholeFile(p.ProgramFile(kParkLayoutsFile));
    Bytes record = EncodeParkLayout(layout);
    bytes.insert(bytes.end(), record.begin(), record.end());
    WriteWholeFile(p.ProgramFile(kParkLayoutsFile), bytes);
  }
  InstallShippedPhraseFile(p);
  // A load may write its file back, and the era table needs two loads to settle. Three rounds
  // leave the template settled before any input is laid over it.
  for (int round = 0; round < 3; ++round)
    for (const auto& file : kFiles) file.load(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("catalogues", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size());
  const Catalogue& file = kFiles[input.pick];
  // The input replaces the picked file whole. The loaders may write in the program folder, so that
  // folder is named, and the entry's own count says how many loads its file needs to settle.
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.ProgramFile(file.name), input.bytes); },
                                  file.load,
                                  [](Program& p) -> std::vector<fs::path> { return {p.folders.ProgramFolder}; },
                                  file.settleLoads,
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  // Seeds come from the prepared template, so each one starts as a file its loader has already
  // read.
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    fuzz::WriteFile(folder / kFiles[k].name, fuzz::SeedOf(k, ReadWholeFile(p->ProgramFile(kFiles[k].name))));
}

void FuzzPrepareWorld() { World(); }
