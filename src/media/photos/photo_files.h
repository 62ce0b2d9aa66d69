// The picture files of a photo, logo, uniform or ballpark folder: which names count
// as pictures, and the listing the photo windows and the player editor show.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

// Whether a file counts as a picture: jpg, jpeg, bmp, gif and wmf, in any letter case
// (the ending alone is not a name).
bool PhotoListed(const std::string& fileName);

// The photo list: the picture files of `folder` (see PhotoListed), sorted without
// regard to letter case. The folder is read where it stands; nothing is made current.
std::vector<std::string> PlayerPhotoFiles(const std::filesystem::path& folder);

}  // namespace bb
