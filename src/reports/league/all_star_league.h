// The all-star league: the active league's all-star vote turned into a new league of
// two teams in a folder of its own — team 1 "All Stars 1" with the first league's
// all-stars, team 41 "All Stars 2" with the second's, each player an exact copy of
// his record (and of the records kept beside it) in the active league. The new
// league is built beside its folder and put there whole; it then becomes the active
// league, first in the recent list. Whatever stops the job leaves the active league,
// its files and the recent list as they were.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
class Prompter;

inline constexpr int kAllStarRosterPlaces = 28;

// The record numbers of one all-star team from the vote just run, in roster order:
// the first two at each position from catcher to right field, two wild cards (the
// third at the position whose third has the most votes, the lower position on a tie;
// a third without votes is never taken), then the ten best pitchers. A place the
// vote left empty is passed over, so the roster is shorter.
std::vector<int> AllStarRosterPicks(const Program& p);

// The folder the window proposes: the active league's folder & "All Star Teams".
std::string ProposedAllStarFolder(const Program& p);

struct AllStarLeagueResult {
  bool created = false;
  std::string folder;   // the new league's folder, as the path layer writes it
  std::string problem;  // why the job stopped after it began (empty for a refusal or a No)
};

// "Create All-Star Teams" into `target` (the typed folder). Refuses a file of that
// name, a folder typed with its closing separator that holds a file, the active
// league's folder and a folder holding a league; asks before writing into another
// folder that holds files; a league whose other league has no players (a season of
// one league) makes no all-star league and is told why. Every message goes through
// `prompter`.
AllStarLeagueResult CreateAllStarLeague(Program& p, const std::string& target, Prompter& prompter);

}  // namespace bb
