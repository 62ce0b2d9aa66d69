// The record-book updaters of one player and one team, for posting and its tests.
#pragma once

namespace bb {

struct Program;
struct KeptRecordBook;

// Player k of TeamSlot measured in the season (statSet 2) or this game (3).
void UpdatePlayerRecords(Program& p, KeptRecordBook& book, bool allTime, int k, int statSet);
// The team of TeamSlot: season marks and this game's sums.
void UpdateTeamRecords(Program& p, KeptRecordBook& book, bool allTime);

}  // namespace bb
