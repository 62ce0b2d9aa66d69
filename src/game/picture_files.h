// The pictures the game screen shows from the user's files (player photos, team
// logos, uniforms): one picture file test with its per-caller options, one media
// resolver, and the seven finders. A finder says what its control shows (the file,
// a generic figure, the team's uniform, or nothing) and whether that counts as a
// found picture; the screen places and loads it. Nothing here creates, changes or
// lists more than the one folder it looks in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/game_screen_model.h"
#include "records/settings_record.h"

namespace bb {

struct Program;

// A file a bare name found, case-insensitively, in its folder.
struct MediaFile {
  std::filesystem::path path;
  std::uintmax_t size = 0;
};
// `name` (trimmed) in `folder`: only a bare name (no drive, separator or "..")
// inside the folder, found without regard to case; its size by stat. Nothing is
// opened for writing or created, and the current folder is not changed.
std::optional<MediaFile> ResolveMediaFile(const std::filesystem::path& folder, const std::string& name);

struct PictureTestOptions {
  bool acceptWmf = true;          // ".WMF" counts as a picture extension
  bool acceptJpegFive = false;    // ".JPEG" (five characters) also passes
  bool checkUnderscore = true;    // no "_" just before the dot
  std::uintmax_t minBytes = 11;   // the file's least length
};
inline constexpr PictureTestOptions kPlayerPhotoTest{};
inline constexpr PictureTestOptions kFielderPhotoTest{false, false, true, 11};
inline constexpr PictureTestOptions kTeamLogoTest{true, false, true, 50};
inline constexpr PictureTestOptions kUniformTest{true, true, false, 50};

// The picture file test: the name's extension and form, then the file in the folder
// with its size, then its first bytes must be those of a picture of its kind (an
// unreadable file counts as missing). The file found, or nothing.
std::optional<MediaFile> PictureFileTest(const std::filesystem::path& folder, const std::string& name,
                                         const PictureTestOptions& options);
// Only the name's checks (extension, form, no path).
bool PictureNameAcceptable(const std::string& name, const PictureTestOptions& options);

// The generic figures that stand in for a missing photo, by role.
enum class GenericRole : std::uint8_t {
  BaseRunner, Batter, Pitcher, Catcher, FirstBaseman, Fielder, Outfielder
};
const char* GenericRoleName(GenericRole role);  // "runner", "batter", ...
// The figure name of weather icon n (1..8).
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
