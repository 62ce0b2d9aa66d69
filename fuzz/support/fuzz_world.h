// A throwaway world for one fuzz target: a template of the program's folders made
// once by the project's own writers, restored before every input, and the checks
// every target makes on what a loader leaves behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/record_file.h"
#include "program/program.h"

namespace bb::fuzz {

// The folders of a fresh Program under `root`: root/drive (every drive letter),
// root/program, the data root and the league folder Seasons/FuzzLeague.
std::unique_ptr<Program> ProgramOver(const std::filesystem::path& root);

class FuzzWorld {
 public:
  // `prepare` fills the template once, on a Program over the template folder.
  FuzzWorld(const std::string& name, const std::function<void(Program&)>& prepare);
  ~FuzzWorld();
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  // Restores the working folder from the template and returns a Program over it.
  std::unique_ptr<Program> Fresh();
  // A Program over the working folder as it stands (for the second load).
  std::unique_ptr<Program> Again() { return ProgramOver(work_); }
  const std::filesystem::path& Template() const { return template_; }

 private:
  std::filesystem::path base_;
  std::filesystem::path template_;
  std::filesystem::path work_;
};

// Every file below a folder, by path relative to it, with a digest of its bytes.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot TakeSnapshot(const std::filesystem::path& folder);

// Reports a broken rule and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

// One input of a target: writes the input into the fresh world, runs `load`,
// fails when anything outside the `allowed` folders and files changed, then loads
// again over what the first load left and fails when that changed anything again.
struct LoadCheck {
  std::function<void(Program&)> write;
  std::function<void(Program&)> load;
  std::function<std::vector<std::filesystem::path>(Program&)> allowed;
  // Loads (on fresh Programs) after which the files must have settled. A loader
  // whose repairs run after its derivations needs a second load to settle.
  int settleLoads = 1;
};
void RunLoadCheck(FuzzWorld& world, const LoadCheck& check);

// Inputs pick one of several files with their first byte; the rest is the file.
struct PickedFile {
  std::size_t pick = 0;
  Bytes bytes;
};
PickedFile PickFile(const std::uint8_t* data, std::size_t size, std::size_t choices);

// Writes `bytes` as the whole file (making its folder).
void WriteFile(const std::filesystem::path& file, const Bytes& bytes);

// A seed: the pick byte followed by the file as a writer left it, its trailing
// zero bytes dropped (the loaders read a short record file as zero-padded) and cut
// at kSeedLimit bytes, so seeds stay small.
inline constexpr std::size_t kSeedLimit = 16384;
Bytes SeedOf(std::size_t pick, const Bytes& file);

}  // namespace bb::fuzz

// Each target defines these; the replay main and the fuzzing engine call them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Writes the target's seed files into `folder` (the replay main's --make-seeds).
void FuzzMakeSeeds(const std::filesystem::path& folder);
