/*
 * Decides which picture a player's card shows, how high it is drawn and which colour the line
 * takes. The picture result always carries a generic figure and gains a photo path only when a
 * usable file is found. The height helpers are plain arithmetic, while the colour lookup also
 * changes the manager table.
 */
#include "roster/player_card/photo_choice.h"

#include <cmath>

#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "roster/player_card/card_common.h"

namespace bb {

int GenericFigurePosition(const PlayerRecord& r) {
  int most = r.PitchingTotals[0].GamesPitched;
  int position = most > 0 ? 1 : 0;
  for (int at = 2; at <= 9; ++at) {
    const int games = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, at))].GamesAtPosition;
    // A tie keeps the earlier position: 40 games pitched and 40 at position 3 give 1, but 41 at
    // position 3 gives 3.
    if (games > most) {
      most = games;
      position = at;
    }
  }
  return position;
}

GenericPictureChoice GenericFigureOf(const PlayerRecord& r) {
  const int position = GenericFigurePosition(r);
  if (position == 0) return {GenericRole::Batter, r.Bats == 'L'};
  return {GenericRoleOfPosition(position), r.Throws == 'L'};
}

PlayerPicture DisplayPlayerImage(const PlayerRecord& r, const std::filesystem::path& photoFolder,
                                 std::int32_t accentBack) {
  PlayerPicture picture;
  picture.frameColour = accentBack;
  picture.figure = GenericFigureOf(r);
  // An empty file counts as no photo, which leaves the figure set above.
  if (const std::optional<MediaFile> file = ResolveMediaFile(photoFolder, r.PhotoFile); file && file->size > 0)
    picture.photo = file->path;
  return picture;
}

int PhotoHeight(int width, int pictureWidth, int pictureHeight) {
  // No proportion can be formed without a picture width. Otherwise a 400 by 500 photo shown 200
  // wide is 250 high.
  if (pictureWidth <= 0) return FigureHeight(width);
  return static_cast<int>(std::lround(static_cast<double>(width) * pictureHeight / pictureWidth));
}
int FigureHeight(int width) { return static_cast<int>(std::lround(width * 1.5)); }
int FrameHeight(int width, double photoHeightRatio) { return static_cast<int>(std::lround(width * photoHeightRatio)); }

std::int32_t DisplayThirdColor(Program& p, int currentTeam) {
  if (!card::LeagueTeam(currentTeam)) return 0;
  auto& managers = p.directory->ManagerTable;
  if (static_cast<std::size_t>(currentTeam) >= managers.size()) return 0;
  // This is a reference, so the two repairs below are stored, while the last check alters only the
  // returned value: 16790000 stays in the record but returns 0.
  std::int32_t& third = managers[static_cast<std::size_t>(currentTeam)].ThirdColor;
  if (third < 0) third = 0;
  if (third >= 16800001) third = 0;
  // A value past the colours a line can take leaves it black.
  return third > 0xFFFFFF ? 0 : third;
}

}  // namespace bb
