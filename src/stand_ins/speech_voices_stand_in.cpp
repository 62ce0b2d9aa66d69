// Stand-in until the sound and speech area is built: no voices are listed.
#include "stand_ins/media_services.h"

namespace bb {

void ListSpeechVoices(Program&) {}

}  // namespace bb
