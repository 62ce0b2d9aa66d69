// Stand-in until the player's home-park editor is built: the card's label opens
// nothing and the player stays as he is.
#include "roster/player_card_editor_windows.h"

namespace bb {

void OpenChangePlayerHomeParkWindow(Program&, QWidget*) {}

}  // namespace bb
