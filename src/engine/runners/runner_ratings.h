// Before every pitch each runner of the batting side is rated: the percent chance
// that he would steal his next base (shown to a human manager, used by the steal
// handler) and whether he goes on his own (read by the computer manager and the
// steal handler). It starts from his real stolen-base record, estimated for old
// seasons without the counts, and follows base, era, speed, the catcher's arm, the
// pitcher's hold, the first baseman, pickoff throws, his replay form, the manager's
// steal tendency and chance.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;

// Fills StealSuccessChance and StealGoFlag for bases 1..3.
void RateRunnersOnBase(Program& p);

// Steal attempts of a season without a caught-stealing record: before 1940 a
// runner with steals and no caught stealing is taken to have tried
// SB / r * 1.1 + 1 times, r rising with his steals; at least 1.
double EstimatedStealAttempts(double stolenBases, double caughtStealing, int statYear);
// The real stolen bases assumed for a runner of an old season whose team has no
// stolen-base counts: his times on base (hits and walks) times the era's steals per
// time on base, times his BaseRunningRating over 5.
double EstimatedOldSteals(Program& p, const PlayerRecord& r);
// The league's typical stolen-base rate level of an era (the N of the attempt
// rate's era weight).
int StealEraLevel(int statYear);

}  // namespace bb
