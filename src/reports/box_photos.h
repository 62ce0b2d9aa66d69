// The photos of the box-score view's header band worked out without a window: how
// many batters of a side get a photo, which ones (by the batting game score of
// game/text/recap_wording.h), each photo's two-line caption, the two pitcher labels
// in each case of the game's state, the picture a player without a photo gets, and
// when a logo or photo file is used.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/text/recap_wording.h"

namespace bb {

struct Program;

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

// The generic picture of a player without a usable photo: by the position with the
// most real-season games (ties to the lower; none: outfielder) and the throwing hand.
enum class GenericPicture { Pitcher, Catcher, FirstBaseman, Infielder, Outfielder };
GenericPicture GenericPictureFor(const std::array<int, 10>& gamesAtPosition);

// A photo file is used when it is a ".BMP", ".GIF", ".JPG" or "JPEG" file longer
// than 50 bytes; a logo when it is a ".JPG", ".BMP", ".GIF", ".WMF" or ".JPEG" name
// of 6 characters or more, not beginning with a blank, of 50 bytes or more.
bool BoxPhotoFileUsable(const std::string& name, std::uint64_t size);
bool BoxLogoFileUsable(const std::string& name, std::uint64_t size);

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
