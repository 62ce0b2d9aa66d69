// "Create SH and SF Stats - especially for projection": each player's sacrifice hits
// and flies, batting and allowed, estimated from his other real counts.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;

// Both real split lines of batting and of pitching get their estimates, and the
// combined lines the sums; whatever sacrifices they held are replaced.
void EstimateSacrifices(PlayerRecord& r);

// The question ("IMPORTANT!"), the estimates over the whole player file in one
// commit, "DONE!".
void RunCreateSacrificeStats(Program& p);

}  // namespace bb
