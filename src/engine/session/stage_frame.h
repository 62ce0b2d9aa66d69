// One drawn frame of the field animation: where every sprite of the park picture
// stands, the ball and its shadow, the sound cue that starts with the frame and how
// long the frame stays up. The presentation computes a play's frames when the play
// is presented; the game screen only draws them.
#pragma once

#include <array>

namespace bb {

struct SpritePlace {
  float left = 0, top = 0;  // the label box's top-left corner, twips of the window
  bool visible = true;
  friend bool operator==(const SpritePlace&, const SpritePlace&) = default;
};

struct StageFrame {
  std::array<SpritePlace, 10> fielders{};  // by position 1..9
  std::array<SpritePlace, 4> runners{};    // by the base the runner began on, 1..3
  std::array<SpritePlace, 3> batters{};    // batter's box 1..2
  SpritePlace ball, shadow;
  bool ballRed = false;
  int soundCue = 0;  // a sound cue that starts with this frame (0 none)
  int delayMs = 0;   // how long the frame stays up
  friend bool operator==(const StageFrame&, const StageFrame&) = default;
};

}  // namespace bb
