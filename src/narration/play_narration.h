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
void DescribeSwingOrBunt(Program& p);
void BeginGrounderDescription(Program& p);
// The opening lines of a fly ball; names the fielder (FielderName).
void BeginFlyBallDescription(Program& p);
// The opening lines of a line drive; names the fielder (FielderName) and marks the
// line at which the ball starts its flight (BattedBallLine).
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
