// The sounds of a play-by-play line as the game screen shows it: the game action on
// output 8, the umpire's call on output 9 and the crowd's reaction on 3, 6 or 7 (the
// anthem and long sounds lowering the cheers under them), each recorded against the
// animation frame it starts with so that the video replay sounds it again; and the
// stops of every sound but the crowd background.
//
// The files are the sound event table's (the sound settings record): event e in the
// line's variant v. A name plays when its trimmed form ends in ".wav" or ".mp3" and is
// a bare file name of the sounds folder, found there whatever its letter case. The
// decisions draw from the generator they are handed (the presentation's own), never
// the game's.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
class MediaPort;
class RandomSource;
struct LineSoundCues;

// The sound event of a game-action cue (1 hit, 2 hard hit, 3 catch, 4 bunt, 37
// collision, 129 off the wall, 199 hit by pitch); -1 for none. A catch is silent
// without the video chalkboard, the wall with the compatibility mode.
int ActionSoundEvent(int cue, bool chalkboardOn, bool compatibilityMode);
// The sound event of an umpire cue before its variations (10 ball four is 57, 30
// strike three 55); -1 for none.
int UmpireSoundEvent(int cue);

// The name would be played: trimmed, it ends in ".wav" or ".mp3" (any case) and is a
// bare file name.
bool PlayableSoundName(const std::string& name);
// The file of a playable name in the sounds folder, found case-insensitively (as
// given when no file of that name is there); empty for a name that is not playable.
std::filesystem::path SoundFilePath(const Program& p, const std::string& name);
// Starts `output` with the file of `name` when the name is playable: true when the
// output was given the file.
bool StartSound(const Program& p, MediaPort& media, int output, const std::string& name);
// Lets the message loop run while `output` is still opening its file, a quarter
// second at most (no wait at all for a file it already holds).
void WaitWhileOpening(Program& p, MediaPort& media, int output);

// Plays the sounds of one line: nothing when the sound effects are off or the game
// is played without display; nothing heard, and nothing recorded, in a zoom.
void PlayLineSounds(Program& p, MediaPort& media, RandomSource& rng, const LineSoundCues& cues);

// Outputs 3 to 10 are stopped, in that order; the crowd background (0 to 2) plays on.
void StopAllSounds(MediaPort& media);
// The same, any failure of an output passed over.
void StopAllSoundsQuietly(MediaPort& media);

// The last play's recorded sounds are forgotten (a new play's presentation begins).
void ClearReplaySounds(Program& p);
// The frames of the last play that started a sound, in order.
std::vector<std::size_t> ReplaySoundFrames(const Program& p);
// The video replay of frame `frame`: each sound recorded there starts again at its
// recorded volume, the action on output 4, the umpire on 5, the crowd on 6.
void PlayReplaySounds(Program& p, MediaPort& media, std::size_t frame);

}  // namespace bb
