// Manager files as the export writes them, with one stretch replaced by a fuzz
// input (or the input as the whole file): shared by the targets that read them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "manager/settings/manager_export.h"
#include "support/fuzz_world.h"

namespace bb::fuzz {

struct ManagerFileStretch {
  int record;  // 0-based; -1: the input is the whole file
  std::size_t offset;
};

inline std::size_t StretchStart(const ManagerFileStretch& at) {
  return at.record < 0 ? 0 : static_cast<std::size_t>(at.record) * kManagerRecordLength + at.offset;
}

// The file the export wrote (its name carries the city and league folder, which a
// copy of the world may name otherwise): the league folder's one ".man" file.
inline std::filesystem::path ExportedManagerFile(Program& p, const char* exportDate) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(p.folders.ActiveLeagueFolder, ec))
    if (e.path().extension() == ".man") return e.path();
  return p.folders.ActiveLeagueFolder / ManagerExportFileName(p, 1, exportDate);
}

// Lays the input over the exported file at the stretch (or writes it as the file).
inline void WriteOverStretch(const std::filesystem::path& file, const ManagerFileStretch& at, const Bytes& input) {
  if (at.record < 0) {
    WriteFile(file, input);
    return;
  }
  Bytes whole = ReadWholeFile(file);
  const std::size_t start = StretchStart(at);
  if (start >= whole.size()) Fail("the exported manager file is too short");
  const std::size_t n = std::min(input.size(), whole.size() - start);
  std::copy(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(n),
            whole.begin() + static_cast<std::ptrdiff_t>(start));
  WriteFile(file, whole);
}

// One seed per stretch: the exported file from the stretch's start on.
inline void WriteStretchSeeds(const std::filesystem::path& folder, const Bytes& file,
                              std::span<const ManagerFileStretch> stretches) {
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    const Bytes stretch(file.begin() + static_cast<std::ptrdiff_t>(StretchStart(stretches[k])), file.end());
    WriteFile(folder / ("stretch" + std::to_string(k)), SeedOf(k, stretch));
  }
}

}  // namespace bb::fuzz
