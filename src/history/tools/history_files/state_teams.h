// Teams by birth state: every team of the active league whose abbreviation is a
// two-letter state code gets the best players born in that state from the USA
// history collection, up to 33 in fixed numbers by role, chosen by salary value; a
// player goes to one team at most. The league's two player files are rebuilt from the
// chosen players, numbered in the order of picking, and land with the team records in
// one journal commit.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

// A record's main position: the position 1..9 with the most real games (the first on a
// tie), 10 when he has none.
int StateTeamMainPosition(const PlayerRecord& r);

// The pick groups in order: how many each takes and who fits.
enum class StateTeamGroup {
  Starters, Relievers, Catchers, FirstBase, SecondBase, ThirdBase, Shortstops,
  LeftField, CentreField, RightField, OtherPositionPlayers, kCount
};
inline constexpr std::array<int, static_cast<std::size_t>(StateTeamGroup::kCount)> kStateTeamPicks{
    6, 8, 3, 2, 2, 2, 2, 2, 2, 2, 2};
bool FitsStateTeamGroup(StateTeamGroup group, const PlayerRecord& r, int mainPosition);

struct StateTeamRun {
  std::vector<int> teams;                      // the teams filled, in order
  std::vector<std::vector<std::int64_t>> picked;  // per team: the history record numbers, in roster order
  std::int64_t records = 0;                    // the league's new player count
};

// Fills the state teams. False (with `problem`, nothing written) when a team in use
// has no two-letter code, or the USA collection is missing or its two files are not
// paired.
bool CreateStateTeams(Program& p, StateTeamRun& run, std::string* problem);

// The State Teams frame's button: asks, fills, "DONE!".
void RunCreateStateTeams(Program& p);

}  // namespace bb
