// The computer manager's decisions during a game: the offence's bunts, squeezes and
// steals, the defence's pitchouts, pickoffs and intentional walks, the alignment,
// pinch runners and hitters, relief pitchers and the bullpen, and replay challenges.
#pragma once

namespace bb {

struct Program;

void DecideBuntOrSqueeze(Program& p);
void DecideStealOrHitAndRun(Program& p);
void DecidePitchoutOrPickoff(Program& p);
void DecideIntentionalWalk(Program& p);
// The fielding side's infield and outfield alignment and whether its first baseman
// holds the runner, before a pitch or plate appearance (a human-managed defence is
// left alone unless the computer manages both defences outside an internet game).
void SetDefensiveAlignment(Program& p);
// Sends in a runner for the runner the driver named (base, target, open position);
// sets PinchRunnerMade.
void ChoosePinchRunner(Program& p);
// True when the batting side should look for a pinch hitter now.
bool ShouldConsiderPinchHitter(Program& p, int side);
// Rates the batting side's bench against the pitcher on the mound; the best man and
// the batter's value are left in the game's ManagerScratch (PinchHit).
void ListPinchHitCandidates(Program& p);
// The batting side's pinch-hit decision before the batter's first pitch: the man
// goes up, or the batter hits (a batting pitcher kept is remembered for the next
// relief decision).
void ChoosePinchHitter(Program& p);
// Sends `hitter` up for the batting side's batter due up; false when a person asked
// about it said no (or had already been asked during this play).
bool MakePinchHitChange(Program& p, int hitter);
// The relief gate: true when the fielding side `side` should weigh a pitching change
// before this batter's first pitch (always with an empty mound).
bool ShouldConsiderReliever(Program& p, int side);
// The pitching change of the fielding side `side`: decides whether the pitcher comes
// out and, where the computer may act for the side, brings the new one in.
void ChooseReliefPitcher(Program& p, int side);
// The side's bullpen: a pitcher chosen when the mound is empty or after a long rain
// delay, and the warm-ups of a computer-managed side.
void ManageBullpenWarmups(Program& p, int side);
// Between plays of a game shown play by play: a computer-managed side warms the
// reliever it would bring in once a change draws near, and sits him when the need
// passes (under the league's bullpen warm-up rule).
void WarmComputerBullpen(Program& p, int side);
void ClearPendingChallenge(Program& p);
void OfferReplayChallenge(Program& p);

}  // namespace bb
