// The program folder's text catalogues fuzzed through their readers: the
// announcer's remarks and the historical team colours (the fielding overrides are
// one of the correction tables, fuzzed with them). They are only read, so a read may
// change no file at all; each table read is also looked up the way a game looks it up.
#include <array>
#include <fstream>
#include <iterator>

#include "game/presentation/historical_colors.h"
#include "platform/files/record_file.h"
#include "store/catalog/announcer_remarks.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr std::array<const char*, 2> kFiles = {kAnnouncerRemarksFileName, kHistoricalColorsFileName};

void ReadAll(Program& p) {
  const AnnouncerRemarkTable remarks = ReadAnnouncerRemarks(p.ProgramFile(kAnnouncerRemarksFileName));
  (void)remarks;
  if (auto colours = ReadHistoricalColors(p.ProgramFile(kHistoricalColorsFileName))) {
    for (const char* club : {"New York (Y)", "Boston", "Chicago (N)", ""})
      for (int season : {1876, 1927, 1990, 9999}) (void)FindHistoricalColors(*colours, club, season);
  }
}

// The catalogues as the program ships them (data/ of the source tree), so the seeds
// hold every kind of row.
void Prepare(Program& p) {
  const fs::path shipped = fs::path(__FILE__).parent_path().parent_path().parent_path() / "data";
  for (const char* name : kFiles) {
    std::ifstream in(shipped / name, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WriteWholeFile(p.ProgramFile(name), bytes);
  }
  ReadAll(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("catalogue_texts", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size());
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.ProgramFile(kFiles[input.pick]), input.bytes); },
                                  ReadAll,
                                  [](Program&) { return std::vector<fs::path>{}; },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    fuzz::WriteFile(folder / kFiles[k], fuzz::SeedOf(k, ReadWholeFile(p->ProgramFile(kFiles[k]))));
}

void FuzzPrepareWorld() { World(); }
