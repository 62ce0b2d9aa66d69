// Injuries and days off of a loaded team's players. Before the game each player
// is made eligible for injury or not, with the days he would be out, so that over
// the league's season he misses about the games his durability and his real
// season suggest; and each gets the number of days in a row he may play before he
// needs a day off.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;
struct GameDayInputs;

// The position 1..9 with the most real fielding games (the first on a tie), or 0
// when he has none.
int PrimaryFieldingPosition(const PlayerRecord& r);

// Sets InjuryEligible and InjuryLengthDays of every player of the team (CurrentTeam)
// in `slot`; every other entry is left eligible with his old length.
void PrepareInjuryOutlook(Program& p, int slot);
void PrepareInjuryOutlook(Program& p, int slot, const GameDayInputs& in);

// Sets ConsecutiveDaysLimit of every player of the team in `slot`: at most 7 for a
// pitcher, at least 7 for anyone else, 199 or more for an everyday player.
void SetConsecutiveDaysLimits(Program& p, int slot);
void SetConsecutiveDaysLimits(Program& p, int slot, const GameDayInputs& in);

}  // namespace bb
