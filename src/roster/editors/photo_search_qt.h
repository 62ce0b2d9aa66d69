// The player editor's web photo search: the player's names and " Baseball Images"
// become the query of the search address the player card's web button uses, and
// the address is handed to the desktop, whose handler shows the page.
#pragma once

#include <QUrl>

#include <functional>
#include <optional>
#include <string>

namespace bb {

struct Program;

// Hands an address to the desktop (QDesktopServices by default); false when refused.
using DesktopUrlOpener = std::function<bool(const QUrl&)>;
DesktopUrlOpener DefaultDesktopUrlOpener();

// The search address for the players' 8-bit record names: the setting's address
// with the search text percent-encoded as its "q" query item; none when no usable
// address is set.
std::optional<QUrl> PhotoSearchAddress(const std::string& searchAddress, const std::string& firstName,
                                       const std::string& lastName);

inline constexpr const char* kSearchPageRefused = "Unable To Find Find Page!";

// Opens the search for the player at (slot, rosterIndex); when there is no address
// or the desktop refuses it the user is told, and false comes back.
bool SearchWebForPlayerPhotos(Program& p, int slot, int rosterIndex, const DesktopUrlOpener& open);

}  // namespace bb
