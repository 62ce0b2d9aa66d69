// After a game: one more player may be hurt, players are marked for a rest day
// after too many days in a row, and every player's daily form is rolled.
#pragma once

namespace bb {

struct Program;
struct GameFigures;
class Journal;

// The visiting call's post-game injury draw; the injury history line goes into `j`.
// Returns the roster index hurt (side in *side), 0 when nobody was.
int DrawPostGameInjury(Program& p, Journal& j, int* side = nullptr);
// Consecutive days played and the rest marker of player k of a side, whose figures
// of this game are `f`.
void KeepRestDays(Program& p, int side, int k, const GameFigures& f);
// The daily stamina form (1..7, 4 normal) of player k of a side for the next game.
void RollDailyForm(Program& p, int side, int k);

}  // namespace bb
