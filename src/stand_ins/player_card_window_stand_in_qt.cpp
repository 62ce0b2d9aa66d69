// Stand-in until the player card window is built: the request is made by the
// caller and no card is shown.
#include "roster/player_card_window.h"

namespace bb {

void ShowPlayerCardWindow(Program&, QWidget*, const PlayerCardRequest&) {}

}  // namespace bb
