// Stand-in until the media packages are built: nothing is unpacked, so the
// installed-media stamp stays unwritten.
#include "app/media_packages.h"

namespace bb {

bool InstallStadiumPackage(Program&) { return false; }
bool InstallSoundPackage(Program&) { return false; }
bool InstallLogoPackage(Program&) { return false; }

}  // namespace bb
