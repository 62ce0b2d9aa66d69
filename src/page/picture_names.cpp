/*
 * Tests stored picture names and files against a rule for each kind of panel picture, and picks a
 * leader's photo or a generic picture. PickLeaderPhoto runs the whole path: the name test, the
 * file test, then a generic role judged by the player's at-bats.
 */
#include "page/picture_names.h"

#include "platform/bytes/bytes.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

bool LetterOrDigitOneToNine(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '1' && c <= '9');
}

}  // namespace

PictureTestOptions PanelPictureRule(PanelPicture kind) {
  switch (kind) {
    case PanelPicture::LeaderPhoto:
      return {.acceptJpegFour = false, .acceptJpegFive = true, .checkUnderscore = false,
              .refuseLeadingBlank = true, .minNameLength = 6, .minBytes = 20};
    case PanelPicture::ListLogo:
      return {.acceptJpegFour = false, .acceptJpegFive = true, .checkUnderscore = false,
              .refuseLeadingBlank = false, .minNameLength = 6, .minBytes = 50};
    case PanelPicture::CoachPhoto:
      return {.acceptJpegFour = true, .acceptJpegFive = true, .checkUnderscore = false,
              .refuseLeadingBlank = false, .minNameLength = 6, .minBytes = 50};
    case PanelPicture::FavouriteLogo:
      return {.acceptWmf = false, .acceptJpegFour = true, .acceptJpegFive = false, .checkUnderscore = false,
              .refuseLeadingBlank = false, .minNameLength = 0, .minBytes = 11};
  }
  return {};
}

bool PanelPictureNamePasses(PanelPicture kind, const std::string& storedName) {
  // The empty test comes first because the next one reads storedName[0]. A name starting with 0 is
  // refused too.
  if (kind == PanelPicture::LeaderPhoto && (storedName.empty() || !LetterOrDigitOneToNine(storedName[0]))) {
    return false;
  }
  return PictureNameAcceptable(storedName, PanelPictureRule(kind));
}

std::optional<MediaFile> PanelPictureFile(PanelPicture kind, const std::filesystem::path& folder,
                                          const std::string& storedName) {
  // A refused name never reaches the folder.
  if (!PanelPictureNamePasses(kind, storedName)) return std::nullopt;
  return PictureFileTest(folder, storedName, PanelPictureRule(kind));
}

std::string DefaultLeaderPhotoName(const std::string& lastName, const std::string& firstName) {
  std::string name = Trim(lastName) + "_" + Trim(firstName);
  // Cut before ".jpg" is added, so the result has at most 30 characters; the second Trim drops a
  // blank left at the cut. "Smith" and "Joe" give "Smith_Joe.jpg".
  if (name.size() > 26) name.resize(26);
  return Trim(name) + ".jpg";
}

GenericPictureChoice LeaderGenericPicture(const PlayerRecord& player) {
  auto atBats = [](const StatBlock& lines) {
    return lines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))].AtBats +
           lines[static_cast<std::size_t>(StatLineIndex(2, kRealKind))].AtBats;
  };
  // More at-bats taken than faced makes a batter; a tie, 0 to 0 included, makes a pitcher.
  if (atBats(player.SplitBattingLines) > atBats(player.SplitPitchingLines)) {
    return {GenericRole::Batter, player.Bats == 'L'};
  }
  return {GenericRole::Pitcher, player.Throws == 'L'};
}

LeaderPhotoPick PickLeaderPhoto(PlayerRecord& player, const std::filesystem::path& photoFolder, int leaderImageIndex,
                                bool genericIfMissing) {
  LeaderPhotoPick pick;
  if (PanelPictureNamePasses(PanelPicture::LeaderPhoto, player.PhotoFile)) {
    pick.photo = PanelPictureFile(PanelPicture::LeaderPhoto, photoFolder, player.PhotoFile);
  } else {
    // This changes the player's record, and the new name is not looked up in this call.
    player.PhotoFile = DefaultLeaderPhotoName(player.LastName, player.FirstName);
  }
  // Index 0 or 1 gets a generic picture whenever no photo is found, later ones only on request, so
  // both parts of the pick can be empty.
  if (!pick.photo && (leaderImageIndex <= 1 || genericIfMissing)) pick.generic = LeaderGenericPicture(player);
  return pick;
}

}  // namespace bb
