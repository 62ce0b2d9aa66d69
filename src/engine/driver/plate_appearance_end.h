// After the play and the game-over test: the end of the pitch, of the plate
// appearance and of the half-inning. Brings up the next batter, changes sides after
// the third out, places the extra-inning runner, resets the managers' calls and
// updates the count.
#pragma once

#include <string>

namespace bb {

struct Program;

// Every step while the game goes on, in order.
void MoveGameOn(Program& p);
// The game-over path: after a third out only the left-on-base counts.
void EndGameAfterPlay(Program& p);

// The batter of the plate appearance is charged with the runners he left on base
// when his play made an out.
void CreditLeftOnBase(Program& p);
// The side's runners left on base so far: its plate appearances less the outs its
// opponents' pitchers recorded and less its runs.
void CountSideLeftOnBase(Program& p);
// The same count for `side`.
int SideLeftOnBase(Program& p, int side);
// The half-inning ends after the third out: sides change, runners are cleared, the
// inning's runs are reviewed for earned runs and the bullpen is kept up.
void EndHalfInning(Program& p);
// In a league that starts extra innings with a runner on second, the batter before
// the new leadoff man (never the pitcher, an empty place or an injured player) takes
// second; he has a responsible pitcher but no earned-run pitcher.
void PlaceExtraInningRunner(Program& p);

// The bullpen's warm-ups move on: `betweenPlays` uses the tiring steps of the
// between-plays upkeep, otherwise those of the half-inning's end.
void KeepBullpenWarm(Program& p, bool betweenPlays);
// After each play, with the league's warm-up rule on: a pitcher who may no longer
// warm up sits down (gone from the team, the side's newest or current pitcher, in
// the batting order, has faced a batter today, or never pitched in his real
// season), and when more than four are warming on both sides together, or none,
// every warm-up of the game stops.
void SitIdleWarmUps(Program& p);

// The count after a play: a ball, a strike, a foul that is never strike three, a
// ball for a wild pitch, passed ball, pitchout or catcher's pickoff; a steal, balk,
// pickoff or hidden-ball play leaves it; every other result starts it again at 0-0.
void UpdateCountAfterPlay(const std::string& result, int strikesForStrikeout, int& balls, int& strikes);

}  // namespace bb
