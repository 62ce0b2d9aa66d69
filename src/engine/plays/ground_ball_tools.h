// Small tools the ground-ball, bunt and infield-play handlers share: the play's
// narration lines and their presentation data, the batter's score-sheet cell, the
// fielders and runners of the play, and the crediting of fielding and pitching
// counts (the Replay and current-game lines, or the playoff record in a playoff
// game). Internal to those handlers.
#pragma once

#include <string>

#include "program/game_codes.h"

namespace bb {

struct Program;
struct GameState;
struct GrounderPlayFlags;
struct PlayLinePresentation;
struct PlayerRecord;

GameState& GameOf(Program& p);
GrounderPlayFlags& GrounderOf(Program& p);

// A whole number 1..n (RandomInt).
int Draw(Program& p, int n);
// Phrase `entry` of the phrase table in a drawn variant, trailing blanks removed;
// `builtIn` when the table gives none.
std::string Phrase(Program& p, int entry, const std::string& builtIn);
// A text with trailing blanks removed.
std::string RightTrimmed(const std::string& s);
bool StartsWith(const std::string& s, const std::string& prefix);
bool EndsWith(const std::string& s, const std::string& suffix);

// ---- Narration lines (at most 40 a play; 60 characters each).
// A new line: PlayLineCount + 1 and the text stored there (a line past the last is dropped).
void NewLine(Program& p, const std::string& text);
// The current line's text replaced.
void SetLine(Program& p, const std::string& text);
// The current line taken back (PlayLineCount - 1).
void TakeBackLine(Program& p);
const std::string& CurrentLine(Program& p);
int LineCount(Program& p);
// Presentation data of line n (1..40); of the current line.
PlayLinePresentation& LineData(Program& p, int n);
PlayLinePresentation& CurrentLineData(Program& p);
// The current line is one on which a throw is shown.
void RecordThrowLine(Program& p);

// ---- Field positions of the bases for the field animation (1 first .. 4 home).
int BaseScreenLeft(int base);
int BaseScreenTop(int base);
// A fielder moves to a base on line n (his target 100 twips left of the base).
void PlaceFielderAtBase(Program& p, int line, int position, int base);
// A runner moves to a base on the current line.
void PlaceRunnerAtBase(Program& p, int base);
// The ball's target on the current line.
void PlaceBallAtBase(Program& p, int base);

// ---- The batter's score-sheet cell.
std::string& BatterCell(Program& p);
// The cell with its trailing blanks removed, followed by `text`.
void AppendCell(Program& p, const std::string& text);
// The cell as it is (blanks kept), followed by `text`.
void AppendCellUntrimmed(Program& p, const std::string& text);

// ---- The players of the play.
// Roster index of the fielding side's player at a position 1..9 (0 when none).
int FielderIndexAt(Program& p, int position);
PlayerRecord* FielderAt(Program& p, int position);
std::string FielderLastName(Program& p, int position);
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
void CreditPitcherOuts(Program& p, int outs);
void CreditPutout(Program& p, int position);
void CreditAssist(Program& p, int position);
void CreditDoublePlay(Program& p, int position);
void CreditTriplePlay(Program& p, int position);
void CreditGreatPlay(Program& p, int position);
void CreditFieldingError(Program& p, int position);
// An out on a throw: the pitcher's out, the receiver's putout and the thrower's
// assist (no assist when the receiver made the play himself).
void CreditThrowOut(Program& p, int thrower, int receiver);
// Counts kept beside the fielding lines (not in playoff games).
void CreditRangePlay(Program& p, int position);
void CreditCatcherGroundPlay(Program& p);

// The batter's base hit: the "S " notation, the line-score hits, the split or playoff
// lines and, outside the playoffs, the situational, home, day-night, per-opponent
// and monthly counts.
void CreditGrounderBaseHit(Program& p);
// The batter takes first base, charged to the pitcher on the mound.
void PutBatterOnFirst(Program& p, bool earned);

// ---- Values the driver, the picker and runner advancement share with these
//      handlers (their calls, the picker's play texts, the runner on third's send).
Flag& SqueezeOnFlag(Program& p);
Flag& HitAndRunFlag(Program& p);
Flag& RunAndHitFlag(Program& p);
bool RunnersMovingOnPitch(Program& p);  // hit-and-run or run-and-hit
std::string& BatterResultTextOf(Program& p);
// The batter's text for the scoring summary: the picker's, or his name when the
// picker left none.
const std::string& BatterSummaryText(Program& p);
int& BallTravelDrawOf(Program& p);
std::string& ThirdRunnerGoesOf(Program& p);
int& PlayedRunnerBaseOf(Program& p);

}  // namespace bb
