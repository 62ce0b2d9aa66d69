// The sound and narrator preferences of the settings record (the game preferences'
// "Sound" and "Narrator" frames), which the sound and speech routines read. Volumes
// are 0..100; checks 0/1; lists 0-based.
#pragma once

#include "records/settings/settings_record.h"

namespace bb {
namespace setting {
// The seven volume sliders, 0..6 in this order (the last is the rally sounds').
inline constexpr I16Field GameActionVolume{16787};
inline constexpr I16Field CrowdReactionVolume{16791};
inline constexpr I16Field AmbientCrowdVolume{16789};
inline constexpr I16Field UmpireVolume{16795};
inline constexpr U8Field PlateMusicVolume{17350};
inline constexpr U8Field NarratorVolume{17095};
inline constexpr I16Field RallySoundVolume{27831};
// "None" (0) or 1..9 seconds of a home batter's walk-up music.
inline constexpr I16Field PlateMusicSeconds{16799};
inline constexpr U8Field NationalAnthemOn{26670};
inline constexpr U8Field HomeVictorySongOn{27713};
// "Sound\Video Compatibility Mode": kept as the person set it; the desktop's
// players need no mode of their own.
inline constexpr U8Field SoundVideoCompatibilityMode{16845};
// The narrator: the voice's place in the voice list, the speed slider (0 fast .. 10
// slow), and what it tells.
inline constexpr I16Field NarratorVoice{17045};
inline constexpr I16Field NarratorSpeed{17036};
inline constexpr U8Field NarratePinchRunners{17049};
inline constexpr I16Field NarratePitchers{17024};
inline constexpr I16Field NarrateFullPlayByPlay{17026};
inline constexpr I16Field NarratePlaySynopsis{17028};
inline constexpr I16Field NarrateInningRecap{17030};
inline constexpr I16Field NarratePregame{17032};
inline constexpr I16Field NarratePostgame{17034};
// The narrator group's marker.
inline constexpr I16Field NarratorGroupMarker{17020};
// "Short Play-By-Play (No Video)".
inline constexpr U8Field ShortPlayByPlay{16472};
}  // namespace setting
}  // namespace bb
