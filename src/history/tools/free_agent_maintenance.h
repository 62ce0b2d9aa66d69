// The older builder of the free-agent pool and the pool's two repairs.
#pragma once

namespace bb {

struct Program;

// "Create FREE AGENTS": asks first; wipes every record of team 99 or 0 to an empty
// record of no team, then gives each person of the league teams (1..80 in use, with
// an age) found again on a later record one new pool record: a copy of his first
// record (and its second record) with the real statistics of the later ones added,
// the park of his stint with the most games, games-weighted fielding, catcher,
// pivot, running and pitching-role ratings; then rates the whole league's bunting,
// hit-and-run, jumps, ground/fly tendency, power, pitcher type, clutch, durability
// and velocity again. Ends with "Done: n Free Agents Created!".
void RunCreateFreeAgentsOlder(Program& p);

// "Correct Free Agent Base Team": each pool player gets the home park of the league
// team (1..80) he played most for, matched by upper-cased trimmed name, age, bats
// and throws.
void RunCorrectFreeAgentBaseTeam(Program& p);

// "Remove Free Agents Or Any Players Not On Team": every record whose team is not a
// team number (the pool included) gets team 0. Roster lists are not touched.
void RunRemovePlayersNotOnTeam(Program& p);

}  // namespace bb
