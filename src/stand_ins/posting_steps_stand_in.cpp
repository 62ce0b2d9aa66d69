// Stand-in until the game stars, crediting, headline, news, playoff-series and
// standings steps of posting are built: they write and change nothing, and the
// headline is empty.
#include "game/posting_steps.h"

namespace bb {

void BuildGameStars(Program&) {}
void CreditFinishedGame(Program&) {}
std::string BuildGameHeadline(Program&) { return {}; }
void PostGameNews(Program&, Journal&) {}
void UpdatePlayoffSeries(Program&, Journal&) {}
void PostStandingsSnapshots(Program&, Journal&) {}

}  // namespace bb
