// A window's background picture: a texture tiled under its controls.
#pragma once

#include <cstdint>
#include <filesystem>

class QWidget;

namespace bb {

// Tiles the picture in `file` as the window's background; a file that is missing or
// cannot be read leaves the window's own background and answers false.
bool SetBackgroundPicture(QWidget& window, const std::filesystem::path& file);

// The colour a text without a back of its own takes on `widget`'s window: `fore` while
// the window shows its picture (the text's colour was chosen for it); with no picture,
// `fore` where it reads on the window's own colour, else black or white.
std::int32_t TextColourOnWindow(const QWidget& widget, std::int32_t fore);

}  // namespace bb
