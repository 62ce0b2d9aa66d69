// The person's settings fuzzed through the start-up loader: the settings record,
// the sound settings record, the drive marker and the recent-league list.
#include <array>

#include "store/league/data_folders.h"
#include "store/settings/settings.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr std::size_t kFileCount = 4;

fs::path FileOf(Program& p, std::size_t pick) {
  switch (pick) {
    case 0: return SettingsFilePath(p);
    case 1: return SoundSettingsFilePath(p);
    case 2: return p.ProgramFile(kDriveMarkerFile);
    default: return RecentLeaguesFilePath(p);
  }
}

const char* SeedName(std::size_t pick) {
  static constexpr std::array<const char*, kFileCount> names = {"setup", "sounds", "drive_marker", "recent_leagues"};
  return names[pick];
}

void Prepare(Program& p) {
  LoadSetupFile(p);
  LoadSetupFile(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("settings", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFileCount);
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(FileOf(p, input.pick), input.bytes); },
                                  LoadSetupFile,
                                  // The settings live in the data root and the drive
                                  // marker beside the program; the recent-league list
                                  // may name a league folder anywhere on the data
                                  // drive, and the load makes that folder.
                                  [](Program& p) -> std::vector<fs::path> {
                                    return {p.paths.DriveFolder(p.folders.DataDrive), p.ProgramFile(kDriveMarkerFile)};
                                  },
                                  // A recent-league list whose entries are all too
                                  // short to keep is saved empty; the next load puts
                                  // the seasons folder in its place and saves that.
                                  input.pick == 3 ? 2 : 1,
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFileCount; ++k)
    fuzz::WriteFile(folder / SeedName(k), fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
}

void FuzzPrepareWorld() { World(); }
