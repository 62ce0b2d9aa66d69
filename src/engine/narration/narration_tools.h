// Small tools the announcer's narrators share: the draws, the per-play narration
// state, the names of the batter and the fielder of the ball, the direction words of
// a zone, and the placing of the line on which the bat meets the ball. The hit
// handlers share the per-play state and the crowd cues.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/plays/pitch_events/pitch_wordings.h"  // Roll, OneIn
#include "engine/session/game_state.h"
#include "engine/narration/narration_state.h"
#include "platform/text/trimmed.h"  // TrimmedRight
#include "program/program.h"

namespace bb {

struct Program;
struct GameState;

// Inline, as BallAtFielder below: the describers ask for them dozens of times a play.
inline NarrationPlayFlags& NarrationOf(Program& p) { return p.game->play.narration; }

// The position 1..9 of the fielder who plays the ball (0 = not yet chosen).
int& BallFielderOf(Program& p);
// His range rating at that position for this game (0 when nobody is there).
int BallFielderRange(Program& p);
// The ball is played by the fielder at his own spot.
inline bool BallAtFielder(const GameState& g) { return g.play.FielderPosition == g.BallLocation; }

// `name` made to read the name of the fielding side's player at `position` (1..10)
// as FielderDisplayName names him (empty for no such player), read in place from his
// record and written over the name's own storage only when it differs: a name kept
// for later lines takes no new text.
void SetFielderName(Program& p, std::string& name, int position);

// The batter's first name (trailing blanks removed).
std::string BatterFirstName(Program& p);
// The batter's name for a line: his last name, or with a chance of 1 in `oneIn`
// his first name when the announcer favours the batting side. Read in place (the
// play's BatterName or his record's first name): a line names him without a copy,
// and the view holds while the batter's name is not set again.
std::string_view FamiliarBatterName(Program& p, int oneIn);
// The team of a side as colour lines name it: its city (trimmed TeamCity).
std::string ColourCity(Program& p, int side);
// The same, except that for the home team (side 2) 1 in 3 it is the nickname and
// then 1 in `altOneIn` the alternate nickname (the later draw wins; both are drawn).
std::string ColourTeamName(Program& p, int side, int altOneIn);
// Text of line n (1..PlayLineCount); empty when there is no such line.
const std::string& LineTextAt(Program& p, int n);

// The direction words of a zone for this play (slots 1..90); LP is those of the
// ball's zone, trailing blanks removed.
std::string& LocationWords(Program& p, int zone);
std::string LP(Program& p);
// The same words read in place (for a line joined from pieces): valid until the
// zone's words are drawn or written again.
std::string_view LPView(Program& p);
// Draws the direction words of the given zones afresh from the phrase table.
void RedrawLocationWords(Program& p, std::initializer_list<int> zones);

// The opening's first line: a line is added, and when the draw RandomInt(10) is at
// most `takeBackAt` and a line exists before it, it is taken back so that the
// opening writes over the swing line and names the batter again. `moveContact`:
// ContactLine then points at that line; `moveMarker`: the contact animation marker
// moves with it.
void PlaceContactLine(Program& p, int takeBackAt, bool moveContact, bool moveMarker);

// Field sounds and crowd cues written beside the lines.
constexpr int kCatchSound = 3;
constexpr int kBuntSound = 4;
constexpr int kCrashSound = 37;
constexpr int kCheerCue = 60;
constexpr int kLoudCheerCue = 61;
constexpr int kGroanCue = 70;
constexpr int kHomeCatchCue = 63;

}  // namespace bb
