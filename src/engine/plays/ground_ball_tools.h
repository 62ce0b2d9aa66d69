// Small tools the ground-ball, bunt and infield-play handlers share: the fielders
// and runners of the play and the crediting of fielding and pitching counts (the
// Replay and current-game lines, or the playoff record in a playoff game). The
// lines, notation and names every handler writes are in engine/lines. Internal to
// those handlers.
#pragma once

#include <string>
#include <string_view>

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "program/game_codes.h"

namespace bb {

struct Program;
struct GameState;
struct GrounderPlayFlags;
struct PlayLinePresentation;
struct PlayerRecord;

// Inline: a grounder asks for them a few dozen times a play.
inline GameState& GameOf(Program& p) { return *p.game; }
inline GrounderPlayFlags& GrounderOf(Program& p) { return p.game->play.grounder; }
// The name of the fielder being told (the announcer's FielderName, shared with the
// fielding describers).
inline std::string& FielderNameOf(Program& p) { return p.game->play.narration.FielderName; }

// A whole number 1..n (RandomInt).
inline int Draw(Program& p, int n) { return RandomInt(p, n); }
bool StartsWith(const std::string& s, const std::string& prefix);
bool EndsWith(const std::string& s, const std::string& suffix);

// The current line made to read `line` with the out it records told at its end
// ("for the out", "for out #2", "to retire the side", ...): `outNumber` is that out,
// 1 to 3. Each later draw may replace the ending, so only the last drawn is written.
// `line` may be a view of the current line itself: the text is joined from pieces.
void SetLineWithOutNumber(Program& p, std::string_view line, int outNumber);

// ---- The players of the play.
PlayerRecord* FielderAt(Program& p, int position);
std::string FielderFirstName(Program& p, int position);
// A player's range rating at a position (the team-load derivation), 0 when unknown.
int RangeOf(Program& p, int side, int rosterIndex, int position);
int FielderRangeAt(Program& p, int position);
// A player's fielding percentage at a position (0..1).
double FieldingPctOf(Program& p, int side, int rosterIndex, int position);
// The batting side's player: speed rating and trimmed last name.
int BatterSpeed(Program& p);
int RunnerSpeed(Program& p, int base);
std::string RunnerLastName(Program& p, int base);
// The trimmed last name of the batting side's player at a roster index.
std::string BattingPlayerLastName(Program& p, int rosterIndex);
// "the pitcher", "the catcher", "first", "second", "third", "short", "left field",
// "center field", "right field" by position 1..9.
std::string FielderWordOf(int position);

// ---- Crediting the fielding side (Replay and current game, or the playoff record).
// Counts kept beside the fielding lines (not in playoff games).
// A catch away from where the ball was hit (`by` -1 takes one back).
void CreditRangePlay(Program& p, int position, int by = 1);
void CreditCatcherGroundPlay(Program& p);

// The batter's base hit: the "S " notation, the line-score hits, the split or playoff
// lines and, outside the playoffs, the situational, home, day-night, per-opponent
// and monthly counts.
void CreditGrounderBaseHit(Program& p);

// ---- Values the driver, the picker and runner advancement share with these
//      handlers (their calls, the picker's play texts, the runner on third's send).
bool& SqueezeOnFlag(Program& p);
bool& HitAndRunFlag(Program& p);
bool& RunAndHitFlag(Program& p);
bool RunnersMovingOnPitch(Program& p);  // hit-and-run or run-and-hit
std::string& BatterResultTextOf(Program& p);
// The batter's text for the scoring summary: the picker's, or his name when the
// picker left none.
const std::string& BatterSummaryText(Program& p);
int& BallTravelDrawOf(Program& p);
Flag& ThirdRunnerGoesOf(Program& p);
int& PlayedRunnerBaseOf(Program& p);

}  // namespace bb
