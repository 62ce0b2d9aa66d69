// A playoff bracket's pairings: the seeds of each half placed into the fifteen
// series by how many teams the half has.
#pragma once

namespace bb {

struct Program;
struct PlayoffStateRecord;

// Any series of the bracket has a win.
bool PlayoffsStarted(const PlayoffStateRecord& r);

enum class PairingResult {
  Paired,
  AlreadyStarted,  // "The playoffs have already started!"
  EmptyHalf,       // "Top and bottom brackets must have at least one team!"
  SeededTwice,     // "<city> is seeded more than once or in more than one bracket!"
};

// "Set Pairings" for bracket `bracket` (1..5): the checks, each told through the
// prompt, then both teams of every series cleared and the seeds of each half placed
// (home team first), and every game dated afresh. A team seeded twice over
// brackets 1..4 stops the pairing.
PairingResult SetPairings(Program& p, int bracket);

// What the bracket display repairs and orders in series 9..15: a series whose two
// slots hold the same team takes the last winner of its feeding series found in
// neither slot of its group, and the better seed gets home advantage (the worse one
// in a swapped final; a best-of-5 round in the "2-3" format keeps its slots unless
// it is a swapped final).
void OrderLaterSeries(Program& p, PlayoffStateRecord& r);

}  // namespace bb

namespace bb {

// "Clear Seedings" of the shown bracket: refused once its playoffs have started
// ("You may not clear seedings after playoffs have begun!"), then asked; Yes empties
// its sixteen seeds (the pairings stay) and saves. False when nothing was cleared.
bool ClearSeedings(Program& p);

// "Clear Playoffs": asked first; Yes empties the teams, wins, dates and results of
// every series of all five brackets (seeds, lengths, day or night and options stay;
// games 1..9 dated October 3, 4, 6, 7, 9, 10, 12, 13, 15), the managers' playoff
// wins and losses, the playoff games of the played-games file and every player's
// playoff statistics, all in one commit. False when answered No.
bool ClearPlayoffs(Program& p);

}  // namespace bb
