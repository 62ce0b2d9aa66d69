// The pictures the program shows from the user's media folders (player photos, team
// logos, uniforms, park pictures): one resolver of a bare file name in its folder,
// one picture file test whose every name, size and content rule is an option (each
// caller's rule is a set of options), and the choice of the generic figure that
// stands in for a missing player photo. Nothing here creates, changes or lists more
// than the one folder it looks in.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace bb {

// A file a bare name found, case-insensitively, in its folder.
struct MediaFile {
  std::filesystem::path path;
  std::uintmax_t size = 0;
};
// `name` (trimmed) in `folder`: only a bare name (no drive, separator or "..")
// inside the folder, found without regard to case; its size by stat. Nothing is
// opened for writing or created, and the current folder is not changed.
std::optional<MediaFile> ResolveMediaFile(const std::filesystem::path& folder, const std::string& name);

// The rules of one caller's picture test. Extensions are compared in capitals; the
// name is trimmed before its length and extension are taken.
struct PictureTestOptions {
  bool acceptJpg = true;          // the name ends ".JPG"
  bool acceptBmp = true;          // ".BMP"
  bool acceptGif = true;          // ".GIF"
  bool acceptWmf = true;          // ".WMF"
  bool acceptJpegFour = true;     // the last four characters are "JPEG" (any fifth)
  bool acceptJpegFive = false;    // ".JPEG" (the five characters)
  bool checkUnderscore = true;    // no "_" just before the dot
  bool refuseLeadingBlank = true; // the untrimmed name must not begin with a blank
  std::size_t minNameLength = 6;  // the trimmed name's least length
  std::uintmax_t minBytes = 11;   // the file's least length
  bool checkContent = true;       // the first bytes must be those of a picture of its kind
};

// The picture file test: the name's extension and form, then the file in the folder
// with its size, then (when asked) its first bytes must be those of a picture of its
// kind (an unreadable file counts as missing). The file found, or nothing.
std::optional<MediaFile> PictureFileTest(const std::filesystem::path& folder, const std::string& name,
                                         const PictureTestOptions& options);
// Only the name's checks (extension, form, no path).
bool PictureNameAcceptable(const std::string& name, const PictureTestOptions& options);

// The generic figures that stand in for a missing photo, by role.
enum class GenericRole : std::uint8_t {
  BaseRunner, Batter, Pitcher, Catcher, FirstBaseman, Fielder, Outfielder
};
const char* GenericRoleName(GenericRole role);  // "runner", "batter", ...

// A generic figure and whether it is drawn mirrored (the left-handed picture).
struct GenericPictureChoice {
  GenericRole role = GenericRole::Outfielder;
  bool mirrored = false;
  bool operator==(const GenericPictureChoice&) const = default;
};
// The figure of a position 1..9: pitcher, catcher, first baseman, infielder (4..6),
// outfielder (7..9 and anything else, no position included).
GenericRole GenericRoleOfPosition(int position);
// The generic picture of a fielder: his main position is the position 1..9 with the
// most real-season games (`gamesAtPosition[1..9]`; element 0 is not read), a tie going
// to the lower position and no games at all to none (the outfielder); a left-handed
// thrower (`throws` 'L') gets the mirrored picture.
GenericPictureChoice GenericPictureFor(const std::array<int, 10>& gamesAtPosition, char throws);

// What a player is shown as where his photo is missing.
enum class GenericShownAs : std::uint8_t { Batter, Pitcher, Fielder };
// The generic picture by what he is shown as and his hands: a batter by his batting
// hand (the left-handed figure for 'L', the right-handed one for anything else, a
// switch-hitter's too); a pitcher by his throwing hand ('L' left, anything else
// right); a fielder by his position (GenericRoleOfPosition) and his throwing hand,
// right-handed only for 'R', so a blank hand gets the left-handed figure.
GenericPictureChoice GenericPictureFor(GenericShownAs shownAs, int position, char bats, char throws);

}  // namespace bb
