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

}  // namespace bb
