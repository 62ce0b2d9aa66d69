// The players' game lines rebuilt from a box-score set in memory (GameState::BoxSet).
#pragma once

#include <array>
#include <vector>

#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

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
  // A game posted from its set (imported, synchronised): as Resume, with both teams
  // loaded as a game of the set's day loads them (their rest, fatigue and days in a
  // row worked out for that day).
  Posting,
};

// The players of a set's lines who have left the team since the game: a former
// player of it (team number + 100), whom a trade left on its roster. Posting a game
// they played for the team, they are of the team again for it: by side, the roster
// places whose team number the rebuild set back to the team.
struct ReturnedPlayers {
  std::array<std::vector<int>, 3> places;
  // With `keepRecords`, their records as the load read them, put back when they are
  // sent back (a synchronisation posts games their records already hold).
  bool keepRecords = false;
  struct Kept {
    PlayerRecord player;
    PlayerExtraRecord extra;
    PlayerVsTeamRecord vsTeam;
    PlayoffStatsRecord playoff;
    PitchCountRecord pitchCounts;
  };
  std::array<std::vector<Kept>, 3> kept;
};

// Reloads the header's two teams into slots 1 and 2, clears every player's
// current-game lines and sets them from the box lines; a side whose team number is
// 0 ends the rebuild. PlayoffGameFlag, GameDayNight and ScheduleMonth describe the game.
// With `returned`, the former players of a side's team who have a line in the set
// play for it again (found by their record number) and are listed there.
void RebuildStatsFromBox(Program& p, RebuildKind kind, ReturnedPlayers* returned = nullptr);
// The injury and rest marks of `side`'s players with a line in the set, as the set
// holds them. A finished game's set is written after the game's end credits, which
// clear a playing player's injury and may mark him for rest by a draw: its lines hold
// the marks as the game left them, so a game posted from its set takes them from
// there once its own end credits are made.
void TakeInjuriesFromBox(Program& p, int side);
// The returned players of `side` become former players again (their team number +
// 100), with their records as the load read them when those were kept.
void SendBackReturnedPlayers(Program& p, const ReturnedPlayers& returned, int side);

}  // namespace bb
