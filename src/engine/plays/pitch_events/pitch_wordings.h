// The wordings of a pitch that the pitch-outcome handlers share: where a ball
// missed, a check swing, and small helpers of these handlers (draws, names of the
// catcher and the players of the plate appearance).
#pragma once

#include <string>
#include <string_view>

#include "program/random_draws.h"

namespace bb {

struct Program;
struct GameState;

// ---- Where a ball missed. Each writes its description into `message`; a member
//      whose draws all miss leaves its default there (the low-and-inside ball,
//      which has none, leaves `message` as it was).
void DescribeInsideBall(Program& p, std::string& message);
void DescribeOutsideBall(Program& p, std::string& message);
void DescribeHighBall(Program& p, std::string& message);
void DescribeLowBall(Program& p, std::string& message);
void DescribeHighInsideBall(Program& p, std::string& message);
void DescribeLowInsideBall(Program& p, std::string& message);
void DescribeHighOutsideBall(Program& p, std::string& message);
void DescribeLowOutsideBall(Program& p, std::string& message);
void DescribeWayInsideBall(Program& p, std::string& message);
void DescribeWayOutsideBall(Program& p, std::string& message);
// Also marks the ball as very high (the catcher's grab is told).
void DescribeVeryHighBall(Program& p, std::string& message);
void DescribeBallInDirt(Program& p, std::string& message);

// A check swing on the pitch (nothing when the batter is taking).
void NarrateCheckSwing(Program& p);
// The two ways of a strike, told by NarrateStrike.
void NarrateSwingingStrike(Program& p);
void NarrateCalledStrike(Program& p);

// ---- Helpers of the pitch-outcome handlers.
// A whole number 1..n. Inline: the narrators make thousands of these draws a game.
inline int Roll(Program& p, int n) { return RandomInt(p, n); }
// A 1-in-n draw came up.
inline bool OneIn(Program& p, int n) { return RandomInt(p, n) == 1; }
// Roster index of the fielding side's catcher (0 when none) and his display name.
int CatcherIndex(Program& p);
std::string CatcherName(Program& p);
// A trimmed phrase joined after a name with one blank, in the lines' kept join
// storage (JoinedLineText): valid until the next line joined from pieces.
const std::string& NameAndPhrase(Program& p, std::string_view name, int entry, std::string_view defaultText);
// The runs of the two sides differ by this much.
int ScoreMargin(const GameState& g);
// The pitcher's count of a statistic in this game (his two current-game split lines).
int PitcherGameWalks(Program& p, int side, int rosterIndex);
int PitcherGameStrikeouts(Program& p, int side, int rosterIndex);
int PitcherGameHitBatsmen(Program& p, int side, int rosterIndex);
int BatterGameStrikeouts(Program& p, int side, int rosterIndex);

}  // namespace bb
