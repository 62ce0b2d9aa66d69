// The announcer's short pickers: each adds one line (or rewrites the current one)
// with a wording drawn at random, from the game state and the per-play narration
// state. The caller sets the names they read (FielderName, ThrowTargetName) first.
#pragma once

#include <string>

namespace bb {

struct Program;

// "base hit for Jones" and the like; at most one base-hit line a play.
void PickBaseHitPhrase(Program& p);
// Rewrites the pending base-hit line as a "single for" line, now and then.
void PickSingleForPhrase(Program& p);
// The batter stretching a double.
void PickTryingForTwoPhrase(Program& p);
void PickLooksAtSecondPhrase(Program& p);
void PickGoingForItPhrase(Program& p);
// Rewrites the close-play line: "they could get him" and the like.
void PickChanceToGetRunnerPhrase(Program& p);
void PickHoldOnPhrase(Program& p);
void PickThrowFromPhrase(Program& p);
void PickFiresToPhrase(Program& p);
// The tag line; sets TaggingFielder to the receiving fielder.
void PickTagPhrase(Program& p);
void PickPitcherOffTodayPhrase(Program& p);
// Its text for the draw v = RandomInt(10).
std::string PitcherOffTodayText(const std::string& pitcher, int v);
void PickLeapPhrase(Program& p);
void DescribeGivingChase(Program& p);
void DescribeLeanIntoStands(Program& p);

}  // namespace bb
