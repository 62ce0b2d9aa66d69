// One-time defaults for players of recent seasons: usage limits from the real
// season, the two roster activation flags, pitcher type and ground-ball tendency.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;
class EraRecordTable;

// The defaults for one player's record (the per-player manager settings are set
// by the caller first). The run-once marker is the caller's.
void ApplyModernPlayerDefaults(PlayerRecord& r, const EraRecordTable& era);

// The step for the player at (slot, rosterIndex): the per-player manager settings,
// then the defaults above.
void InitModernPlayerDefaults(Program& p, int slot, int rosterIndex);

}  // namespace bb
