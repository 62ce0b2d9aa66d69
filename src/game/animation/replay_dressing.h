// What the replay of the last play dresses its sprites with: the captions, colours,
// marker shape and photos the play was drawn with, and which parts of each sprite
// showed, recorded when the play's sprites were dressed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/game_screen_model.h"

namespace bb {

struct FieldStage;
struct StageFrame;

// The parts of one sprite: its label box, name label, marker and photo.
inline constexpr int kSpriteParts = 4;
using SpritePartsShown = std::array<bool, kSpriteParts>;

struct ReplayDressing {
  int iconMode = 0;
  std::array<std::string, 10> fielderCaption{};  // by position 1..9
  std::array<std::string, 4> runnerCaption{};    // by base 1..3
  // The batter's caption in the replay: his running rating in the small-icon mode,
  // else his last name.
  std::string batterCaption;
  std::int32_t fielderLabelColor = 0, fielderMarkerColor = 0, batterLabelColor = 0, batterMarkerColor = 0;
  ShapeStyle marker = ShapeStyle::Circle;
  std::array<PictureSource, 10> fielderPhoto{};
  PictureSource runnerPhoto;  // one picture for the three runners
  std::array<PictureSource, 3> batterPhoto{};  // by box 1..2
  std::array<SpritePartsShown, 10> fielderParts{};
  std::array<SpritePartsShown, 4> runnerParts{};
  std::array<SpritePartsShown, 3> batterParts{};
};

// Keeps the dressing of the play just dressed on the screen.
void RecordReplayDressing(FieldStage& s, const GameScreenModel& m, const std::string& batterCaption);
// Before the replay plays: the photos put back, the stage cleared around the field
// (with `hideStats` the stat boxes and pictures too) and the sprites dressed as
// recorded; in the small-icon mode each runner's name label stands 0.4 of its width
// right of its place. Nothing is dressed when no play was recorded.
void PrepareReplayScreen(GameScreenModel& m, bool hideStats);
// A replay frame on the screen: moved as a play's frame, each sprite's parts shown
// as recorded while the frame shows the sprite, hidden while it does not.
void ApplyReplayFrame(GameScreenModel& m, const StageFrame& frame);

}  // namespace bb
