// Runs a fuzz target over files without a fuzzing engine: every file named, and every
// file in every folder named (in name order), goes through the target once. A folder
// that does not exist holds nothing. With --make-seeds FOLDER it writes the target's
// seeds instead, as the program's writers make them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_league.h"
#include "platform/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

int MakeSeeds(const fs::path& folder) {
  fs::create_directories(folder);
  std::vector<bb::Bytes> seeds = bb::fuzz::Seeds();
  for (std::size_t k = 0; k < seeds.size(); ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "seed-%02zu", k + 1);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(seeds[k].data()), static_cast<std::streamsize>(seeds[k].size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
      return 1;
    }
  }
  std::printf("%zu seeds written to %s\n", seeds.size(), folder.c_str());
  return 0;
}

void Replay(const fs::path& file, int& count) {
  bb::Bytes input = bb::ReadWholeFile(file);
  std::fprintf(stderr, "replaying %s (%zu bytes)\n", file.c_str(), input.size());
  LLVMFuzzerTestOneInput(input.data(), input.size());
  ++count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--make-seeds") return MakeSeeds(argv[2]);
  int count = 0;
  for (int k = 1; k < argc; ++k) {
    fs::path path = argv[k];
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      std::vector<fs::path> files;
      for (const auto& entry : fs::directory_iterator(path))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.') files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) Replay(f, count);
    } else if (fs::is_regular_file(path, ec)) {
      Replay(path, count);
    }
  }
  std::printf("%d inputs replayed without a fault\n", count);
  return 0;
}
