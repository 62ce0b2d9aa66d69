// The pitchers of record settled at the end of a game, the blowout save taken back,
// and the game's most valuable player.
#pragma once

namespace bb {

struct Program;

// Scores every player of the winning side (side 2 only when it has more runs) who
// entered the game or has real-season outs pitched, and names the best one above 0
// (the lowest roster index on a tie): GameMvpIndex, GameMvpScore, GameMvpName.
// Draws two numbers per scored player. Returns GameMvpIndex.
int ChooseGameMvp(Program& p);
// A save earned in a lopsided game by a long reliever may be taken back (regular
// season, the winning slot's call). Returns true when it was.
bool RevokeBlowoutSave(Program& p);
// The end-of-game rules on WinningPitcher and SavePitcher, with the MVP chosen in
// their midst, for the slot in TeamSlot.
void SettleDecisions(Program& p);

}  // namespace bb
