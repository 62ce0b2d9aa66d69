// Small tools the hit and air-ball handlers share: their flags, the home crowd's
// cues, the batted-ball redraw, the reach of the fielder in the field picture, the
// zone words and the crediting of the counts kept beside the fielding lines.
#pragma once

#include <string>

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/picker/batted_ball.h"
#include "engine/narration/narration_tools.h"  // NarrationOf, the crowd cues

namespace bb {

struct Program;
struct GameState;
struct HitPlayFlags;

// Inline, as the four side and base questions below: the handlers ask them many
// times a play.
inline HitPlayFlags& HitsOf(Program& p) { return p.game->play.hits; }

// Crowd cues (cheer, loud cheer, groan) and their use on a line.
inline constexpr int kGreatCatchCue = kHomeCatchCue;
void CueLine(Program& p, int line, int cue, double volume);
void CueCurrentLine(Program& p, int cue, double volume);
// When the home side bats, the current line cheers: volume 0.8, or 1 with a runner
// on second or third.
void SetHitCheer(Program& p);

// A ball dropped in foul territory ("FOULE"): the error to the fielder at `position`
// and his side, the batter's cell and the summary; the plate appearance goes on and a
// run the batter scores in it is unearned. Nothing else moves.
void ChargeDroppedFoul(Program& p, int position);

// The narration's fielder name: the fielding side's player at a position, or at the
// play's fielder position.
void NameFielderAt(Program& p, int position);
void NamePlayFielder(Program& p);

inline bool HomeBats(const GameState& g) { return g.BattingSide == 2; }
inline bool HomeFields(const GameState& g) { return g.FieldingSide == 2; }
inline bool IsPlayoffGame(const GameState& g) { return g.PlayoffGameFlag == "Y"; }
inline bool RunnerOn(const GameState& g, int base) { return g.Runners.RunnerOnBase(base) != 0; }
// The play is shown line by line (not played without display, not zoomed
// through) and a person manages a side: a continuation is then left to the
// presentation, which shows the play so far before a person may be asked about the
// runners. A game between computer managers resolves it at once, shown or not, so
// that it makes the same draws on the screen as without display.
bool PlayShown(const GameState& g);
// The run just scored ended the game.
bool GameEndedOnPlay(Program& p);

// The handler places its ball again: the batted-ball detail is drawn for `drawAs`
// (the result whose placement the ball takes), and the play's result is then put
// back. RosterIndex is the fielder the draw chose.
void RedrawBattedBall(Program& p, const char* drawAs);
// The most draws a handler makes to place its ball before it takes its fallback.
inline constexpr int kMaxBallRedraws = 40;
// The ball placed again as `drawAs` at each try of a placement loop, as
// RedrawBattedBall places it. The tries change only the fielder and the zone,
// which the batted-ball context does not read (nor the detail drawn into the
// game), so the context is gathered at the first try and kept for the others.
class BallRedraws {
 public:
  BallRedraws(Program& p, const char* drawAs) : p_(p), drawAs_(drawAs) {}
  void Next();

 private:
  Program& p_;
  const char* drawAs_;
  BattedBallContext context_;
  bool gathered_ = false;
};

// The fielder's reach in the field picture, cut short when his range at
// FielderPosition is at most a RandomInt(9) draw.
void CutFielderReach(Program& p);

// Range and fielding percentage of the fielding side's player at a position.
int RangeAtPosition(Program& p, int position);

// A great play credited to the fielder at `position` and shown on the current line:
// the badge is the position, or position + 100 (" WEB GEM! ") when `webGem`.
void BadgeGreatPlay(Program& p, int position, bool webGem);

// A poor play counted to the fielder at `position` (Replay and current game; the
// playoff record keeps no count of its own).
void CountPoorPlay(Program& p, int position);
// The batter's current-game lines show a single, a double, a triple and a home run.
bool BatterHasCycle(Program& p);

// A misplay let every runner gain `bases`: those on first, second and third, and
// those on home plate or past it who had gained bases on misplays already.
void RaiseMisplayBases(GameState& g, int bases);

// The out of a fly, liner or pop-up: the pitcher's out and the fielder's putout.
void CreditCatch(Program& p, int position);
// The fielder who caught the batter's ball in this inning.
void NoteBattedOutFielder(Program& p, int position);

// "FO-CONTINUE" and the other codes the air balls leave.
inline constexpr const char* kTagUpContinuation = "FO-CONTINUE";

// Outfield zones by fence: left (7, 70), left-centre (78), centre (8), right-centre
// (89), right (9, 90); 1..5 as the park's fence and wall tables, -1 for other zones.
// A park missing from the catalogue has plain fences (330, 375, 400, 375, 330 feet)
// and walls of 8 feet.
int FenceZoneOf(int ballLocation);
int FenceDistanceAt(Program& p, int fenceZone);
// A deep fly carrying `distance` feet that would not reach the fence is moved
// towards the lines; `margin` (feet) is how far short of a corner fence a ball must
// fall to be sent down the line (then with a 1 in 2 draw).
void SteerDeepFlyByFences(Program& p, int distance, int margin);
int WallHeightAt(Program& p, int fenceZone);

}  // namespace bb
