// The fuzzing engine's side of the one fuzz program, linked into the libFuzzer build
// only: the target is chosen once, before the first input, by the name the program
// was started under (fuzz_<name>) or by `--target=<name>` (libFuzzer leaves flags
// that begin with two dashes to the program), and its world is built then, so the
// seconds it takes do not count against the first input. With --make-seeds=<folder>
// it writes the target's seeds there instead.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/fuzz_targets.h"
#include "support/fuzz_world.h"

namespace {

// The harness's own choice for the life of the process; no league or game state.
const bb::fuzz::FuzzTarget* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  constexpr std::string_view kFlag = "--target=", kSeeds = "--make-seeds=";
  std::string_view seeds;
  for (int i = 1; i < *argc; ++i) {
    const std::string_view arg = (*argv)[i];
    if (arg.substr(0, kFlag.size()) == kFlag) chosen = bb::fuzz::FindFuzzTarget(arg.substr(kFlag.size()));
    if (arg.substr(0, kSeeds.size()) == kSeeds) seeds = arg.substr(kSeeds.size());
  }
  if (chosen == nullptr && *argc > 0) chosen = bb::fuzz::FuzzTargetOfProgram((*argv)[0], "fuzz_");
  if (chosen == nullptr) {
    std::fprintf(stderr, "start this program as fuzz_<target> or with --target=<target>; the targets: %s\n",
                 bb::fuzz::FuzzTargetNames().c_str());
    std::exit(1);
  }
  // The seeds can be made where only the fuzzing build is (as the replay program's
  // --make-seeds makes them).
  if (!seeds.empty()) {
    const std::filesystem::path folder{std::string(seeds)};
    std::filesystem::create_directories(folder);
    chosen->makeSeeds(folder);
    std::exit(0);
  }
  chosen->prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int result = chosen->run(data, size);
  bb::fuzz::FuzzWorld::PutBackAfterInput();
  return result;
}
