// The players' game lines rebuilt from a box-score set in memory (GameState::BoxSet).
#pragma once

namespace bb {

struct Program;
struct StatLine;
struct BoxBattingLine;

// A box line's twelve counts as a player's StatLine.
StatLine BoxLineStats(const BoxBattingLine& b);

enum class RebuildKind {
  // A saved game taken up again: the game's figures also go back into the season
  // figures the game credits while it is played (not in a playoff game).
  Resume,
  // A stored game looked at (recaps, viewers): the current-game lines only.
  View,
};

// Reloads the header's two teams into slots 1 and 2, clears every player's
// current-game lines and sets them from the box lines; a side whose team number is
// 0 ends the rebuild. PlayoffGameFlag, GameDayNight and ScheduleMonth describe the game.
void RebuildStatsFromBox(Program& p, RebuildKind kind);

}  // namespace bb
