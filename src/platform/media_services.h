// Sound and speech services the start-up, the game screen and the person's
// substitutions call. The sound and speech area implements them (stand-ins until it
// is built); they sit in the platform so that every layer may call them.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
class MediaPort;

// Reads the narrator translation file of the sounds folder.
void LoadNarratorTranslations(Program& p);
// Lists the installed speech voices for the game preferences.
void ListSpeechVoices(Program& p);
// The installed speech voices' names, in the order the voice setting counts them.
std::vector<std::string> SpeechVoiceNames(Program& p);
// Speaks the announcement of the batting side's new pinch hitter.
void AnnouncePinchHitter(Program& p);
// Speaks `text` with the chosen voice after the narrator translations (an incoming
// chat line, "Your opponents lineup is ready").
void SpeakText(Program& p, const std::string& text);
// Speaks an announcement of the game screen (a new pinch runner) with the narrator.
void SpeakPendingAnnouncement(Program& p, const std::string& text);

// Starts a crowd ambience clip on the first media player at the ambient crowd
// volume (the clip choice belongs to the sound area).
void PlayStadiumClip(Program& p, MediaPort& media);
// A public-address page over the park's speakers (a rare call of the crowd tick).
void AnnouncePublicAddressPage(Program& p, MediaPort& media);
// One of the home crowd's reactions while the home team bats.
void PlayCrowdAmbience(Program& p, MediaPort& media);
// Every media player stops.
void StopAllSounds(Program& p, MediaPort& media);

}  // namespace bb
