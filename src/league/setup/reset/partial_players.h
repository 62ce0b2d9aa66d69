// Players a season package holds twice over: once per team with partial statistics
// and once in the free-agent pool with the combined ones. The partial records go, the
// combined one is kept (and may join the team he played for most), and equal players
// left within a team are reduced to the heavier one.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

// The identity key of a record: names as stored, bats ("B" counted as "S"), throws
// and, with `withAge`, the age with one leading blank; upper-cased and trimmed.
std::string PartialPlayerKey(const PlayerRecord& r, bool withAge);

struct PartialPlayerReport {
  bool ran = false;
  int partialRecordsDeleted = 0;
  int combinedPlaced = 0;
  int duplicatesDropped = 0;
  // Combined players not placed because the team they played for most has a full roster.
  std::vector<std::string> skippedFullRoster;
};

// The "Delete Partial Players" button: asks "Delete all partial player data?", runs
// in one commit and says "Partial Players Deleted!" (naming any player a full roster
// could not take). `placeWithTeam`: the combined player joins the team he played for
// most.
PartialPlayerReport DeleteLeaguePartialPlayers(Program& p, bool placeWithTeam);

}  // namespace bb
