// The last player step of a projection: the real splits shared out from the two
// combined lines, the pool and the further teams emptied, every player available all
// year with his original team, only the regulars active, twelve ratings made afresh
// from the statistics and heights and weights cleared.
#pragma once

#include <cstdint>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;
struct PlayerRecord;
class Journal;

// One record's shares, split lines, pitching at-bats and availability (the first
// pass over the file).
void SplitProjectedRecord(PlayerRecord& r);

// Whether a projected player has a regular's workload (he goes on the active roster).
bool RegularWorkload(const PlayerRecord& r);

// The whole finish over LeaguePlayerTable 1..LeaguePlayerCount in memory, ratings
// included.
void FinishProjectionTable(Program& p);

// Height and weight of records 1..count of a second player file's image set to 0
// (the image grown to hold them).
void ClearHeightsAndWeights(Bytes& extras, std::int64_t count);

// The finish over the league's two player files as `j` will leave them: both are
// queued in `j` whole, and LeaguePlayerTable and LeaguePlayerCount keep the result.
void QueueFinishProjection(Program& p, Journal& j);

// The same in a commit of its own.
void FinishProjectionWithGenericSplitsAndStuff(Program& p);

}  // namespace bb
