// Runs a fuzz target over saved inputs without a fuzzing engine: every file named,
// and every file inside every folder named, in name order. With --make-seeds DIR
// it writes the target's seed files instead. The target is the one named by
// `--target <name>` before the rest, or the name the program was started under
// (replay_<name>).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/fuzz_targets.h"
#include "support/fuzz_world.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  int first = 1;
  const bb::fuzz::FuzzTarget* target = nullptr;
  if (argc > 2 && std::string(argv[1]) == "--target") {
    target = bb::fuzz::FindFuzzTarget(argv[2]);
    first = 3;
  } else if (argc > 0) {
    target = bb::fuzz::FuzzTargetOfProgram(argv[0], "replay_");
  }
  if (target == nullptr) {
    std::fprintf(stderr, "start this program as replay_<target> or with --target <target>; the targets: %s\n",
                 bb::fuzz::FuzzTargetNames().c_str());
    return 2;
  }
  std::vector<fs::path> inputs;
  for (int i = first; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--make-seeds" && i + 1 < argc) {
      fs::create_directories(argv[i + 1]);
      target->makeSeeds(argv[i + 1]);
      return 0;
    }
    fs::path path(arg);
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(path))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path());
      std::sort(files.begin(), files.end());
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else if (fs::exists(path, ec)) {
      inputs.push_back(path);
    }
  }
  for (const auto& file : inputs) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "replaying %s (%zu bytes)\n", file.c_str(), bytes.size());
    target->run(bytes.data(), bytes.size());
    // As the fuzzing engine does: each input starts from the world as the last one
    // put it back.
    bb::fuzz::FuzzWorld::PutBackAfterInput();
  }
  std::fprintf(stderr, "replayed %zu inputs\n", inputs.size());
  // Nothing to replay means a seed folder went missing: say so rather than pass.
  return inputs.empty() ? 1 : 0;
}
