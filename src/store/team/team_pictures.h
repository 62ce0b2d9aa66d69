// Picture checks of a loaded team: pictures left a few bytes long by an interrupted
// copy are deleted so the screens show their "not available" display instead, and
// the team's display font is proved usable. Names come from league and mod files,
// so each is taken only as a bare name inside its own folder; nothing is ever
// created to test for a file, and only regular files are deleted.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bb {

struct Program;

// Deletes the picture when its name ends in ".JPG", "JPEG", ".WMF" or ".BMP" (any
// letter case) and the file is shorter than 50 bytes. Returns true when deleted.
bool DeleteTinyPicture(const std::filesystem::path& folder, const std::string& file);

// 1 when the file can be used (at least 10 bytes), else 0; a shorter file is deleted.
int CheckFileDropEmpty(const std::filesystem::path& folder, const std::string& file);

// The photos of the players of the slot's team, its logo, manager photo and uniforms.
void PurgeBrokenTeamPhotos(Program& p);

// Makes sure the current team's font can be used: `fontUsable` tells whether the
// window layer can set a font of that name; an unusable one becomes "Arial".
void ApplyTeamFont(Program& p, const std::function<bool(const std::string&)>& fontUsable);

}  // namespace bb
