// The game's sound and speech on the screen: the script steps the screen's player
// hands over as it plays a shown play (the line sounds, the stop at a new play, the
// refresh's crowd, announcements and plate music, speech, the stretch song, the
// replay's sounds), and the play box's sounds after a play. While the screen holds a
// play (its lines still to be shown) these come as steps after the lines; else they
// are played at once through the view's outputs.
#pragma once

#include <string>

namespace bb {

struct Program;
class MediaPort;
class RandomSource;
struct ScriptStep;

// The generator of the sound decisions and the announcer's wording: the screen's
// own, or the presenter's without a screen; never the game's.
RandomSource& SoundDraws(Program& p);
// The effects' volume factor: 0.2 while the narrator has much to tell (batter
// announcements on the first trip, pitchers, every play, inning recaps or play
// synopses), else 1.
double NarratorSoundFactor(const Program& p);

// One media step of a played script.
void PlayMediaStep(Program& p, MediaPort& media, RandomSource& rng, const ScriptStep& step);
// The step at once through the view's outputs, or, while the screen holds a play,
// as a step of the play's script; nothing without a screen.
void QueueMediaStep(Program& p, const ScriptStep& step);
// Speaks `text` with the speak flags `flags` that way.
void SpeakWhenShown(Program& p, const std::string& text, int flags);

// What the play box's refresh sounds after a play: the effects' factor, the home
// crowd, the new pitcher and the batter coming up, the batter's plate music.
void PlayBoxSounds(Program& p, MediaPort& media, RandomSource& rng);
// The final score, spoken once a game (queued) when the narrator tells the
// post-game; composed either way.
void SpeakFinalScoreWhenShown(Program& p);

}  // namespace bb
