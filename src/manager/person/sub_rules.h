// The baseball rules every person's lineup change obeys, wherever it is made (the
// game window's bullpen and team box, the roster window's lineup card and its
// "Pitch" and "Pinch Hit"): a pitcher faces a batter before he leaves, the league's
// minimum of batters, a designated hitter bats before he is replaced, a reliever is
// warmed up, a pulled pitcher may stay in as designated hitter. Each check only
// answers; the callers show their own texts.
#pragma once

namespace bb {

struct Program;
struct GameState;

// The last batting place 1..9 of `side` at fielding position `position` (0: none).
int LastPlaceAtPosition(const GameState& g, int side, int position);

// `pitcher` of `side` has faced no batter and recorded no out in this game.
bool FacedNobody(Program& p, int side, int pitcher);
// `pitcher` of `side` has allowed a stolen base or caught a runner stealing in this
// game: he has worked to a runner, though not to a batter.
bool HeldRunnersToday(Program& p, int side, int pitcher);
// The pitcher must face a batter before he may leave: he faced nobody and nothing
// excuses him (a rain delay, an ejection, a hurt or unavailable pitcher's relief
// `injuryExempt`, or the side's own rain-delay relief). With `runnersCount` a steal
// allowed or a runner caught stealing counts as having faced someone.
bool MustFaceABatter(Program& p, int side, int pitcher, bool injuryExempt, bool runnersCount = false);
// The batting side's half-inning is under way: a count, an out, a runner on first or
// third, a runner on second (not the placed runner of extra innings under that rule)
// or a run scored in the inning.
bool HalfInningBegun(Program& p);
// The league's minimum of batters a pitcher faces, when it keeps `pitcher` of `side`
// in the game now (the game under way, he is available, below the minimum and the
// half-inning begun); 0 when he may leave.
int MinimumBattersKeeping(Program& p, int side, int pitcher);
// The designated hitter in batting place `place` of `side` must bat (or the opposing
// starter leave) before anyone replaces him: the place holds the designated hitter,
// it has had only him, the other side has used only its starting pitcher and he has
// no plate appearance in this game (in a playoff game `playoffLines` counts his
// playoff record's lines instead).
bool DhMustBat(Program& p, int side, int place, bool playoffLines = false);
// The plate appearances of `player` of `side` in this game as the designated-hitter
// rule counts them.
int DhPlateAppearances(Program& p, int side, int player, bool playoffLines);
// A reliever of `side` whose warm-up state is `warmState` needs the cold-reliever
// question: the warm-up rule is on, no rain delay, he is not ready and the departing
// pitcher is neither hurt (`injuryExempt`) nor ejected.
bool ColdReliever(Program& p, int warmState, bool injuryExempt);
// The departing pitcher of `side` may stay in as designated hitter: the league allows
// it, a designated hitter is in use, he bats in a place 1..9 and the side has no
// designated hitter's place.
bool PulledPitcherMayStayAsDh(Program& p, int side);
// The relief of a pitcher who left hurt: the last pitcher in the side's list is hurt
// (an injury return day) or marked unavailable for the game.
bool LastPitcherHurt(Program& p, int side);

}  // namespace bb
