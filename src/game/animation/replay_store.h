// The video replay of the last play: the frames the field animation drew for it,
// with their sounds, played again on the screen's script timer.
#pragma once

#include <cstddef>
#include <vector>

namespace bb {

struct FieldStage;
struct PlayScript;
struct StageFrame;
class GameScreenModel;

// Frames kept for the last play (0 when the screen has no stage).
std::size_t ReplayFrameCount(const GameScreenModel& m);
// Frame n (0-based) of the replay with the ball and its shadow carried from the
// park picture it was recorded on to the one at (left, top, width, height).
StageFrame ReplayFrameOnField(const FieldStage& s, std::size_t n, double left, double top, double width, double height);
// The replay as a script for the screen's player: a half-second pause, the frames
// (the sounds recorded on each frame of `soundFrames`, ascending, again where they
// first played, from the second frame on), a second's pause. Empty when nothing is
// stored.
PlayScript VideoReplayScript(GameScreenModel& m, const std::vector<std::size_t>& soundFrames = {});

}  // namespace bb
