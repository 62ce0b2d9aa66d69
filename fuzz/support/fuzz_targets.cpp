/*
 * Finds a fuzz target by a linear search of the linked table, by plain name or by a program's file
 * name.
 */
#include "support/fuzz_targets.h"

#include <string>

namespace bb::fuzz {

const FuzzTarget* FindFuzzTarget(std::string_view name) {
  for (const FuzzTarget& t : FuzzTargets())
    if (name == t.name) return &t;
  return nullptr;
}

const FuzzTarget* FuzzTargetOfProgram(std::string_view program, std::string_view prefix) {
  const std::string file = std::filesystem::path(program).filename().string();
  // With prefix "replay_", a file named just "replay_" (7 <= 7) leaves no target name, so it gives
  // null.
  if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0) return nullptr;
  return FindFuzzTarget(std::string_view(file).substr(prefix.size()));
}

std::string FuzzTargetNames() {
  std::string names;
  // The separator is empty only before the first name, so no space leads or trails.
  for (const FuzzTarget& t : FuzzTargets()) names += std::string(names.empty() ? "" : " ") + t.name;
  return names;
}

}  // namespace bb::fuzz
