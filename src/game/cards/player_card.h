// The pop-up player card of the game screen: the player's name and team in his
// team's colours, his photo, the season of his figures, his hand and age, a
// situation box with what matters for his role now, and two fixed-pitch statistics
// tables, as items of the screen's display list inside the card panel.
#pragma once

#include <string>

#include "records/settings/settings_record.h"

namespace bb {

namespace setting {
// The edition year for which the card's tip was last told.
inline constexpr I16Field CardTipEdition{27996};
}  // namespace setting

struct Program;
class GameScreenModel;
struct ItemId;

// What the card keeps between calls.
struct PlayerCardState {
  std::string role;      // CardPlayerRole: "BATTER", "FIELDER" or "PITCHER"
  int slot = 0;          // CardPlayerSlot
  int index = 0;         // CardPlayerIndex
  int positionNumber = 0;
  int lastPlayer = 0;    // LastCardPlayer: cleared wherever the card is hidden
  int lastSlot = 0;      // LastCardSlot
};

// Who is asked for and where the card goes (twips of the window).
struct CardRequest {
  int slot = 0;
  int index = 0;
  int left = 0;
  int top = 0;
};

// Builds and shows the card; false when it is not built (the option is off, real
// figures are hidden, the player is out of range or no longer on his slot's team, or
// a pinned card is up). The one-time tip is told through the program's prompt.
bool DisplayMouseOverPicture(Program& p, GameScreenModel& m, PlayerCardState& card, const CardRequest& at);

// The card is on view, and pinned (its close mark is up).
bool CardShown(const GameScreenModel& m);
bool CardPinned(const GameScreenModel& m);
// Hides the card; a pinned card only when `evenPinned`. The last player is cleared.
void HideCard(GameScreenModel& m, PlayerCardState& card, bool evenPinned);

// The player under a hovered item of the game screen and where his card goes:
// fielders (`Dlab2`, `FielderImage`), the batter (`BatterImage`, `BatterLabel2` 1..2),
// the on-deck batter (`BatterLabel2` 3..4) and runners (`RunnerLabel2`). A request
// of slot 0 for any other item.
CardRequest CardRequestForItem(Program& p, const GameScreenModel& m, const ItemId& id);

// What a mouse move over an item does to the card: nothing while a play is shown;
// the same player again changes nothing; a player's item opens his card; the field,
// the scoreboard and the other panels hide a card shown by hover. True when the
// screen changed.
bool HoverCard(Program& p, GameScreenModel& m, PlayerCardState& card, const ItemId& id);

}  // namespace bb
