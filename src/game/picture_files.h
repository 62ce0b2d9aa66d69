// The pictures the game screen shows from the user's files (player photos, team
// logos, uniforms): the game's options of the picture file test and the seven
// finders. A finder says what its control shows (the file,
// a generic figure, the team's uniform, or nothing) and whether that counts as a
// found picture; the screen places and loads it. Nothing here creates, changes or
// lists more than the one folder it looks in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/game_screen_model.h"
#include "platform/media/media_files.h"
#include "records/settings/settings_record.h"

namespace bb {

struct Program;

// The game's picture tests (the test itself is platform/media/media_files.h).
inline constexpr PictureTestOptions kPlayerPhotoTest{};
inline constexpr PictureTestOptions kFielderPhotoTest{.acceptWmf = false};
inline constexpr PictureTestOptions kTeamLogoTest{.minBytes = 50};
inline constexpr PictureTestOptions kUniformTest{.acceptJpegFive = true, .checkUnderscore = false, .minBytes = 50};

// The figure name of the weather icon of weather state n (0..7; outside, the nearest).
std::string WeatherIconName(int n);

// What a finder's control shows.
struct PhotoChoice {
  enum class Shows : std::uint8_t { Nothing, File, Generic, Uniform } shows = Shows::Nothing;
  PictureSource source;   // what to draw
  bool found = false;     // PhotoFoundFlag
  bool visible = false;   // the control is shown
  bool ran = true;        // false when the finder had nothing to do (no batter, no game)
  std::string tip;        // the main photos' tool tip
  bool labelShown = true; // FindFieldBatterPhoto: the batter's label stays beside the photo
};

// The finders; their arguments are the values their callers set first.
PhotoChoice FindTeamLogo(Program& p, int teamSlot);
PhotoChoice FindTeamUniform(Program& p, int teamSlot);
PhotoChoice FindBaseRunnerPhoto(Program& p, int base);
PhotoChoice FindFieldBatterPhoto(Program& p, int rosterIndex, int batterBoxSide);
PhotoChoice FindMainBatterPhoto(Program& p);
PhotoChoice FindMainPitcherPhoto(Program& p);
PhotoChoice FindFielderPhoto(Program& p, int position);

// The size of the main batter and pitcher photos, in twips: width and 1.5 x width.
struct PhotoSize {
  int width = 0, height = 0;
};
PhotoSize MainPhotoSizeFor(int parkImageWidth, int parkPhotoScale, int mainPhotoSize);

// Where the main photo of `side` (the batting side's batter, or the fielding side's
// pitcher) stands: in the top corner on its team's side of the park picture, and in
// the full-screen display below the side's team box or its top-corner stat box.
TwipRect MainPhotoRect(const GameScreenModel& screen, const SettingsRecord& prefs, int side, bool batter,
                       int parkPhotoScale);
// Where the side's uniform stands: beside its team logo (or the scoreboard when the
// logo is hidden), as high as the logo and two thirds as wide; off the window when
// the uniform is not to be shown, where it still serves the uniform rule.
TwipRect UniformRect(const GameScreenModel& screen, const SettingsRecord& prefs, int teamSlot);

}  // namespace bb
