// The ZIP layer fuzzed through the media install path: the bytes are the stadium
// package in the program folder, unpacked into the ballpark picture folder.
#include "app/media_packages.h"
#include "platform/files/zip_archive.h"
#include "program/settings_state.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

fs::path PictureFolder(Program& p) { return p.DataRoot() / "Stadiums"; }

void Install(Program& p) {
  p.settings->BallparkPictureFolder = PictureFolder(p);
  InstallStadiumPackage(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("zip_packages", [](Program& p) { fs::create_directories(PictureFolder(p)); });
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes archive(data, data + size);
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.ProgramFile(kStadiumPackage), archive); },
                                  Install,
                                  [](Program& p) -> std::vector<fs::path> { return {PictureFolder(p)}; },
                              });
  return 0;
}

// Packages made by the program's own packer: pictures at the top, pictures in a
// sub-folder, and an empty package.
void FuzzMakeSeeds(const fs::path& folder) {
  fs::path work = World().Template() / "seed-files";
  fs::create_directories(work);
  auto file = [&](const std::string& name, const std::string& text) {
    fuzz::WriteFile(work / name, Bytes(text.begin(), text.end()));
    return work / name;
  };
  fs::path park = file("Springfield Field.jpg", std::string(300, 'J'));
  fs::path night = file("Springfield Field Night.jpg", "night picture");
  CreateArchive(folder / "two_pictures.zip", {{park, "Springfield Field.jpg"}, {night, "Springfield Field Night.jpg"}});
  CreateArchive(folder / "sub_folder.zip", {{park, "Parks/Old/Springfield Field.jpg"}, {night, "night.jpg"}});
  CreateArchive(folder / "empty.zip", {});
  fs::remove_all(work);
}

void FuzzPrepareWorld() { World(); }
