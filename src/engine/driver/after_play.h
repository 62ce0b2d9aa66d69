// What the driver does once the result handler has played the result out: the
// batter faced, the injury checks, the announcer's remarks about the game as a whole,
// the film page, the presentation, the replay challenge, the sacrifice, the scoring
// summary and the game-over test.
#pragma once

#include <string>

namespace bb {

struct Program;
struct GameState;
struct PlayDriverState;

// Runs every step after the handler, in order, ending with the game-over test.
void FinishPlay(Program& p);

// Before the driver's state is started afresh for a new game: its film pages are
// kept aside (emptied from the state) so that the new game's pages reuse their texts'
// storage.
void SpareFilmPages(GameState& g);

// Each fielder of the play gets the outs made on it at his position, unless the
// pitcher's outs were already credited.
void CreditFieldingOuts(Program& p);

// The game-over test, run from the last regulation inning on: the home team ahead
// after the top half, a walk-off in the bottom half, or the visitors ahead after the
// bottom half. Sets GameOver (and the walk-off note).
void TestGameOver(Program& p);

// On the host of an internet game: the play just played goes to the opponent.
void SendPlayToPeer(Program& p);

// True when a play's result ends nobody's plate appearance and faces no batter
// (a pitch, a foul, a baserunning event or a delay).
bool ResultFacesNoBatter(const std::string& result);

}  // namespace bb
