// The media folders of the exchange's tests: logos, uniforms, photos and sounds in
// folders of their own below the test's root, made empty.
#pragma once

#include <filesystem>

#include "program/program.h"
#include "program/settings_state.h"

namespace bb::test {

inline void UseMediaFolders(Program& p, const std::filesystem::path& root) {
  Settings& s = *p.settings;
  s.TeamLogoFolder = root / "logos";
  s.UniformPictureFolder = root / "uniforms";
  s.PlayerPhotoFolder = root / "photos";
  s.SoundsFolder = root / "sounds";
  for (const std::filesystem::path& f : {s.TeamLogoFolder, s.UniformPictureFolder, s.PlayerPhotoFolder, s.SoundsFolder})
    std::filesystem::create_directories(f);
}

}  // namespace bb::test
