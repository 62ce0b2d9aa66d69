// The four kinds of picture the opening page's right-hand panel shows, each with its
// own test of the stored file name and of the file it names: a leader's photo, the
// logo beside a team list, the favourite team's coach photo and its logo. Every name
// is taken only as a bare name inside its own folder; probing creates nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/media/media_files.h"

namespace bb {

enum class PanelPicture { LeaderPhoto, ListLogo, CoachPhoto, FavouriteLogo };

// The picture test's rules for one kind: the endings it takes, the least name
// length and the least file length.
PictureTestOptions PanelPictureRule(PanelPicture kind);

// Only the name's tests. A leader's photo name must also begin, as stored, with a
// letter or a digit 1..9.
bool PanelPictureNamePasses(PanelPicture kind, const std::string& storedName);

// The name's tests, then the file in `folder` with its size and first bytes (a file
// that cannot be read counts as missing). The file to load, or nothing.
std::optional<MediaFile> PanelPictureFile(PanelPicture kind, const std::filesystem::path& folder,
                                          const std::string& storedName);

// The name a leader without a usable photo name is given in memory: "Last_First"
// cut to 26 characters and trimmed, then ".jpg".
std::string DefaultLeaderPhotoName(const std::string& lastName, const std::string& firstName);

}  // namespace bb
