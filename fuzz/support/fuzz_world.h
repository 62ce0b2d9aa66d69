// A throwaway world for one fuzz target: a template of the program's folders made
// once by the project's own writers, and the checks every target makes on what a
// loader leaves behind.
//
// A run must be cheap, so the world is built once per process: one working copy of
// the template on disk with the template's bytes in memory, and one Program over
// it. Before each input only the files a load changed are put back, and the
// Program's state is copied back from a pristine Program (a copy into memory that
// is already there costs far less than making a Program). Changes are found by
// time stamps: every file the world knows carries one fixed old modification time,
// so any write gives it a new one, and only those files are read to compare bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/program.h"

namespace bb::fuzz {

// The folders of a fresh Program under `root`: root/drive (every drive letter),
// root/program, the data root and the league folder Seasons/FuzzLeague.
std::unique_ptr<Program> ProgramOver(const std::filesystem::path& root);

// Every file below a folder by path relative to it ("sub/" for a folder), with its
// bytes.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot TakeSnapshot(const std::filesystem::path& folder);

// One change to the working folder: the entry's relative path and what happened.
struct FolderChange {
  std::string key;
  std::string what;
};

class StateReset;

class FuzzWorld {
 public:
  // `prepare` fills the template once, on a Program over the template folder.
  // `settle`, when given, is what every input's load would begin with and no input
  // changes (the league's own tables loaded, say): it runs once over the working
  // copy, and each input starts from the state and the files it left. A second load
  // starts from a new Program's state settled again over the files as they stand.
  FuzzWorld(const std::string& name, const std::function<void(Program&)>& prepare,
            std::function<void(Program&)> settle = {});
  ~FuzzWorld();
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  // Puts the working folder back as the template has it and the Program's state
  // back as a new Program has it, and returns that Program.
  Program& Fresh();
  // Puts the world an input used last back at once (the fuzzing engine and the
  // replay call it after every input); that world's next Fresh then has nothing
  // left to do. libFuzzer counts the allocations and frees of each run, and runs
  // again under the leak checker every input that freed less than it allocated
  // (turning the checker off for good after a thousand of them): a world put back
  // only when the next input begins makes every input that grows the state look
  // like a leak, and costs each of them a second run.
  static void PutBackAfterInput();
  // The Program's state made new again, the files left as they stand (for the
  // second load); with `settle` false, the settled state as it was, for loads that
  // change none of the files the settle step reads.
  Program& Again(bool settle = true);
  // The entries that changed since the last call (or since Fresh), by their bytes:
  // a file written again with the same bytes is no change.
  std::vector<FolderChange> TakeChanges();

  const std::filesystem::path& Template() const { return template_; }
  const std::filesystem::path& Root() const { return work_; }

 private:
  // Back to the settled state (when the world has one) or to a new Program's.
  void ResetProgram(bool settled);
  void Restore(const std::string& key);

  std::filesystem::path base_;
  std::filesystem::path template_;
  std::filesystem::path work_;
  FolderSnapshot templateFiles_;
  // The bytes of every entry as the last TakeChanges left it, and the entries whose
  // bytes differ from the template's.
  FolderSnapshot known_;
  std::set<std::string> dirty_;
  std::function<void(Program&)> settle_;
  std::unique_ptr<Program> pristine_;
  std::unique_ptr<Program> settled_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<StateReset> reset_;
  std::unique_ptr<StateReset> settledReset_;
  // Put back since the last input: the next Fresh has nothing to do.
  bool putBack_ = false;
};

// Puts the state of `p` back as `pristine` holds it, through `reset` (made from
// `pristine`), and lets go of what a new Program does not hold: the league lock,
// what the routines kept between calls and the ports. A target whose state lives in
// a Program of its own calls it after each input, so that what one input grew is
// not taken by the fuzzing engine for a leak of the next.
void PutProgramBack(Program& p, const StateReset& reset, const Program& pristine);

// The tables the small league of most targets keeps in memory, as its loads would
// leave them beside a program folder without catalogues: the era table's 1990 row
// and a park table blank but for the two home parks.
void FillSmallLeagueTables(Program& p);

// Reports a broken rule and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

// One input of a target: writes the input into the fresh world, runs `load`,
// fails when anything outside the `allowed` folders and files changed, then loads
// again over what the first load left and fails when that changed anything again.
// A first load that changed nothing needs no second: the files were settled.
struct LoadCheck {
  std::function<void(Program&)> write;
  std::function<void(Program&)> load;
  std::function<std::vector<std::filesystem::path>(Program&)> allowed;
  // Loads (on fresh Programs) after which the files must have settled. A loader
  // whose repairs run after its derivations needs a second load to settle.
  int settleLoads = 1;
  // False for work that adds to the files each time it runs (an import): it is run
  // once, and no second run is asked to change nothing.
  bool loadsAgain = true;
  // False where neither the input nor the loads can change a file the world's settle
  // step reads: the second load then starts from the settled state, as the first
  // did, instead of settling again over files that are as they were.
  bool settleAgain = true;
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
// Builds the target's world. The fuzzing engine calls it once before the first
// input, so the seconds the world takes to make do not count against that input.
void FuzzPrepareWorld();
