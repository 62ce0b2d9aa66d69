// The parts of posting a finished game that the game stars, crediting, headline,
// news, playoff-series and standings work provide.
#pragma once

#include <string>

namespace bb {

struct Program;
class Journal;

// The game stars block of the played-game record (visiting call).
void BuildGameStars(Program& p);
// The slot's per-player and per-team counters, decisions and records.
void CreditFinishedGame(Program& p);
// The one-line summary of the game (at most 58 characters are kept).
std::string BuildGameHeadline(Program& p);
// News items of a league game, added to the posting's commit.
void PostGameNews(Program& p, Journal& j);
// A playoff game's series result and the bracket, added to the commit.
void UpdatePlayoffSeries(Program& p, Journal& j);
// The two standings snapshots of the game's date, added to the commit.
void PostStandingsSnapshots(Program& p, Journal& j);

}  // namespace bb
