// The free-agent pool of a season built from historical data: every player with
// records on several teams (one a stint) gets one further record in the pool (team
// 99) carrying his whole season, his team records' real statistics added together
// and his ratings averaged from theirs. The opening page builds it the first time an
// old season is opened; the tools window builds it again on demand.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
class Journal;


// What a build did, for the tools' report.
struct FreeAgentPoolResult {
  long long dropped = 0;          // records set to no team by the clean-up
  long long duplicatesRemoved = 0;  // pool records taken out by the duplicate clean-up
  long long appended = 0;         // new pool records
  long long rebuilt = 0;          // pool records written with their new totals
  // Counts that reached the limit of their field while being added up ("First Last:
  // stolen bases"), and league seasons whose era row has no hit rate.
  std::vector<std::string> saturated;
  std::vector<std::string> untypedSeasons;
};

// The build's four passes over the player file (clean-up with the duplicate
// clean-up, missing ages, new pool records, combined totals and ratings), queued in
// `j`: the player file is written whole under a temporary name and renamed at the
// commit, and the second player file with it when pool records were appended (each
// new record's second record is a copy of its source's). LeaguePlayerTable holds
// every record as the build left it and LeaguePlayerCount the new count.
FreeAgentPoolResult QueueFreeAgentPool(Program& p, Journal& j);

// The build in a journal of its own. Nothing is shown.
FreeAgentPoolResult CreateFreeAgents(Program& p);

// The duplicate clean-up alone ("Delete Duplicate FREE AGENTS"): the player file read
// whole into LeaguePlayerTable and, of the pool records sharing a first and last
// name, all but the one with the most real games (the later of equals) taken out of
// the pool; committed. Returns how many were taken out.
long long DeleteDuplicatFREEAGENTSCommandRoutine(Program& p);

// The tools-window buttons: "Re-Calc Free Agents Ratings ..." runs the build with the
// working cursor and ends with "DONE!" (the report of counts at their limit and
// untyped seasons comes first when there are any); "Delete Duplicate FREE AGENTS"
// runs the clean-up silently.
void RunReCalculateCombinedFreeAgents(Program& p);
void RunDeleteDuplicateFreeAgents(Program& p);

}  // namespace bb
