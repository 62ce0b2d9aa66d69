// The pre-game introduction: before the first pitch the game screen shows the
// announcer's welcome (park, occasion, the teams' form, the starting pitchers, the
// batters near a milestone, the weather) on a frame over the field, with the two
// starters' records and photos. Its wording draws from the presentation's own
// generator, so a shown game takes exactly the draws of the same game headless.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bb {

struct Program;
class GameScreenModel;
class RandomSource;

struct PregameIntro {
  bool begun = false;  // play has begun: the frame is hidden and nothing else happens
  std::string text;
  // The anthem to play with the introduction: 120, 130 (the Canadian one), or 0.
  int anthemCue = 0;
  // Career milestones within reach ("... is looking for career HR number 300"):
  // they go to the play-by-play lines, each followed by an empty line.
  std::vector<std::string> careerLines;
};

// The introduction's text. `anthemPlayed` keeps the anthem to once per game.
PregameIntro BuildPregameIntroText(Program& p, RandomSource& presentation, int& anthemPlayed);

// A picture's size in pixels (0 when it cannot be read); the window reads it.
struct PictureSize {
  int width = 0, height = 0;
};
using PictureSizer = std::function<PictureSize(const std::filesystem::path&)>;

// The starter's photo file (trimmed) is used: a picture extension (".JPG", ".BMP",
// ".GIF", ".WMF", "JPEG"), at least 6 characters, no "_" before the dot.
bool PregamePhotoNameUsable(const std::string& photoFile);
// One side's pitcher label and photo under the introduction's text.
void ShowPregamePitcher(Program& p, GameScreenModel& m, int side, const PictureSizer& sizer);
// Builds the introduction and puts it on the pre-game frame (shown), or hides the
// frame once play has begun. Returns what was built.
PregameIntro BuildPregameIntro(Program& p, GameScreenModel& m, const PictureSizer& sizer);
// The pre-game frame's "Play Ball!": the frame is hidden.
void HidePregameFrame(GameScreenModel& m);
// Display > "Opening Play Ball Message": the introduction's frame shown again (its
// "Play Ball!" only hides it once play has begun). False when this game's screen
// never had the frame (a resumed game begins without one).
bool ShowPregameFrameAgain(GameScreenModel& m);

}  // namespace bb
