// The steps of posting a finished game (game/posting/): each changes records in
// memory, and the home call's file writes go into the posting's commit.
#pragma once

#include <string>

namespace bb {

struct Program;
class Journal;

// The game stars block of the played-game record (visiting call).
void BuildGameStars(Program& p);
// The one-line summary of the game (at most 58 characters are kept).
std::string BuildGameHeadline(Program& p);
// News items of a league game about the team in TeamSlot, added to the commit.
void PostGameNews(Program& p, Journal& j);
// A playoff game's series result and the bracket, added to the commit.
void UpdatePlayoffSeries(Program& p, Journal& j);
// The two standings snapshots of the game's date, added to the commit.
void PostStandingsSnapshots(Program& p, Journal& j);
// Regular season (or playoffs with the bracket's option): the players and the team
// of TeamSlot measured against the league's record book and, when the league
// applies its records to it, the all-time book.
void UpdateRecordBooks(Program& p);

}  // namespace bb
