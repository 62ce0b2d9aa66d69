// A player's statistics against each opposing team moved from the older tables of
// his extra record (80 opponents) into his per-opponent record (120 opponents).
#pragma once

namespace bb {

struct PlayerExtraRecord;
struct PlayerVsTeamRecord;

// Copies the older tables into the per-opponent record: opponents 1..80 from the
// older tables, 81..120 zero. The older tables stay as they are.
void MoveVsTeamStatsToNewRecord(const PlayerExtraRecord& x, PlayerVsTeamRecord& v);

// Zeroes the 33 columns of the older tables that the per-opponent record mirrors,
// opponents 1..80; the older tables' other columns stay.
void ClearOlderVsTeamColumns(PlayerExtraRecord& x);
// The check made after the per-opponent record is read: when the two stores do not
// agree, the record is rebuilt from the older tables and marked 91.
void CheckVsTeamRecord(const PlayerExtraRecord& x, PlayerVsTeamRecord& v);

}  // namespace bb
