// The photos of the box-score view's header band worked out without a window: how
// many batters of a side get a photo, which ones (by the batting game score of
// game/text/recap_wording.h), each photo's two-line caption, the two pitcher labels
// in each case of the game's state, the picture a player without a photo gets, and
// when a logo or photo file is used.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/text/recap_wording.h"
#include "platform/media/media_files.h"

namespace bb {

struct Program;
struct PlayerRecord;

// Batter photos per side: 3; 2 beyond 13 innings, 1 beyond 15, none beyond 17.
int BoxBatterPhotoCount(int savedInning);

// The side's batters with the best game, best first: `candidates` are (roster
// index, score) in roster order; a later player must score more to take a place
// (ties go to the earlier one), and a best score below 5 ends the choice.
std::vector<int> ChooseBestBatters(const std::vector<std::pair<int, long long>>& candidates, int count);

// The second line of a batter photo's caption: "2-4 HR  3 Rbi", trimmed.
std::string BoxPhotoGameLine(const RecapBatterGame& b);

// The two pitcher labels (index 1 visitors, 2 home), each two lines.
struct BoxPitcherFacts {
  std::string name;  // trimmed last name
  int wins = 0, losses = 0;
  bool present = false;
};
struct BoxPitcherLabelInput {
  bool exhibition = false;      // an exhibition game in progress
  bool twoFolders = false;      // its teams come from two league folders
  bool internetClient = false;
  bool gameScreenVisible = false;
  int winningSide = 0, losingSide = 0;     // the header's
  bool winnerNamed = false, loserNamed = false;  // the header's slots are not 0
  int leadingSide = 0, trailingSide = 0;   // the game state's
  BoxPitcherFacts winner, loser;           // the pitchers of record
  int winnerWins = 0, winnerLosses = 0, loserWins = 0, loserLosses = 0;  // the text record's
  std::array<BoxPitcherFacts, 3> current;  // each side's pitcher on the mound
};
struct BoxPitcherLabels {
  std::array<std::string, 3> text;
  bool photos = true;  // false: an exhibition between two leagues shows no photos
};
BoxPitcherLabels MakeBoxPitcherLabels(const BoxPitcherLabelInput& in);

// A photo file is used when its name ends ".BMP", ".GIF", ".JPG" or "JPEG" (any
// case) and the file is longer than 50 bytes and holds a picture of its kind;
// anything else gets the generic picture of the player's main position and hand.
inline constexpr PictureTestOptions kBoxPhotoTest{.acceptWmf = false,
                                                  .checkUnderscore = false,
                                                  .refuseLeadingBlank = false,
                                                  .minNameLength = 0,
                                                  .minBytes = 51};

// What one photo of the band shows: nothing (no player), the player's photo file,
// or the generic picture; and its tooltip, " First Last ".
struct BoxPhotoPicture {
  bool shown = false;
  bool fromFile = false;
  std::filesystem::path file;
  GenericPictureChoice generic;
  std::string tip;
};
// The picture of a player of the working slots (`rosterIndex` 0: no player), his
// photo file looked for in `photoFolder`.
BoxPhotoPicture BoxPlayerPicture(const PlayerRecord* player, const std::filesystem::path& photoFolder);
BoxPhotoPicture BoxPlayerPictureOf(Program& p, int side, int rosterIndex);
// The roster place of the side's pitcher of record whose photo the band shows: the
// header's winner or loser, or the game's during an exhibition game and on the
// internet client (0: none).
int BoxPitcherPhotoSlot(Program& p, int side);

// A photo keeps its width and takes the height that keeps its picture's proportions;
// a picture without a size keeps no height.
double BoxPhotoHeight(double width, int naturalWidth, int naturalHeight);
struct BoxPhotoSize {
  double width = 0, height = 0;
};
// A batter's photo, as wide as its caption: a picture higher than the band leaves
// (`maxHeight`, 0 for no limit) is made smaller in both directions, so it keeps its
// proportions and stays inside the band.
BoxPhotoSize BoxBatterPhotoSize(double labelWidth, int naturalWidth, int naturalHeight, double maxHeight);
// A pitcher's photo: 975 / 26484 of the window wide, its height by the picture (at
// most `maxHeight` when that is above 0), then made 0.666 of its height wide.
BoxPhotoSize BoxPitcherPhotoSize(double windowWidth, int naturalWidth, int naturalHeight, double maxHeight);

// A side's chosen batters and their captions, from the players' game lines in the
// working slots (every player of the side's team during an exhibition game).
struct BoxBatterPhoto {
  int side = 0, rosterIndex = 0;
  std::string caption;  // last name, a line break, the game line
};
std::vector<BoxBatterPhoto> ChooseBoxBatterPhotos(Program& p);
// The pitcher labels from the program's state (the box read last, the game state).
BoxPitcherLabels BoxPitcherLabelsFor(Program& p, bool gameScreenVisible);

}  // namespace bb
