// What the sprites of the field animation are dressed with before a play: the
// label items the user switched on, the marker's shape, and the players of the
// play with the values their captions show.
#pragma once

#include <array>
#include <string>

namespace bb {

struct FieldStage;
class GameScreenModel;

struct DressPlayer {
  bool present = false;
  std::string first, last, abbreviation;
  int range = 0, running = 0, uniform = 0;
  bool reduced = false;  // playing at reduced effectiveness
};

struct SpriteDressing {
  bool itemPosition = true, itemInitials = false, itemRating = false, itemUniform = false;
  bool circle = true;          // "Small Circle", else "Small Square"
  bool lastNameLabels = false; // the fielder-label item "Last Name"
  bool hideRealStats = false;  // the league hides real statistics
  int fontChoice = 0;          // 0 "Average", 1 "Very Small", 2 "Small", 3 "Large", 4 "Very Large"
  std::array<DressPlayer, 10> fielders{};  // by position 1..9
  std::array<DressPlayer, 4> runners{};    // by the base the runner began on
  DressPlayer batter;
  char bats = 'R', pitcherThrows = 'R';
};

// A fielder's caption in the small-icon mode, from the items switched on.
std::string FielderIconCaption(const SpriteDressing& d, const DressPlayer& f);
// A runner's or the batter's caption in the small-icon mode.
std::string RunnerIconCaption(const SpriteDressing& d, const DressPlayer& r);
// The batter's box by his batting hand and the pitcher's throwing hand: 1 or 2.
int BatterBoxFor(char bats, char pitcherThrows);
// The width of a name label in the photo-and-name mode, by the font choice.
double PhotoNameLabelWidth(int fontChoice);
// The ball put in the pitcher's hand; false when it was left where it was.
bool PlaceBallInPitchersHand(FieldStage& s, const GameScreenModel& m, bool lastNameLabels);
// The sprites dressed for the icon mode in force, the ball in the pitcher's hand
// and the replay's first frame recorded. An intentional walk leaves them as they
// were.
void PrepareChalkboardSprites(FieldStage& s, GameScreenModel& m, const SpriteDressing& d);

}  // namespace bb
