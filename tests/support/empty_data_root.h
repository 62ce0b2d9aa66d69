// A new machine's first start: an empty data root ("home" under the test's folder,
// mapped as drive C:) and a copy of the build's program folder ("program": its
// catalogues and season packages, without the program itself), so that the first
// start's writes stay in the test's folder. Returns the program folder to start from.
#pragma once

#include <filesystem>
#include <memory>

#include "app/startup.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "support/test_paths.h"

namespace bb::test {

inline std::filesystem::path PrepareEmptyDataRoot(Program& p, const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  const fs::path drive = dir / "home", programFolder = dir / "program";
  fs::create_directories(drive);
  fs::create_directories(programFolder);
  for (const auto& e : fs::directory_iterator(ProgramFolder())) {
    if (!e.is_regular_file()) continue;
    if ((e.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
    fs::copy_file(e.path(), programFolder / e.path().filename());
  }
  p.paths.SetDefaultDriveFolder(drive);
  p.paths.MapDrive("C:", drive);
  return programFolder;
}

// The program started on an empty data root made in `dir`, with a prompter of type
// `PrompterT` that the caller reads or scripts.
template <class PrompterT = ScriptedPrompter>
PrompterT& StartOnEmptyDataRoot(Program& p, const std::filesystem::path& dir) {
  auto owned = std::make_unique<PrompterT>();
  PrompterT& prompts = *owned;
  p.SetPrompter(std::move(owned));
  BeginStartup(p, PrepareEmptyDataRoot(p, dir));
  return prompts;
}

}  // namespace bb::test
