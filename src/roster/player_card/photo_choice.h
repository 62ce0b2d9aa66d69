// The player card's picture and its colours (DisplayPlayerImage, DisplayThirdColor):
// the player's photo file when his photo folder holds it, else a generic figure by
// his position and hands, in a frame of the team's accent colour, and the line in
// the team's third colour.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/media/media_files.h"

namespace bb {

struct Program;
struct PlayerRecord;

// The position a generic figure is drawn for: 1 with his real games pitched, then
// each of 2..9 whose real games are above the most so far; 0 for none.
int GenericFigurePosition(const PlayerRecord& r);
// The figure: the batter for his batting hand ("L" left, any other right) without a
// position, else the figure of the position for his throwing hand.
GenericPictureChoice GenericFigureOf(const PlayerRecord& r);

// What the header shows: the photo file when one was found, and the figure it falls
// back to when the file cannot be shown as a picture.
struct PlayerPicture {
  std::optional<std::filesystem::path> photo;
  GenericPictureChoice figure;
  std::int32_t frameColour = 0;  // the border of PlayerPhotoShape
};
// PhotoFile is taken only as a bare name inside `photoFolder`, found without
// regard to case; nothing is created.
PlayerPicture DisplayPlayerImage(const PlayerRecord& r, const std::filesystem::path& photoFolder,
                                 std::int32_t accentBack);

// Heights of the picture for a width: a photo keeps its own proportion, a figure is
// shown 1.5 times as high as wide; before either, the league's photo proportion.
int PhotoHeight(int width, int pictureWidth, int pictureHeight);
int FigureHeight(int width);
int FrameHeight(int width, double photoHeightRatio);

// The colour of ThirdColorLine for `currentTeam`: black for a team outside 1..80 and
// 201..240; the team's ThirdColor after its repairs (a negative colour and one of
// 16800001 or more become black, in the manager record in memory); a value past
// 0xFFFFFF that is left draws black too.
std::int32_t DisplayThirdColor(Program& p, int currentTeam);

}  // namespace bb
