// A media package through the install path: the archive in the program folder,
// unpacked into its media folder.
#include <cstddef>
#include <cstdint>

#include "app/media_packages.h"
#include "fuzz_league.h"
#include "platform/record_file.h"
#include "platform/zip_archive.h"
#include "program/settings_state.h"

namespace bb::fuzz {
namespace {

// The install reads its target folder from this setting, and `run.writable` below returns the same
// setting, so the unpacking folder and the folder declared writable stay the same.
void PointAtMediaFolder(Program& p) {
  p.settings->BallparkPictureFolder = p.DataRoot() / "Ballparks";
}

}  // namespace

// Packs two small files with CreateArchive and reads the archives back as bytes. The first seed
// holds one picture at the top level; the second holds a picture two folders deep and a text file
// one folder deep.
std::vector<Bytes> Seeds() {
  Sandbox box;
  auto p = box.NewProgram();
  std::filesystem::path folder = box.Root() / "made";
  std::filesystem::create_directories(folder);
  // The sources must be on disk before packing, since the package lists hand CreateArchive their
  // paths.
  WriteWholeFile(folder / "park.jpg", Bytes(600, 0xd8));
  WriteWholeFile(folder / "notes.txt", Bytes{'o', 'p', 'e', 'n', 'e', 'r', '\r', '\n'});
  std::vector<Bytes> seeds;
  const std::vector<std::vector<ZipSource>> packages = {
      {{folder / "park.jpg", "Springfield Field.jpg"}},
      {{folder / "park.jpg", "Parks/Old/Shelbyville Park.jpg"}, {folder / "notes.txt", "Parks/notes.txt"}},
  };
  for (std::size_t k = 0; k < packages.size(); ++k) {
    std::filesystem::path archive = folder / ("package" + std::to_string(k) + ".zip");
    CreateArchive(archive, packages[k]);
    seeds.push_back(ReadWholeFile(archive));
  }
  return seeds;
}

}  // namespace bb::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bb;
  fuzz::Run run;
  run.prepare = fuzz::PointAtMediaFolder;
  run.file = [](Program& p) { return p.ProgramFile(kStadiumPackage); };
  run.writable = [](Program& p) { return p.settings->BallparkPictureFolder; };
  run.load = [](Program& p) { InstallStadiumPackage(p); };
  fuzz::RunLoader(run, data, size);
  return 0;
}
