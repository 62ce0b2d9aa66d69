// The all-star vote: every counted player's award value becomes his vote total, the
// ten best vote-getters of each of ten positions are ranked, the vote's most valuable
// player and best pitcher are named, and the report's lines are written. The votes
// and rankings stay in the report state for the windows that build on the vote.
#pragma once

#include <string>
#include <vector>

#include "records/player/player_record.h"

namespace bb {

struct Program;

inline constexpr int kAllStarPositions = 10;
inline constexpr int kAllStarPlaces = 10;

// The position a player is voted at: 1..9 the position with the most replay games
// (the first of equal ones), 10 (the designated hitter's group) without any; a
// fielder whose games there are fewer than a fifth of his replay games played is
// voted at 10 too.
int AllStarVotingPosition(const PlayerRecord& r);

// AllStarVoting over the teams marked in TeamSelectionFlags of the leagues marked in
// LeagueIncluded (every league while the all-star team window is open). Sets the
// teams' league numbers in memory, rebuilds AllStarVotes, AllStarRanking and
// AllStarRankingTeams and returns the report's lines.
std::vector<std::string> AllStarVoting(Program& p, bool allStarTeamWindowOpen = false);

// The vote's most valuable player (place 1 of positions 2..9 with the most votes,
// the lowest position on a tie) and best pitcher; 0 for none.
int AllStarMostValuablePlayer(const Program& p);
int AllStarBestPitcher(const Program& p);

}  // namespace bb
