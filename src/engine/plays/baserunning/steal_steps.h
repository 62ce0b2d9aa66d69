// The steal attempt in its two stages: the pitch, the throw and the call
// (steal_attempt.cpp), then the outcome on the bases and in the records
// (steal_outcome.cpp). Internal to the steal handler.
#pragma once

namespace bb {

struct Program;

// What the first stage leaves for the outcome besides the game state (the played
// base, the call, the receiving fielder and the throwing error).
struct StealCall {
  int playedRunner = 0;       // roster index on the played base when the pitch was thrown
  bool indifference = false;  // no throw from the eighth inning on: defensive indifference
  bool strikeThree = false;   // the pitch of the steal was strike three
  bool wentOnOwn = false;     // the runner took off on his own on a good chance
};

// The outcome: runners moved, the out, the notation, the credits, the notes and the
// remarks on the runner's steal totals.
void ApplyStealOutcome(Program& p, const StealCall& call);

}  // namespace bb
