// Stand-in for the play narration phrase library until it is built: the delays and
// the rain-out are told in one plain line, the opening of a fly ball or a line drive
// in one plain line that names the fielder; the rest says nothing.
#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "narration/play_narration.h"

namespace bb {

void IntroduceNewPitcher(Program&) {}
void DescribeInfieldAlignment(Program&) {}
void IntroduceBatter(Program&) {}
void DescribeOutfieldAlignment(Program&) {}
void DescribePitchDelivery(Program&) {}
void DescribeSwingOrBunt(Program&) {}
void BeginGrounderDescription(Program&) {}

namespace {
void NameTheFielder(Program& p) {
  GameState& g = Game(p);
  g.play.narration.FielderName = FielderDisplayName(p, g.play.FielderPosition);
}
}  // namespace

void BeginFlyBallDescription(Program& p) {
  AppendTextLine(p, "fly ball");
  NameTheFielder(p);
}

void BeginLineDriveDescription(Program& p) {
  AppendTextLine(p, "line drive");
  GameState& g = Game(p);
  g.play.narration.BattedBallLine = g.PlayLineCount;
  NameTheFielder(p);
}
void DescribeWeatherDelay(Program& p) { AppendTextLine(p, "we're under a rain delay"); }
void DescribeFieldDelay(Program& p) { AppendTextLine(p, "a delay on the field"); }

void DescribeRainout(Program& p) {
  Game(p).ScoringSummaryText = "Game rained out";
  AppendTextLine(p, "and the umps are calling it");
}

void RollPitcherStruggleRemark(Program&) {}
void RecordBatterResultForRecall(Program&) {}

}  // namespace bb
