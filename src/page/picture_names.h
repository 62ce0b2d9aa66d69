// The four kinds of picture the opening page's right-hand panel shows, each with its
// own test of the stored file name and of the file it names: a leader's photo, the
// logo beside a team list, the favourite team's coach photo and its logo. Every name
// is taken only as a bare name inside its own folder; probing creates nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/media/media_files.h"

namespace bb {
struct PlayerRecord;
}

namespace bb {

enum class PanelPicture { LeaderPhoto, ListLogo, CoachPhoto, FavouriteLogo };

// The picture test's rules for one kind: the endings it takes, the least name
// length and the least file length.
PictureTestOptions PanelPictureRule(PanelPicture kind);

// Only the name's tests. A leader's photo name must also begin, as stored, with a
// letter or a digit 1..9.
bool PanelPictureNamePasses(PanelPicture kind, const std::string& storedName);

// The name's tests, then the file in `folder` with its size and first bytes (a file
// that cannot be read counts as missing). The file to load, or nothing.
std::optional<MediaFile> PanelPictureFile(PanelPicture kind, const std::filesystem::path& folder,
                                          const std::string& storedName);

// The name a leader without a usable photo name is given in memory: "Last_First"
// cut to 26 characters and trimmed, then ".jpg".
std::string DefaultLeaderPhotoName(const std::string& lastName, const std::string& firstName);

// The generic figure of a leader without a photo: a batter when his real-season
// at-bats (versus both hands) are more than those against him as a pitcher, else a
// pitcher (a tie and no at-bats at all included); mirrored for a left-handed batter
// or thrower, a switch-hitter facing as a right-hander.
GenericPictureChoice LeaderGenericPicture(const PlayerRecord& player);

// What a list's leader shows: his own photo file, else (only for the panel's first
// list, or with the generic-photo option on) his generic figure, else nothing.
struct LeaderPhotoPick {
  std::optional<MediaFile> photo;
  std::optional<GenericPictureChoice> generic;
};
// A stored name that fails its test is replaced in `player` (in memory only) by
// the default name, and no file is looked for.
LeaderPhotoPick PickLeaderPhoto(PlayerRecord& player, const std::filesystem::path& photoFolder, int leaderImageIndex,
                                bool genericIfMissing);

}  // namespace bb
