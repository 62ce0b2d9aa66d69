// Stand-in until the encyclopedia's team window is built: a season clicked in the
// team history opens nothing.
#include "history/encyclopedia_team_window.h"

namespace bb {

void OpenEncyclopediaTeamWindow(Program&, QWidget*, const TeamRecord&) {}

}  // namespace bb
