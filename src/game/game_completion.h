// What is written when a league game ends.
#pragma once

namespace bb {

struct Program;

void PostFinishedGame(Program& p);
void UpdateLeagueLeaders(Program& p);
void UpdateTopPerformers(Program& p);
void UpdatePlayerGameHighs(Program& p);
// Picks the game's star from the leading side for the end-of-game window; called
// once when the game ends.
void FoldGameIntoSeasonStats(Program& p);

}  // namespace bb
