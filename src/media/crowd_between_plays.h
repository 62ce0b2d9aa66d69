// The ballpark between plays: the crowd background started on output 0, the home
// crowd's rally clapping and organ tunes while the home team bats (output 3), a
// rare public-address page over the park's speakers, and a home batter's walk-up
// music or a marked visitor's boo on output 10. The screen's two timers (the
// ambience every five seconds, the plate timer every second) and the play box's
// refresh call them. Every decision draws from the generator it is handed (the
// presentation's own).
#pragma once

#include <string>

namespace bb {

struct Program;
class MediaPort;
class RandomSource;

// Entries of the public-address draw (the names list holds one more: the default person).
inline constexpr int kPublicAddressDrawEntries = 58;

// Starts the crowd background on output 0 from four draws of the background event
// (kept in CrowdBackgroundFiles for the ambience timer's cross-fades). Nothing in
// the first inning while a starting pitcher is not yet set. True when the ambience
// timer is to run (not in a game played without display).
bool PlayStadiumClip(Program& p, MediaPort& media, RandomSource& rng);
// A rally or organ sound of the home team's stadium sounds on output 3 when the
// moment calls for one; with the ambient crowd turned off the crowd stops, and while
// the visitors bat the spare crowd output is paused. Nothing for teams of seasons
// before 1940.
void PlayCrowdAmbience(Program& p, MediaPort& media, RandomSource& rng);
// Composes a page ("your attention please, will ..."); one time in ten, with fewer
// than two out before the last regulation inning, it is said over the park's
// speakers at the ambient crowd's loudness. Returns the page (spoken or not).
std::string AnnouncePublicAddressPage(Program& p, RandomSource& rng);
// The plate music name of a player: "PLATE_" & last name & "_" & first name & ".mp3".
std::string PlateMusicName(const std::string& lastName, const std::string& firstName);
// The current batter's walk-up music (a home batter's own file, at a 0-0 count,
// once each turn through the order) or the road boo of a visiting batter marked for
// it, on output 10, when a person manages a side. True when the plate timer is to
// end it.
bool PlayPlateMusic(Program& p, MediaPort& media);
// The seventh-inning stretch song, entry `entry` (variant x 31 + slot) of the home
// team's stadium sounds, on output 7 at seven tenths of the crowd reaction volume.
void PlayStretchSong(Program& p, MediaPort& media, int entry);
// The whole seconds left in the file of a crowd output (0, 1 or 2).
int CrowdClipSecondsLeft(const MediaPort& media, int output);

}  // namespace bb
