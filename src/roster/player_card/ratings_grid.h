// The ratings beside the player card's tabs: the grid of his batting, running,
// pitching and fielding ratings and the labels for his hands, size, overall rating,
// position and contract. Filling it also settles his pitcher type once and the
// early-league durability.
#pragma once

#include "platform/grid/text_grid.h"
#include "roster/player_card/card_label.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct EraRecord;

struct RatingsView {
  TextGrid RatingsGrid;  // 25 rows, 2 columns
  CardLabel BatsLabel, ThrowsLabel, HeightWeightLabel, RatingLabel, PositionLabel, ContractLabel;
};

// For the player at (slot, rosterIndex); `gridWidth` in twips (column 0 takes 55 %
// and column 1 47 % of it). The position label takes `accentBack` and `accentFore`.
RatingsView DisplayRatings(Program& p, int slot, int rosterIndex, int gridWidth, std::int32_t accentBack,
                           std::int32_t accentFore);

// The pitcher type 100..108 his real line against gives him in `era`.
int ComputedPitcherType(const PlayerRecord& r, const EraRecord& era);
// The clutch value 0..10 his real pitching gives (the hint beside an edited rating).
int ComputedClutchValue(const PlayerRecord& r);
// The primary position as the card names it: 1..9 by real games, 10 with none
// (11 before 1973).
int CardPrimaryPosition(const PlayerRecord& r);

}  // namespace bb
