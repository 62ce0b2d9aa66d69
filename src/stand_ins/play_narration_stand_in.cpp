// Stand-in for the play narration phrase library until it is built: the delays and
// the rain-out are told in one plain line; the rest says nothing.
#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "narration/play_narration.h"

namespace bb {

void IntroduceNewPitcher(Program&) {}
void DescribeInfieldAlignment(Program&) {}
void DescribeOutfieldAlignment(Program&) {}
void DescribePitchDelivery(Program&) {}
void DescribeWeatherDelay(Program& p) { AppendTextLine(p, "we're under a rain delay"); }
void DescribeFieldDelay(Program& p) { AppendTextLine(p, "a delay on the field"); }

void DescribeRainout(Program& p) {
  Game(p).ScoringSummaryText = "Game rained out";
  AppendTextLine(p, "and the umps are calling it");
}

void RollPitcherStruggleRemark(Program&) {}

}  // namespace bb
