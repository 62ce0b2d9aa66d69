// Plain roster tools shared by the stand-ins of the computer manager and the
// computer lineups (until those subsystems are built).
#pragma once

namespace bb {

struct Program;

// The player belongs to the side's team and is on its active roster.
bool OnActiveRoster(Program& p, int side, int rosterIndex);
// He has been in this game (batting order, field, pitchers used, or marked).
bool InGameAlready(Program& p, int side, int rosterIndex);
// Healthy today: not hurt in this game and not on the injured list.
bool HealthyToday(Program& p, int side, int rosterIndex);
// A pitcher by his real season: he pitched, and at the mound more than anywhere.
bool IsPitcher(Program& p, int side, int rosterIndex);
// The bench: on the roster, healthy and not yet in the game.
bool OnBench(Program& p, int side, int rosterIndex);
// Real games at a position 1..9.
int RealGamesAt(Program& p, int side, int rosterIndex, int position);

}  // namespace bb
