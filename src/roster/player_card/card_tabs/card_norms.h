// What the player card's plus-ratings measure a season against: the league's own
// replay averages by league, and which league a team's replay season is played in.
#pragma once

#include "records/player/player_record.h"
#include "store/league/league_replay_averages.h"

namespace bb {

struct Program;

// The replay league of a team: 2 for 41..80, 141..180 and 221..240, else 1.
int ReplayLeagueOf(int teamNumber);

// The park a player's replay season is measured in: his team's home park for a
// league team (1..80, 201..240), park 1 for anyone else.
int ReplayParkOf(Program& p, int teamNumber);

// The league's replay averages over the league-wide player table when it is loaded,
// else over the league's player file.
LeagueReplayAverages CardLeagueReplayAverages(Program& p);

// `a` less `b`, count by count (the road line is the replay line less the home line).
StatLine LineMinus(const StatLine& a, const StatLine& b);
// A home line that claims more at-bats, hits, doubles, triples or home runs than the
// whole replay line is damaged: neither the home nor the road line is shown.
bool HomeLineFits(const StatLine& replay, const StatLine& home);

}  // namespace bb
