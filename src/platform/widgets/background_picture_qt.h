// A window's background picture: a texture tiled under its controls.
#pragma once

#include <filesystem>

class QWidget;

namespace bb {

// Tiles the picture in `file` as the window's background; a file that is missing or
// cannot be read leaves the window's own background and answers false.
bool SetBackgroundPicture(QWidget& window, const std::filesystem::path& file);

}  // namespace bb
