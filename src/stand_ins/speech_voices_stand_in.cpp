// Stand-in until the sound and speech area is built: no voices are listed and no
// pinch hitter is announced aloud.
#include "stand_ins/media_services.h"

namespace bb {

void ListSpeechVoices(Program&) {}
void AnnouncePinchHitter(Program&) {}

}  // namespace bb
