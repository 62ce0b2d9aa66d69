// Stand-in until the player card's small editors are built: their labels open
// nothing and the player stays as he is.
#include "roster/player_card_editor_windows.h"

namespace bb {

void OpenChangeOriginalTeamWindow(Program&, QWidget*) {}
void OpenEditInjuryStatusWindow(Program&, QWidget*) {}
void OpenChangePlayerHomeParkWindow(Program&, QWidget*) {}
void OpenEditEpcWindow(Program&, QWidget*) {}

}  // namespace bb
