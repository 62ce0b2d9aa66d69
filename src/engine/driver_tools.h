// Small tools the play driver's stages share: the players and teams of the two
// sides, play lines, base states and texts.
#pragma once

#include <string>

namespace bb {

struct Program;
struct GameState;
struct PlayerRecord;
struct TeamRecord;
struct PlayDriverState;

GameState& Game(Program& p);
PlayDriverState& Driver(Program& p);

// The player at `rosterIndex` (1..100) of the team playing for `side` (1 or 2).
PlayerRecord& SidePlayer(Program& p, int side, int rosterIndex);
// The team record of the team playing for `side`.
const TeamRecord& SideTeam(Program& p, int side);
// The team number playing for `side`.
int SideTeamNumber(Program& p, int side);

// Adds a line to the play's lines (at most 40 a play; later lines are dropped).
void AddPlayLine(Program& p, const std::string& text);
// Replaces the play's current (last) line.
void SetCurrentPlayLine(Program& p, const std::string& text);

// The occupied bases 1..3 as ascending digits ("", "1", ..., "123").
std::string BaseStateOf(const GameState& g);
// BasesOccupied rebuilt from the runners.
void RebuildBasesOccupied(GameState& g);
// Runners on bases 1..3.
int RunnersOnBase(const GameState& g);

// The batting place of the side whose player is `rosterIndex`, 0 when none.
int BattingPlaceOf(const GameState& g, int side, int rosterIndex);
// The fielding position (1..10) the side's player holds, 0 when none.
int PositionOf(const GameState& g, int side, int rosterIndex);

std::string Trim(const std::string& s);
std::string TrimRightText(const std::string& s);
// The ordinal of a whole number ("1st", "2nd", "3rd", "4th", "11th", "21st", "111st").
std::string OrdinalName(int n);
// Position abbreviations by field position 0..12 ("?", "P", "C", "1B", ... "PH", "PR").
std::string PositionAbbreviation(int position);

// "Y" when the text reads "Y".
inline bool IsYes(const std::string& flag) { return flag == "Y"; }

}  // namespace bb
