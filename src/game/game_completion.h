// What is written when a league game ends.
#pragma once

namespace bb {

struct Program;

void PostFinishedGame(Program& p);
void UpdateLeagueLeaders(Program& p);
void UpdateTopPerformers(Program& p);
void UpdatePlayerGameHighs(Program& p);

}  // namespace bb
