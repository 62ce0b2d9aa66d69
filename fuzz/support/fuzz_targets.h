// The table of every fuzz target linked into the one fuzz (or replay) program, and
// the choice of the target a run is for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace bb::fuzz {

struct FuzzTarget {
  const char* name;
  int (*run)(const std::uint8_t* data, std::size_t size);
  void (*makeSeeds)(const std::filesystem::path& folder);
  void (*prepare)();
};

// Every target, in name order (made by the build from fuzz/targets/).
std::span<const FuzzTarget> FuzzTargets();

// The target named `name`; null when there is none.
const FuzzTarget* FindFuzzTarget(std::string_view name);

// The target a program started as `program` (its argv[0]) is for: the name after
// `prefix` in the program's file name ("fuzz_box_sets" is box_sets). Null when the
// file name names none.
const FuzzTarget* FuzzTargetOfProgram(std::string_view program, std::string_view prefix);

// Every target's name, one after another, for a message that names them.
std::string FuzzTargetNames();

}  // namespace bb::fuzz
