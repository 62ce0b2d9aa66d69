// The pieces of an internet game in play that the pipe tests and the two-process
// peer share: the host's game made ready for play, a scripted manager's calls, and
// the state each computer ends the game with, as text to compare.
#pragma once

#include <cstdint>
#include <string>

namespace bb {
struct Program;
}

namespace bb::test {

// The host's game of PrepareHostGame made ready to be played by two people: the
// game state of a new game, the pitch data a team load computes, both sides a
// person's, the opponent managing `clientSide`, the generator seeded.
void PrepareHostPlay(Program& host, int clientSide, std::uint64_t seed);
// A manager's call number `n` for the side now calling (the defence or the offence):
// mostly the plain calls, with the steal, the take and the pitch-around mixed in.
std::string ScriptedCall(Program& p, int n);
// The final state to compare: runs, hits and errors by side, the inning and every
// entry of the play log, one per line.
std::string FinalStateDump(Program& p);

}  // namespace bb::test
