// How the computer manager may use a player, from his real season: the three
// pitcher role tiers (0 not used in the role, 1 occasionally, 2 regularly) and the
// number of games in a row a catcher can catch before he needs a day off.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;

// Sets StarterRating, ReliefRating and CloserRating from his real games, starts
// and saves; a player with no real pitching games gets 0 in all three.
void SetUsageTiers(PlayerRecord& r);
// The tiers of every player of the team (CurrentTeam) in `slot`.
void SetPlayerUsageFlags(Program& p, int slot);

// The catching-streak limit, 3..199 (199 = no limit), from real games caught over
// the available season games (at least 1).
double CatchingStreakLimitFor(int gamesCaught, int seasonGames);
// Sets CatchingStreakLimit of the player at (slot, rosterIndex) and returns it; a
// player without a statistics year keeps the limit he has (no limit when none was
// ever worked out). A season length below 1 is stored as 1.
double ComputePlayingTimeFactor(Program& p, int slot, int rosterIndex);

}  // namespace bb
