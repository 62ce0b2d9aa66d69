// Stand-in until the sound and speech area is built: no translations are read.
#include "platform/media_services.h"

namespace bb {

void LoadNarratorTranslations(Program&) {}

}  // namespace bb
