// Stand-in until the sound and speech area is built: no translations are read.
#include "stand_ins/media_services.h"

namespace bb {

void LoadNarratorTranslations(Program&) {}

}  // namespace bb
