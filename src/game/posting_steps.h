// The steps of posting a finished game (game/posting/): each changes records in
// memory, and the home call's file writes go into the posting's commit.
#pragma once

#include <memory>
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
// The same about the team of `side` (1 visitors, 2 home): the home team's call of a
// posting gives both sides theirs, the visitors' first.
void PostGameNews(Program& p, Journal& j, int side);
// A playoff game's series result and the bracket, added to the commit.
void UpdatePlayoffSeries(Program& p, Journal& j);
// The two standings snapshots of the game's date, added to the commit.
void PostStandingsSnapshots(Program& p, Journal& j);
// Regular season (or playoffs with the bracket's option): the players and the team
// of TeamSlot measured against the league's record book and, when the league
// applies its records to it, the all-time book.
void UpdateRecordBooks(Program& p);

// The season leaders and the top single-game performances of the team in TeamSlot
// (UpdateLeagueLeaders and UpdateTopPerformers) in two steps. Making one does what
// reads the files and the game: the two tables in memory, the slot, the current
// team, the team's code and the game's date, number and starter. `Run` then ranks,
// and reads only the side's players (their figures, names and team numbers), the
// team's record, who of the side entered the lineup and the pitches each threw; it
// writes only the two tables (and its thread's own kept list), so it may run on
// another thread while nothing writes what it reads or touches the tables.
class RankedListsUpdate {
 public:
  explicit RankedListsUpdate(Program& p);
  ~RankedListsUpdate();
  RankedListsUpdate(const RankedListsUpdate&) = delete;
  RankedListsUpdate& operator=(const RankedListsUpdate&) = delete;
  void Run() const;

 private:
  struct Inputs;
  Program& p_;
  std::unique_ptr<Inputs> in_;
};

// Whether the posting of the team in TeamSlot has handed its leaders and top
// performances over already (the two updates then leave them alone).
bool RankedListsHandedAhead(const Program& p);

}  // namespace bb
