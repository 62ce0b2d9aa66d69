// Stand-in until the sound and speech area is built: no voices are listed and
// nothing is spoken (no pinch hitter, no new runner, no chat line), and no crowd clip is started.
#include "platform/media_services.h"

namespace bb {

void ListSpeechVoices(Program&) {}
std::vector<std::string> SpeechVoiceNames(Program&) { return {}; }
void AnnouncePinchHitter(Program&) {}
void SpeakPendingAnnouncement(Program&, const std::string&) {}
void SpeakText(Program&, const std::string&) {}
void PlayStadiumClip(Program&, MediaPort&) {}

}  // namespace bb
