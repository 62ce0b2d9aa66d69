// The player cards of one side of the game being played, ten at once: the side's
// batting order with the pitcher it faces (the lineup view), or its fielders set out
// as on the field (the defence view). Each card has the player's name bar, photo,
// season, hands and age, rating box, three fixed-pitch statistic blocks, his team's
// logo and team bar. The contents are worked out from the game and the working set,
// which they only read (no random draw either), and laid out as items of the cards
// window's own display list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/cards/card_parts.h"
#include "game/cards/card_rating.h"
#include "game/display_list.h"

namespace bb {

struct Program;

enum class CardView : std::uint8_t { Lineup, Defense };
inline constexpr int kSideCards = 10;

// What one card shows.
struct CardContents {
  bool shown = false;  // false: an empty batting place or position (and card 1 of the defence view)
  int slot = 0, index = 0;
  int positionNumber = 0;   // 1..9, 10..12 for DH, PH and PR
  std::string kind;         // "BATTER", "PITCHER" or "FIELDER"
  std::string nameBar;      // the name bar's text
  std::string leftTag;      // the tag inside the name bar's left end
  bool leftTagShown = false;
  double leftTagShare = 0;  // its width, a share of the name bar's
  std::string teamBar;      // the team's city
  std::string fontName;     // the team's font (name bar and team bar)
  std::int32_t foreColor = 0, backColor = 0xFFFFFF;  // the team's home colours
  std::string seasonTag;    // " 1985 "
  std::string handsAndAge;  // "Bats: L  Age: 31"
  CardRating rating;        // the rating box's text, the right tag, reversed colours
  CardTables tables;        // lines 5..8, 14..16, 17..18
  PictureSource picture;    // the photo, a generic figure, or none
};
using SideCards = std::array<CardContents, kSideCards>;

// The ten cards of `side` (1 visiting, 2 home) in `view`.
SideCards BuildCardContents(Program& p, int side, CardView view);

// The window's state: the side and view shown and the players of the last drawing,
// for the clicks on their name bars.
struct PlayerCardsState {
  int side = 1;
  CardView view = CardView::Lineup;
  std::array<int, kSideCards> slot{}, index{};
};

// The window's size for a game screen `screenWidth` twips wide: 0.97 of it, and
// 0.485 as high as wide.
TwipRect PlayerCardsWindowRect(int screenWidth, int screenHeight);

// Lays out the whole window on `list` (its canvas the window's size): the court
// behind the cards, the four view buttons and "Close", and the ten cards of the
// state's side and view. The logos come from the game screen's team pictures
// (`TeamImage` 1 and 2 of `screen`): a side whose logo is not on view there shows
// none on its cards.
void DisplayPlayerCards(Program& p, DisplayList& list, PlayerCardsState& state, const DisplayList& screen);

// What a click on an item of the window asks for.
struct PlayerCardsClick {
  enum class Action : std::uint8_t { None, Redraw, OpenPlayer, Hide } action = Action::None;
  int slot = 0, index = 0;  // OpenPlayer
};
// The view buttons change the state's side and view (Redraw); a name bar with a
// player asks for his window; "Close" and the court hide the window.
PlayerCardsClick ClickPlayerCards(PlayerCardsState& state, const ItemId& id);

}  // namespace bb
