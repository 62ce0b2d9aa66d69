// The author's projection adjustment on the player card: the player's real counting
// statistics scaled up or down by a percentage, checked against season maxima and
// the widths of their fields first, then the batting and pitching lines split again
// against left- and right-handed opponents by fixed platoon shares. The record in
// the working set changes; the roster window saves it with the team.
#pragma once

#include <string>

namespace bb {

struct Program;
struct PlayerRecord;

enum class ProjectionOutcome { Adjusted, TooMuchReduction, InvalidAdjustment };

// The percentage of the box: its leading number (none reads 0).
double ProjectionPercent(const std::string& text);

// "+" raises by `percent`, "-" lowers; a refusal leaves the record as it was.
ProjectionOutcome AdjustProjection(PlayerRecord& r, double percent, bool raise);

// The platoon shares as doubles in their order of computation: `s` the share of the
// at-bats and the events counted with them against left-handed opponents, `h` of
// the hit events.
struct PlatoonShares {
  double s = 0, h = 0;
};
PlatoonShares BattingShares(char bats, int atBats, int gamesPlayed);
PlatoonShares PitchingShares(char throws, const PlatoonShares& batting);

// The Alt+L button: nothing without the author's tools; else the frame is shown
// (true) from the roster window, or the person told it may only be used there.
bool ProjectionFrameAllowed(Program& p, bool authorTools, bool rosterWindowShown);

// A press of "+" or "-" for the player at (slot, rosterIndex), its refusal told to
// the person; true when the record changed.
bool ProjectionAdjustmentClicked(Program& p, int slot, int rosterIndex, const std::string& percentText, bool raise);

}  // namespace bb
