// The announcer's lines around a play: the new pitcher, the batter, the alignments,
// the delivery and the swing, the delays and the rain-out, the half-inning recap.
#pragma once

namespace bb {

struct Program;

void IntroduceNewPitcher(Program& p);
void DescribeInfieldAlignment(Program& p);
void IntroduceBatter(Program& p);
void DescribeOutfieldAlignment(Program& p);
void DescribePitchDelivery(Program& p);
// The batter's swing or bunt line; sets ContactLine, the contact line's sound and
// animation codes, and InfieldFlyCalled.
void DescribeSwingOrBunt(Program& p);
// The openings of a ball in play, after the swing line: each tells the first moment
// of the ball, rolls the fielder's dive, leap or charge and tells them.
void BeginGrounderDescription(Program& p);
void BeginFlyBallDescription(Program& p);
void BeginLineDriveDescription(Program& p);
void DescribeWeatherDelay(Program& p);  // "RAINDELAY"
void DescribeFieldDelay(Program& p);    // "MISCDELAY"
void DescribeRainout(Program& p);       // "RAINEDOUT"
void SummarizeHalfInning(Program& p);
// A remark that the pitcher is struggling today (after a walk or a hit batsman).
void RollPitcherStruggleRemark(Program& p);
// Keeps the play's result code for the batter's later trips.
void RecordBatterResultForRecall(Program& p);

// The second games of the day between the same visitor and home team as the game
// (schedule entries numbered 2 of the day), counted by the driver as it reads the
// whole schedule at a game's first play. The opening remarks of that same play read
// the count instead of the schedule again. The note lasts until it is forgotten,
// which the driver does at the start and the end of every play, so it is never read
// across a change of the schedule.
void NoteSecondGamesOfDay(Program& p, int scheduleGame, int secondGames);
void ForgetSecondGamesOfDay(Program& p);

}  // namespace bb
