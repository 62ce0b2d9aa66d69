// Every play starts from a clean slate: ResetPlayState returns the per-play working
// values to their initial state and takes the snapshots that the handlers, the
// replay review and the undo of a play compare against (who batted and pitched, the
// batting orders, the fielders, the runners, the score before the play). It also
// keeps the weather of the first play, lets the weather change now and then between
// half-innings, and decides which side the announcer favours.
#pragma once

#include <string>

namespace bb {

struct Program;

void ResetPlayState(Program& p);

// What a call overturned on review puts back, taken now (ResetPlayState takes it
// before every play while the league allows reviews).
void TakeReviewSnapshot(Program& p);
// A fresh reversal chance for the replay review: 50 give or take, held to 1..99.
int DrawReversalChance(Program& p);
// The announcer's favoured side for a bias setting (0 none, 1 home team, 2 the
// human team against the computer) and the managers of the two sides.
int NarratorFavoredSideFor(int biasSetting, const std::string& visitorKind, const std::string& homeKind);

}  // namespace bb
