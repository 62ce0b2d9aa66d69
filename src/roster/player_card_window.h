// The player card window: one player's biography, statistics and ratings, shown
// modally over its caller, for a player of a game slot.
#pragma once

#include "game/player_card_request.h"

class QWidget;

namespace bb {

struct Program;

// Shows the card modally over `parent` until the user closes it.
void ShowPlayerCardWindow(Program& p, QWidget* parent, const PlayerCardRequest& request);

}  // namespace bb
