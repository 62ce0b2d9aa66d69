// What every fuzz target shares: a fresh Program over a fresh temporary folder laid
// out as the tests lay it out, the fixture league written into it by the program's
// own writers, and the checks of what a loader leaves behind.
//
// A target writes the fuzzed bytes over one file and calls that file's loader. The
// loader must return; it must write nothing outside the folder the target names;
// and loading again what the first load wrote back must change nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "program/program.h"

namespace bb::fuzz {

// Stops the run with a report the fuzzer keeps as a crash.
[[noreturn]] void Fail(const std::string& what);

// One run's folders. The data drive, the program folder and the league folder lie
// below a root of the process's own, emptied at the start and the end of a run.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // A Program over the folders (a new one each call; prompts answer by default).
  std::unique_ptr<Program> NewProgram() const;

 private:
  std::filesystem::path root_;
};

// Every file below `folder` with its content, by path relative to `folder`; files
// below `leaveOut` are not taken.
using Snapshot = std::map<std::string, Bytes>;
Snapshot Take(const std::filesystem::path& folder, const std::filesystem::path& leaveOut = {});

// The fixture league written by the program's writers into p's folders: the two
// fixture teams with their players, the league rules and a short schedule; then the
// start-up loads (settings, era table), so what they write is settled before a run.
void WriteFixtureLeague(Program& p);
// Loads the era table twice: its league-5 repairs take their derived columns on the
// load after the one that makes them, so the table settles on the second.
void SettleEraTable(Program& p);

// The common run: a fresh Program over the fixture's files as `prepare` left them
// (made once for each `key` and copied for every run), then the bytes are written
// over `file`, `load` runs, and the checks follow: nothing changed outside `writable`
// (a folder), and a second `load` of what the first one left changes nothing in
// `writable` again.
struct Run {
  std::function<void(Program&)> prepare;  // after the fixture is written (may be empty)
  std::function<std::filesystem::path(Program&)> file;
  std::function<std::filesystem::path(Program&)> writable;
  std::function<void(Program&)> load;
  std::size_t key = 0;  // runs of one key start from the same files and state
};
void RunLoader(const Run& run, const std::uint8_t* data, std::size_t size);

// One file of a family: where it lies, how the program's writers make it (after the
// fixture league is written) and its loader.
struct Member {
  std::function<std::filesystem::path(Program&)> file;
  std::function<void(Program&)> save;
  std::function<void(Program&)> load;
};
// Members named by their file in the league folder or the program folder.
struct NamedFile {
  const char* name;
  void (*save)(Program&);
  void (*load)(Program&);
};
enum class FolderOf { League, Program };
std::vector<Member> NamedMembers(FolderOf folder, std::initializer_list<NamedFile> files);

// The seeds of a family: each member's file as its writer made it, behind its choice byte.
std::vector<Bytes> MemberSeeds(const std::vector<Member>& members);
// An input of a family: its first byte picks the member, the rest goes over its file.
void RunMember(const std::vector<Member>& members, const std::function<std::filesystem::path(Program&)>& writable,
               const std::uint8_t* data, std::size_t size);

// The first byte of an input picks one of `count` choices; the rest is the content.
struct Picked {
  std::size_t choice = 0;
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};
Picked Pick(const std::uint8_t* data, std::size_t size, std::size_t count);

// A seed: the choice byte followed by the content.
Bytes Seed(std::uint8_t choice, const Bytes& content);

}  // namespace bb::fuzz

// Each target defines its seeds, made by the program's own writers.
namespace bb::fuzz {
std::vector<Bytes> Seeds();
}
