// Stand-in until the game-log filter and the matchup analysis windows are built:
// they open nothing; the logs' minimums stay as they are (none unless set).
#include "roster/player_card/game_logs/game_log_neighbour_windows.h"

namespace bb {

void OpenGameLogFilterWindow(Program&, QWidget*) {}

}  // namespace bb
