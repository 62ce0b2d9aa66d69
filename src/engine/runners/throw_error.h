// An outfielder's throw at a runner may be a throwing error: the roll by his fielding,
// the run environment of the seasons involved and his replay fielding, and the
// charge of the error to him.
#pragma once

namespace bb {

struct Program;

// Sets FieldingErrorFlag: "Y" when this throw of BallFielder is an error.
void RollOutfieldThrowError(Program& p);
// The error chance of this throw in thousandths (its own draws made): negative when
// no error can happen, kCertainThrowError when the forced result's "+E" says so.
double OutfieldThrowErrorChance(Program& p);
inline constexpr double kCertainThrowError = 1000;
// Charges the error to the fielding side's player at BallFielder.
void ChargeOutfieldThrowError(Program& p);

// The era rate of errors on balls in play, E / (1000 - H - K), of a league season;
// 0 when the table has no such season or its denominator is not above 0.
double SeasonErrorRate(Program& p, int league, int year);

}  // namespace bb
